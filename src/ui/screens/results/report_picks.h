#pragma once

#include "state/archived_run.h"
#include "state/report_list.h"

#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include <QDateTime>
#include <QString>

namespace corvane {

// A run picked for a comparison as the list it was picked from holds it: a working-folder run
// by its listed summary, an archived run by its archive row. Its key names the run for as long
// as it stays where it was picked, whatever the lists show meanwhile: a folder run by the file
// it is stored in (by its id while no file holds it), an archived run by its archive ID.
class PickedRun {
public:
    // `fileBase` is the name of the file the listed run is stored in; empty when none holds it.
    PickedRun(ListedReport report, const QString& fileBase = {});
    PickedRun(ArchivedRun run);

    static QString folderKey(const RunSummary& report, const QString& fileBase = {});
    static QString archiveKey(qint64 id);

    const QString& key() const { return m_key; }
    // The stored name of the run's kind: only runs of one kind compare.
    QString program() const;
    qint64 startMicros() const;
    // Local time.
    QDateTime startTime() const;
    // None when the run was picked from the other list.
    const ListedReport* folderRun() const { return std::get_if<ListedReport>(&m_run); }
    const ArchivedRun* archivedRun() const { return std::get_if<ArchivedRun>(&m_run); }

private:
    std::variant<ListedReport, ArchivedRun> m_run;
    QString m_key;
};

// The runs picked for a comparison, two to six, in the order they were picked, from the
// working folder and the archive alike. Whatever list a run was picked from, the compare page
// opens the runs given here.
class ReportPicks {
public:
    static constexpr int fewest = 2;
    static constexpr int most = 6;

    enum class Issue { none, pickMore, differentTests };

    const std::vector<PickedRun>& runs() const { return m_runs; }
    bool isEmpty() const { return m_runs.empty(); }
    // A picked run goes; any other joins, and a pick beyond the most pushes out the earliest.
    void toggle(const PickedRun& run);
    void clear() { m_runs.clear(); }
    // Picks that are no longer kept leave.
    void keepOnly(const std::function<bool(const PickedRun& pick)>& kept);
    // 0 for the first pick ("A"), 1 for the second ("B") and so on; none when not picked.
    std::optional<int> positionOf(const QString& key) const;

    Issue issue() const;
    // How many more picks a comparison needs; 0 once it has enough.
    int missing() const;
    // The picks, the one that started first first; none with an issue.
    std::optional<std::vector<PickedRun>> inStartOrder() const;

private:
    std::vector<PickedRun> m_runs;
};

} // namespace corvane
