// The archive's contract, run against each backend: every test runs once on a SQLite file
// and once on a private PostgreSQL cluster.
#include "archive_backends.h"
#include "archive_report_facts.h"
#include "platform/manual_clock.h"
#include "platform/memory_preferences.h"
#include "state/archive_entry.h"
#include "state/archive_keeper.h"
#include "state/archive_unavailable_exception.h"
#include "state/archived_reports.h"
#include "state/report_list.h"
#include "state/report_store.h"
#include "state/run_archive.h"

#include <algorithm>
#include <memory>
#include <set>
#include <thread>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

namespace {

// Values of the global "backend" column that initTestCase_data fills; each test reads its own
// through backend().
enum class Backend { sqlite, postgresql };

} // namespace

// The macro specialises a Qt template and so has to stand at global scope, which is why the
// unnamed namespace is closed before it and reopened after it.
Q_DECLARE_METATYPE(Backend)
Q_DECLARE_METATYPE(ArchivePut)

namespace {

// The names are sorted so that a test can check which runs were found without depending on the
// order find() gives. Expected lists therefore have to be written in sorted order too, with Latin
// names before Cyrillic ones. Duplicates are kept, so a run returned twice makes the comparison
// fail.
QStringList testNamesOf(const std::vector<ArchivedRun>& rows)
{
    QStringList names;
    for (const ArchivedRun& row : rows)
        names << row.testName;
    names.sort();
    return names;
}

// The failure an archive call threw; none when it threw none.
template <typename Call> std::optional<ArchiveFailure> failureOf(Call call)
{
    // Only this exception type is turned into a value. Another type passes through and fails the
    // test that made the call.
    try {
        call();
    } catch (const ArchiveUnavailableException& error) {
        return error.failure();
    }
    return std::nullopt;
}

} // namespace

// Tests take their archive from freshArchive(), or from freshLocation() when they must open the
// same archive more than once or under changed settings. Each starts with an empty archive, so the
// tests share no runs, only the folder and the cluster that hold the archives.
class TestRunArchive : public QObject {
    Q_OBJECT

private:
    Backend backend() const
    {
        // The macro declares a local variable named like this method and fills it from the current
        // global row, so it works only while a test or its data function is running.
        QFETCH_GLOBAL(Backend, backend);
        return backend;
    }

    // A new, empty archive of the row's backend; none (and the test fails) without a cluster.
    std::optional<ArchiveLocation> freshLocation()
    {
        // The counter goes up before it is used, giving archive-1.sqlite, archive-2.sqlite and so
        // on, so no test opens a file left by an earlier one in the shared folder.
        if (backend() == Backend::sqlite) {
            ArchiveLocation where;
            where.sqlitePath =
                m_folder.filePath(QStringLiteral("archive-%1.sqlite").arg(++m_files));
            return where;
        }
        // The cluster is made when a PostgreSQL row first needs it and is then kept for the later
        // tests, each of which gets a database of its own. One that did not start is kept as well,
        // so that clusterError() can tell why.
        if (!m_cluster)
            m_cluster = std::make_unique<PostgresCluster>();
        if (!m_cluster->running())
            return std::nullopt;
        return m_cluster->freshDatabase();
    }

    // Meant as the message of the check that follows freshLocation() or freshArchive(). The null
    // case is needed because QVERIFY2 may evaluate its message even when the check passes, and on
    // a SQLite row there may be no cluster yet.
    QString clusterError() const
    {
        return m_cluster ? m_cluster->error() : QStringLiteral("no cluster");
    }

    std::unique_ptr<RunArchive> freshArchive()
    {
        const std::optional<ArchiveLocation> where = freshLocation();
        // A null pointer means only that there was no cluster to use. A failure to open the
        // archive itself still leaves here as an exception.
        if (!where)
            return nullptr;
        return RunArchive::open(*where);
    }

    // Sets the schema version stored in the archive, as a newer program would have.
    bool storeSchemaVersion(const ArchiveLocation& where, int version)
    {
        // The statement goes straight to the database, past RunArchive. The archive must have been
        // opened once before, or there is no archive_schema table to update.
        const QString statement =
            QStringLiteral("UPDATE archive_schema SET version = %1").arg(version);
        if (where.kind == ArchiveLocation::Kind::postgresql)
            return m_cluster->sql(statement, where.database);
        // The result is declared outside the inner block because the connection and its query must
        // be destroyed before removeDatabase() is called. Qt warns that a connection is still in
        // use when a copy of it is alive at that point.
        bool done = false;
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test"));
            db.setDatabaseName(where.sqlitePath);
            // The statement is run only if the file opened, so either failure gives false.
            done = db.open() && QSqlQuery(db).exec(statement);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("test"));
        return done;
    }

    // Holds the SQLite files of all the tests and is deleted, with its contents, when the test
    // object goes.
    QTemporaryDir m_folder;
    // Null until a PostgreSQL row asks for a location.
    std::unique_ptr<PostgresCluster> m_cluster;
    int m_files = 0;

private slots:
    // Qt Test repeats each test function for every row here and combines these rows with the
    // function's own. putKeepsTheReportAndIndexesIt has three rows of its own, so it runs six
    // times.
    void initTestCase_data()
    {
        QTest::addColumn<Backend>("backend");
        QTest::newRow("sqlite") << Backend::sqlite;
        QTest::newRow("postgresql") << Backend::postgresql;
    }

    // Besides the full report, the rows cover one that lacks the optional parts and one whose run
    // did not complete, since their index rows have fields to leave empty or to fill differently.
    void putKeepsTheReportAndIndexesIt_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::newRow("with a profile") << reportOf({.testName = QStringLiteral("Hover sweep")});
        QTest::newRow("without a profile or a bench")
            << reportOf({.testName = QStringLiteral("Bare"), .device = {}, .bench = {}});
        QTest::newRow("interrupted, with an end reason")
            << reportOf({.mode = AnalyzeMode::thermal,
                         .completed = false,
                         .endReason = RunEndReason::limitCut});
    }

    void putKeepsTheReportAndIndexesIt()
    {
        QFETCH(QByteArray, report);
        const auto archive = freshArchive();
        QVERIFY2(archive, qPrintable(clusterError()));

        QCOMPARE(archive->put(report), ArchivePut::added);

        const std::vector<ArchivedRun> rows = archive->find({});
        QCOMPARE(rows.size(), size_t(1));
        // The whole row is compared with the one ArchiveEntry derives from the same report, so a
        // column lost or changed on its way through the database shows up. The id is given by the
        // archive and cannot be foretold, so it is copied from the stored row.
        ArchivedRun expected = ArchiveEntry::rowOf(RunSummary::of(runOfReport(report)));
        expected.id = rows.front().id;
        QVERIFY(rows.front() == expected);
        // The report must come back byte for byte, not merely as equivalent JSON.
        QCOMPARE(archive->reportJson(rows.front().id), report);
    }

    // The previous test takes its expected row from ArchiveEntry and would not notice a mistake
    // made there. This one checks the indexed values against literals.
    void theIndexReadsTheProfile()
    {
        const auto archive = freshArchive();
        QVERIFY2(archive, qPrintable(clusterError()));
        // The spaces around the device name are there to show that the index trims it: the row
        // must read "F60 Pro".
        archive->put(reportOf({.device = QStringLiteral("  F60 Pro  ")}));

        const ArchivedRun row = archive->find({}).front();
        QCOMPARE(row.device, QStringLiteral("F60 Pro"));
        QCOMPARE(row.kv, std::optional(2300.0));
        QCOMPARE(row.propellerDiameterInch, std::optional(5.1));
        QCOMPARE(row.propellerPitchInch, std::optional(4.3));
        QCOMPARE(row.blades, std::optional(3));
        QCOMPARE(row.cells, std::optional(6));
        QCOMPARE(row.program, QStringLiteral("sweep"));
        QVERIFY(!row.headlineKey.isEmpty());
        QVERIFY(row.headlineValue.has_value());
        QCOMPARE(row.sampleCount, qint64(40));
    }

    // Each row changes one fact of the first report, which shows what makes a run the same one:
    // start, bench and device count, the test name does not.
    void theSameRunIsStoredOnce_data()
    {
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<ArchivePut>("put");
        const ReportFacts first;
        QTest::newRow("the same bytes") << reportOf(first) << ArchivePut::alreadyThere;
        ReportFacts renamed = first;
        renamed.testName = QStringLiteral("Renamed afterwards");
        QTest::newRow("same start, bench and device, other contents")
            << reportOf(renamed) << ArchivePut::alreadyThere;
        ReportFacts otherBench = first;
        otherBench.bench = QStringLiteral("Rig B");
        QTest::newRow("another bench") << reportOf(otherBench) << ArchivePut::added;
        // A missing bench is a value of its own, different from any named one, so this run is
        // added beside the first.
        ReportFacts noBench = first;
        noBench.bench.reset();
        QTest::newRow("no bench") << reportOf(noBench) << ArchivePut::added;
        ReportFacts otherDevice = first;
        otherDevice.device = QStringLiteral("Emax 2306");
        QTest::newRow("another device") << reportOf(otherDevice) << ArchivePut::added;
        // Starts are told apart to the microsecond; rounding them to milliseconds could make these
        // two runs one.
        ReportFacts later = first;
        later.startMicros += 1;
        QTest::newRow("a microsecond later") << reportOf(later) << ArchivePut::added;
    }

    void theSameRunIsStoredOnce()
    {
        QFETCH(QByteArray, second);
        QFETCH(ArchivePut, put);
        const auto archive = freshArchive();
        QVERIFY2(archive, qPrintable(clusterError()));
        const QByteArray first = reportOf({});
        QCOMPARE(archive->put(first), ArchivePut::added);

        QCOMPARE(archive->put(second), put);

        QCOMPARE(archive->count({}), put == ArchivePut::added ? 2 : 1);
        // The first copy is the one kept.
        const std::vector<ArchivedRun> rows = archive->find({});
        // Runs come newest first, so the first report is the last row when the other started
        // later. Where both started together but differ in bench or device, this also needs the
        // one added later to be listed before it.
        QCOMPARE(archive->reportJson(rows.back().id), first);
    }

    // The expected names are in the sorted order testNamesOf() gives, not in the order of the
    // archive.
    void search_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("a word of the test name") << "hover" << QStringList{"Hover sweep"};
        QTest::newRow("the beginning of a word, in capitals")
            << "HOV" << QStringList{"Hover sweep"};
        QTest::newRow("a word of the device")
            << "emax" << QStringList{"Endurance 5 min", "Тяга винта"};
        QTest::newRow("words joined by a hyphen")
            << "t-motor" << QStringList{"Hover sweep", "Propeller APC"};
        QTest::newRow("a word of the bench")
            << "rig" << QStringList{"Endurance 5 min", "Hover sweep"};
        // "Rig A" has the first word but nothing beginning with "b", and "Lab bench" has the
        // second but not the first, so only the run on "Rig B" is left.
        QTest::newRow("every word must match") << "rig b" << QStringList{"Endurance 5 min"};
        // The words may match in different fields of one run: "apc" is in the test name and "lab"
        // in the bench.
        QTest::newRow("words in any field") << "apc lab" << QStringList{"Propeller APC"};
        QTest::newRow("Cyrillic, in any case") << "ТЯГА" << QStringList{"Тяга винта"};
        // The quote, asterisk and bracket would mean something to a full-text query. They must be
        // dropped as punctuation, leaving the plain word "hover", and must not cause a syntax
        // error.
        QTest::newRow("search syntax is only text") << "\"hover*(" << QStringList{"Hover sweep"};
        // Text made only of separators holds no word to look for, so it narrows nothing.
        QTest::newRow("no words: every run")
            << " ;;; "
            << QStringList{"Endurance 5 min", "Hover sweep", "Propeller APC", "Тяга винта"};
        QTest::newRow("nothing matches") << "zeppelin" << QStringList{};
    }

    void search()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, found);
        const auto archive = freshArchive();
        QVERIFY2(archive, qPrintable(clusterError()));
        archive->putAll({
            reportOf({.testName = QStringLiteral("Hover sweep"),
                      .device = QStringLiteral("T-Motor F60"),
                      .bench = QStringLiteral("Rig A"),
                      .startMicros = march(1, 10)}),
            reportOf({.testName = QStringLiteral("Endurance 5 min"),
                      .device = QStringLiteral("Emax 2306"),
                      .bench = QStringLiteral("Rig B"),
                      .startMicros = march(1, 11)}),
            reportOf({.testName = QStringLiteral("Propeller APC"),
                      .device = QStringLiteral("T-Motor F60"),
                      .bench = QStringLiteral("Lab bench"),
                      .startMicros = march(1, 12)}),
            reportOf({.testName = QStringLiteral("Тяга винта"),
                      .device = QStringLiteral("Двигатель Emax"),
                      .bench = QStringLiteral("Стенд 2"),
                      .startMicros = march(1, 13)}),
        });

        ArchiveQuery query;
        query.search = search;
        QCOMPARE(testNamesOf(archive->find(query)), found);
        // The count has to apply the same conditions as find(), since it is a separate call with
        // the same query.
        QCOMPARE(archive->count(query), found.size());
    }

    void filters_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("bench");
        QTest::addColumn<QDate>("since");
        QTest::addColumn<QDate>("until");
        QTest::addColumn<QStringList>("found");
        // A default QDate is invalid, which the test takes as no bound on that side.
        const QDate none;
        const QDate second(2026, 3, 2);
        QTest::newRow("a program") << "thermal"
                                   << ""
                                   << "" << none << none << QStringList{"late", "noon"};
        // The runs called "before midnight" and "noon" name no device, so they have the default
        // one of the report facts, F60. In the same way a run that names no bench is on "Rig A".
        QTest::newRow("a device") << ""
                                  << "F60"
                                  << "" << none << none << QStringList{"before midnight", "noon"};
        QTest::newRow("a bench") << ""
                                 << ""
                                 << "Rig B" << none << none << QStringList{"late"};
        QTest::newRow("since a day, from its midnight")
            << ""
            << ""
            << "" << second << none << QStringList{"late", "midnight", "noon"};
        QTest::newRow("until a day, to its end")
            << ""
            << ""
            << "" << none << QDate(2026, 3, 1) << QStringList{"before midnight"};
        QTest::newRow("one day") << ""
                                 << ""
                                 << "" << second << second << QStringList{"midnight", "noon"};
        QTest::newRow("everything together") << "thermal"
                                             << "F60"
                                             << "Rig A" << second << second << QStringList{"noon"};
        QTest::newRow("nothing passes") << "kv"
                                        << ""
                                        << "" << none << none << QStringList{};
    }

    void filters()
    {
        QFETCH(QString, program);
        QFETCH(QString, device);
        QFETCH(QString, bench);
        QFETCH(QDate, since);
        QFETCH(QDate, until);
        QFETCH(QStringList, found);
        const auto archive = freshArchive();
        QVERIFY2(archive, qPrintable(clusterError()));
        // A QDateTime built from a date and a time alone is in local time, so the day bounds are
        // tried against local days. The runs at 23:59:59 on 1 March and 0:00:00 on 2 March are one
        // second apart and must fall on different sides of the bound.
        const auto at = [](int day, int hour, int minute, int second) {
            return AnalysisRun::microsOf(
                QDateTime(QDate(2026, 3, day), QTime(hour, minute, second)));
        };
        archive->putAll({
            reportOf(
                {.testName = QStringLiteral("before midnight"), .startMicros = at(1, 23, 59, 59)}),
            reportOf({.testName = QStringLiteral("midnight"),
                      .device = QStringLiteral("Emax 2306"),
                      .startMicros = at(2, 0, 0, 0)}),
            reportOf({.mode = AnalyzeMode::thermal,
                      .testName = QStringLiteral("noon"),
                      .startMicros = at(2, 12, 0, 0)}),
            reportOf({.mode = AnalyzeMode::thermal,
                      .testName = QStringLiteral("late"),
                      .device = QStringLiteral("Emax 2306"),
                      .bench = QStringLiteral("Rig B"),
                      .startMicros = at(3, 23, 0, 0)}),
        });

        ArchiveQuery query;
        query.program = program;
        query.device = device;
        query.bench = bench;
        // The bound is set only for a valid date, so a row without one tests a query whose bound
        // was never given.
        if (since.isValid())
            query.since = since;
        if (until.isValid())
            query.until = until;
        QCOMPARE(testNamesOf(archive->find(query)), found);
        QCOMPARE(archive->count(query), found.size());
    }

    void pagesGoNewestFirst()
    {
        const auto archive = freshArchive();
        QVERIFY2(archive, qPrintable(clusterError()));
        std::vector<QByteArray> reports;
        // Put in an order of their own, so that the archive's order is not the insertion's.
        for (int i : {3,  17, 0,  24, 9, 12, 5,  21, 1, 14, 8,  19, 2,
                      23, 6,  11, 16, 4, 20, 10, 13, 7, 22, 15, 18})
            reports.push_back(reportOf({.testName = QStringLiteral("run %1").arg(i),
                                        .startMicros = march(2, 0) + qint64(i) * 60'000'000}));
        archive->putAll(reports);

        // The 25 runs are read in pages of ten: offsets 0 and 10 give ten rows each, and offset 20
        // gives the remaining five.
        std::vector<ArchivedRun> all;
        for (int offset : {0, 10, 20}) {
            ArchiveQuery page;
            page.offset = offset;
            page.limit = 10;
            const std::vector<ArchivedRun> rows = archive->find(page);
            QCOMPARE(rows.size(), size_t(offset == 20 ? 5 : 10));
            all.insert(all.end(), rows.begin(), rows.end());
        }
        QCOMPARE(all.size(), size_t(25));
        // Run i starts i minutes after the first, so run 24 is the newest and position i must hold
        // run 24 - i. A row skipped or repeated between two pages would break this sequence.
        for (size_t i = 0; i < all.size(); ++i)
            QCOMPARE(all[i].testName, QStringLiteral("run %1").arg(24 - int(i)));
        QCOMPARE(archive->count({}), 25);
        ArchiveQuery beyond;
        // An offset just past the last run gives an empty page, not a failure.
        beyond.offset = 25;
        QVERIFY(archive->find(beyond).empty());
    }

    // Each list must hold a value once however many runs have it, in sorted order, and offer
    // nothing for a run without a device or bench. F60 and "Rig A" each occur twice here and are
    // listed once. The lists are compared as returned, so their order is checked too.
    void theFiltersOffer()
    {
        const auto archive = freshArchive();
        QVERIFY2(archive, qPrintable(clusterError()));
        archive->putAll({
            reportOf({.mode = AnalyzeMode::thermal, .startMicros = march(1, 1)}),
            reportOf({.device = QStringLiteral("Emax 2306"), .startMicros = march(1, 2)}),
            reportOf({.device = {}, .bench = {}, .startMicros = march(1, 3)}),
            reportOf({.bench = QStringLiteral("Lab"), .startMicros = march(1, 4)}),
        });

        QCOMPARE(archive->programs(), (QStringList{"sweep", "thermal"}));
        QCOMPARE(archive->devices(), (QStringList{"Emax 2306", "F60"}));
        QCOMPARE(archive->benches(), (QStringList{"Lab", "Rig A"}));
    }

    // The archive is empty, so id 1 belongs to no run. That is told by an exception of its own,
    // not by empty bytes.
    void anUnknownRunIsMissing()
    {
        const auto archive = freshArchive();
        QVERIFY2(archive, qPrintable(clusterError()));
        QVERIFY_THROWS_EXCEPTION(ArchivedRunMissingException, archive->reportJson(1));
    }

    void aBatchWithSomethingElseChangesNothing()
    {
        const auto archive = freshArchive();
        QVERIFY2(archive, qPrintable(clusterError()));

        // The valid report comes first, so an archive that stored reports one by one would already
        // hold it when the second is refused. The count of 0 below shows that a batch goes in
        // whole or not at all.
        const std::optional<ArchiveFailure> failure = failureOf([&] {
            archive->putAll({reportOf({}), QByteArrayLiteral("{\"not\": \"a run\"}")});
        });

        QVERIFY(failure);
        QCOMPARE(failure->kind, ArchiveFailure::Kind::notARun);
        QCOMPARE(archive->count({}), 0);
    }

    void anArchiveOpensAgainWithItsRuns()
    {
        const std::optional<ArchiveLocation> where = freshLocation();
        QVERIFY2(where, qPrintable(clusterError()));
        const QByteArray report = reportOf({});
        // The archive returned here is a temporary and is closed at the end of the statement, so
        // the next one can only find what was really stored.
        RunArchive::open(*where)->put(report);

        const auto reopened = RunArchive::open(*where);

        QCOMPARE(reopened->count({}), 1);
        // The run must be recognised from the stored data, since this archive object never saw it
        // being put.
        QCOMPARE(reopened->put(report), ArchivePut::alreadyThere);
        if (backend() == Backend::postgresql) {
            // Through the address an operator types, over TCP.
            const QString address = m_cluster->tcpLocationOf(where->database).text();
            QCOMPARE(RunArchive::open(ArchiveLocation::parse(address))->count({}), 1);
        }
    }

    void aNewerSchemaIsRefused()
    {
        const std::optional<ArchiveLocation> where = freshLocation();
        QVERIFY2(where, qPrintable(clusterError()));
        // Opening the archive once creates the schema whose version is then changed, and the
        // archive is closed again before that happens.
        RunArchive::open(*where)->put(reportOf({}));
        // The number has to be above the schema version the program itself writes. When that
        // version is raised, this one and the two checks on it below must be raised too.
        QVERIFY(storeSchemaVersion(*where, 2));

        const std::optional<ArchiveFailure> failure = failureOf([&] { RunArchive::open(*where); });

        QVERIFY(failure);
        QCOMPARE(failure->kind, ArchiveFailure::Kind::newerSchema);
        QCOMPARE(failure->schemaVersion, 2);
        QCOMPARE(failure->location, where->text());
        QVERIFY2(failure->describe().contains(QStringLiteral("schema 2")),
                 qPrintable(failure->describe()));
    }

    void twoWritersAtOnceLoseAndDuplicateNothing()
    {
        const std::optional<ArchiveLocation> where = freshLocation();
        QVERIFY2(where, qPrintable(clusterError()));
        // Both writers put these 40 runs, so each of them is offered to the archive twice.
        std::vector<QByteArray> shared;
        for (int i = 0; i < 40; ++i)
            shared.push_back(reportOf({.testName = QStringLiteral("shared %1").arg(i),
                                       .startMicros = march(3, 0) + qint64(i) * 1000}));
        // Each writer opens the empty archive itself, so the schema is made by both at once
        // too; one puts the shared runs forwards, the other backwards, and each its own.
        struct Writer {
            std::vector<QByteArray> reports;
            int added = 0;
            // A failure is kept as text and checked on the main thread, because a Qt Test check
            // that fails only returns from the function it stands in.
            QString error;
        };
        Writer writers[2];
        for (int w = 0; w < 2; ++w) {
            writers[w].reports = shared;
            if (w == 1)
                std::reverse(writers[w].reports.begin(), writers[w].reports.end());
            // The own runs of both writers start at the same microseconds, and only the bench,
            // "Rig 0" or "Rig 1", keeps them from being taken for the same runs.
            for (int i = 0; i < 20; ++i)
                writers[w].reports.push_back(
                    reportOf({.testName = QStringLiteral("own %1 of %2").arg(i).arg(w),
                              .bench = QStringLiteral("Rig %1").arg(w),
                              .startMicros = march(4, 0) + qint64(i) * 1000}));
        }
        const auto write = [&where](Writer& writer) {
            // An exception that leaves a thread's function ends the whole program, so an archive
            // failure is caught here and handed back.
            try {
                // Each thread opens its own archive because a Qt database connection may be used
                // only from the thread that made it.
                const auto archive = RunArchive::open(*where);
                for (const QByteArray& report : writer.reports)
                    writer.added += archive->put(report) == ArchivePut::added ? 1 : 0;
            } catch (const ArchiveUnavailableException& error) {
                writer.error = error.message();
            }
        };
        // A thread copies its arguments; std::ref makes it work on the Writer that is read after
        // the join.
        std::thread first(write, std::ref(writers[0]));
        std::thread second(write, std::ref(writers[1]));
        // Both threads are joined before the first check, since a failed check returns at once and
        // destroying a thread that is still joinable ends the program.
        first.join();
        second.join();

        QVERIFY2(writers[0].error.isEmpty(), qPrintable(writers[0].error));
        QVERIFY2(writers[1].error.isEmpty(), qPrintable(writers[1].error));
        // Each writer offers 60 reports, 120 together, and 40 of those are second copies. Which
        // writer gets a shared run in first depends on timing, but the sum is always 40 + 2 * 20 =
        // 80.
        QCOMPARE(writers[0].added + writers[1].added, 80);
        const auto archive = RunArchive::open(*where);
        ArchiveQuery everything;
        // The limit is set well above 80, so that the page size cannot hide rows.
        everything.limit = 1000;
        const std::vector<ArchivedRun> rows = archive->find(everything);
        QCOMPARE(rows.size(), size_t(80));
        std::set<QString> names;
        for (const ArchivedRun& row : rows)
            names.insert(row.testName);
        // Eighty rows with eighty different names mean that no run was lost and none stored twice.
        QCOMPARE(names.size(), size_t(80));
    }

    void anArchiveThatCannotBeWritten()
    {
        if (backend() == Backend::sqlite) {
            // Root writes any file, so a folder that cannot be made stands for a disk that
            // refuses: its place is taken by a file.
            QFile blocker(m_folder.filePath(QStringLiteral("taken")));
            // Opening the file for writing creates it, so "taken" is now a file and no folder of
            // that name can be made for the archive.
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            ArchiveLocation where;
            where.sqlitePath = m_folder.filePath(QStringLiteral("taken/archive.sqlite"));
            const std::optional<ArchiveFailure> failure =
                failureOf([&] { RunArchive::open(where); });
            QVERIFY(failure);
            QCOMPARE(failure->kind, ArchiveFailure::Kind::unreachable);
            QVERIFY2(failure->describe().contains(QStringLiteral("taken")),
                     qPrintable(failure->describe()));
            return;
        }
        const std::optional<ArchiveLocation> where = freshLocation();
        QVERIFY2(where, qPrintable(clusterError()));
        // The owner creates the tables first, because the grant below covers only tables that
        // exist when it is given.
        RunArchive::open(*where)->put(reportOf({}));
        // Roles belong to the whole cluster, so no database is named here, while the grant that
        // follows concerns the tables of one database.
        QVERIFY(
            m_cluster->sql(QStringLiteral("DROP ROLE IF EXISTS reader; CREATE ROLE reader LOGIN")));
        QVERIFY(
            m_cluster->sql(QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA public TO reader"),
                           where->database));
        ArchiveLocation asReader = *where;
        asReader.user = QStringLiteral("reader");
        // Opening must succeed with the right to read alone, so an archive that already has its
        // schema may not need a write to open.
        const auto archive = RunArchive::open(asReader);

        // The start differs from that of the stored run, so this is a new run that has to be
        // written and not one already there.
        const std::optional<ArchiveFailure> failure =
            failureOf([&] { archive->put(reportOf({.startMicros = march(9, 9)})); });

        QVERIFY(failure);
        QCOMPARE(failure->kind, ArchiveFailure::Kind::refused);
        QVERIFY2(failure->databaseError.contains(QStringLiteral("permission denied")),
                 qPrintable(failure->databaseError));
        // After the refusal the same archive can still be read, and it holds only the first run.
        QCOMPARE(archive->count({}), 1);
    }

    void aStoppedServerIsUnreachable()
    {
        if (backend() == Backend::sqlite)
            QSKIP("a file has no server to stop");
        const std::optional<ArchiveLocation> where = freshLocation();
        QVERIFY2(where, qPrintable(clusterError()));
        // Opened while the server runs, so that the test covers both a connection that breaks and
        // one that cannot be made.
        const auto archive = RunArchive::open(*where);
        QVERIFY(m_cluster->stop());

        const std::optional<ArchiveFailure> failure =
            failureOf([&] { archive->put(reportOf({})); });
        // Both failures are collected and the server is started again before they are checked. A
        // check that failed earlier would return and leave the shared cluster stopped for the
        // tests that follow.
        const std::optional<ArchiveFailure> opening = failureOf([&] { RunArchive::open(*where); });
        QVERIFY(m_cluster->start());

        QVERIFY(failure);
        QCOMPARE(failure->kind, ArchiveFailure::Kind::unreachable);
        QVERIFY(opening);
        QCOMPARE(opening->kind, ArchiveFailure::Kind::unreachable);
        QCOMPARE(RunArchive::open(*where)->count({}), 0);
    }

    void tlsWhenAskedOrNothing()
    {
        if (backend() == Backend::sqlite)
            QSKIP("a file has no connection to secure");
        // Not const, because the location is changed below. The host is set to a TCP address since
        // PostgreSQL's client library does not use TLS over a Unix socket and would ignore the
        // demand there.
        std::optional<ArchiveLocation> where = freshLocation();
        QVERIFY2(where, qPrintable(clusterError()));
        // The test cluster has no certificate: a connection that must be secured is refused
        // rather than made in the clear.
        where->host = QStringLiteral("127.0.0.1");
        where->requireTls = true;

        const std::optional<ArchiveFailure> failure = failureOf([&] { RunArchive::open(*where); });

        QVERIFY(failure);
        QCOMPARE(failure->kind, ArchiveFailure::Kind::unreachable);
        QVERIFY2(failure->databaseError.contains(QStringLiteral("SSL")),
                 qPrintable(failure->databaseError));
        where->requireTls = false;
        // The same address opens once TLS is not required, which shows that the demand alone
        // caused the failure.
        QCOMPARE(RunArchive::open(*where)->count({}), 0);
    }

    void restoreWritesTheReportUnchanged()
    {
        const std::optional<ArchiveLocation> where = freshLocation();
        QVERIFY2(where, qPrintable(clusterError()));
        const QByteArray report = reportOf({.testName = QStringLiteral("Restored")});
        RunArchive::open(*where)->put(report);
        ManualClock clock;
        MemoryPreferences preferences;
        // Declared before the store, the list and the archived reports that are given it, so it is
        // destroyed after them.
        ArchiveKeeper keeper(preferences, clock);
        keeper.setLocation(*where);
        QTemporaryDir folder;
        ReportStore store(
            folder.path(), [] { return ReportNaming(); }, clock, FileWriter::standard(), &keeper);
        ReportList list(store);
        // The folder is still empty, so whatever the list holds later came from the restore.
        list.load();
        ArchivedReports archived(list, keeper);
        const qint64 id = keeper.use([](RunArchive& a) { return a.find({}).front().id; });

        const ListedReport restored = archived.restore(id);
        // A second restore of the same run must give the report already listed. The checks below
        // show that it adds neither a list entry nor a file.
        const ListedReport again = archived.restore(id);

        QCOMPARE(restored->name(), QStringLiteral("Restored"));
        QCOMPARE(again, restored);
        QCOMPARE(list.runs().size(), size_t(1));
        const QStringList files = QDir(folder.path()).entryList({"*.json"}, QDir::Files);
        QCOMPARE(files.size(), 1);
        QFile written(QDir(folder.path()).filePath(files.front()));
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The file must hold the very bytes that were archived, not a report written anew from the
        // parsed run.
        QCOMPARE(written.readAll(), report);
        QCOMPARE(archived.run(id)->name(), QStringLiteral("Restored"));
        // The store was given the keeper as well, so this checks that restoring a run did not
        // archive it a second time.
        QCOMPARE(keeper.use([](RunArchive& a) { return a.count({}); }), 1);
    }
};

// Runs the tests under a QCoreApplication, so they need no display. The include after it brings in
// the meta-object code, which a class with Q_OBJECT needs when it is declared in a source file.
QTEST_GUILESS_MAIN(TestRunArchive)
#include "test_run_archive.moc"
