// Records one more run into a full reports folder that prunes into a SQLite archive, and
// stops dead right after the archive committed the pruned report: it says "committed" and
// waits to be killed, so that the kill falls between the commit and the file's deletion.
// Arguments: the reports folder, the archive's file, the new run's test name and its start in
// microseconds.
#include "archive_report_facts.h"
#include "platform/manual_clock.h"
#include "platform/memory_preferences.h"
#include "state/archive_keeper.h"
#include "state/report_store.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include <QCoreApplication>

using namespace corvane;

namespace {

class StoppingAfterPruning : public ArchiveSink {
public:
    explicit StoppingAfterPruning(ArchiveKeeper& keeper) : m_keeper(keeper) {}

    void archive(const std::vector<QByteArray>& reportsJson) override
    {
        m_keeper.archive(reportsJson);
        // The run just written goes alone; with the report pruned beside it, this is the
        // commit the deletion follows.
        if (reportsJson.size() < 2)
            return;
        std::puts("committed");
        std::fflush(stdout);
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }

    void setWaiting(int count) override { m_keeper.setWaiting(count); }

private:
    ArchiveKeeper& m_keeper;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 5)
        return 2;
    ManualClock clock;
    MemoryPreferences preferences;
    ArchiveKeeper keeper(preferences, clock);
    ArchiveLocation where;
    where.sqlitePath = arguments[2];
    keeper.setLocation(where);
    StoppingAfterPruning sink(keeper);
    ReportStore store(
        arguments[1], [] { return ReportNaming(); }, clock, FileWriter::standard(), &sink);
    store.load();
    const AnalysisRun run =
        testing::runOf({.testName = arguments[3], .startMicros = arguments[4].toLongLong()});
    store.finishRun(store.beginRun(run), run);
    return 1;
}
