/*
 * Checks the run journal from both ends: what lands in the file as samples are added, and what
 * RunJournal::recover makes of a file that was cut off, damaged, written in a newer version or
 * never closed. The helpers give a fixed run and computed samples, so an expected value can be
 * worked out again from the sample's number alone. Some cases feed hand-written bytes to the
 * recovery, others write through a real journal first. One test starts this same executable again
 * as a recorder and kills it, which is why main looks at the arguments before the test framework
 * does.
 */
#include "domain/format_fixed.h"
#include "platform/manual_clock.h"
#include "state/report_store.h"
#include "state/run_journal.h"
#include "support/file_size_limit.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <limits>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using corvane::testing::FileSizeLimit;

namespace {

// Handed to each recover call below, so that no result depends on the time at which the tests run.
const QDateTime recoveredAt(QDate(2026, 1, 5), QTime(12, 0));
const char* const recordArgument = "--record-until-killed";

// Each call builds an equal run without samples, so a test can compare a recovered run or a header
// against a fresh one.
AnalysisRun emptyRun()
{
    return AnalysisRun(AnalyzeMode::sweep, 1741338303120456, QStringLiteral("Bench 7"),
                       QStringLiteral("first try"), {}, std::nullopt);
}

// Sample i of a recording, every reading exact at the journal's decimals.
TelemetryData sampleAt(int i)
{
    // Eighths need three decimals and quarters two, just what the journal writes for these
    // columns. Sample 7 has 16.875 V, 0.875 A, 1.75 W and 1007 rpm, so nothing is lost to
    // rounding. The rpm never repeats, which gives away a lost, doubled or misplaced line, and
    // every third sample has no power, so nulls are covered too.
    return TelemetryData{.voltage = 16 + (i % 64) / 8.0,
                         .current = (i % 90) / 8.0,
                         .power = i % 3 == 0 ? std::nullopt : std::optional(i / 4.0),
                         .rpm = 1000 + i,
                         .thrust = (i % 400) / 4.0,
                         .escTemp = 30.5,
                         .motorTemp = std::nullopt};
}

// Samples lie 50 ms apart: sample 3 is at 150 ms, or 0.15 s.
double secondsAt(int i)
{
    return i * 50 / 1000.0;
}

// Leaves out the line end, so that a row can also test a header that stops there. The version is
// pasted in as bare JSON, which makes it a number. The columns list is empty and sample lines are
// still read, since the recovery takes values by their position.
QByteArray journalHeader(const char* version = "1")
{
    return QByteArray(R"({"journal":)") + version +
           R"(,"columns":[],"run":{"mode":"kv","startTime":"2025-03-07T09:05:03.120","name":"x"}})";
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Replaces whatever the file held, because the rows of the recovery test reuse one path.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The child's half of the crash test: records into `path`, says how many samples it has
// handed over, and keeps recording until it is killed.
int recordUntilKilled(const char* path)
{
    auto journal = RunJournal::open(QString::fromLocal8Bit(path), emptyRun());
    int count = 0;
    for (; count < 1234; ++count)
        journal->addSample(sampleAt(count), secondsAt(count), 50.0);
    // Printed only after 1234 calls have returned, so the parent can demand at least that many
    // samples back.
    std::printf("%d\n", count);
    // Output to a pipe is held in a buffer; without the flush the parent would wait for a line
    // that never leaves this process.
    std::fflush(stdout);
    // Goes on from sample 1234 so that the kill hits a journal in use, perhaps in the middle of a
    // line. There is no way out of this loop.
    for (;; ++count) {
        journal->addSample(sampleAt(count), secondsAt(count), 50.0);
        ::usleep(200);
    }
}

} // namespace

class TestRunJournal : public QObject {
    Q_OBJECT

private slots:
    void writesTheHeaderAndSampleLines();
    void nonFiniteReadingsAreWrittenAsNull();
    void eachLineReachesTheSystemAsItArrives();
    void recoversWhatWasWritten();
    void recovery_data();
    void recovery();
    void aWronglyTypedValueFailsTheRecovery();
    void aJournalTheDiskRefusesKeepsItsLinesAndCatchesUp();
    void aJournalThatCannotBeCreatedIsCreatedOnceItCan();
    void discardOfAMissingFileIsQuiet();
    void aKilledRecordingIsRecoveredWhole();

private:
    // Shared by the tests that write here, so each needs file names of its own.
    QTemporaryDir m_dir;
};

void TestRunJournal::writesTheHeaderAndSampleLines()
{
    const QString path = m_dir.filePath(QStringLiteral("lines.jsonl"));
    auto journal = RunJournal::open(path, emptyRun());
    QCOMPARE(journal->baseName(), QStringLiteral("lines"));
    journal->addSample(TelemetryData{.voltage = 16.8,
                                     .current = 0.125,
                                     .power = 2.1,
                                     .rpm = 12000,
                                     .thrust = 50,
                                     .escTemp = 31.25,
                                     .motorTemp = -0.04},
                       1.5, 17.777);
    // A sample without readings still gets a full line: time and throttle are written and the
    // other seven places are null, so positions never shift.
    journal->addSample(TelemetryData{}, 0.05, 0);
    journal->close();

    const QList<QByteArray> lines = readAll(path).split('\n');
    // The header, two samples and the empty piece that split yields after the last line end.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(
        lines[0],
        QByteArray(R"({"journal":1,"columns":["time_s","throttle_pct","voltage_V","current_A",)"
                   R"("power_W","rpm","thrust_g","esc_temp_C","motor_temp_C"],"run":)") +
            QByteArray::fromStdString(emptyRun().toJson(false).dump()) + '}');
    // Shows the rounding: 17.777 becomes 17.78, 31.25 becomes 31.3, and -0.04 becomes 0.0 without
    // a minus sign. The throttle stands second in the line although addSample takes it last.
    QCOMPARE(lines[1], QByteArray("[1.500,17.78,16.800,0.125,2.10,12000,50.00,31.3,0.0]"));
    QCOMPARE(lines[2], QByteArray("[0.050,0.00,null,null,null,null,null,null,null]"));
    QCOMPARE(lines[3], QByteArray());
}

void TestRunJournal::nonFiniteReadingsAreWrittenAsNull()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // JSON has no form for NaN or infinity. Written as they are, they would make the whole line
    // unreadable and cost its good readings as well.
    QCOMPARE(
        RunJournal::sampleLine(
            TelemetryData{.voltage = nan, .current = inf, .thrust = -inf, .escTemp = 20}, 1, 2),
        std::string("[1.000,2.00,null,null,null,null,null,20.0,null]\n"));

    const QString path = m_dir.filePath(QStringLiteral("nan.jsonl"));
    auto journal = RunJournal::open(path, emptyRun());
    // The same through a file: the missing voltage must not cost the sample its thrust.
    journal->addSample(TelemetryData{.voltage = nan, .thrust = 12}, 0.5, 10);
    journal->close();
    const JournalRecovery recovery = RunJournal::recover(path, recoveredAt);
    QVERIFY(recovery.run);
    QCOMPARE(recovery.run->samples().count(), size_t(1));
    QCOMPARE(recovery.run->samples().thrust.at(0), std::optional(12.0));
}

// The header and three samples make four line ends. A line still sitting in a buffer of this
// process would be missing from the count, and would be lost if the process were killed.
void TestRunJournal::eachLineReachesTheSystemAsItArrives()
{
    const QString path = m_dir.filePath(QStringLiteral("unflushed.jsonl"));
    auto journal = RunJournal::open(path, emptyRun());
    for (int i = 0; i < 3; ++i)
        journal->addSample(sampleAt(i), secondsAt(i), 50);
    // Read through another handle while the journal is still open and no flush is due.
    QCOMPARE(readAll(path).count('\n'), 4);
}

void TestRunJournal::recoversWhatWasWritten()
{
    const QString path = m_dir.filePath(QStringLiteral("whole.jsonl"));
    auto journal = RunJournal::open(path, emptyRun());
    for (int i = 0; i < 120; ++i)
        journal->addSample(sampleAt(i), secondsAt(i), 12.5);
    journal->close();

    const JournalRecovery recovery = RunJournal::recover(path, recoveredAt);
    QVERIFY(!recovery.keep);
    QVERIFY(recovery.run);
    // The same calls on a run in memory give the expected result. The interrupted flag is set by
    // hand because a recovered run carries it even when its journal was closed in good order, as
    // here.
    AnalysisRun expected = emptyRun();
    for (int i = 0; i < 120; ++i)
        expected.addSample(sampleAt(i), secondsAt(i), 12.5);
    expected.setInterrupted(true);
    QCOMPARE(*recovery.run, expected);
}

// The last column lists the times of the samples that must survive. In most sample lines the seven
// readings after time and throttle are simply 1 to 7, so rpm reads 4 and the motor temperature 7.
void TestRunJournal::recovery_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("hasRun");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QList<double>>("times");

    const QByteArray header = journalHeader() + '\n';
    // The second line breaks off inside the voltage; it is dropped and the sample before it stays.
    QTest::newRow("torn last line") << header + "[0.000,1.00,1,2,3,4,5,6,7]\n[0.050,1.00,16.8"
                                    << true << false << QList<double>{0.0};
    QTest::newRow("header only") << header << true << false << QList<double>{};
    QTest::newRow("header without line end") << journalHeader() << true << false << QList<double>{};
    // A killed writer leaves the space it had reserved ahead as zero bytes.
    QTest::newRow("zero-filled tail")
        << header + "[0.000,1.00,1,2,3,4,5,6,7]\n" + QByteArray(4096, '\0') << true << false
        << QList<double>{0.0};
    QTest::newRow("torn line before a zero-filled tail")
        << header + "[0.000,1.00,1,2,3,4,5,6,7]\n[0.050,1.0" + QByteArray(100, '\0') << true
        << false << QList<double>{0.0};
    QTest::newRow("header before a zero-filled tail")
        << header + QByteArray(100, '\0') << true << false << QList<double>{};
    // A line counts only with a time, a throttle and nine places in all. The first has no time,
    // the second has eight values and the third no throttle; the blank line, the plain text and
    // the object are passed over as well. Values past the ninth are ignored, so 0.3 alone remains.
    QTest::newRow("short, null and long lines")
        << header + "[null,1,1,2,3,4,5,6,7]\n[0.1,1,1,2,3,4,5,6]\n[0.2,null,1,2,3,4,5,6,7]\n"
                    "[0.3,1,1,2,3,4,5,6,7,\"extra\",8]\n\nnot json\n{}\n"
        << true << false << QList<double>{0.3};
    // 1e400 is beyond the largest double, about 1.8e308. Only that line is lost; the one after it
    // is still read.
    QTest::newRow("number beyond range is a torn line")
        << header + "[0.1,1,1e400,2,3,4,5,6,7]\n[0.2,1,1,2,3,4,5,6,7]\n"
        << true << false << QList<double>{0.2};
    // An unknown version gives no run but sets keep, unlike the broken headers below, which give
    // neither.
    QTest::newRow("newer version") << journalHeader("2") + "\n[0,1,1,2,3,4,5,6,7]\n"
                                   << false << true << QList<double>{};
    // From here on the header is missing or cannot be turned into a run, so nothing comes back
    // even where a good sample line follows.
    QTest::newRow("empty file") << QByteArray() << false << false << QList<double>{};
    QTest::newRow("header not an object")
        << QByteArray("[1]\n[0,1,1,2,3,4,5,6,7]\n") << false << false << QList<double>{};
    QTest::newRow("header torn") << QByteArray(R"({"journal":1,"colu)") << false << false
                                 << QList<double>{};
    QTest::newRow("run not an object")
        << QByteArray(R"({"journal":1,"run":[]})") << false << false << QList<double>{};
    QTest::newRow("run of unknown kind")
        << QByteArray(R"({"journal":1,"run":{"mode":"spin","startTime":"2025-03-07T09:05:03"}})")
        << false << false << QList<double>{};
}

void TestRunJournal::recovery()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, hasRun);
    QFETCH(bool, keep);
    QFETCH(QList<double>, times);
    const QString path = m_dir.filePath(QStringLiteral("case.jsonl"));
    writeFile(path, content);
    // Only the newer version has this pair of answers. The warning is required, since
    // ignoreMessage fails the test when the message never comes.
    if (keep && !hasRun)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("RunJournal: %1 is version 2").arg(path)));

    const JournalRecovery recovery = RunJournal::recover(path, recoveredAt);
    QCOMPARE(recovery.keep, keep);
    QCOMPARE(recovery.run.has_value(), hasRun);
    if (!recovery.run)
        return;
    QVERIFY(recovery.run->interrupted());
    QCOMPARE(QList<double>(recovery.run->samples().timestamps.begin(),
                           recovery.run->samples().timestamps.end()),
             times);
    // Checks a value inside the line and the last one, so readings shifted by a column would show.
    if (!times.isEmpty()) {
        const RunSamples& samples = recovery.run->samples();
        QCOMPARE(samples.rpm.at(0), std::optional<qint64>(4));
        QCOMPARE(samples.motorTemp.at(0), std::optional(7.0));
    }
}

// Text where a number belongs, in a line that is otherwise whole, is not what a killed writer
// leaves. It fails the entire recovery, good first line included, where a torn line would just be
// skipped.
void TestRunJournal::aWronglyTypedValueFailsTheRecovery()
{
    const QString path = m_dir.filePath(QStringLiteral("typed.jsonl"));
    writeFile(path, journalHeader() + "\n[0,1,1,2,3,4,5,6,7]\n[0.1,1,\"16.8\",2,3,4,5,6,7]\n");
    QVERIFY_THROWS_EXCEPTION(JournalFormatException, RunJournal::recover(path, recoveredAt));
}

void TestRunJournal::aJournalTheDiskRefusesKeepsItsLinesAndCatchesUp()
{
    const QString path = m_dir.filePath(QStringLiteral("full.jsonl"));
    // The path goes into a pattern, where its dots would otherwise match any character.
    const QString escaped = QRegularExpression::escape(path);
    auto journal = RunJournal::open(path, emptyRun());
    QVERIFY(journal->holdsEverything());
    {
        // A file-size limit makes the writes fail part-way through the run, as a full disk does.
        const FileSizeLimit full(4096);
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^RunJournal: %1 — .+").arg(escaped)));
        // A line takes about 50 bytes, so 200 of them come to some 10,000 bytes and run into the
        // limit well before the end.
        for (int i = 0; i < 200; ++i)
            journal->addSample(sampleAt(i), secondsAt(i), 50);
        journal->flush();
        QVERIFY(journal->fault());
        QVERIFY(!journal->holdsEverything());
        // Refused lines are held and counted here, and the trouble shows in fault rather than as
        // an exception from addSample.
        QVERIFY(journal->waitingBytes() > 0);
        QVERIFY(QFileInfo(path).size() <= 4096);
    }
    // The disk takes lines again: the next append brings every waiting line with it.
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(
            QStringLiteral("^RunJournal: %1 — every line is on the disk again$").arg(escaped)));
    // Works only because the limit object went away with the block above.
    journal->addSample(sampleAt(200), secondsAt(200), 50);
    QCOMPARE(journal->fault(), std::nullopt);
    QCOMPARE(journal->waitingBytes(), 0);
    QVERIFY(journal->holdsEverything());
    journal->close();

    const JournalRecovery recovery = RunJournal::recover(path, recoveredAt);
    QVERIFY(recovery.run);
    const RunSamples& samples = recovery.run->samples();
    QCOMPARE(samples.count(), size_t(201));
    // Each rpm belongs to one i, so this also rules out a line that was doubled or put out of
    // order when writing resumed after the failure.
    for (int i = 0; i < 201; ++i) {
        QCOMPARE(samples.rpm.at(size_t(i)), std::optional<qint64>(1000 + i));
        QCOMPARE(samples.timestamps.at(size_t(i)), secondsAt(i));
    }
}

void TestRunJournal::aJournalThatCannotBeCreatedIsCreatedOnceItCan()
{
    const QString folder = m_dir.filePath(QStringLiteral("not/yet"));
    const QString path = folder + QStringLiteral("/late.jsonl");
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(
            QStringLiteral("^RunJournal: %1 — ").arg(QRegularExpression::escape(path))));
    // A journal comes back even though its folder does not exist, so the caller can add samples as
    // usual and the file can follow later.
    auto journal = RunJournal::open(path, emptyRun());
    QVERIFY(journal->fault());
    QVERIFY(!journal->isOpen());
    journal->addSample(sampleAt(0), secondsAt(0), 50);
    QVERIFY(journal->fault());

    QVERIFY(QDir().mkpath(folder));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("on the disk again$")));
    // This one call creates the file and brings in the header, the waiting sample and the new one.
    journal->addSample(sampleAt(1), secondsAt(1), 50);
    QVERIFY(journal->isOpen());
    QVERIFY(journal->holdsEverything());
    journal->close();
    const JournalRecovery recovery = RunJournal::recover(path, recoveredAt);
    QVERIFY(recovery.run);
    QCOMPARE(recovery.run->samples().count(), size_t(2));
    QCOMPARE(recovery.run->name(), emptyRun().name());

    // Closed while the disk still refuses: what waited is lost with the process, and it says so.
    const QString never = m_dir.filePath(QStringLiteral("never/x.jsonl"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^RunJournal: .*never")));
    auto refused = RunJournal::open(never, emptyRun());
    refused->addSample(sampleAt(0), 0, 50);
    refused->close();
    QVERIFY(!refused->holdsEverything());
    QVERIFY(!QFile::exists(never));
}

void TestRunJournal::discardOfAMissingFileIsQuiet()
{
    // Set before the journal is opened, so a warning at any step fails the test. The file vanishes
    // while the journal is open, and neither the first nor the second discard may complain.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    const QString path = m_dir.filePath(QStringLiteral("gone.jsonl"));
    auto journal = RunJournal::open(path, emptyRun());
    journal->addSample(sampleAt(0), 0, 0);
    QVERIFY(QFile::remove(path));
    journal->discard();
    journal->discard();
    QVERIFY(!QFile::exists(path));
}

void TestRunJournal::aKilledRecordingIsRecoveredWhole()
{
    // A folder of its own, because the store loads a whole folder and exactly one run is expected
    // from it.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("crashed.jsonl"));
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(recordArgument), path});
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForReadyRead(60000));
    const int handedOver = child.readLine().trimmed().toInt();
    QCOMPARE(handedOver, 1234);
    child.kill(); // SIGKILL: no destructor, no close, no flush
    QVERIFY(child.waitForFinished());
    // Confirms that the kill ended the child; a recorder that left by itself would prove nothing
    // about a crash.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    ManualClock clock;
    ReportStore store(
        folder.path(), [] { return ReportNaming(); }, clock);
    // The number is left open because the child keeps recording after it has reported.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           "^ReportStore: recovered crashed — \\d+ samples$")));
    const std::vector<ReportStore::ListedRun> runs = store.load();
    QCOMPARE(runs.size(), size_t(1));
    const AnalysisRun run = *ReportFileReader::read(*store.reportFile(runs.front().baseName)).run;
    QVERIFY(run.interrupted());
    QCOMPARE(run.id(), emptyRun().id());
    const RunSamples& samples = run.samples();
    QVERIFY2(samples.count() >= size_t(handedOver), qPrintable(QString::number(samples.count())));
    // Goes through the samples written after the report as well: however many came back, each must
    // be the right one for its index.
    for (size_t i = 0; i < samples.count(); ++i) {
        const TelemetryData expected = sampleAt(int(i));
        QCOMPARE(formatFixed(samples.timestamps[i], 3), formatFixed(secondsAt(int(i)), 3));
        QCOMPARE(samples.voltage.at(i), expected.voltage);
        QCOMPARE(samples.power.at(i), expected.power);
        QCOMPARE(samples.rpm.at(i), expected.rpm);
        QCOMPARE(samples.thrust.at(i), expected.thrust);
    }
    // Loading turns the journal into a report: crashed.jsonl is gone and crashed.json stands in
    // its place.
    QVERIFY(!QFile::exists(path));
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("crashed.json"))));
}

int main(int argc, char** argv)
{
    // Decided before qExec, which would not know this argument.
    if (argc == 3 && std::strcmp(argv[1], recordArgument) == 0)
        return recordUntilKilled(argv[2]);
    QCoreApplication app(argc, argv);
    TestRunJournal test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_run_journal.moc"
