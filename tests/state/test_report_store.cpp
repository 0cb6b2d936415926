/*
 * Checks the report store directly on a temporary folder: reading, naming, saving, recovery from
 * journals, pruning and deleting. Most tests put files in place by hand, load the folder, then
 * compare the runs read back and the names left on disk. store() builds one store on first use and
 * hands it out until m_store is reset; the next call then stands for the next start of the program
 * over the same files. Warnings are announced before the call that prints them. Journals written
 * by a test are closed before a load that is to recover them.
 */
#include "platform/manual_clock.h"
#include "platform/regular_file.h"
#include "state/report_store.h"
#include "support/faulty_file_writer.h"
#include "support/fifo_probe.h"
#include "support/file_size_limit.h"
#include "support/report_folder_files.h"

#include <filesystem>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

namespace {

// A whole second, so starts 300 or 500 ms later still fall into the same second and get the same
// name.
const QDateTime march5(QDate(2024, 3, 5), QTime(9, 7, 2));

// Calls with equal arguments give equal runs with equal ids, so a test can build an expected run
// again instead of keeping the one it stored.
AnalysisRun runAt(const QDateTime& start, const QString& name = QStringLiteral("Bench A"),
                  int samples = 2)
{
    AnalysisRun run(AnalyzeMode::sweep, AnalysisRun::microsOf(start), QStringLiteral("Rig"), name,
                    {}, std::nullopt);
    for (int i = 0; i < samples; ++i)
        run.addSample(TelemetryData{.voltage = 16.5, .rpm = 1000 + i}, i * 0.05, 30);
    return run;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // The folder must exist already, since opening a file creates no folders. A check that fails
    // here marks the test as failed but returns from this helper alone; the calling test goes on.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The listed runs read back whole from their files; a run whose file does not read as its
// summary says is left out.
std::vector<AnalysisRun> runsOf(const ReportStore& store,
                                const std::vector<ReportStore::ListedRun>& listed)
{
    std::vector<AnalysisRun> runs;
    for (const ReportStore::ListedRun& each : listed) {
        std::optional<AnalysisRun> run =
            ReportFileReader::read(*store.reportFile(each.baseName)).run;
        // A run left out shortens the result, so the size checks in the tests also catch a summary
        // that does not agree with its file.
        if (run && RunSummary::of(*run) == each.summary)
            runs.push_back(std::move(*run));
    }
    return runs;
}

QByteArray reportBytes(const AnalysisRun& run)
{
    return QByteArray::fromStdString(run.toJsonText());
}

QStringList filesIn(const QString& folder)
{
    // Folders are listed too, so one left behind shows up. Named pipes are not, because QDir gives
    // them out only with the System filter. The sort goes by character code, which puts
    // report-2.json before report.json: the hyphen comes before the dot.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

qsizetype nameBytes(const QString& name)
{
    // File systems limit the encoded name, and a Cyrillic letter takes two bytes in UTF-8, so the
    // length of the string would not do.
    return QFile::encodeName(name).size();
}

// Two rows for each text that goes into a name, in both alphabets: as long as the field
// takes, and far beyond what a file name can hold.
void addLongNameRows()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("testName");
    // Tells whether the test name's slug is expected uncut in the file name. The two rows at the
    // cap expect it, the longer ones do not.
    QTest::addColumn<bool>("whole");
    const QString latin = QStringLiteral("Propeller");
    const QString cyrillic = QStringLiteral("Пропеллер");
    const auto repeated = [](const QString& word, int length) {
        // One repetition more than the division gives, so there is enough to cut from: 300
        // characters of a word of 9 take 34 repetitions, 306 characters, cut to 300.
        return word.repeated(length / word.size() + 1).left(length);
    };
    const int nameCap = ReportNaming::maxTestNameLength;
    const int prefixCap = ReportNaming::maxPrefixLength;
    QTest::newRow("Latin test name at the cap")
        << repeated(latin, prefixCap) << repeated(latin, nameCap) << true;
    QTest::newRow("Cyrillic test name at the cap")
        << repeated(cyrillic, prefixCap) << repeated(cyrillic, nameCap) << true;
    QTest::newRow("Latin test name of 300")
        << QStringLiteral("Corvane") << repeated(latin, 300) << false;
    QTest::newRow("Cyrillic test name of 126")
        << QStringLiteral("Corvane") << repeated(cyrillic, 126) << false;
    QTest::newRow("Latin prefix of 300") << repeated(latin, 300) << QStringLiteral("A") << false;
    // No test name here: the long prefix alone has to be shortened.
    QTest::newRow("Cyrillic prefix of 300") << repeated(cyrillic, 300) << QString() << false;
    QTest::newRow("both Cyrillic, beyond")
        << repeated(cyrillic, 200) << repeated(cyrillic, 200) << false;
}

void expectWarning(const QString& pattern)
{
    // Qt Test swallows one message that matches and fails the test if none comes, so each call
    // stands for exactly one expected line.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(pattern));
}

// Collects the diagnostic lines printed while it lives, in the order they come.
class PrintedLines {
public:
    // While an object lives its handler stands in place of Qt Test's own, so lines collected here
    // do not reach expectations set with expectWarning or failOnWarning. The destructor puts the
    // earlier handler back.
    PrintedLines() : m_previous(qInstallMessageHandler(&PrintedLines::collect)) {}
    ~PrintedLines() { qInstallMessageHandler(m_previous); }
    // A copy would put the earlier handler back a second time, perhaps while another collector is
    // at work.
    PrintedLines(const PrintedLines&) = delete;
    PrintedLines& operator=(const PrintedLines&) = delete;

    // Static because a message handler is a plain function without an object. The list therefore
    // outlives each collector, and a test clears it before it collects.
    static QStringList& lines()
    {
        static QStringList collected;
        return collected;
    }

private:
    static void collect(QtMsgType, const QMessageLogContext&, const QString& line)
    {
        lines() << line;
    }

    QtMessageHandler m_previous;
};

} // namespace

// Qt Test calls init() and cleanup() around each test function and each of its data rows, so every
// row starts with an empty temporary folder and no store.
class TestReportStore : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadsRunsOldestFirst();
    void skipsFilesThatAreNotReports_data();
    void skipsFilesThatAreNotReports();
    void aHugeFileIsSkippedUnread();
    void pipesInTheFolderAreNeverOpened();
    void aReportStartingWithAByteOrderMarkReads();
    void eachFileKeepsItsOwnOutcome();
    void skippedFilesAreReportedInListingOrder();
    void aSameNameGetsTheNextFreeNumber();
    void aNamingWithoutPartsNamesReport();
    void pathCharactersStayInsideTheFolder_data();
    void pathCharactersStayInsideTheFolder();
    void finishingWritesTheReportAndDropsTheJournal();
    void aFailedWriteKeepsTheJournal();
    void aSaveThatFailsIsRecoveredAtTheNextStart_data();
    void aSaveThatFailsIsRecoveredAtTheNextStart();
    void aRunKilledBeforeItsJournalWentKeepsHowItEnded();
    void aJournalBesideAnotherRunsReportIsRecoveredBesideIt();
    void keepsTheSixtyNewest();
    void longNamesAreWrittenAndStayUnique_data();
    void longNamesAreWrittenAndStayUnique();
    void aTornReportUnderALongNameIsReplaced_data();
    void aTornReportUnderALongNameIsReplaced();
    void theRunJustWrittenIsNeverPruned_data();
    void theRunJustWrittenIsNeverPruned();
    void aFolderFarBeyondTheLimitLosesOneReportPerRun();
    void copiesAreListedUnderTheirOwnNames();
    void aNameThatIsNotUtf8IsListedAndDeleted();
    void aJournalBesideAReadableReportIsDeletedUnread();
    void aJournalBesideATornReportReplacesIt();
    void aJournalBeingWrittenIsLeftAlone();
    void journalsThatMayHoldARunStay_data();
    void journalsThatMayHoldARunStay();
    void aJournalWithoutSamplesIsDeleted();
    void removeDeletesTheThreeFiles();
    void clearSparesTheRecordingJournalAndTables();
    void anUnusableFolderMeansNoStoredReports();

private:
    // A recording of `samples` samples under way in the store, journal and run alike.
    std::shared_ptr<RunJournal> record(AnalysisRun& run, int samples);

    // The store of the test at hand, built by the first call after init() or after m_store was
    // reset.
    ReportStore& store();

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    ReportNaming m_naming;
    ManualClock m_clock;
    // Declared last and so destroyed first, before the naming and the clock it was built with.
    std::unique_ptr<ReportStore> m_store;
};

void TestReportStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Two levels below the temporary folder and not created here. Tests that write files make it
    // first; the others leave that to the store. The levels above also catch files that escape
    // from the folder.
    m_folder = m_dir->filePath(QStringLiteral("documents/reports"));
    m_naming = ReportNaming();
    m_store.reset();
}

void TestReportStore::cleanup()
{
    // The store goes before the folder it works in is deleted.
    m_store.reset();
    m_dir.reset();
}

ReportStore& TestReportStore::store()
{
    // The naming is read through the function each time the store asks, so a test may change
    // m_naming before or after the store is built.
    if (!m_store)
        m_store = std::make_unique<ReportStore>(
            m_folder, [this] { return m_naming; }, m_clock);
    return *m_store;
}

void TestReportStore::loadsRunsOldestFirst()
{
    QVERIFY(QDir().mkpath(m_folder));
    const AnalysisRun older = runAt(march5);
    const AnalysisRun newer = runAt(march5.addSecs(60));
    // The older run gets the later name, so a list sorted by file name would come out the wrong
    // way round.
    writeFile(m_folder + QStringLiteral("/z.json"), reportBytes(older));
    writeFile(m_folder + QStringLiteral("/a.json"), reportBytes(newer));
    writeFile(m_folder + QStringLiteral("/table.csv"), "time_s\n");

    // The two arguments may be evaluated in either order: whichever comes first builds the store,
    // and the other gets the same one.
    const std::vector<AnalysisRun> runs = runsOf(store(), store().load());
    QCOMPARE(runs.size(), size_t(2));
    QCOMPARE(runs[0], older);
    QCOMPARE(runs[1], newer);
    QCOMPARE(store().folderPath(), std::optional(QDir(m_folder).absolutePath()));
    // A listed run answers with the name of its file, whatever the naming would make of it. A run
    // the store does not hold gets the name it would be given, as the next check shows.
    QCOMPARE(store().baseNameOf(older), QStringLiteral("z"));
    QCOMPARE(store().baseNameOf(runAt(march5.addDays(1))),
             QStringLiteral("Corvane_Bench-A_auto_sweep_2024-03-06_09-07-02"));
}

void TestReportStore::skipsFilesThatAreNotReports_data()
{
    QTest::addColumn<QByteArray>("content");
    // False for the rows that are sound JSON but no run: they are passed over without an expected
    // warning. Text that does not parse and values of a wrong type are to be reported.
    QTest::addColumn<bool>("warns");
    const QByteArray report = reportBytes(runAt(march5.addSecs(-1)));
    QTest::newRow("corrupt") << QByteArray("{\"mode\":") << true;
    QTest::newRow("truncated") << report.left(report.size() / 2) << true;
    QTest::newRow("empty") << QByteArray() << true;
    // The length is given because the bytes begin with a zero, at which a plain C string would
    // end.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe\x01{[", 6) << true;
    QTest::newRow("wrongly typed name")
        << QByteArray(R"({"mode":"kv","startTime":"2024-03-05T09:00:00.000","name":5})") << true;
    QTest::newRow("wrongly typed sample")
        << QByteArray(R"({"mode":"kv","startTime":"2024-03-05T09:00:00.000","rpm":["x"]})") << true;
    QTest::newRow("unknown kind") << QByteArray(R"({"mode":"spin","startTime":"x"})") << false;
    QTest::newRow("not an object") << QByteArray("[1,2]") << false;
}

void TestReportStore::skipsFilesThatAreNotReports()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, warns);
    QVERIFY(QDir().mkpath(m_folder));
    const AnalysisRun good = runAt(march5);
    writeFile(m_folder + QStringLiteral("/good.json"), reportBytes(good));
    const QString bad = QDir(m_folder).absoluteFilePath(QStringLiteral("bad.json"));
    writeFile(bad, content);
    if (warns)
        expectWarning(
            QStringLiteral("^ReportStore: skipping %1 — .+").arg(QRegularExpression::escape(bad)));

    const std::vector<AnalysisRun> runs = runsOf(store(), store().load());
    QCOMPARE(runs.size(), size_t(1));
    QCOMPARE(runs[0], good);
}

void TestReportStore::aHugeFileIsSkippedUnread()
{
    QVERIFY(QDir().mkpath(m_folder));
    const AnalysisRun good = runAt(march5);
    writeFile(m_folder + QStringLiteral("/good.json"), reportBytes(good));
    // Sparse: as large as it claims without taking the disk space.
    QFile huge(QDir(m_folder).absoluteFilePath(QStringLiteral("huge.json")));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // One byte beyond the limit, the smallest size that has to be refused.
    QVERIFY(huge.resize(ReportStore::maxReportBytes + 1));
    huge.close();
    expectWarning(QStringLiteral("^ReportStore: skipping %1 — .+")
                      .arg(QRegularExpression::escape(huge.fileName())));
    const std::vector<AnalysisRun> runs = runsOf(store(), store().load());
    QCOMPARE(runs.size(), size_t(1));
    QCOMPARE(runs[0], good);
}

void TestReportStore::pipesInTheFolderAreNeverOpened()
{
    QVERIFY(QDir().mkpath(m_folder));
    const AnalysisRun good = runAt(march5);
    writeFile(m_folder + QStringLiteral("/good.json"), reportBytes(good));
    // Opening a pipe for reading waits until something opens it for writing, so a store that tried
    // would hang. The probe tells afterwards whether anyone opened it.
    const FifoProbe alone(QDir(m_folder).absoluteFilePath(QStringLiteral("pipe.json")));
    // Named as a journal's report, which recovery reads before it trusts the journal.
    const FifoProbe besideJournal(QDir(m_folder).absoluteFilePath(QStringLiteral("r.json")));
    QVERIFY(alone.isReady() && besideJournal.isReady());
    AnalysisRun recorded = runAt(march5.addSecs(60), QStringLiteral("Bench A"), 0);
    {
        // The block ends the journal's life before the load. A journal still open counts as a
        // recording under way and would be left alone.
        const auto journal = RunJournal::open(m_folder + QStringLiteral("/r.jsonl"), recorded);
        for (int i = 0; i < 3; ++i) {
            recorded.addSample(TelemetryData{.thrust = 10.0 * i}, i, 20);
            journal->addSample(TelemetryData{.thrust = 10.0 * i}, i, 20);
        }
    }
    expectWarning(QStringLiteral("^ReportStore: skipping %1 — a named pipe, not a regular file, "
                                 "left unopened$")
                      .arg(QRegularExpression::escape(besideJournal.path())));
    expectWarning(QStringLiteral("^ReportStore: recovered r — 3 samples$"));

    const std::vector<AnalysisRun> runs = runsOf(store(), store().load());
    QVERIFY(!alone.wasOpened());
    QVERIFY(!besideJournal.wasOpened());
    QCOMPARE(runs.size(), size_t(2));
    QCOMPARE(runs[0], good);
    // Nothing in the journal says that the run came to its end, so a recovered run is marked as
    // interrupted, and the expected one has to be marked too.
    recorded.setInterrupted(true);
    QCOMPARE(runs[1], recorded);
    // pipe.json is still in the folder but filesIn does not list pipes. The inner brackets keep
    // the macro from splitting the list at its commas.
    QCOMPARE(filesIn(m_folder),
             (QStringList{QStringLiteral("good.json"), QStringLiteral("r.json")}));
    QCOMPARE(RegularFile::kindOf(alone.path()), FileKind::pipe);
    // Recovery has put a real report where the pipe of the same name lay.
    QCOMPARE(RegularFile::kindOf(besideJournal.path()), FileKind::regular);
}

void TestReportStore::aReportStartingWithAByteOrderMarkReads()
{
    QVERIFY(QDir().mkpath(m_folder));
    const AnalysisRun run = runAt(march5, QStringLiteral("Bench A"), 5);
    // The three bytes are the UTF-8 byte order mark, which some editors put before the text. A
    // JSON parser that does not pass over them would refuse the whole report.
    writeFile(m_folder + QStringLiteral("/edited.json"), "\xEF\xBB\xBF" + reportBytes(run));
    QTest::failOnWarning(QRegularExpression(QStringLiteral("skipping")));
    const std::vector<AnalysisRun> runs = runsOf(store(), store().load());
    QCOMPARE(runs.size(), size_t(1));
    QCOMPARE(runs[0], run);
}

void TestReportStore::eachFileKeepsItsOwnOutcome()
{
    QVERIFY(QDir().mkpath(m_folder));
    // Runs of different lengths, so the threads finish their files out of order.
    std::vector<std::filesystem::path> paths;
    // Three kinds in turn: a report with i * 50 samples, from none up to 1050, a broken one, and a
    // path with no file behind it.
    for (int i = 0; i < 24; ++i) {
        const QString path = m_folder + QStringLiteral("/%1.json").arg(i);
        if (i % 3 == 0)
            writeFile(path, reportBytes(runAt(march5, QStringLiteral("run %1").arg(i), i * 50)));
        else if (i % 3 == 1)
            writeFile(path, "{\"mode\":");
        paths.push_back(QFile::encodeName(path).toStdString()); // every third does not exist
    }

    const std::vector<ReportFileReader::SummaryOutcome> outcomes =
        ReportFileReader::summariseAll(paths);
    QCOMPARE(outcomes.size(), size_t(24));
    for (int i = 0; i < 24; ++i) {
        // Outcomes stand in the order of the paths, whichever thread was done first. Each has
        // either a summary or an error, and the name and the count show that no two were swapped.
        const ReportFileReader::SummaryOutcome& outcome = outcomes[size_t(i)];
        QCOMPARE(outcome.summary.has_value(), i % 3 == 0);
        QCOMPARE(outcome.error.has_value(), i % 3 != 0);
        if (outcome.summary) {
            QCOMPARE(outcome.summary->name(), QStringLiteral("run %1").arg(i));
            QCOMPARE(outcome.summary->sampleCount(), size_t(i * 50));
        }
    }
}

void TestReportStore::skippedFilesAreReportedInListingOrder()
{
    QVERIFY(QDir().mkpath(m_folder));
    const QByteArray report = reportBytes(runAt(march5, QStringLiteral("long"), 2000));
    // File i holds i sixteenths of the report, from nothing to fifteen sixteenths, so none is
    // whole and the longer ones take more work before they fail.
    for (int i = 0; i < 16; ++i)
        writeFile(m_folder + QStringLiteral("/%1.json").arg(i),
                  report.left(report.size() * i / 16));
    // The directory iterator promises no order, so the expected one is taken from a walk of the
    // folder and not from the names.
    QStringList listed;
    for (const auto& entry :
         std::filesystem::directory_iterator(QFile::encodeName(m_folder).toStdString()))
        listed << QStringLiteral("ReportStore: skipping %1 — ")
                      .arg(QDir(m_folder).absoluteFilePath(
                          QFile::decodeName(entry.path().filename().string().c_str())));

    PrintedLines::lines().clear();
    {
        // Collects during the load alone. The handler is put back at the end of the block, before
        // the checks that may have something to print.
        const PrintedLines printed;
        QCOMPARE(store().load().size(), size_t(0));
    }
    const QStringList lines = PrintedLines::lines();
    QCOMPARE(lines.size(), listed.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        QVERIFY2(lines[i].startsWith(listed[i]), qPrintable(lines[i]));
}

void TestReportStore::aSameNameGetsTheNextFreeNumber()
{
    const QString name = QStringLiteral("Corvane_Bench-A_auto_sweep_2024-03-05_09-07-02");
    QVERIFY(QDir().mkpath(m_folder));
    // A leftover journal that cannot be read yet still holds its name.
    writeFile(m_folder + QStringLiteral("/%1.jsonl").arg(name), R"({"journal":9})");
    expectWarning(QStringLiteral("is version 9$"));
    QCOMPARE(store().load().size(), size_t(0));

    // The unreadable journal holds the plain name, so the first run gets -2. The second finds that
    // taken too, although no report has been written yet, and gets -3.
    const auto first = store().beginRun(runAt(march5));
    const auto second = store().beginRun(runAt(march5));
    QCOMPARE(first->baseName(), name + QStringLiteral("-2"));
    QCOMPARE(second->baseName(), name + QStringLiteral("-3"));

    QVERIFY(store().finishRun(first, runAt(march5)).saved());
    // Without a journal the name is chosen while saving. The start 500 ms later gives the same
    // text down to the second, so -4 is the next free number.
    QVERIFY(store().finishRun(nullptr, runAt(march5.addMSecs(500))).saved());
    QVERIFY(QFile::exists(m_folder + QStringLiteral("/%1-4.json").arg(name)));
}

void TestReportStore::aNamingWithoutPartsNamesReport()
{
    // With no parts there is nothing to build a name from, so the store falls back to report. The
    // start is no part either, and a second run a second later needs a number.
    m_naming = ReportNaming(QStringLiteral("Corvane"), {});
    QVERIFY(store().finishRun(nullptr, runAt(march5)).saved());
    QVERIFY(store().finishRun(nullptr, runAt(march5.addSecs(1))).saved());
    QCOMPARE(filesIn(m_folder),
             (QStringList{QStringLiteral("report-2.json"), QStringLiteral("report.json")}));
}

void TestReportStore::pathCharactersStayInsideTheFolder_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("parent folders") << QStringLiteral("../../x");
    QTest::newRow("separator and colon") << QStringLiteral("a/b: c");
    QTest::newRow("drive path") << QStringLiteral("C:\\x");
    QTest::newRow("control characters")
        << QString(QChar(0)) + QStringLiteral("..\n/") + QChar(0x1f);
}

void TestReportStore::pathCharactersStayInsideTheFolder()
{
    QFETCH(QString, text);
    // These two parts make up the whole name, and both are the text under test, so no harmless
    // part stands before or after it.
    m_naming = ReportNaming(text, {ReportNamePart::prefix, ReportNamePart::testName});
    const AnalysisRun run = runAt(march5, text);
    const auto journal = store().beginRun(run);
    QVERIFY(journal->isOpen());
    // The journal is the first file to carry the name, so it is checked before the report is
    // written.
    QCOMPARE(QFileInfo(journal->path()).absolutePath(), QDir(m_folder).absolutePath());
    QVERIFY(store().finishRun(journal, run).saved());

    // Walks from the temporary folder, two levels above the reports: a name taken literally as
    // ../../x would put its file right there and be found.
    QDirIterator everything(m_dir->path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
    QStringList outside;
    while (everything.hasNext()) {
        const QFileInfo file(everything.next());
        if (file.isFile() && file.absolutePath() != QDir(m_folder).absolutePath())
            outside << file.absoluteFilePath();
    }
    QCOMPARE(outside, QStringList());
    QCOMPARE(filesIn(m_folder).size(), 1);
    QCOMPARE(store().load().size(), size_t(1));
}

void TestReportStore::finishingWritesTheReportAndDropsTheJournal()
{
    AnalysisRun run = runAt(march5, QStringLiteral("Bench A"), 0);
    const auto journal = store().beginRun(run);
    const TelemetryData sample{.thrust = 80};
    // The run and the journal get the sample separately: the run becomes the report, and the
    // journal is what would be left after a crash.
    run.addSample(sample, 0.1, 40);
    journal->addSample(sample, 0.1, 40);
    run.setCompleted(true);
    QVERIFY(store().finishRun(journal, run).saved());
    QVERIFY(!journal->isOpen());

    const QString base = journal->baseName();
    QCOMPARE(filesIn(m_folder), QStringList{base + QStringLiteral(".json")});
    QCOMPARE(store().baseNameOf(run), base);
    // A second store knows nothing the first one holds in memory, so the run it lists must have
    // come from the file.
    ReportStore fresh(
        m_folder, [] { return ReportNaming(); }, m_clock);
    const std::vector<AnalysisRun> runs = runsOf(fresh, fresh.load());
    QCOMPARE(runs.size(), size_t(1));
    QCOMPARE(runs[0], run);
}

void TestReportStore::aFailedWriteKeepsTheJournal()
{
    const AnalysisRun run = runAt(march5);
    // The run begins before the obstacle is made, because the report's name is known only from its
    // journal.
    const auto journal = store().beginRun(run);
    journal->addSample(TelemetryData{.rpm = 5}, 0, 10);
    // A folder where the report should go: the write cannot replace it.
    QVERIFY(
        QDir().mkpath(m_folder + QLatin1Char('/') + journal->baseName() + QStringLiteral(".json")));
    expectWarning(QStringLiteral("^ReportStore: cannot save %1 — .+")
                      .arg(QRegularExpression::escape(run.id())));
    QVERIFY(!store().finishRun(journal, run).saved());
    // The journal is now the one copy on disk, so a failed save must not delete it.
    QVERIFY(QFile::exists(journal->path()));
}

// Gives the same samples to the run and to the journal, so a recovered run can be compared with
// the original value by value. Thrust goes up in quarters, which binary fractions hold exactly.
// The journal is still open on return: the caller closes it or finishes the run.
std::shared_ptr<RunJournal> TestReportStore::record(AnalysisRun& run, int samples)
{
    const auto journal = store().beginRun(run);
    for (int i = 0; i < samples; ++i) {
        const TelemetryData sample{.voltage = 16.5, .rpm = 2000 + i, .thrust = i / 4.0};
        // A time the journal's three decimals give back exactly.
        run.addSample(sample, i / 20.0, 40);
        journal->addSample(sample, i / 20.0, 40);
    }
    return journal;
}

void TestReportStore::aSaveThatFailsIsRecoveredAtTheNextStart_data()
{
    // Fault and step travel as int, which Qt Test knows without a metatype declaration, and are
    // cast back where they are used.
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("diskFillsUp");
    QTest::addColumn<int>("step");
    // Whether half a report is left under the final name. The next start then has to skip it
    // before it recovers the journal.
    QTest::addColumn<bool>("tornReportLeft");
    using Fault = FaultyFileWriter::Fault;
    using Step = FileWriteFailure::Step;
    QTest::newRow("the disk refuses the report")
        << int(Fault::refuse) << false << int(Step::write) << false;
    QTest::newRow("the report lands torn")
        << int(Fault::tear) << false << int(Step::truncated) << true;
    // Half of a report that fits a write buffer: a buffered write would report it whole.
    QTest::newRow("the disk fills up half-way")
        << int(Fault::none) << true << int(Step::write) << false;
}

void TestReportStore::aSaveThatFailsIsRecoveredAtTheNextStart()
{
    QFETCH(int, fault);
    QFETCH(bool, diskFillsUp);
    QFETCH(int, step);
    QFETCH(bool, tornReportLeft);
    FaultyFileWriter writer;
    // Put in place before the first call of store(), which then hands out this store with its
    // faulty writer and builds no other.
    m_store = std::make_unique<ReportStore>(
        m_folder, [this] { return m_naming; }, m_clock, writer);
    AnalysisRun run = runAt(march5, QStringLiteral("Bench A"), 0);
    const auto journal = record(run, 120);
    run.setCompleted(true);
    const qsizetype reportSize = reportBytes(run).size();
    // Holds the full-disk row to its premise: a larger report would overflow the write buffer by
    // itself, and the failure would show even where buffering hides it.
    QVERIFY2(reportSize < 16384, qPrintable(QString::number(reportSize)));

    // Set after the recording, so the fault meets the saving of the report and not the start of
    // the run.
    writer.setFault(FaultyFileWriter::Fault(fault));
    expectWarning(QStringLiteral("^ReportStore: cannot save %1 — .+; its journal %2 keeps it$")
                      .arg(QRegularExpression::escape(run.id()),
                           QRegularExpression::escape(journal->path())));
    ReportSave save;
    {
        // The limit holds for the block alone and goes before the checks and the recovery, which
        // need to write files again. Left empty, it limits nothing in the other rows.
        std::optional<FileSizeLimit> full;
        if (diskFillsUp)
            full.emplace(rlim_t(reportSize / 2));
        save = store().finishRun(journal, run);
    }
    QVERIFY(!save.saved());
    QVERIFY(save.failure);
    QCOMPARE(int(save.failure->step), step);
    // The result names the journal, so the caller can tell where the run is still kept.
    QCOMPARE(save.journalPath, std::optional(journal->path()));
    QVERIFY(QFile::exists(journal->path()));
    const QString report =
        m_folder + QLatin1Char('/') + journal->baseName() + QStringLiteral(".json");
    QCOMPARE(QFile::exists(report), tornReportLeft);

    // The next start, on a disk that works: every sample comes back from the journal.
    m_store.reset();
    if (tornReportLeft)
        expectWarning(QStringLiteral("^ReportStore: skipping .+"));
    expectWarning(QStringLiteral("^ReportStore: recovered %1 — 120 samples$")
                      .arg(QRegularExpression::escape(journal->baseName())));
    const std::vector<AnalysisRun> runs = runsOf(store(), store().load());
    QCOMPARE(runs.size(), size_t(1));
    QCOMPARE(runs[0].id(), run.id());
    // Compared column by column and not as whole runs: the original was marked completed, while
    // the recovered one is interrupted.
    QCOMPARE(runs[0].samples().timestamps, run.samples().timestamps);
    QCOMPARE(runs[0].samples().rpm, run.samples().rpm);
    QCOMPARE(runs[0].samples().thrust, run.samples().thrust);
    QVERIFY(runs[0].interrupted());
    QCOMPARE(filesIn(m_folder), QStringList{journal->baseName() + QStringLiteral(".json")});
}

void TestReportStore::aRunKilledBeforeItsJournalWentKeepsHowItEnded()
{
    AnalysisRun run = runAt(march5, QStringLiteral("Bench A"), 0);
    const auto journal = record(run, 30);
    journal->close();
    run.setCompleted(true);
    // The report was written whole; the process died before the journal was deleted.
    writeFile(m_folder + QLatin1Char('/') + journal->baseName() + QStringLiteral(".json"),
              reportBytes(run));
    m_store.reset();

    // Recovery would mark the run as interrupted and lose that it was completed. Any warning about
    // a journal or a recovery therefore fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("RunJournal|recover")));
    const std::vector<AnalysisRun> runs = runsOf(store(), store().load());
    QCOMPARE(runs.size(), size_t(1));
    QCOMPARE(runs[0], run);
    QVERIFY(runs[0].completed());
    QVERIFY(!runs[0].interrupted());
    QCOMPARE(filesIn(m_folder), QStringList{journal->baseName() + QStringLiteral(".json")});
}

void TestReportStore::aJournalBesideAnotherRunsReportIsRecoveredBesideIt()
{
    QVERIFY(QDir().mkpath(m_folder));
    const AnalysisRun other = runAt(march5.addDays(-1), QStringLiteral("Other"));
    // The report is sound but holds another run, so it says nothing about the journal beside it.
    // Deleting the journal would lose its run, and writing over r.json would lose the other; the
    // recovered run goes to r-2.
    writeFile(m_folder + QStringLiteral("/r.json"), reportBytes(other));
    AnalysisRun run = runAt(march5, QStringLiteral("Bench A"), 0);
    {
        const auto journal = RunJournal::open(m_folder + QStringLiteral("/r.jsonl"), run);
        for (int i = 0; i < 4; ++i) {
            run.addSample(TelemetryData{.thrust = 5.0 * i}, i, 20);
            journal->addSample(TelemetryData{.thrust = 5.0 * i}, i, 20);
        }
    }
    expectWarning(QStringLiteral("^ReportStore: recovered r-2 — 4 samples$"));
    const std::vector<AnalysisRun> runs = runsOf(store(), store().load());
    QCOMPARE(runs.size(), size_t(2));
    QCOMPARE(runs[0], other);
    run.setInterrupted(true);
    QCOMPARE(runs[1], run);
    QCOMPARE(filesIn(m_folder),
             (QStringList{QStringLiteral("r-2.json"), QStringLiteral("r.json")}));
}

void TestReportStore::keepsTheSixtyNewest()
{
    QVERIFY(QDir().mkpath(m_folder));
    // Starts a minute apart, so run00 is the oldest. Sixty reports are exactly the limit, and the
    // load has nothing to prune.
    for (int i = 0; i < 60; ++i)
        writeFile(m_folder + QStringLiteral("/run%1.json").arg(i, 2, 10, QLatin1Char('0')),
                  reportBytes(runAt(march5.addSecs(i * 60))));
    writeFile(m_folder + QStringLiteral("/run00.csv"), "exported table");
    writeFile(m_folder + QStringLiteral("/run01.csv"), "exported table");
    QCOMPARE(store().load().size(), size_t(60));
    // A journal a crash left beside the oldest report after the folder was read.
    writeFile(m_folder + QStringLiteral("/run00.jsonl"), "journal");

    // The 61st report pushes out run00, together with the journal of the same name.
    QVERIFY(store().finishRun(nullptr, runAt(march5.addDays(1))).saved());
    const QStringList files = filesIn(m_folder);
    QCOMPARE(files.filter(QRegularExpression(QStringLiteral("\\.json$"))).size(), 60);
    QVERIFY(!files.contains(QStringLiteral("run00.json")));
    QVERIFY(!files.contains(QStringLiteral("run00.jsonl")));
    // Tables the operator exported are no reports: they stay.
    QVERIFY(files.contains(QStringLiteral("run00.csv")));
    QVERIFY(files.contains(QStringLiteral("run01.json")));
    QVERIFY(files.contains(QStringLiteral("run01.csv")));
    // The call hands over what was pruned, as run id and file name, and forgets it: asking again
    // gives nothing.
    QCOMPARE(store().takePruned(),
             (std::vector<ReportStore::RunFile>{{runAt(march5).id(), QStringLiteral("run00")}}));
    QVERIFY(store().takePruned().empty());
}

void TestReportStore::longNamesAreWrittenAndStayUnique_data()
{
    addLongNameRows();
}

void TestReportStore::longNamesAreWrittenAndStayUnique()
{
    QFETCH(QString, prefix);
    QFETCH(QString, testName);
    QFETCH(bool, whole);
    // Changes the prefix alone and keeps the default parts, so the shortening has to deal with the
    // prefix and the test name together.
    m_naming = ReportNaming().withPrefix(prefix);
    // Two runs of one name started in the same second: one through its journal, one without.
    AnalysisRun first = runAt(march5, testName);
    const auto journal = store().beginRun(first);
    // The journal's ending is one byte longer than the report's, so a name that just fits with
    // .json could still fail here.
    QVERIFY(journal && journal->isOpen());
    QVERIFY(store().finishRun(journal, first).saved());
    // Starts within the same second and so needs a number, for which the shortened name must leave
    // room.
    QVERIFY(store().finishRun(nullptr, runAt(march5.addMSecs(300), testName)).saved());

    const QStringList files = filesIn(m_folder);
    QCOMPARE(files.size(), 2);
    QVERIFY(files[0] != files[1]);
    for (const QString& file : files) {
        QVERIFY2(nameBytes(file) <= ReportNaming::fileNameBytes, qPrintable(file));
        // The mode and the start stay whole whatever is cut, since they tell what the file is when
        // the rest is shortened.
        QVERIFY2(file.contains(QStringLiteral("_auto_sweep_2024-03-05_09-07-02")),
                 qPrintable(file));
        QCOMPARE(QString::fromUtf8(QFile::encodeName(file)), file);
    }
    const QString slug = ReportNaming::slug(testName);
    // An empty slug is found in any name, so the row without a test name expects true although it
    // is not marked as whole.
    QCOMPARE(files[0].contains(slug), whole || slug.isEmpty());

    ReportStore fresh(
        m_folder, [] { return ReportNaming(); }, m_clock);
    const std::vector<AnalysisRun> runs = runsOf(fresh, fresh.load());
    QCOMPARE(runs.size(), size_t(2));
    // The report keeps the full test name even where the file name had to drop part of it.
    QCOMPARE(runs[0].name(), testName.trimmed());
}

void TestReportStore::aTornReportUnderALongNameIsReplaced_data()
{
    addLongNameRows();
}

void TestReportStore::aTornReportUnderALongNameIsReplaced()
{
    QFETCH(QString, prefix);
    QFETCH(QString, testName);
    m_naming = ReportNaming().withPrefix(prefix);
    AnalysisRun run = runAt(march5, testName, 0);
    QString base;
    {
        // The names a crash leaves: the journal, and a report torn while it was written.
        const auto journal = store().beginRun(run);
        QVERIFY(journal && journal->isOpen());
        // Kept outside the block, because the journal is gone by the time the report's name is put
        // together.
        base = journal->baseName();
        for (int i = 0; i < 3; ++i)
            journal->addSample(TelemetryData{.thrust = 10.0 * i}, i, 20);
        journal->close();
    }
    const QString report = QDir(m_folder).absoluteFilePath(base + QStringLiteral(".json"));
    // Torn right after the first field, so it cannot be read and belongs to no run. Recovery may
    // replace it.
    writeFile(report, "{\"mode\":\"sweep\",");
    m_store.reset();
    expectWarning(QStringLiteral("^ReportStore: skipping "));
    expectWarning(QStringLiteral("^ReportStore: recovered .* — 3 samples$"));

    // Replacing a file writes a temporary one beside it first: that name must fit too.
    const std::vector<AnalysisRun> runs = runsOf(store(), store().load());
    QCOMPARE(runs.size(), size_t(1));
    QCOMPARE(runs[0].samples().count(), size_t(3));
    // The recovered report takes the torn one's place under the same name, with no number added.
    QCOMPARE(filesIn(m_folder), QStringList{base + QStringLiteral(".json")});
}

void TestReportStore::theRunJustWrittenIsNeverPruned_data()
{
    QTest::addColumn<QDateTime>("storedStart");
    QTest::addColumn<QDateTime>("storedWritten");
    QTest::addColumn<int>("writtenStep");
    QTest::addColumn<QDateTime>("newStart");
    QTest::addColumn<QString>("oldest");
    QTest::addColumn<QStringList>("warnings");
    // The real time, since the times of the files are compared with the starts: a day ago lies
    // well before 2099.
    const QDateTime now = QDateTime::currentDateTime();
    // run59 starts 59 hours after the first of 2099, which is January 3, 11:00. With a step of
    // -3600 it was also written first, so the latest date sits on the oldest file.
    const QString futureDates = QStringLiteral(
        "60 of the reports start after their files were written, as run59 \\(starts "
        "2099-01-03T11:00:00\\.000, written .+\\): the clock was ahead when they were "
        "recorded; they are kept in the order they were written");
    // Reports written as they were recorded, an hour apart; the clock a year behind them.
    QTest::newRow("clock behind the stored reports")
        << march5 << march5.addSecs(600) << 3600 << march5.addYears(-1) << QStringLiteral("run00")
        << QStringList{QStringLiteral("the clock is behind the stored reports: sweep@\\d+ starts "
                                      "2023-03-05T09:07:02\\.000, and run59 was recorded "
                                      "2024-03-07T20:07:02\\.000; the runs recorded now are "
                                      "kept as the newest")};
    // Recorded while the clock was ahead: the oldest file holds the latest date.
    QTest::newRow("reports dated in the future")
        << QDateTime(QDate(2099, 1, 1), QTime(0, 0)) << now.addDays(-1) << -3600 << now
        << QStringLiteral("run59") << QStringList{futureDates};
    // Two warnings: one for the dates beyond the times of writing, one for a new run dated before
    // the stored ones. The second names run00, which was written last and so counts as the newest
    // of them.
    QTest::newRow("both, the run dated before the stored")
        << QDateTime(QDate(2099, 1, 1), QTime(0, 0)) << now.addDays(-1) << -3600
        << march5.addYears(-1) << QStringLiteral("run59")
        << QStringList{futureDates, QStringLiteral("the clock is behind the stored reports: "
                                                   ".+, and run00 was recorded ")};
}

void TestReportStore::theRunJustWrittenIsNeverPruned()
{
    QFETCH(QDateTime, storedStart);
    QFETCH(QDateTime, storedWritten);
    QFETCH(int, writtenStep);
    QFETCH(QDateTime, newStart);
    QFETCH(QString, oldest);
    QFETCH(QStringList, warnings);
    QVERIFY(QDir().mkpath(m_folder));
    // As many reports as are kept, so the new one forces exactly one out. The test then checks
    // that this is the oldest and not the new run, whatever its date.
    for (int i = 0; i < ReportStore::keepLimit; ++i) {
        const auto path = nativeIn(
            m_folder, QStringLiteral("run%1.json").arg(i, 2, 10, QLatin1Char('0')).toUtf8());
        QVERIFY(writeReportAt(path, runAt(storedStart.addSecs(i * 3600))));
        // Comes after the writing, which would set the time of the file to now.
        setWrittenAt(path, storedWritten.addSecs(qint64(i) * writtenStep));
    }
    for (const QString& warning : warnings)
        expectWarning(QStringLiteral("^ReportStore: ") + warning);
    QCOMPARE(store().load().size(), size_t(ReportStore::keepLimit));

    const AnalysisRun run = runAt(newStart);
    const auto journal = store().beginRun(run);
    QVERIFY(store().finishRun(journal, run).saved());

    const QString written = journal->baseName() + QStringLiteral(".json");
    const QStringList files = filesIn(m_folder);
    QVERIFY2(files.contains(written), qPrintable(files.join(u' ')));
    QVERIFY2(!files.contains(oldest + QStringLiteral(".json")), qPrintable(files.join(u' ')));
    QCOMPARE(files.size(), ReportStore::keepLimit);
    // The id of the pruned run is worked out from its name: run59 gives 59, and a run started 59
    // hours after the first has the same id as the one stored.
    QCOMPARE(store().takePruned(),
             (std::vector<ReportStore::RunFile>{
                 {runAt(storedStart.addSecs(oldest.mid(3).toInt() * 3600)).id(), oldest}}));
}

void TestReportStore::aFolderFarBeyondTheLimitLosesOneReportPerRun()
{
    QVERIFY(QDir().mkpath(m_folder));
    // Three digits keep the names in the order of the starts up to 199.
    for (int i = 0; i < 200; ++i)
        writeFile(m_folder + QStringLiteral("/run%1.json").arg(i, 3, 10, QLatin1Char('0')),
                  reportBytes(runAt(march5.addSecs(i * 60))));
    QCOMPARE(store().load().size(), size_t(200));

    PrintedLines::lines().clear();
    {
        // Collected and not merely expected, so that the test can also tell that this is the only
        // line printed.
        const PrintedLines printed;
        QVERIFY(store().finishRun(nullptr, runAt(march5.addDays(1))).saved());
    }
    QCOMPARE(filesIn(m_folder).size(), 200);
    QVERIFY(!QFile::exists(m_folder + QStringLiteral("/run000.json")));
    QCOMPARE(store().takePruned().size(), size_t(1));
    // What a full pruning would take is said, oldest first, though only one goes.
    const QStringList lines = PrintedLines::lines();
    // 201 reports less the 60 kept leaves 141, run000 to run140. One run has been recorded, so
    // run000 alone goes.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(QStringLiteral("ReportStore: 201 reports, beyond the 60 kept: "
                                                "pruning would delete 141 — run000, run001, ")),
             qPrintable(lines[0]));
    QVERIFY2(lines[0].endsWith(QStringLiteral(", run140; it deletes 1, one for each run "
                                              "recorded since the start")),
             qPrintable(lines[0]));

    // The folder is back at 200, so the next run makes 201 again. The count of 141 stays, but the
    // row now begins with run001.
    expectWarning(QStringLiteral("^ReportStore: 201 reports, beyond the 60 kept: pruning would "
                                 "delete 141 — run001, "));
    QVERIFY(store().finishRun(nullptr, runAt(march5.addDays(2))).saved());
    QCOMPARE(filesIn(m_folder).size(), 200);
    QVERIFY(!QFile::exists(m_folder + QStringLiteral("/run001.json")));
    QVERIFY(QFile::exists(m_folder + QStringLiteral("/run002.json")));
}

void TestReportStore::copiesAreListedUnderTheirOwnNames()
{
    QVERIFY(QDir().mkpath(m_folder));
    const AnalysisRun run = runAt(march5);
    writeFile(m_folder + QStringLiteral("/original.json"), reportBytes(run));
    writeFile(m_folder + QStringLiteral("/copy.json"), reportBytes(run));
    writeFile(m_folder + QStringLiteral("/copy.csv"), "table");

    std::vector<ReportStore::ListedRun> listed = store().load();
    QCOMPARE(listed.size(), size_t(2));
    QStringList bases{listed[0].baseName, listed[1].baseName};
    // Both copies start at the same moment, so their order in the list is not relied on.
    bases.sort();
    QCOMPARE(bases, (QStringList{QStringLiteral("copy"), QStringLiteral("original")}));
    QCOMPARE(listed[0].summary, RunSummary::of(run));
    QCOMPARE(listed[1].summary, RunSummary::of(run));

    // Deletes by file name and not by run, because both files hold the same one. The table
    // exported beside the copy goes with it.
    store().remove(QStringLiteral("copy"));
    QCOMPARE(filesIn(m_folder), QStringList{QStringLiteral("original.json")});
    // The run is still stored, and asking for its name now leads to the file that is left.
    QCOMPARE(store().baseNameOf(run), QStringLiteral("original"));
    m_store.reset();
    QCOMPARE(store().load().front().baseName, QStringLiteral("original"));
}

void TestReportStore::aNameThatIsNotUtf8IsListedAndDeleted()
{
    QVERIFY(QDir().mkpath(m_folder));
    // "café" in Latin-1, as a copy from an older system leaves it.
    const std::filesystem::path latin1 = nativeIn(m_folder, "caf\xe9.json");
    const AnalysisRun run = runAt(march5);
    QVERIFY(writeReportAt(latin1, run));
    // Starts five seconds later, so the file with the odd name is the first in the list.
    writeFile(m_folder + QStringLiteral("/plain.json"), reportBytes(runAt(march5.addSecs(5))));

    const std::vector<ReportStore::ListedRun> listed = store().load();
    QCOMPARE(listed.size(), size_t(2));
    QCOMPARE(listed[0].summary, RunSummary::of(run));
    QCOMPARE(listed[0].baseName, QStringLiteral("caf") + QChar(QChar::ReplacementCharacter));

    // The name given back has lost the original byte, so the store must remember which file it
    // stood for. Encoding the text again would name a file that does not exist.
    store().remove(listed[0].baseName);
    QVERIFY(!std::filesystem::exists(latin1));
    QCOMPARE(filesIn(m_folder), QStringList{QStringLiteral("plain.json")});
}

void TestReportStore::aJournalBesideAReadableReportIsDeletedUnread()
{
    QVERIFY(QDir().mkpath(m_folder));
    const AnalysisRun run = runAt(march5);
    writeFile(m_folder + QStringLiteral("/r.json"), reportBytes(run));
    // Cannot be read as a journal on purpose. Had the store tried, it would have warned, and the
    // warning would fail the test.
    writeFile(m_folder + QStringLiteral("/r.jsonl"),
              "{\"journal\":1,\"run\":[\"not read\"]}\n[\"x\"]");
    QTest::failOnWarning(QRegularExpression(QStringLiteral("RunJournal|recover")));
    const std::vector<AnalysisRun> runs = runsOf(store(), store().load());
    QCOMPARE(runs.size(), size_t(1));
    QCOMPARE(runs[0], run);
    QCOMPARE(filesIn(m_folder), QStringList{QStringLiteral("r.json")});
}

void TestReportStore::aJournalBesideATornReportReplacesIt()
{
    QVERIFY(QDir().mkpath(m_folder));
    AnalysisRun run = runAt(march5, QStringLiteral("Bench A"), 0);
    {
        const auto journal = RunJournal::open(m_folder + QStringLiteral("/r.jsonl"), run);
        for (int i = 0; i < 3; ++i) {
            run.addSample(TelemetryData{.thrust = 10.0 * i}, i, 20);
            journal->addSample(TelemetryData{.thrust = 10.0 * i}, i, 20);
        }
    }
    const QByteArray whole = reportBytes(run);
    const QString report = QDir(m_folder).absoluteFilePath(QStringLiteral("r.json"));
    // Without its last ten bytes the text lacks the closing brace and does not parse, although all
    // but the end is there.
    writeFile(report, whole.left(whole.size() - 10));
    expectWarning(
        QStringLiteral("^ReportStore: skipping %1 — ").arg(QRegularExpression::escape(report)));
    // Recovered under the same name r and not as r-2: an unreadable report holds no run that has
    // to be kept apart.
    expectWarning(QStringLiteral("^ReportStore: recovered r — 3 samples$"));

    const std::vector<AnalysisRun> runs = runsOf(store(), store().load());
    QCOMPARE(runs.size(), size_t(1));
    run.setInterrupted(true);
    QCOMPARE(runs[0], run);
    QCOMPARE(filesIn(m_folder), QStringList{QStringLiteral("r.json")});
}

void TestReportStore::aJournalBeingWrittenIsLeftAlone()
{
    QVERIFY(QDir().mkpath(m_folder));
    AnalysisRun run = runAt(march5, QStringLiteral("Bench A"), 0);
    const QString path = m_folder + QStringLiteral("/live.jsonl");
    // Stays open during the first load, as in a program that is recording. The store under test
    // plays the second program on the same folder.
    const auto journal = RunJournal::open(path, run);
    QVERIFY(journal->isOpen());
    for (int i = 0; i < 60; ++i)
        journal->addSample(TelemetryData{.thrust = 10.0 * i}, i, 20);

    // Another instance listing the folder while this one records.
    QVERIFY(store().load().empty());
    QCOMPARE(filesIn(m_folder), QStringList{QStringLiteral("live.jsonl")});
    QVERIFY(journal->isOpen());

    // Once closed, the same file is a leftover like any other, and the next start recovers all 60
    // samples.
    journal->close();
    m_store.reset();
    expectWarning(QStringLiteral("^ReportStore: recovered live — 60 samples$"));
    QCOMPARE(store().load().size(), size_t(1));
}

void TestReportStore::journalsThatMayHoldARunStay_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("warning");
    // A true header, so that the row fails at its sample line and not before it.
    const QByteArray header = QByteArray::fromStdString(RunJournal::headerLine(runAt(march5)));
    // Refused by its version, before its contents matter. The message comes from the journal's
    // reader, those of the other rows from the store.
    QTest::newRow("newer version") << QByteArray(R"({"journal":2,"run":{}})")
                                   << QStringLiteral("^RunJournal: .*j\\.jsonl is version 2$");
    QTest::newRow("wrongly typed sample")
        << header + "[0,1,true,2,3,4,5,6,7]\n"
        << QStringLiteral("^ReportStore: cannot recover .*j\\.jsonl — .+");
    QTest::newRow("wrongly typed run")
        << QByteArray(
               R"({"journal":1,"run":{"mode":"kv","startTime":"2024-03-05T09:00:00","bench":3}})")
        << QStringLiteral("^ReportStore: cannot recover .*j\\.jsonl — .+");
}

void TestReportStore::journalsThatMayHoldARunStay()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, warning);
    QVERIFY(QDir().mkpath(m_folder));
    writeFile(m_folder + QStringLiteral("/j.jsonl"), content);
    expectWarning(warning);
    QCOMPARE(store().load().size(), size_t(0));
    // The file could not be read but may still hold a run, so it must not be deleted.
    QCOMPARE(filesIn(m_folder), QStringList{QStringLiteral("j.jsonl")});
}

void TestReportStore::aJournalWithoutSamplesIsDeleted()
{
    QVERIFY(QDir().mkpath(m_folder));
    // Neither an empty file nor a header without samples holds anything to recover, so unlike the
    // unreadable journals both are deleted.
    writeFile(m_folder + QStringLiteral("/empty.jsonl"), QByteArray());
    writeFile(m_folder + QStringLiteral("/header.jsonl"),
              QByteArray::fromStdString(RunJournal::headerLine(runAt(march5))));
    QCOMPARE(store().load().size(), size_t(0));
    QCOMPARE(filesIn(m_folder), QStringList());
}

void TestReportStore::removeDeletesTheThreeFiles()
{
    QVERIFY(QDir().mkpath(m_folder));
    const AnalysisRun run = runAt(march5);
    const AnalysisRun other = runAt(march5.addSecs(5));
    writeFile(m_folder + QStringLiteral("/a.json"), reportBytes(run));
    writeFile(m_folder + QStringLiteral("/b.json"), reportBytes(other));
    writeFile(m_folder + QStringLiteral("/b.csv"), "table");
    QCOMPARE(store().load().size(), size_t(2));
    // Written after the load, so that recovery does not meet the journal first and the three files
    // of a are there when it is removed.
    writeFile(m_folder + QStringLiteral("/a.csv"), "table");
    writeFile(m_folder + QStringLiteral("/a.jsonl"), "journal");

    store().remove(QStringLiteral("a"));
    // Deleting a report takes its table too, while pruning leaves tables where they are. The files
    // of b are not touched.
    QCOMPARE(filesIn(m_folder), (QStringList{QStringLiteral("b.csv"), QStringLiteral("b.json")}));
    QCOMPARE(store().baseNameOf(other), QStringLiteral("b"));
}

void TestReportStore::clearSparesTheRecordingJournalAndTables()
{
    QVERIFY(QDir().mkpath(m_folder));
    writeFile(m_folder + QStringLiteral("/old.json"), reportBytes(runAt(march5)));
    writeFile(m_folder + QStringLiteral("/old.csv"), "exported table");
    // Sound JSON but no run: it is not in the list, so clearing must leave it.
    writeFile(m_folder + QStringLiteral("/notes.json"), "{\"not\": \"a run\"}");
    QCOMPARE(store().load().size(), size_t(1));
    // The old report's own journal, left after the folder was read, goes with it; a file
    // that only looks like a journal was never read as one and stays.
    writeFile(m_folder + QStringLiteral("/old.jsonl"), "journal");
    writeFile(m_folder + QStringLiteral("/stray.jsonl"), "journal");
    const AnalysisRun recording = runAt(march5.addDays(1));
    // Begun before the clearing, so its journal lies in the folder while the stored reports go.
    const auto journal = store().beginRun(recording);
    journal->addSample(TelemetryData{.rpm = 1}, 0, 5);

    store().clear();
    const QString journalFile = journal->baseName() + QStringLiteral(".jsonl");
    // Sorted by character code, the journal's name comes first with its capital letter.
    QCOMPARE(filesIn(m_folder),
             (QStringList{journalFile, QStringLiteral("notes.json"), QStringLiteral("old.csv"),
                          QStringLiteral("stray.jsonl")}));

    // The recording goes on as if nothing had been cleared: it is saved under the name its journal
    // held.
    QVERIFY(store().finishRun(journal, recording).saved());
    QCOMPARE(
        filesIn(m_folder),
        (QStringList{journal->baseName() + QStringLiteral(".json"), QStringLiteral("notes.json"),
                     QStringLiteral("old.csv"), QStringLiteral("stray.jsonl")}));
}

void TestReportStore::anUnusableFolderMeansNoStoredReports()
{
    // A file under the name of the parent folder, so the reports folder below it cannot be
    // created.
    writeFile(m_dir->filePath(QStringLiteral("documents")), "a file where a folder should be");
    expectWarning(QStringLiteral("^ReportStore: no storage for reports — .+"));
    QCOMPARE(store().load().size(), size_t(0));
    QCOMPARE(store().folderPath(), std::nullopt);
    // Never retried: the one line above is all.
    QCOMPARE(store().beginRun(runAt(march5)), nullptr);
    // With no folder there is no journal either, so the failure has to tell all: the step, the
    // path that could not be made and the system's own message.
    const ReportSave save = store().finishRun(nullptr, runAt(march5));
    QVERIFY(!save.saved());
    QCOMPARE(save.failure->step, FileWriteFailure::Step::folder);
    QCOMPARE(save.failure->path, m_dir->filePath(QStringLiteral("documents/reports")));
    QVERIFY(!save.failure->systemError.isEmpty());
    QCOMPARE(save.journalPath, std::nullopt);
    // Both must cope with a store that has no folder to work in.
    store().remove(QStringLiteral("report"));
    store().clear();
}

QTEST_GUILESS_MAIN(TestReportStore)
#include "test_report_store.moc"
