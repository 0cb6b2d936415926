#pragma once

#include "state/report_list.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QString>

namespace corvane {

// The runs picked for a comparison, at most two, in the order they were picked.
class ReportPicks {
public:
    static constexpr int wanted = 2;

    enum class Issue { none, pickMore, differentTests };

    const std::vector<ListedReport>& runs() const { return m_runs; }
    bool isEmpty() const { return m_runs.empty(); }
    // A picked run goes; any other joins, and a third pick pushes out the earliest.
    void toggle(const ListedReport& run);
    void clear() { m_runs.clear(); }
    // Picks whose run is no longer kept leave.
    void keepOnly(const std::function<bool(const QString& id)>& kept);
    // 0 for the first pick ("A"), 1 for the second ("B"); none when not picked.
    std::optional<int> positionOf(const QString& id) const;

    Issue issue() const;
    // How many more picks a comparison needs.
    int missing() const { return wanted - int(m_runs.size()); }
    // The two picks, the one that started first first; none with an issue.
    std::optional<std::pair<ListedReport, ListedReport>> olderFirst() const;

private:
    std::vector<ListedReport> m_runs;
};

} // namespace corvane
