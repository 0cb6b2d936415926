#pragma once

#include "state/report_list.h"

#include <functional>
#include <optional>
#include <vector>

#include <QString>

namespace corvane {

// The runs picked for a comparison, two to six, in the order they were picked. Whatever list
// a run was picked from, the compare page opens the runs given here.
class ReportPicks {
public:
    static constexpr int fewest = 2;
    static constexpr int most = 6;

    enum class Issue { none, pickMore, differentTests };

    const std::vector<ListedReport>& runs() const { return m_runs; }
    bool isEmpty() const { return m_runs.empty(); }
    // A picked run goes; any other joins, and a pick beyond the most pushes out the earliest.
    void toggle(const ListedReport& run);
    void clear() { m_runs.clear(); }
    // Picks whose run is no longer kept leave.
    void keepOnly(const std::function<bool(const QString& id)>& kept);
    // 0 for the first pick ("A"), 1 for the second ("B") and so on; none when not picked.
    std::optional<int> positionOf(const QString& id) const;

    Issue issue() const;
    // How many more picks a comparison needs; 0 once it has enough.
    int missing() const;
    // The picks, the one that started first first; none with an issue.
    std::optional<std::vector<ListedReport>> inStartOrder() const;

private:
    std::vector<ListedReport> m_runs;
};

} // namespace corvane
