/*
 * Runs `corvane archive` command lines in-process against a temporary SQLite archive and checks
 * the exit code, both output streams and the files left on disk. ArchiveRig parses a line as typed
 * and executes it, while a Capture holds what that one command printed. Each test builds its own
 * rig, so no archive is shared between tests. Expected sentences come from the program's own text
 * functions, so the tests pin down which message appears and with which figures, not its wording.
 */
#include "cli/archive_commands.h"
#include "cli/command_line.h"
#include "cli/reports/report_commands.h"
#include "cli/reports/report_exit.h"
#include "cli/reports/report_lookup.h"
#include "cli_reports/report_folder_fixture.h"
#include "domain/iso_time.h"
#include "l10n/cli_archive_texts.h"
#include "platform/manual_clock.h"
#include "platform/memory_preferences.h"
#include "state/archive_keeper.h"
#include "state/report_store.h"
#include "state/run_archive.h"
#include "ui/export/utf8_bytes.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTest>

using namespace corvane;
using namespace corvane::cli;
using namespace corvane::testreports;

namespace {

// What a command printed on its two streams.
class Capture {
public:
    // The output refers to the two streams, and they write into the two strings. Members are
    // constructed in the order they are declared, so m_output has to stay the last of them.
    explicit Capture(const S& s = S::english(), bool json = false)
        : m_output{s, json, m_outStream, m_errStream}
    {
    }

    const ReportOutput& output() const { return m_output; }
    QString out()
    {
        m_outStream.flush();
        return m_out;
    }
    QString err()
    {
        m_errStream.flush();
        return m_err;
    }
    // Parses stdout alone; what the command wrote to stderr does not get in the way and has to be
    // checked through err().
    Json json() { return Json::parse(toStdString(out())); }

private:
    QString m_out;
    QString m_err;
    QTextStream m_outStream{&m_out};
    QTextStream m_errStream{&m_err};
    ReportOutput m_output;
};

// Two JSON values as their text, so that a difference shows.
QString dumped(const Json& value)
{
    return QString::fromStdString(value.dump(1));
}

QString textOf(const Json& value)
{
    return QString::fromStdString(value.get<std::string>());
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, just like an empty one, so a comparison means
    // something only when one side is known to have content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A run's start as the archive's list gives it: the index keeps milliseconds.
QString startOf(const AnalysisRun& run)
{
    // The integer division drops the microseconds below a millisecond: 1234567 becomes 1234000.
    // Without it a run's exact start would not equal the one listed.
    return formatLocalIsoMicros(run.startMicros() / 1000 * 1000);
}

// The reports folder of the fixture (sweep-a, kv-1, sweep-a-2) beside an empty SQLite archive
// and a working folder of its own, with `corvane archive …` run on them as typed.
class ArchiveRig {
public:
    // m_where is built from a path that m_reports supplies, so m_reports must stay declared before
    // it.
    ArchiveRig()
        : m_where(ArchiveLocation::parse(QStringLiteral("sqlite:") +
                                         m_reports.outside(QStringLiteral("archive.sqlite"))))
    {
    }

    ManualClock& clock() { return m_clock; }
    bool isReady() const { return m_reports.isReady(); }
    const ReportFolder& reports() const { return m_reports; }
    const ArchiveLocation& where() const { return m_where; }
    // Only names the folder. It does not exist until a test or a restore creates it.
    QString working() const { return m_reports.outside(QStringLiteral("working")); }

    // The exit code of the archive command `line` ("archive list --json"), on `where`.
    int run(const QString& line, Capture& capture, const ArchiveLocation& where)
    {
        // Splits at spaces, so "archive show 3" gives three arguments and doubled spaces add no
        // empty one. There is no quoting: a path with a space in it would fall apart.
        const auto parsed = parseCommandLine(line.split(u' ', Qt::SkipEmptyParts));
        // A line that does not parse ends the whole test program. An exit code of badUsage seen by
        // a test therefore comes from the command, not from a mistyped line.
        if (!std::holds_alternative<CommandLine>(parsed))
            qFatal("the test's command line does not read: %s", qPrintable(line));
        // Preferences and keeper are new for each command, as they would be for a new process.
        // What one command leaves for the next is on disk: the archive and the working folder.
        MemoryPreferences preferences;
        ArchiveKeeper keeper(preferences, m_clock);
        keeper.setLocation(where);
        ArchiveCommands commands(keeper, m_clock, ReportNaming(), working(), capture.output());
        return commands.execute(std::get<CommandLine>(parsed).archive);
    }
    int run(const QString& line, Capture& capture) { return run(line, capture, m_where); }

    // Every fixture report imported; the IDs by test order: sweep-a, kv-1, sweep-a-2.
    bool imported()
    {
        Capture capture;
        return run(QStringLiteral("archive import ") + m_reports.path(), capture) ==
               ReportExit::done;
    }

    qint64 idOf(const QString& baseName)
    {
        // An ID is given out by the archive, so it is found through the run's start, which differs
        // among the three fixture reports. `run` here is the report and hides the method of that
        // name, hence `this->run` below.
        const AnalysisRun run = readReportFile(m_reports.file(baseName), S::english()).run;
        Capture capture(S::english(), true);
        this->run(QStringLiteral("archive list"), capture);
        for (const Json& row : capture.json()) {
            if (textOf(row.at("started")) == startOf(run))
                return row.at("id").get<qint64>();
        }
        // Stands for "not listed"; the tests that check the result ask for an ID above 0.
        return 0;
    }

    int archived()
    {
        Capture capture(S::english(), true);
        run(QStringLiteral("archive list"), capture);
        return int(capture.json().size());
    }

private:
    ReportFolder m_reports;
    ArchiveLocation m_where;
    // The clock stands 365 days after the fixtures' base time. That is 31,536,000,000 ms, more
    // than 32 bits hold, so the LL suffix is needed.
    ManualClock m_clock{
        QDateTime::fromMSecsSinceEpoch(testruns::startMicros / 1000 + 365LL * 24 * 3600 * 1000)};
};

QStringList reportsIn(const QString& folder)
{
    // Only .json files count, sorted by name; PDF and CSV files beside them are ignored.
    return QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
}

QStringList startsListed(const Json& rows)
{
    QStringList starts;
    for (const Json& row : rows)
        starts << textOf(row.at("started"));
    return starts;
}

} // namespace

class TestCliArchive : public QObject {
    Q_OBJECT

private slots:
    void importTwiceAddsOnce();
    void importLeavesOutWhatIsNoReport();
    void importOfAFolderWithoutReports();
    void listIsNewestFirstWithIds();
    void listFilters_data();
    void listFilters();
    void listOfAnEmptyArchive();
    void showIsTheRunAsStored();
    void unknownIdIsBadUsage();
    void exportWritesTheStoredReportAndItsFiles();
    void restoreWritesTheReportOnce();
    void restoreIntoAFullFolderArchivesTheOldest();
    void unreachableArchiveSaysWhy_data();
    void unreachableArchiveSaysWhy();
    void namesAreEscapedOnTheTerminal();
};

void TestCliArchive::importTwiceAddsOnce()
{
    ArchiveRig rig;
    QVERIFY(rig.isReady());
    const QString line = QStringLiteral("archive import ") + rig.reports().path();

    Capture first;
    QCOMPARE(rig.run(line, first), ReportExit::done);
    // The first figure is the runs added, the second those already there: 3 and 0 now, 0 and 3
    // when the same folder is imported again below.
    QCOMPARE(first.out(), archiveImportedText(S::english(), 3, 0) + u'\n');
    QCOMPARE(first.err(), QString());

    Capture second(S::russian());
    QCOMPARE(rig.run(line, second), ReportExit::done);
    QCOMPARE(second.out(), archiveImportedText(S::russian(), 0, 3) + u'\n');

    Capture counts(S::english(), true);
    QCOMPARE(rig.run(line, counts), ReportExit::done);
    // A script gets the same counts under fixed keys, and `failed` is present even when it is 0.
    QCOMPARE(dumped(counts.json()), dumped(Json{{"added", 0}, {"alreadyThere", 3}, {"failed", 0}}));

    // The reports stay where they were: importing copies, it moves nothing.
    QVERIFY(QFile::exists(rig.reports().file(QStringLiteral("sweep-a"))));
    Capture list(S::english(), true);
    QCOMPARE(rig.run(QStringLiteral("archive list"), list), ReportExit::done);
    QCOMPARE(list.json().size(), size_t(3));
}

void TestCliArchive::importLeavesOutWhatIsNoReport()
{
    ArchiveRig rig;
    QVERIFY(rig.isReady());
    // Two ways of being no report: this file is JSON cut off in the middle, the next one is valid
    // JSON that describes no run.
    const QString broken = rig.reports().file(QStringLiteral("broken"));
    QVERIFY(writeBytes(broken, "{\"mode\": \"sweep\", \"timestamps\": ["));
    QVERIFY(writeBytes(rig.reports().file(QStringLiteral("not-a-run")), "[1, 2, 3]"));
    // A journal and a table are no reports, and nothing says so.
    QVERIFY(writeBytes(QDir(rig.reports().path()).filePath(QStringLiteral("sweep-a.csv")), "a,b"));

    Capture capture;
    // The exit code reports a failure even though three runs are added, so a script notices the
    // files left out.
    QCOMPARE(rig.run(QStringLiteral("archive import ") + rig.reports().path(), capture),
             ReportExit::fileFailure);
    // The three runs went in although two files beside them could not: one transaction per
    // batch would otherwise have refused them with the broken files.
    QCOMPARE(capture.out(), archiveImportedText(S::english(), 3, 0) + u'\n');
    const QStringList errors = capture.err().split(u'\n', Qt::SkipEmptyParts);
    // One line for each bad file, in the order of their names, and none for the .csv.
    QCOMPARE(errors.size(), 2);
    QVERIFY2(errors.at(0).contains(broken), qPrintable(errors.at(0)));
    QVERIFY2(errors.at(1).contains(QStringLiteral("not-a-run.json")), qPrintable(errors.at(1)));
}

void TestCliArchive::importOfAFolderWithoutReports()
{
    ArchiveRig rig;
    QVERIFY(rig.isReady());
    const QString empty = rig.reports().outside(QStringLiteral("empty"));
    // An existing folder without reports and a folder that does not exist share an exit code but
    // differ in their message: the first is told there is nothing to import, the second must at
    // least be named.
    QVERIFY(QDir().mkpath(empty));

    Capture none;
    QCOMPARE(rig.run(QStringLiteral("archive import ") + empty, none), ReportExit::fileFailure);
    QCOMPARE(none.out(), QString());
    QCOMPARE(none.err(), archiveNothingToImportText(S::english(), empty) + u'\n');

    const QString missing = rig.reports().outside(QStringLiteral("missing"));
    Capture absent;
    QCOMPARE(rig.run(QStringLiteral("archive import ") + missing, absent), ReportExit::fileFailure);
    QVERIFY2(absent.err().contains(missing), qPrintable(absent.err()));
}

void TestCliArchive::listIsNewestFirstWithIds()
{
    ArchiveRig rig;
    QVERIFY(rig.isReady());
    QVERIFY(rig.imported());

    Capture json(S::english(), true);
    QCOMPARE(rig.run(QStringLiteral("archive list"), json), ReportExit::done);
    const Json rows = json.json();
    // The interrupted KV run lies between the two sweeps in time, so this order cannot come from
    // grouping by program or from the order of the file names.
    QCOMPARE(startsListed(rows), (QStringList{startOf(laterSweep()), startOf(interruptedKv()),
                                              startOf(baselineSweep())}));
    const Json& later = rows.at(0);
    QCOMPARE(textOf(later.at("program")), QStringLiteral("sweep"));
    QCOMPARE(textOf(later.at("device")), QStringLiteral("2207"));
    QCOMPARE(textOf(later.at("bench")), QStringLiteral("Rig"));
    QVERIFY(later.at("completed").get<bool>());
    QCOMPARE(later.at("samples").get<qint64>(), qint64(laterSweep().samples().count()));
    // A run without a device name keeps the key with a null value, so a script can read `device`
    // in every row.
    QVERIFY(rows.at(1).at("device").is_null());
    QVERIFY(!rows.at(1).at("completed").get<bool>());

    // The text list leads each row with the ID that show, restore and export take.
    Capture text;
    QCOMPARE(rig.run(QStringLiteral("archive list"), text), ReportExit::done);
    const QStringList lines = text.out().split(u'\n', Qt::SkipEmptyParts);
    // One heading and three runs.
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines.at(0).startsWith(archiveIdHeading(S::english())), qPrintable(lines.at(0)));
    for (int row = 0; row < 3; ++row) {
        const QString id = QString::number(rows.at(size_t(row)).at("id").get<qint64>());
        // The space after the ID matters: without it ID 1 would also match a row that starts with
        // 12.
        QVERIFY2(lines.at(row + 1).startsWith(id + u' '), qPrintable(lines.at(row + 1)));
    }
    QVERIFY(lines.at(1).contains(QStringLiteral("Prop A")));
}

void TestCliArchive::listFilters_data()
{
    QTest::addColumn<QString>("filters");
    QTest::addColumn<QStringList>("starts");

    const QString baseline = startOf(baselineSweep());
    const QString later = startOf(laterSweep());
    const QString kv = startOf(interruptedKv());
    // The day is taken in local time from the later sweep's own start. That run is still expected
    // below, so --since includes the day it names.
    const QString laterDay = QDateTime::fromMSecsSinceEpoch(laterSweep().startMicros() / 1000)
                                 .date()
                                 .toString(Qt::ISODate);
    QTest::newRow("search a test name") << "--search Prop" << QStringList{later, baseline};
    // The test's name is "Prop A", so a search ignores case and matches the beginning of a word.
    QTest::newRow("search by a word's start") << "--search pro" << QStringList{later, baseline};
    QTest::newRow("search a bench") << "--search Rig" << QStringList{later, baseline};
    // The stored word is shorter than the one searched for, so it does not match: "Prop" is no hit
    // for "Propeller".
    QTest::newRow("search nothing there") << "--search Propeller" << QStringList{};
    QTest::newRow("program") << "--program kv" << QStringList{kv};
    QTest::newRow("device") << "--device 2207" << QStringList{later, baseline};
    QTest::newRow("since the later day") << "--since " + laterDay << QStringList{later};
    // Filters narrow one another: a run has to pass all four to be listed.
    QTest::newRow("every filter at once")
        << "--program sweep --device 2207 --search Prop --since " + laterDay << QStringList{later};
}

void TestCliArchive::listFilters()
{
    QFETCH(QString, filters);
    QFETCH(QStringList, starts);

    ArchiveRig rig;
    QVERIFY(rig.isReady());
    QVERIFY(rig.imported());
    Capture json(S::english(), true);
    QCOMPARE(rig.run(QStringLiteral("archive list ") + filters, json), ReportExit::done);
    QCOMPARE(startsListed(json.json()), starts);

    // An empty result is no failure. The text names the archive and differs from the one for an
    // archive with no runs at all.
    if (starts.isEmpty()) {
        Capture text;
        QCOMPARE(rig.run(QStringLiteral("archive list ") + filters, text), ReportExit::done);
        QCOMPARE(text.out(), archiveNoMatchText(S::english(), rig.where().text()) + u'\n');
    }
}

void TestCliArchive::listOfAnEmptyArchive()
{
    ArchiveRig rig;
    QVERIFY(rig.isReady());
    Capture text(S::russian());
    QCOMPARE(rig.run(QStringLiteral("archive list"), text), ReportExit::done);
    QCOMPARE(text.out(), archiveEmptyText(S::russian(), rig.where().text()) + u'\n');
    Capture json(S::english(), true);
    QCOMPARE(rig.run(QStringLiteral("archive list"), json), ReportExit::done);
    // A script gets an empty array it can loop over, not a sentence or empty output.
    QCOMPARE(dumped(json.json()), dumped(Json::array()));
}

void TestCliArchive::showIsTheRunAsStored()
{
    ArchiveRig rig;
    QVERIFY(rig.isReady());
    QVERIFY(rig.imported());
    const qint64 id = rig.idOf(QStringLiteral("sweep-a-2"));
    QVERIFY(id > 0);

    Capture archived(S::english(), true);
    QCOMPARE(rig.run(QStringLiteral("archive show %1").arg(id), archived), ReportExit::done);
    // The reference is what the report command prints for the file the run was imported from.
    Capture stored(S::english(), true);
    QCOMPARE(showReport(rig.reports().path(), QStringLiteral("sweep-a-2"), stored.output()),
             ReportExit::done);

    // The same facts, figures, settings and profile as the file it came from; an ID and
    // its archive in place of the file's name.
    Json expected{{"id", id}, {"archive", toStdString(rig.where().text())}};
    const Json fromFile = stored.json();
    // Every fact of the file's report is taken over except the two that name the file, so a fact
    // missing from or added to the archive's answer shows as a difference.
    for (auto fact = fromFile.begin(); fact != fromFile.end(); ++fact) {
        if (fact.key() != "baseName" && fact.key() != "path")
            expected[fact.key()] = fact.value();
    }
    QCOMPARE(dumped(archived.json()), dumped(expected));

    Capture text;
    QCOMPARE(rig.run(QStringLiteral("archive show %1").arg(id), text), ReportExit::done);
    QVERIFY2(text.out().startsWith(archiveIdHeading(S::english())), qPrintable(text.out()));
    QVERIFY(text.out().contains(rig.where().text()));
    QVERIFY(text.out().contains(QStringLiteral("Prop A")));
}

void TestCliArchive::unknownIdIsBadUsage()
{
    ArchiveRig rig;
    QVERIFY(rig.isReady());
    QVERIFY(rig.imported());
    const QString out = rig.reports().outside(QStringLiteral("out"));
    // Both lines parse, since 999 is a well-formed ID; it is the lookup in the archive that fails.
    for (const QString& action : {QStringLiteral("show 999"), "export 999 --dir " + out}) {
        Capture capture;
        QCOMPARE(rig.run(QStringLiteral("archive ") + action, capture), ReportExit::badUsage);
        QCOMPARE(capture.out(), QString());
        QCOMPARE(capture.err(),
                 archivedRunMissingText(S::english(), 999, rig.where().text()) + u'\n');
    }
    // The missing run is noticed before the target folder is created, so a mistaken export leaves
    // nothing behind.
    QVERIFY(!QFileInfo::exists(out));
}

void TestCliArchive::exportWritesTheStoredReportAndItsFiles()
{
    ArchiveRig rig;
    QVERIFY(rig.isReady());
    QVERIFY(rig.imported());
    const qint64 id = rig.idOf(QStringLiteral("sweep-a"));
    // Neither of the two folder levels exists yet; the export has to create both.
    const QString out = rig.reports().outside(QStringLiteral("exported/deeper"));

    Capture capture(S::english(), true);
    QCOMPARE(rig.run(QStringLiteral("archive export %1 --dir %2").arg(id).arg(out), capture),
             ReportExit::done);
    QCOMPARE(capture.err(), QString());
    // The files are named from the run by the same default ReportNaming the rig hands to the
    // commands, not after the imported file.
    const QString base = QDir(out).filePath(ReportNaming().baseName(baselineSweep()));
    const Json expected{
        {"written",
         {toStdString(base + QStringLiteral(".json")), toStdString(base + QStringLiteral(".pdf")),
          toStdString(base + QStringLiteral(".csv"))}}};
    // The order is part of the comparison: report, PDF, table.
    QCOMPARE(dumped(capture.json()), dumped(expected));
    // Byte for byte the report imported: another computer's archive takes it as the same run.
    QCOMPARE(bytesOf(base + QStringLiteral(".json")),
             bytesOf(rig.reports().file(QStringLiteral("sweep-a"))));
    // Only the signature of the PDF is checked, whereas the report and the table are compared byte
    // for byte.
    QVERIFY(bytesOf(base + QStringLiteral(".pdf")).startsWith("%PDF"));
    QCOMPARE(bytesOf(base + QStringLiteral(".csv")), utf8Bytes(baselineSweep().toCsv()));
}

void TestCliArchive::restoreWritesTheReportOnce()
{
    ArchiveRig rig;
    QVERIFY(rig.isReady());
    QVERIFY(rig.imported());
    const qint64 id = rig.idOf(QStringLiteral("sweep-a-2"));
    // The name comes from the run, so the restored file need not be called sweep-a-2.json. The
    // working folder is not there yet, and the restore has to create it.
    const QString path =
        QDir(rig.working())
            .filePath(ReportNaming().baseName(laterSweep()) + QStringLiteral(".json"));

    Capture capture;
    QCOMPARE(rig.run(QStringLiteral("archive restore %1").arg(id), capture), ReportExit::done);
    QCOMPARE(capture.err(), QString());
    QCOMPARE(capture.out(), archiveRestoredText(S::english(), id, path) + u'\n');
    QCOMPARE(bytesOf(path), bytesOf(rig.reports().file(QStringLiteral("sweep-a-2"))));

    // The folder holds the run already: the same file is named and no copy is written.
    Capture again(S::english(), true);
    QCOMPARE(rig.run(QStringLiteral("archive restore %1").arg(id), again), ReportExit::done);
    QCOMPARE(dumped(again.json()), dumped(Json{{"id", id}, {"path", toStdString(path)}}));
    // Counts the files as well, because a second copy under another name would not show in the
    // path printed above.
    QCOMPARE(reportsIn(rig.working()).size(), qsizetype(1));
}

void TestCliArchive::restoreIntoAFullFolderArchivesTheOldest()
{
    ArchiveRig rig;
    QVERIFY(rig.isReady());
    QVERIFY(rig.imported());
    QVERIFY(QDir().mkpath(rig.working()));
    // A working folder at its fullest, of runs older than every archived one.
    for (int i = 0; i < ReportStore::keepLimit; ++i) {
        // Each run starts one hour before the previous one: old-0 one hour before the base time,
        // old-1 two hours, and so on.
        const AnalysisRun run =
            testruns::emptyRun(AnalyzeMode::kv, testruns::startMicros - (i + 1) * hourMicros);
        QVERIFY(
            writeReport(QDir(rig.working()).filePath(QStringLiteral("old-%1.json").arg(i)), run));
    }
    // The highest number is therefore the oldest run, and the one that has to leave the folder.
    const QString oldest = QStringLiteral("old-%1.json").arg(ReportStore::keepLimit - 1);
    QCOMPARE(rig.archived(), 3);

    Capture capture;
    QCOMPARE(rig.run(QStringLiteral("archive restore %1").arg(rig.idOf(QStringLiteral("sweep-a"))),
                     capture),
             ReportExit::done);
    // The folder keeps its 60; the report that made room went into the archive, not away.
    const QStringList kept = reportsIn(rig.working());
    QCOMPARE(kept.size(), qsizetype(ReportStore::keepLimit));
    QVERIFY(!kept.contains(oldest));
    // Three imported runs and the one moved out of the folder. The restored run was archived
    // already and adds nothing.
    QCOMPARE(rig.archived(), 4);
}

void TestCliArchive::unreachableArchiveSaysWhy_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("server");
    // Each of the three commands is tried against both kinds of archive, which makes six rows.
    for (const bool server : {false, true}) {
        const char* backend = server ? "server" : "file";
        QTest::addRow("list, %s", backend) << "archive list" << server;
        QTest::addRow("show, %s", backend) << "archive show 1" << server;
        QTest::addRow("import, %s", backend) << "archive import ." << server;
    }
}

void TestCliArchive::unreachableArchiveSaysWhy()
{
    QFETCH(QString, line);
    QFETCH(bool, server);
    ArchiveRig rig;
    QVERIFY(rig.isReady());
    // A file where the archive's folder would be: SQLite cannot create the archive there. A
    // port nothing listens on: the server refuses the connection, in words over several lines.
    const QString blocked = rig.reports().outside(QStringLiteral("blocked"));
    QVERIFY(writeBytes(blocked, "not a folder"));
    // The system picks a free port for the probe. Its number is read before close(), as a closed
    // server has no port to report, and closing leaves nothing of the test's listening there.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 closedPort = probe.serverPort();
    probe.close();
    // The file path runs through `blocked`, a regular file, so it cannot be opened or created as a
    // database.
    const ArchiveLocation where = ArchiveLocation::parse(
        server ? QStringLiteral("postgresql://lab@127.0.0.1:%1/runs").arg(closedPort)
               : QStringLiteral("sqlite:") + blocked + QStringLiteral("/a.sqlite"));

    Capture capture;
    QCOMPARE(rig.run(line, capture, where), ReportExit::fileFailure);
    QCOMPARE(capture.out(), QString());
    const QString error = capture.err();
    // Exactly one line break, at the end: the whole error is one line whatever the database
    // reported.
    QVERIFY2(error.endsWith(u'\n') && error.count(u'\n') == 1, qPrintable(error));
    // The database's words over several lines read as one sentence, not as escaped breaks.
    QVERIFY2(!error.contains(QStringLiteral("\\x0a")), qPrintable(error));
    // It names the archive and gives a reason after the one the text brings itself.
    const QString withoutReason = archiveUnreachableText(S::english(), where.text(), QString());
    QVERIFY2(error.startsWith(withoutReason.left(withoutReason.indexOf(QStringLiteral(": ")) + 2)),
             qPrintable(error));
    // The 1 is the closing line break, so the message has to be longer than the text without a
    // reason, which proves that a reason was filled in.
    QVERIFY2(error.size() > withoutReason.size() + 1, qPrintable(error));
}

void TestCliArchive::namesAreEscapedOnTheTerminal()
{
    ArchiveRig rig;
    QVERIFY(rig.isReady());
    const QString folder = rig.reports().outside(QStringLiteral("hostile"));
    QVERIFY(QDir().mkpath(folder));
    // The bench name carries a bell character and the test name the escape sequence that clears a
    // terminal, so printing either unchanged would act on the reader's screen.
    AnalysisRun run(AnalyzeMode::sweep, testruns::startMicros, QStringLiteral("Rig\x07"),
                    QStringLiteral("Prop\x1b[2J A"), baselineSweep().params(), profile2207(),
                    baselineSweep().samples());
    run.setCompleted(true);
    QVERIFY(writeReport(QDir(folder).filePath(QStringLiteral("hostile.json")), run));
    Capture import;
    QCOMPARE(rig.run(QStringLiteral("archive import ") + folder, import), ReportExit::done);

    Capture list;
    QCOMPARE(rig.run(QStringLiteral("archive list"), list), ReportExit::done);
    // The raw control characters must be gone; the two checks after this one make sure they were
    // replaced by visible text, not dropped.
    QVERIFY2(!list.out().contains(u'\x1b') && !list.out().contains(u'\x07'),
             qPrintable(list.out()));
    QVERIFY2(list.out().contains(QStringLiteral("Prop\\x1b[2J A")), qPrintable(list.out()));
    QVERIFY2(list.out().contains(QStringLiteral("Rig\\x07")), qPrintable(list.out()));

    // A script reads the names as they are.
    Capture json(S::english(), true);
    QCOMPARE(rig.run(QStringLiteral("archive list"), json), ReportExit::done);
    // Reading the JSON back gives the stored name with its real control character, so the escaping
    // belongs to the text list and does not alter the data.
    QCOMPARE(textOf(json.json().at(0).at("test")), QStringLiteral("Prop\x1b[2J A"));
}

// The PDF an export writes needs a GUI application for its fonts.
QTEST_MAIN(TestCliArchive)
#include "test_cli_archive.moc"
