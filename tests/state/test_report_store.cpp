#include "platform/manual_clock.h"
#include "platform/regular_file.h"
#include "state/report_store.h"
#include "support/fifo_probe.h"

#include <filesystem>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using corvane::testing::FifoProbe;

namespace {

const QDateTime march5(QDate(2024, 3, 5), QTime(9, 7, 2));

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
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray reportBytes(const AnalysisRun& run)
{
    return QByteArray::fromStdString(run.toJsonText());
}

QStringList filesIn(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

void expectWarning(const QString& pattern)
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(pattern));
}

// Collects the diagnostic lines printed while it lives, in the order they come.
class PrintedLines {
public:
    PrintedLines() : m_previous(qInstallMessageHandler(&PrintedLines::collect)) {}
    ~PrintedLines() { qInstallMessageHandler(m_previous); }
    PrintedLines(const PrintedLines&) = delete;
    PrintedLines& operator=(const PrintedLines&) = delete;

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
    void keepsTheSixtyNewest();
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
    ReportStore& store();

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    ReportNaming m_naming;
    ManualClock m_clock;
    std::unique_ptr<ReportStore> m_store;
};

void TestReportStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_folder = m_dir->filePath(QStringLiteral("documents/reports"));
    m_naming = ReportNaming();
    m_store.reset();
}

void TestReportStore::cleanup()
{
    m_store.reset();
    m_dir.reset();
}

ReportStore& TestReportStore::store()
{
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
    writeFile(m_folder + QStringLiteral("/z.json"), reportBytes(older));
    writeFile(m_folder + QStringLiteral("/a.json"), reportBytes(newer));
    writeFile(m_folder + QStringLiteral("/table.csv"), "time_s\n");

    const std::vector<AnalysisRun> runs = store().load();
    QCOMPARE(runs.size(), size_t(2));
    QCOMPARE(runs[0], older);
    QCOMPARE(runs[1], newer);
    QCOMPARE(store().folderPath(), std::optional(QDir(m_folder).absolutePath()));
    QCOMPARE(store().baseNameOf(older), QStringLiteral("z"));
    QCOMPARE(store().baseNameOf(runAt(march5.addDays(1))),
             QStringLiteral("Corvane_Bench-A_auto_sweep_2024-03-06_09-07-02"));
}

void TestReportStore::skipsFilesThatAreNotReports_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("warns");
    const QByteArray report = reportBytes(runAt(march5.addSecs(-1)));
    QTest::newRow("corrupt") << QByteArray("{\"mode\":") << true;
    QTest::newRow("truncated") << report.left(report.size() / 2) << true;
    QTest::newRow("empty") << QByteArray() << true;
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

    const std::vector<AnalysisRun> runs = store().load();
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
    QVERIFY(huge.resize(ReportStore::maxReportBytes + 1));
    huge.close();
    expectWarning(QStringLiteral("^ReportStore: skipping %1 — .+")
                      .arg(QRegularExpression::escape(huge.fileName())));
    const std::vector<AnalysisRun> runs = store().load();
    QCOMPARE(runs.size(), size_t(1));
    QCOMPARE(runs[0], good);
}

void TestReportStore::pipesInTheFolderAreNeverOpened()
{
    QVERIFY(QDir().mkpath(m_folder));
    const AnalysisRun good = runAt(march5);
    writeFile(m_folder + QStringLiteral("/good.json"), reportBytes(good));
    const FifoProbe alone(QDir(m_folder).absoluteFilePath(QStringLiteral("pipe.json")));
    // Named as a journal's report, which recovery reads before it trusts the journal.
    const FifoProbe besideJournal(QDir(m_folder).absoluteFilePath(QStringLiteral("r.json")));
    QVERIFY(alone.isReady() && besideJournal.isReady());
    AnalysisRun recorded = runAt(march5.addSecs(60), QStringLiteral("Bench A"), 0);
    {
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

    const std::vector<AnalysisRun> runs = store().load();
    QVERIFY(!alone.wasOpened());
    QVERIFY(!besideJournal.wasOpened());
    QCOMPARE(runs.size(), size_t(2));
    QCOMPARE(runs[0], good);
    recorded.setInterrupted(true);
    QCOMPARE(runs[1], recorded);
    QCOMPARE(filesIn(m_folder),
             (QStringList{QStringLiteral("good.json"), QStringLiteral("r.json")}));
    QCOMPARE(RegularFile::kindOf(alone.path()), FileKind::pipe);
    QCOMPARE(RegularFile::kindOf(besideJournal.path()), FileKind::regular);
}

void TestReportStore::aReportStartingWithAByteOrderMarkReads()
{
    QVERIFY(QDir().mkpath(m_folder));
    const AnalysisRun run = runAt(march5, QStringLiteral("Bench A"), 5);
    writeFile(m_folder + QStringLiteral("/edited.json"), "\xEF\xBB\xBF" + reportBytes(run));
    QTest::failOnWarning(QRegularExpression(QStringLiteral("skipping")));
    const std::vector<AnalysisRun> runs = store().load();
    QCOMPARE(runs.size(), size_t(1));
    QCOMPARE(runs[0], run);
}

void TestReportStore::eachFileKeepsItsOwnOutcome()
{
    QVERIFY(QDir().mkpath(m_folder));
    // Runs of different lengths, so the threads finish their files out of order.
    QStringList paths;
    for (int i = 0; i < 24; ++i) {
        const QString path = m_folder + QStringLiteral("/%1.json").arg(i);
        if (i % 3 == 0)
            writeFile(path, reportBytes(runAt(march5, QStringLiteral("run %1").arg(i), i * 50)));
        else if (i % 3 == 1)
            writeFile(path, "{\"mode\":");
        paths << path; // every third does not exist
    }

    const std::vector<ReportFileReader::Outcome> outcomes = ReportFileReader::readAll(paths);
    QCOMPARE(outcomes.size(), size_t(24));
    for (int i = 0; i < 24; ++i) {
        const ReportFileReader::Outcome& outcome = outcomes[size_t(i)];
        QCOMPARE(outcome.run.has_value(), i % 3 == 0);
        QCOMPARE(outcome.error.has_value(), i % 3 != 0);
        if (outcome.run) {
            QCOMPARE(outcome.run->name(), QStringLiteral("run %1").arg(i));
            QCOMPARE(outcome.run->samples().count(), size_t(i * 50));
        }
    }
}

void TestReportStore::skippedFilesAreReportedInListingOrder()
{
    QVERIFY(QDir().mkpath(m_folder));
    const QByteArray report = reportBytes(runAt(march5, QStringLiteral("long"), 2000));
    for (int i = 0; i < 16; ++i)
        writeFile(m_folder + QStringLiteral("/%1.json").arg(i),
                  report.left(report.size() * i / 16));
    QStringList listed;
    for (const auto& entry :
         std::filesystem::directory_iterator(QFile::encodeName(m_folder).toStdString()))
        listed << QStringLiteral("ReportStore: skipping %1 — ")
                      .arg(QDir(m_folder).absoluteFilePath(
                          QFile::decodeName(entry.path().filename().string().c_str())));

    PrintedLines::lines().clear();
    {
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

    const auto first = store().beginRun(runAt(march5));
    const auto second = store().beginRun(runAt(march5));
    QCOMPARE(first->baseName(), name + QStringLiteral("-2"));
    QCOMPARE(second->baseName(), name + QStringLiteral("-3"));

    QVERIFY(store().finishRun(first, runAt(march5)));
    QVERIFY(store().finishRun(nullptr, runAt(march5.addMSecs(500))));
    QVERIFY(QFile::exists(m_folder + QStringLiteral("/%1-4.json").arg(name)));
}

void TestReportStore::aNamingWithoutPartsNamesReport()
{
    m_naming = ReportNaming(QStringLiteral("Corvane"), {});
    QVERIFY(store().finishRun(nullptr, runAt(march5)));
    QVERIFY(store().finishRun(nullptr, runAt(march5.addSecs(1))));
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
    m_naming = ReportNaming(text, {ReportNamePart::prefix, ReportNamePart::testName});
    const AnalysisRun run = runAt(march5, text);
    const auto journal = store().beginRun(run);
    QVERIFY(journal->isOpen());
    QCOMPARE(QFileInfo(journal->path()).absolutePath(), QDir(m_folder).absolutePath());
    QVERIFY(store().finishRun(journal, run));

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
    run.addSample(sample, 0.1, 40);
    journal->addSample(sample, 0.1, 40);
    run.setCompleted(true);
    QVERIFY(store().finishRun(journal, run));
    QVERIFY(!journal->isOpen());

    const QString base = journal->baseName();
    QCOMPARE(filesIn(m_folder), QStringList{base + QStringLiteral(".json")});
    QCOMPARE(store().baseNameOf(run), base);
    ReportStore fresh(
        m_folder, [] { return ReportNaming(); }, m_clock);
    const std::vector<AnalysisRun> runs = fresh.load();
    QCOMPARE(runs.size(), size_t(1));
    QCOMPARE(runs[0], run);
}

void TestReportStore::aFailedWriteKeepsTheJournal()
{
    const AnalysisRun run = runAt(march5);
    const auto journal = store().beginRun(run);
    journal->addSample(TelemetryData{.rpm = 5}, 0, 10);
    // A folder where the report should go: the write cannot replace it.
    QVERIFY(
        QDir().mkpath(m_folder + QLatin1Char('/') + journal->baseName() + QStringLiteral(".json")));
    expectWarning(QStringLiteral("^ReportStore: cannot save %1 — .+")
                      .arg(QRegularExpression::escape(run.id())));
    QVERIFY(!store().finishRun(journal, run));
    QVERIFY(QFile::exists(journal->path()));
}

void TestReportStore::keepsTheSixtyNewest()
{
    QVERIFY(QDir().mkpath(m_folder));
    for (int i = 0; i < 61; ++i)
        writeFile(m_folder + QStringLiteral("/run%1.json").arg(i, 2, 10, QLatin1Char('0')),
                  reportBytes(runAt(march5.addSecs(i * 60))));
    writeFile(m_folder + QStringLiteral("/run00.csv"), "table");
    writeFile(m_folder + QStringLiteral("/run01.csv"), "table");
    writeFile(m_folder + QStringLiteral("/run02.csv"), "table");
    QCOMPARE(store().load().size(), size_t(61));

    QVERIFY(store().finishRun(nullptr, runAt(march5.addDays(1))));
    const QStringList files = filesIn(m_folder);
    QCOMPARE(files.filter(QStringLiteral(".json")).size(), 60);
    for (const QString& gone : {QStringLiteral("run00.json"), QStringLiteral("run00.csv"),
                                QStringLiteral("run01.json"), QStringLiteral("run01.csv")})
        QVERIFY2(!files.contains(gone), qPrintable(gone));
    QVERIFY(files.contains(QStringLiteral("run02.json")));
    QVERIFY(files.contains(QStringLiteral("run02.csv")));
}

void TestReportStore::aJournalBesideAReadableReportIsDeletedUnread()
{
    QVERIFY(QDir().mkpath(m_folder));
    const AnalysisRun run = runAt(march5);
    writeFile(m_folder + QStringLiteral("/r.json"), reportBytes(run));
    writeFile(m_folder + QStringLiteral("/r.jsonl"),
              "{\"journal\":1,\"run\":[\"not read\"]}\n[\"x\"]");
    QTest::failOnWarning(QRegularExpression(QStringLiteral("RunJournal|recover")));
    const std::vector<AnalysisRun> runs = store().load();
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
    writeFile(report, whole.left(whole.size() - 10));
    expectWarning(
        QStringLiteral("^ReportStore: skipping %1 — ").arg(QRegularExpression::escape(report)));
    expectWarning(QStringLiteral("^ReportStore: recovered r — 3 samples$"));

    const std::vector<AnalysisRun> runs = store().load();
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
    const auto journal = RunJournal::open(path, run);
    QVERIFY(journal->isOpen());
    for (int i = 0; i < 60; ++i)
        journal->addSample(TelemetryData{.thrust = 10.0 * i}, i, 20);

    // Another instance listing the folder while this one records.
    QVERIFY(store().load().empty());
    QCOMPARE(filesIn(m_folder), QStringList{QStringLiteral("live.jsonl")});
    QVERIFY(journal->isOpen());

    journal->close();
    m_store.reset();
    expectWarning(QStringLiteral("^ReportStore: recovered live — 60 samples$"));
    QCOMPARE(store().load().size(), size_t(1));
}

void TestReportStore::journalsThatMayHoldARunStay_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("warning");
    const QByteArray header = QByteArray::fromStdString(RunJournal::headerLine(runAt(march5)));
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
    QCOMPARE(filesIn(m_folder), QStringList{QStringLiteral("j.jsonl")});
}

void TestReportStore::aJournalWithoutSamplesIsDeleted()
{
    QVERIFY(QDir().mkpath(m_folder));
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
    writeFile(m_folder + QStringLiteral("/a.csv"), "table");
    writeFile(m_folder + QStringLiteral("/a.jsonl"), "journal");

    store().remove(run);
    QCOMPARE(filesIn(m_folder), (QStringList{QStringLiteral("b.csv"), QStringLiteral("b.json")}));
    QCOMPARE(store().baseNameOf(other), QStringLiteral("b"));
}

void TestReportStore::clearSparesTheRecordingJournalAndTables()
{
    QVERIFY(QDir().mkpath(m_folder));
    writeFile(m_folder + QStringLiteral("/old.json"), reportBytes(runAt(march5)));
    writeFile(m_folder + QStringLiteral("/old.csv"), "exported table");
    QCOMPARE(store().load().size(), size_t(1));
    writeFile(m_folder + QStringLiteral("/stray.jsonl"), "journal");
    const AnalysisRun recording = runAt(march5.addDays(1));
    const auto journal = store().beginRun(recording);
    journal->addSample(TelemetryData{.rpm = 1}, 0, 5);

    store().clear();
    const QString journalFile = journal->baseName() + QStringLiteral(".jsonl");
    QCOMPARE(filesIn(m_folder), (QStringList{journalFile, QStringLiteral("old.csv")}));

    QVERIFY(store().finishRun(journal, recording));
    QCOMPARE(filesIn(m_folder), (QStringList{journal->baseName() + QStringLiteral(".json"),
                                             QStringLiteral("old.csv")}));
}

void TestReportStore::anUnusableFolderMeansNoStoredReports()
{
    writeFile(m_dir->filePath(QStringLiteral("documents")), "a file where a folder should be");
    expectWarning(QStringLiteral("^ReportStore: no storage for reports — .+"));
    QCOMPARE(store().load().size(), size_t(0));
    QCOMPARE(store().folderPath(), std::nullopt);
    // Never retried: the one line above is all.
    QCOMPARE(store().beginRun(runAt(march5)), nullptr);
    QVERIFY(!store().finishRun(nullptr, runAt(march5)));
    store().remove(runAt(march5));
    store().clear();
}

QTEST_GUILESS_MAIN(TestReportStore)
#include "test_report_store.moc"
