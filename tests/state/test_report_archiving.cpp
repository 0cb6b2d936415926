// The report store with an archive: every run written goes into it, a report leaves the
// folder only once the archive committed it, and what the archive could not take waits in
// the folder and goes later.
#include "archive_report_facts.h"
#include "platform/manual_clock.h"
#include "platform/memory_preferences.h"
#include "state/archive_keeper.h"
#include "state/archive_unavailable_exception.h"
#include "state/archived_reports.h"
#include "state/report_list.h"
#include "state/report_store.h"

#include <set>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

namespace {

// The padded number makes names sort in numeric order, and starts lie one hour apart, so the
// lowest number is the oldest run. The same number has to give an identical run, because tests
// build one again to compare its report text byte for byte.
AnalysisRun numberedRun(int number)
{
    return runOf({.testName = QStringLiteral("run %1").arg(number, 3, 10, QLatin1Char('0')),
                  .startMicros = march(1, 0) + qint64(number) * 3'600'000'000});
}

// A file that cannot be opened gives the same empty result as an empty one.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where the store's reports and its archive live, and the store itself with what it needs.
class ArchivingStore {
public:
    ArchivingStore()
    {
        // The location has to be set before restart() builds the store that writes through the
        // keeper.
        m_keeper.setLocation(archiveAt(m_folder.filePath(QStringLiteral("archive/runs.sqlite"))));
        restart();
    }

    static ArchiveLocation archiveAt(const QString& path)
    {
        ArchiveLocation where;
        where.sqlitePath = path;
        return where;
    }

    // A store on the same folder and archive, as after a start of the program.
    void restart()
    {
        // Taken down from the user to the used: the archiving part refers to the list, and the
        // list to the store. The keeper and the clock are kept, so the archive location carries
        // over.
        m_archived.reset();
        m_list.reset();
        m_store = std::make_unique<ReportStore>(
            reportsFolder(), [] { return ReportNaming(); }, clock, FileWriter::standard(),
            &m_keeper);
        m_list = std::make_unique<ReportList>(*m_store);
        m_list->load();
        m_archived = std::make_unique<ArchivedReports>(*m_list, m_keeper);
    }

    void record(const AnalysisRun& run) { m_store->finishRun(m_store->beginRun(run), run); }

    QString reportsFolder() const { return m_folder.filePath(QStringLiteral("reports")); }
    // Sorted by file name, and the kill test takes the front one for the oldest run. A folder that
    // does not exist yet gives an empty list.
    QStringList reports() const
    {
        return QDir(reportsFolder()).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    }
    QString reportPath(const QString& name) const { return QDir(reportsFolder()).filePath(name); }
    QString blockedArchivePath() const
    {
        return m_folder.filePath(QStringLiteral("blocked/runs.sqlite"));
    }
    // A file where the archive's folder should be: no archive can be made there.
    bool blockArchive()
    {
        QFile blocker(m_folder.filePath(QStringLiteral("blocked")));
        if (!blocker.open(QIODevice::WriteOnly))
            return false;
        // The store holds a pointer to this keeper, so the new location counts from the next save,
        // without a restart.
        m_keeper.setLocation(archiveAt(blockedArchivePath()));
        return true;
    }
    // Removes only the blocking file. The keeper still points at the blocked path, so the archive
    // is then made there, apart from the first one.
    bool unblockArchive() { return QFile::remove(m_folder.filePath(QStringLiteral("blocked"))); }

    // The test names the archive holds, sorted, each as often as it holds it.
    QStringList archived()
    {
        ArchiveQuery everything;
        // Far above the 70 runs the largest test records, so the limit does not cut the answer
        // short.
        everything.limit = 10'000;
        QStringList names;
        for (const ArchivedRun& row :
             m_keeper.use([&](RunArchive& archive) { return archive.find(everything); }))
            names << row.testName;
        names.sort();
        return names;
    }
    // Takes the first match unchecked, so the archive must already hold a run of that name.
    QByteArray archivedReport(const QString& testName)
    {
        return m_keeper.use([&](RunArchive& archive) {
            ArchiveQuery query;
            query.search = testName;
            return archive.reportJson(archive.find(query).front().id);
        });
    }

    // restart() replaces the store and the list, so a reference to either taken before it must not
    // be used afterwards; the keeper's stays good.
    ReportStore& store() { return *m_store; }
    ReportList& list() { return *m_list; }
    ArchiveKeeper& keeper() { return m_keeper; }

    ManualClock clock;

private:
    // Members are destroyed in reverse order, so the keeper is gone before the temporary folder is
    // removed. The preferences and the clock stand before the keeper because its initializer takes
    // them.
    QTemporaryDir m_folder;
    MemoryPreferences m_preferences;
    ArchiveKeeper m_keeper{m_preferences, clock};
    std::unique_ptr<ReportStore> m_store;
    std::unique_ptr<ReportList> m_list;
    std::unique_ptr<ArchivedReports> m_archived;
};

// The upper bound is left out: namesOf(0, 62) ends with "run 061". The result is in the sorted
// order archived() returns.
QStringList namesOf(int from, int to)
{
    QStringList names;
    for (int i = from; i < to; ++i)
        names << numberedRun(i).name();
    return names;
}

} // namespace

// Each test builds its own ArchivingStore on a new temporary folder, so no reports or archive
// carry over from one to the next.
class TestReportArchiving : public QObject {
    Q_OBJECT

private slots:
    void seventyRunsKeepSixtyInTheFolderAndAllInTheArchive()
    {
        ArchivingStore bench;
        for (int i = 0; i < 70; ++i)
            bench.record(numberedRun(i));

        // Ten of the 70 reports have left the folder by now, the oldest first, while the archive
        // lists each run once.
        QCOMPARE(bench.reports().size(), ReportStore::keepLimit);
        QCOMPARE(bench.archived(), namesOf(0, 70));
        // The pruned report is in the archive as it was written.
        QCOMPARE(bench.archivedReport(QStringLiteral("run 000")),
                 QByteArray::fromStdString(numberedRun(0).toJsonText()));
        QCOMPARE(bench.keeper().status().state, ArchiveStatus::State::ready);
        QCOMPARE(bench.keeper().status().waiting, 0);
    }

    void whatTheArchiveCannotTakeStaysAndGoesLater_data()
    {
        QTest::addColumn<bool>("byTheTimer");
        QTest::newRow("on the timer") << true;
        QTest::newRow("with the next run saved") << false;
    }

    void whatTheArchiveCannotTakeStaysAndGoesLater()
    {
        QFETCH(bool, byTheTimer);
        ArchivingStore bench;
        QVERIFY(bench.blockArchive());
        QSignalSpy statusChanged(&bench.keeper(), &ArchiveKeeper::statusChanged);

        // QTest fails a test whose announced message does not come, so these calls also check that
        // the warning is given and with which count. They have to stand before the save that
        // causes it.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^ReportStore: cannot archive reports \\(1\\) — cannot reach the "
                                 "archive sqlite:.*blocked/runs.sqlite — cannot create .*blocked; "
                                 "they stay in the folder until the archive takes them$")));
        bench.record(numberedRun(0));
        for (int i = 1; i < 62; ++i) {
            // The count covers all that wait, not just the new run: saving run 001 warns of 2, and
            // run 061 of 62.
            QTest::ignoreMessage(
                QtWarningMsg,
                QRegularExpression(
                    QStringLiteral("^ReportStore: cannot archive reports \\(%1\\) — ").arg(i + 1)));
            bench.record(numberedRun(i));
        }

        // Nothing left the folder: every run waits, those beyond the limit too.
        QCOMPARE(bench.reports().size(), 62);
        const ArchiveStatus unreachable = bench.keeper().status();
        QCOMPARE(unreachable.state, ArchiveStatus::State::unreachable);
        QVERIFY(unreachable.failure);
        QCOMPARE(unreachable.failure->kind, ArchiveFailure::Kind::unreachable);
        QCOMPARE(unreachable.waiting, 62);
        QVERIFY(!statusChanged.isEmpty());
        // Tried again on the timer while the archive is still away: still nothing goes.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("^ReportStore: cannot archive reports \\(62\\) — ")));
        // Saving did not move the clock, so one full interval brings the first retry.
        bench.clock.advance(ArchiveKeeper::retryMs);
        QCOMPARE(bench.reports().size(), 62);

        QVERIFY(bench.unblockArchive());
        if (byTheTimer) {
            // The interval starts anew after the failed retry: one millisecond short of it nothing
            // has moved, and the last one sets it off.
            bench.clock.advance(ArchiveKeeper::retryMs - 1);
            QCOMPARE(bench.reports().size(), 62);
            bench.clock.advance(1);
            QCOMPARE(bench.archived(), namesOf(0, 62));
        } else {
            bench.record(numberedRun(62));
            QCOMPARE(bench.archived(), namesOf(0, 63));
        }

        // Archiving the backlog also lets the pruning catch up: 62 reports lose 2 on the timer, or
        // 63 lose 3 with the extra run.
        QCOMPARE(bench.reports().size(), ReportStore::keepLimit);
        QCOMPARE(bench.keeper().status(),
                 (ArchiveStatus{ArchiveStatus::State::ready, std::nullopt, 0}));
        // Nothing waits, so nothing is tried again.
        const int changes = int(statusChanged.size());
        // Ten more intervals without a status change show that the retry does not go on once
        // nothing waits.
        bench.clock.advance(10 * ArchiveKeeper::retryMs);
        QCOMPARE(statusChanged.size(), changes);
    }

    void aReportMovedToTheArchiveLeavesTheFolder()
    {
        ArchivingStore bench;
        const AnalysisRun run = numberedRun(1);
        bench.record(run);
        const QString base = bench.store().baseNameOf(run);
        QFile table(bench.reportPath(base + QStringLiteral(".csv")));
        QVERIFY(table.open(QIODevice::WriteOnly));
        table.close();
        // Read before the move, since the file is gone afterwards and the archived text has to
        // match it byte for byte.
        const QByteArray written = contentsOf(bench.reportPath(base + QStringLiteral(".json")));
        bench.restart();
        QCOMPARE(bench.list().runs().size(), size_t(1));

        bench.list().moveToArchive(*bench.list().runs().front());

        QVERIFY(bench.reports().isEmpty());
        QVERIFY(bench.list().runs().empty());
        // The table is the operator's export.
        QVERIFY(table.exists());
        QCOMPARE(bench.archivedReport(QStringLiteral("run 001")), written);
    }

    void aReportTheArchiveCannotTakeStays()
    {
        ArchivingStore bench;
        bench.record(numberedRun(1));
        // The run was saved while the first archive was in reach, but the keeper now points
        // elsewhere. The earlier copy does not count, so the move has to fail and leave both the
        // file and the list entry.
        QVERIFY(bench.blockArchive());
        bench.restart();
        QCOMPARE(bench.list().runs().size(), size_t(1));

        QVERIFY_THROWS_EXCEPTION(ArchiveUnavailableException,
                                 bench.list().moveToArchive(*bench.list().runs().front()));

        QCOMPARE(bench.reports().size(), 1);
        QCOMPARE(bench.list().runs().size(), size_t(1));
        QCOMPARE(bench.keeper().status().state, ArchiveStatus::State::unreachable);
    }

    void aKillBetweenTheCommitAndTheDeletionLosesAndDuplicatesNothing()
    {
        ArchivingStore bench;
        {
            // A full folder from before there was an archive.
            ReportStore plain(
                bench.reportsFolder(), [] { return ReportNaming(); }, bench.clock);
            // Sixty is just the number kept, so this store, which has no archive, has nothing to
            // prune.
            for (int i = 0; i < 60; ++i) {
                const AnalysisRun run = numberedRun(i);
                plain.finishRun(plain.beginRun(run), run);
            }
        }
        // The old reports are not archived merely by being found here: after the kill the archive
        // holds only "run 000" and "run 060".
        bench.restart();
        const QString oldest = bench.reports().front();
        const QByteArray oldestBytes = contentsOf(bench.reportPath(oldest));
        // The child gets the name and start time of this run as arguments and records it in its
        // own process; this store does not save it.
        const AnalysisRun next = numberedRun(60);

        QProcess child;
        child.start(QDir(QCoreApplication::applicationDirPath())
                        .filePath(QStringLiteral("archive_kill_child")),
                    {bench.reportsFolder(), bench.keeper().location().sqlitePath, next.name(),
                     QString::number(next.startMicros())});
        QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
        // Output can arrive in pieces, so this waits for a whole line. If the child ends early the
        // loop ends too, and the comparison below fails.
        while (!child.canReadLine() && child.state() == QProcess::Running)
            child.waitForReadyRead(60'000);
        QCOMPARE(child.readLine().trimmed(), QByteArrayLiteral("committed"));
        child.kill();
        QVERIFY(child.waitForFinished());
        // A crash exit shows that the child was still running when it was killed and had not
        // finished by itself.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        // Killed after the commit: the pruned report is in the archive and still in the folder.
        QCOMPARE(bench.reports().size(), 61);
        QVERIFY(bench.reports().contains(oldest));
        QCOMPARE(bench.archived(), QStringList({"run 000", "run 060"}));

        // The new store counts recorded runs from zero. With one more run there are 62 reports, 2
        // too many, but just one may be deleted, which leaves 61.
        bench.restart();
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^ReportStore: 62 reports, beyond the 60 kept: pruning would "
                                 "delete 2 — .*; it deletes 1, one for each run recorded since "
                                 "the start$")));
        bench.record(numberedRun(61));

        // The next pruning finds the report in the archive (and keeps one copy there) and lets
        // the file go; the next oldest goes into the archive and waits for the next run.
        QVERIFY(!bench.reports().contains(oldest));
        QCOMPARE(bench.reports().size(), 61);
        QCOMPARE(bench.archived(), QStringList({"run 000", "run 001", "run 060", "run 061"}));
        QCOMPARE(bench.archivedReport(QStringLiteral("run 000")), oldestBytes);
    }
};

// The generated main makes a QCoreApplication, which applicationDirPath() needs to find the child
// program next to this one.
QTEST_GUILESS_MAIN(TestReportArchiving)
#include "test_report_archiving.moc"
