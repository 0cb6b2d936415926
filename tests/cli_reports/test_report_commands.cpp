/*
 * Runs the report commands (list, show, export, compare, steps) in-process against stored runs and
 * checks the exit code, both output streams and the files left on disk. Tests that need stored
 * runs build a ReportFolder of their own, so they share no state and can run in any order. A
 * Capture supplies the ReportOutput a command prints to and then hands back the text, its lines or
 * the parsed JSON. Expected figures are mostly computed again with RunAnalysis from the same
 * deterministic run builders, so exact equality also proves that storing a run loses nothing. Text
 * with control characters, stepped throttle data and a small CSV reader come from the helpers
 * ahead of the test class.
 */
#include "cli/reports/report_commands.h"
#include "cli/reports/report_exit.h"
#include "cli/reports/terminal_text.h"
#include "domain/format_fixed.h"
#include "domain/iso_time.h"
#include "domain/run_analysis.h"
#include "l10n/chart_texts.h"
#include "l10n/cli_report_texts.h"
#include "l10n/condition_texts.h"
#include "l10n/program_texts.h"
#include "l10n/report_texts.h"
#include "l10n/step_texts.h"
#include "report_folder_fixture.h"
#include "support/fifo_probe.h"

#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace corvane;
using namespace corvane::cli;
using namespace corvane::testreports;
using corvane::testing::FifoProbe;

namespace {

// What a command printed on its two streams.
class Capture {
public:
    // Members are initialised in declaration order whatever this list says, so the strings and
    // streams must stay declared above m_output, which is built from the streams.
    Capture(const S& s, bool json) : m_output{s, json, m_outStream, m_errStream} {}

    // Callers may copy the result to set other units. What is printed through the copy still
    // arrives in this capture, because the copy refers to the same two streams, so the capture
    // must outlive it.
    const ReportOutput& output() const { return m_output; }
    QString out()
    {
        // Flushed before the string is read, so that the result does not depend on whether the
        // stream is holding text back. It can be called repeatedly and returns everything printed
        // so far.
        m_outStream.flush();
        return m_out;
    }
    QString err()
    {
        m_errStream.flush();
        return m_err;
    }
    // Parsing throws unless the standard output is exactly one JSON value. A command that prints a
    // stray line beside its JSON therefore fails here, before any field is looked at.
    Json json() { return Json::parse(toStdString(out())); }
    QStringList outLines() { return out().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

private:
    QString m_out;
    QString m_err;
    // Each stream writes into the string declared above it through a pointer, so a Capture must
    // not be moved or copied while a command holds its output.
    QTextStream m_outStream{&m_out};
    QTextStream m_errStream{&m_err};
    ReportOutput m_output;
};

// Throws when the value is not a string, null included, so a comparison through this helper checks
// the JSON type as well as the text.
QString textOf(const Json& value)
{
    return QString::fromStdString(value.get<std::string>());
}

// Keys come in the order the object yields them. Comparing the list with an expected one pins the
// order of the keys too, and fails on an extra key as well as on an absent one.
QStringList keysOf(const Json& object)
{
    QStringList keys;
    for (const auto& [key, value] : object.items())
        keys << QString::fromStdString(key);
    return keys;
}

// Returns a reference into `figures`, so the caller must keep that JSON alive as long as it uses
// the result. A temporary is fine only within one full expression, as in the swapped comparison
// further down.
const Json& figureWithKey(const Json& figures, const char* key)
{
    for (const Json& figure : figures) {
        if (figure.at("key") == key)
            return figure;
    }
    // There is no figure to refer to, so the whole test program ends here with the key in its
    // message instead of one test failing.
    qFatal("no figure %s", key);
}

// Every file under `folder`, relative to it.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    // Hidden files count as well, so a temporary file left under a dotted name would be noticed.
    // Folders themselves are not listed, only the files in them.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, and the lists taken before and after a command are compared
    // element by element.
    files.sort();
    return files;
}

// The English texts of the fixed labels that a Russian output must not show.
QStringList englishLabels()
{
    // The loop casts each number from 0 up to `nothingMovedMuch` to CliReportText, so it relies on
    // the enumerators being contiguous and on that one being the last. A text added behind it
    // needs the bound moved, or it is not looked for.
    QStringList texts;
    for (int text = 0; text <= int(CliReportText::nothingMovedMuch); ++text)
        texts << cliReportText(S::english(), CliReportText(text));
    for (const DeltaVerdict verdict :
         {DeltaVerdict::better, DeltaVerdict::worse, DeltaVerdict::moved, DeltaVerdict::same})
        texts << verdictText(S::english(), verdict);
    texts << reportText(S::english(), ReportText::findings)
          << reportText(S::english(), ReportText::settings)
          << reportText(S::english(), ReportText::duration);
    return texts;
}

// A failing QVERIFY2 returns from this helper and not from the test that called it. The test is
// still marked as failed, but its later lines run, so callers must not rely on this as a guard.
void verifyNoEnglishLabel(const QString& output)
{
    for (const QString& english : englishLabels()) {
        // Whole words only: "Test" may sit inside a value such as "Prop A Test".
        const QRegularExpression word(
            QStringLiteral("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(english)));
        // A line break counts as white space in the pattern, so labels at the start or end of an
        // inner line are found without multiline matching. Escaping makes brackets and dots in a
        // label match literally.
        QVERIFY2(!word.match(output).hasMatch(),
                 qPrintable(english + QStringLiteral(" in\n") + output));
    }
}

// Names as a hostile or broken program could have written them: each holds controls that
// would clear, retitle or rewrite the operator's terminal.
const QString hostileTest = QStringLiteral("Prop\r A\x1b[2J");
const QString hostileBench = QStringLiteral("Rig\x07\u009b6n");
const QString hostileProfile = QStringLiteral("2207\x1b]0;owned\x07");
// A KV without digits is shown as it was typed.
const QString hostileKv = QStringLiteral("fast\x7fKV");
// This one also becomes a file name on disk, so the test needs a file system that accepts ESC in
// names. It starts with "odd" because the ambiguity test looks a run up by that prefix.
const QString hostileBase = QStringLiteral("odd\x1b[1mname");

// Written by hand, as no program of ours writes one: the KV is stored as a number.
QByteArray hostileReport(qint64 start = testruns::startMicros + 48 * hourMicros)
{
    // Settings and samples are those of the baseline sweep, so the commands handle the run like
    // any other and differences come from its names. The default start, 48 hours after the
    // baseline, makes it the newest run in the folder, a day after sweep-a-2.
    MotorProfile profile = profile2207();
    profile.name = hostileProfile;
    AnalysisRun run(AnalyzeMode::sweep, start, hostileBench, hostileTest, baselineSweep().params(),
                    profile, baselineSweep().samples());
    run.setCompleted(true);
    Json report = run.toJson(true);
    // Replaced in the finished JSON tree, since the value has to be a string where a stored run
    // has a number. Whoever reads the file must cope with that instead of refusing it.
    report["profile"]["mKV"] = toStdString(hostileKv);
    // JSON demands escapes only for characters below 0x20, so dump() puts DEL and the C1 controls
    // into the file as they are. Reading brings back the original characters in either case.
    return QByteArray::fromStdString(report.dump());
}

// The control characters in `output` other than the line breaks between its lines.
QString controlsIn(const QString& output)
{
    // The result lists what was found in escaped form, so a failing comparison can be printed
    // without sending the controls to the terminal of whoever runs the test. An empty string means
    // none were found.
    QString found;
    for (const QChar character : output) {
        if (character != QLatin1Char('\n') && isTerminalControl(character.unicode()))
            found += terminalText(character);
    }
    return found;
}

// Searches depth first through nested arrays and objects for a string equal to `text` as a whole;
// a string that merely contains it does not count. Names of object members are not compared, just
// their values.
bool holdsText(const Json& value, const std::string& text)
{
    if (value.is_string())
        return value.get<std::string>() == text;
    // Numbers, booleans and null have no members to descend into.
    if (!value.is_structured())
        return false;
    return std::any_of(value.begin(), value.end(),
                       [&](const Json& member) { return holdsText(member, text); });
}

// Picks the command a data row runs, so that one test body can put the same stored run through
// three commands.
enum class ReportCommand { list, show, compare };

// Three steps of three seconds at 20, 40 and 60 %, 0.1 s apart: each settles after its first
// second and keeps 20 samples. The voltage falls 50 mΩ per ampere from 16.8 V, the speed is
// 1000 RPM per volt at the motor, the thrust alternates by a gram about 10 g per percent, and
// the motor has no probe.
AnalysisRun steppedRun()
{
    testruns::Samples samples;
    for (const double throttle : {20.0, 40.0, 60.0}) {
        for (int i = 0; i < 30; ++i) {
            // At 40 % this gives 10 A, hence 16.8 - 0.05 * 10 = 16.3 V and 163 W. The speed is
            // 1000 * 16.3 * 0.4 = 6520 RPM and the thrust alternates between 400 and 401 g.
            const double current = throttle / 4;
            const double voltage = 16.8 - 0.05 * current;
            // The speed comes out whole at each step (3310, 6520 and 9630 RPM), so rounding takes
            // nothing away and the KV fit can be expected to hit 1000 within 1e-6. The motor
            // temperature is left unset, which stands for the absent probe.
            samples.push_back({TelemetryData{.voltage = voltage,
                                             .current = current,
                                             .power = voltage * current,
                                             .rpm = std::lround(1000 * voltage * throttle / 100),
                                             .thrust = 10 * throttle + i % 2,
                                             .escTemp = 30.0},
                               throttle});
        }
    }
    AnalysisRun run = testruns::runOf(AnalyzeMode::ir, samples);
    // Built a second time because the bench, the test name and the profile go in through the
    // constructor. Start, settings and samples are carried over from the first run unchanged.
    AnalysisRun named(AnalyzeMode::ir, run.startMicros(), QStringLiteral("Rig"),
                      QStringLiteral("Pack 3"), run.params(), profile2207(), run.samples());
    // Without this the status fact of the steps CSV would not read "Ran to its end".
    named.setCompleted(true);
    return named;
}

// A warm, damp room 400 m up.
const TestConditions humidRoom{25.0, std::nullopt, 400.0, 60.0};

// The stepped run stored beside the fixture's three as "stepped".
bool storeSteppedRun(const ReportFolder& folder)
{
    // A fixture that failed to set itself up ends the check before anything is written, so callers
    // need just this one QVERIFY.
    return folder.isReady() && writeReport(folder.file(QStringLiteral("stepped")), steppedRun());
}

// Null, text or NaN in `value` gives false instead of an exception, so a figure that could not be
// computed fails the check normally. The tolerance is absolute, which is why large values such as
// a KV pass a wider one.
bool near(const Json& value, double expected, double tolerance = 1e-9)
{
    return value.is_number() && std::fabs(value.get<double>() - expected) <= tolerance;
}

// The lines of a steps CSV after its byte-order mark, split into the "#" facts (label to
// value), the column names and the rows of fields.
struct StepsCsvFile {
    QString title; // the first line's words
    // A label that appears twice keeps its last value. A label without ": " is stored with an
    // empty value, so `contains` tells it apart from one that is not there.
    QMap<QString, QString> facts;
    QStringList columns;
    std::vector<QStringList> rows;

    // Gives nothing both when the file cannot be opened and when it does not start with the
    // byte-order mark, so a successful read already proves the mark is there.
    static std::optional<StepsCsvFile> read(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QByteArray bytes = file.readAll();
        if (!bytes.startsWith("\xEF\xBB\xBF"))
            return std::nullopt;
        StepsCsvFile csv;
        for (const QString& line :
             QString::fromUtf8(bytes.mid(3)).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // What has been filled so far decides how a line is taken. The first "# " line is the
            // title, later ones are facts, the first line without the mark holds the column names
            // and the rest are rows. Testing for an empty title first keeps the title out of the
            // facts.
            if (line.startsWith(QStringLiteral("# ")) && csv.title.isEmpty()) {
                csv.title = line.mid(2);
            } else if (line.startsWith(QStringLiteral("# "))) {
                // Splits at the first ": " so that a value may hold further colons, as a time of
                // day does. In "# Motor KV: 1750" the colon is at 10: mid(2, 8) gives "Motor KV"
                // and mid(12) gives "1750".
                const qsizetype colon = line.indexOf(QStringLiteral(": "));
                csv.facts.insert(colon < 0 ? line.mid(2) : line.mid(2, colon - 2),
                                 colon < 0 ? QString() : line.mid(colon + 2));
            } else if (csv.columns.isEmpty()) {
                csv.columns = line.split(QLatin1Char(','));
            } else {
                // Empty fields are kept, so a cell without a value does not shift those after it.
                // Quoting is not understood: a field holding a comma would be split in two, and
                // the check of the row's width would then fail.
                csv.rows.push_back(line.split(QLatin1Char(',')));
            }
        }
        return csv;
    }

    // An unknown column gives index -1, for which `value` returns an empty string, so an empty
    // result means either an empty cell or no such column. A row beyond the last throws.
    QString field(size_t row, const QString& column) const
    {
        return rows.at(row).value(columns.indexOf(column));
    }
};

} // namespace

// Lets ReportCommand travel through the QVariant-based columns of the test data. The macro
// specialises a Qt template, so it has to stand at global scope, outside the unnamed namespace
// that holds the enum.
Q_DECLARE_METATYPE(ReportCommand)

class TestReportCommands : public QObject {
    Q_OBJECT

private slots:
    void listsNewestFirstInColumns();
    void listsSummariesAsJson();
    void anEmptyFolderListsNothing();
    void showsFiguresForADatabase();
    void aFigureThatCannotBeComputedIsNull();
    void showsTheRunInText();
    void anUnknownReportIsBadUsage();
    // Qt Test pairs a slot ending in _data with the test of the same name: it is called first to
    // fill the table, then the test runs once per row. Renaming one of the two without the other
    // breaks the pair.
    void terminalTextEscapesControlsOnly_data();
    void terminalTextEscapesControlsOnly();
    void controlCharactersFromAReportAreEscaped_data();
    void controlCharactersFromAReportAreEscaped();
    void candidatesOfAnAmbiguousNameAreEscaped();
    void aFileNoRunWroteIsRefusedAtOnce_data();
    void aFileNoRunWroteIsRefusedAtOnce();
    void russianOutputHasNoEnglishLabel();
    void exportsThePdfAndTheCsv();
    void aFailedExportLeavesNothing_data();
    void aFailedExportLeavesNothing();
    void comparesFigureByFigure();
    void comparesInRussian();
    void comparesThreeRunsAgainstTheFirst();
    void runFiguresAsJson();
    void stepsOfAStoredRunAsJson();
    void aRunWithoutStepsHasNoneAndNoFits();
    void stepsAsTextInBothLanguages();
    void stepsAndFiguresAsTextInTheChosenUnits();
    void stepsCsvReadsBack();
    void aStepsCsvThatCannotBeWrittenLeavesNothing();
    void conditionsInShowAndSteps();
    void showGivesTheAirInTheChosenUnit_data();
    void showGivesTheAirInTheChosenUnit();
};

void TestReportCommands::listsNewestFirstInColumns()
{
    ReportFolder folder;
    QVERIFY(folder.isReady());
    Capture capture(S::english(), false);
    QCOMPARE(listReports(folder.path(), capture.output()), ReportExit::done);
    const QStringList lines = capture.outLines();
    // One header line and one line for each of the fixture's three runs.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[0].startsWith(QStringLiteral("Report ")));
    QVERIFY(lines[1].startsWith(QStringLiteral("sweep-a-2 ")));
    QVERIFY(lines[2].startsWith(QStringLiteral("kv-1 ")));
    // The space after the name matters: "sweep-a" alone would also match the line of sweep-a-2,
    // and a wrong order would go unnoticed.
    QVERIFY(lines[3].startsWith(QStringLiteral("sweep-a ")));
    // The program column starts at the same place on every line.
    const qsizetype program = lines[0].indexOf(QStringLiteral("Program"));
    QCOMPARE(lines[1].indexOf(modeLabel(S::english(), AnalyzeMode::sweep)), program);
    QCOMPARE(lines[2].indexOf(modeLabel(S::english(), AnalyzeMode::kv)), program);
    QVERIFY(lines[1].contains(QStringLiteral("Prop A")));
    // The interruption is the last thing on the line, so nothing, not even padding, may follow it.
    QVERIFY(lines[2].endsWith(QStringLiteral("interrupted")));
    QVERIFY(capture.err().isEmpty());
}

void TestReportCommands::listsSummariesAsJson()
{
    ReportFolder folder;
    QVERIFY(folder.isReady());
    Capture capture(S::english(), true);
    QCOMPARE(listReports(folder.path(), capture.output()), ReportExit::done);
    const Json list = capture.json();
    QVERIFY(list.is_array());
    QCOMPARE(list.size(), size_t(3));
    const QStringList keys{"baseName", "path",    "program",     "device",
                           "test",     "started", "interrupted", "headline"};
    // Runs with and without a profile or test name must have the same keys. What a run lacks is
    // null and not left out, so a reader can count on each field being there.
    for (const Json& entry : list)
        QCOMPARE(keysOf(entry), keys);

    const Json& newest = list[0];
    QCOMPARE(textOf(newest.at("baseName")), QStringLiteral("sweep-a-2"));
    QCOMPARE(textOf(newest.at("path")), folder.file(QStringLiteral("sweep-a-2")));
    QCOMPARE(textOf(newest.at("program")), QStringLiteral("sweep"));
    QCOMPARE(textOf(newest.at("device")), QStringLiteral("2207"));
    QCOMPARE(textOf(newest.at("test")), QStringLiteral("Prop A"));
    QCOMPARE(newest.at("interrupted").get<bool>(), false);
    QCOMPARE(textOf(newest.at("headline").at("key")), QStringLiteral("max_thrust"));
    // The run was written as JSON and read back by the command, yet the figure must equal the one
    // computed from the run in memory, bit for bit within QCOMPARE's tolerance for doubles.
    QCOMPARE(newest.at("headline").at("value").get<double>(),
             *RunAnalysis::of(laterSweep()).headline->value);
    // Parsed back to microseconds before comparing, so the test holds the instant and not the
    // exact spelling or time zone of the text.
    QCOMPARE(parseIsoMicros(textOf(newest.at("started"))), laterSweep().startMicros());

    const Json& kv = list[1];
    QCOMPARE(textOf(kv.at("baseName")), QStringLiteral("kv-1"));
    // The run has neither profile nor test name, and both must arrive as null and not as empty
    // strings.
    QVERIFY(kv.at("device").is_null());
    QVERIFY(kv.at("test").is_null());
    QCOMPARE(kv.at("interrupted").get<bool>(), true);
}

void TestReportCommands::anEmptyFolderListsNothing()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    Capture text(S::english(), false);
    // No reports is a normal result and not an error. The text names the folder, so the user can
    // see where was looked, while JSON gives an empty array that a script can loop over.
    QCOMPARE(listReports(root.path(), text.output()), ReportExit::done);
    QVERIFY(text.out().contains(root.path()));
    Capture json(S::english(), true);
    QCOMPARE(listReports(root.path(), json.output()), ReportExit::done);
    QVERIFY(json.json() == Json::array());
}

void TestReportCommands::showsFiguresForADatabase()
{
    ReportFolder folder;
    QVERIFY(folder.isReady());
    Capture capture(S::english(), true);
    QCOMPARE(showReport(folder.path(), QStringLiteral("sweep-a"), capture.output()),
             ReportExit::done);
    const Json details = capture.json();
    QCOMPARE(textOf(details.at("baseName")), QStringLiteral("sweep-a"));
    QCOMPARE(textOf(details.at("bench")), QStringLiteral("Rig"));
    QCOMPARE(textOf(details.at("status")), QStringLiteral("completed"));
    QCOMPARE(details.at("samples").get<int>(), 40);

    // The analysis of the run in memory is the yardstick, so the test follows a change in how
    // figures are computed and checks only how they are handed on.
    const RunAnalysis analysis = RunAnalysis::of(baselineSweep());
    const Json& figures = details.at("figures");
    // Figures are not filtered: the count must match the complete set of the analysis, whether or
    // not each of them has a value.
    QCOMPARE(figures.size(), analysis.allFigures().size());
    for (const Json& figure : figures)
        QCOMPARE(keysOf(figure), (QStringList{"key", "label", "value", "unit", "text", "note"}));
    const Json& thrust = figureWithKey(figures, "max_thrust");
    QCOMPARE(thrust.at("value").get<double>(), *analysis.headline->value);
    QCOMPARE(textOf(thrust.at("unit")), QStringLiteral("g"));
    QCOMPARE(textOf(thrust.at("label")), QStringLiteral("Max thrust"));
    QCOMPARE(textOf(thrust.at("text")), analysis.headline->display);

    const Json& settings = details.at("settings");
    // sweepRun sets two parameters, minThrottle and maxThrottle, and they come out in that order
    // with the number, its unit and the ready text side by side.
    QCOMPARE(settings.size(), size_t(2));
    QCOMPARE(textOf(settings[0].at("key")), QStringLiteral("minThrottle"));
    QCOMPARE(settings[0].at("value").get<double>(), 10.0);
    QCOMPARE(textOf(settings[0].at("unit")), QStringLiteral("%"));
    QCOMPARE(textOf(settings[0].at("text")), QStringLiteral("10 %"));
    QCOMPARE(textOf(details.at("profile").at("name")), QStringLiteral("2207"));
}

void TestReportCommands::aFigureThatCannotBeComputedIsNull()
{
    ReportFolder folder;
    QVERIFY(folder.isReady());
    Capture capture(S::english(), true);
    // "kv" is not a stored name but the beginning of just one, kv-1, and such an unambiguous
    // beginning is enough to find a report.
    QCOMPARE(showReport(folder.path(), QStringLiteral("kv"), capture.output()), ReportExit::done);
    const Json details = capture.json();
    QCOMPARE(textOf(details.at("status")), QStringLiteral("interrupted"));
    QVERIFY(details.at("profile").is_null());
    // Without this, an empty list would let the loop below pass without checking anything.
    QVERIFY(!details.at("figures").empty());
    for (const Json& figure : details.at("figures")) {
        // A figure without data must be null and never 0, which a database would take for a
        // measurement. The text shows a dash and the note has to be there as well.
        QVERIFY(figure.at("value").is_null());
        QCOMPARE(textOf(figure.at("text")), QStringLiteral("—"));
        QVERIFY(figure.at("note").is_string());
    }
}

void TestReportCommands::showsTheRunInText()
{
    ReportFolder folder;
    QVERIFY(folder.isReady());
    Capture capture(S::english(), false);
    QCOMPARE(showReport(folder.path(), QStringLiteral("sweep-a-2"), capture.output()),
             ReportExit::done);
    const QString out = capture.out();
    const RunAnalysis analysis = RunAnalysis::of(laterSweep());
    // The pattern is a regular expression tied to the start of a line and to the line break that
    // ends it, so trailing text makes it fail, and so does a last line without a break. Values
    // from the analysis must be escaped before they go in.
    const auto hasLine = [&](const QString& pattern) {
        return QRegularExpression(QStringLiteral("(^|\\n)") + pattern + QStringLiteral("\\n"))
            .match(out)
            .hasMatch();
    };
    QVERIFY(hasLine(QStringLiteral("Status +Ran to its end")));
    // Spans two lines, which makes the headline figure the first one right under the heading. " +"
    // leaves the width of the padding open.
    QVERIFY(hasLine(QStringLiteral("Findings\\n  Max thrust +") +
                    QRegularExpression::escape(analysis.headline->display)));
    QVERIFY(hasLine(QStringLiteral("  Min throttle  20 %")));
    // The profile holds the KV as the text "1750KV". The command has to take the number out of it
    // and give it the proper unit.
    QVERIFY(hasLine(QStringLiteral("  Motor KV +1750 rpm/V")));
    QVERIFY(hasLine(QStringLiteral("  Cells in series  6 S")));
}

void TestReportCommands::anUnknownReportIsBadUsage()
{
    ReportFolder folder;
    QVERIFY(folder.isReady());
    Capture show(S::english(), false);
    // Two stored names begin with "sweep" and none equals it, so the name is ambiguous and the
    // command refuses to choose. "sweep-a" is different: it is a beginning of sweep-a-2 too, but
    // an exact name wins.
    QCOMPARE(showReport(folder.path(), QStringLiteral("sweep"), show.output()),
             ReportExit::badUsage);
    QVERIFY(show.out().isEmpty());
    QCOMPARE(show.err().count(QLatin1Char('\n')), 1);

    // The second report is looked up only after the first; either failing stops the command.
    Capture compare(S::english(), true);
    QCOMPARE(compareReports(folder.path(), {QStringLiteral("kv"), QStringLiteral("nothing")},
                            compare.output()),
             ReportExit::badUsage);
    // The first name was found, but nothing may reach the standard output until both are, or a
    // script would read half a comparison.
    QVERIFY(compare.out().isEmpty());
    QVERIFY(compare.err().contains(QStringLiteral("\"nothing\"")));
}

void TestReportCommands::terminalTextEscapesControlsOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("printed");
    QTest::newRow("Latin") << QStringLiteral("Prop A 5x4.5 #3")
                           << QStringLiteral("Prop A 5x4.5 #3");
    QTest::newRow("Cyrillic") << QStringLiteral("Винт Б — тест №3, ёмкость")
                              << QStringLiteral("Винт Б — тест №3, ёмкость");
    // U+00A0 is the first character after the C1 range and must stay as it is. The last one lies
    // beyond 16 bits and takes two QChars, which must not be separated or escaped.
    QTest::newRow("beyond the controls")
        << QStringLiteral("\u00a0é\u00ff🚁") << QStringLiteral("\u00a0é\u00ff🚁");
    QTest::newRow("empty") << QString() << QString();
    // The string has length one and its only character is zero, so an implementation that stops at
    // a terminator would print nothing.
    QTest::newRow("NUL") << QString(QChar(0)) << QStringLiteral("\\x00");
    QTest::newRow("BEL") << QStringLiteral("\x07") << QStringLiteral("\\x07");
    // Tab and line feed are controls too. Left alone, a name holding them could break the columns
    // or add a line that looks like the program's own.
    QTest::newRow("tab and line feed")
        << QStringLiteral("a\tb\nc") << QStringLiteral("a\\x09b\\x0ac");
    QTest::newRow("CR rewriting the line")
        << QStringLiteral("ok\rFAKE") << QStringLiteral("ok\\x0dFAKE");
    QTest::newRow("ESC sequence") << QStringLiteral("\x1b[31mred")
                                  << QStringLiteral("\\x1b[31mred");
    // This row and the next four include the edges of the escaped ranges: 0x1f ends the first,
    // 0x7f stands by itself next to 0x80, and 0x9f ends the second.
    QTest::newRow("last C0") << QStringLiteral("\x1f") << QStringLiteral("\\x1f");
    QTest::newRow("DEL") << QStringLiteral("\x7f") << QStringLiteral("\\x7f");
    QTest::newRow("first C1") << QStringLiteral("\u0080") << QStringLiteral("\\x80");
    QTest::newRow("C1 CSI") << QStringLiteral("a\u009bb") << QStringLiteral("a\\x9bb");
    QTest::newRow("last C1") << QStringLiteral("\u009f") << QStringLiteral("\\x9f");
    QTest::newRow("Cyrillic around ESC")
        << QStringLiteral("Тест\x1b]0;x\x07ы") << QStringLiteral("Тест\\x1b]0;x\\x07ы");
}

void TestReportCommands::terminalTextEscapesControlsOnly()
{
    QFETCH(QString, text);
    QFETCH(QString, printed);
    QCOMPARE(terminalText(text), printed);
}

void TestReportCommands::controlCharactersFromAReportAreEscaped_data()
{
    QTest::addColumn<ReportCommand>("command");
    QTest::addColumn<bool>("json");
    // The hostile run's texts that the output carries.
    QTest::addColumn<QStringList>("texts");
    // The lists grow with what the commands print. The text comparison names a run by file and
    // profile, the listing adds the test name and the details add the bench.
    const QStringList sides{hostileBase, hostileProfile};
    const QStringList summary = sides + QStringList{hostileTest};
    const QStringList details = summary + QStringList{hostileBench};
    QTest::newRow("list") << ReportCommand::list << false << summary;
    // Only this row expects the KV text. The row for the same command as JSON leaves it out, so
    // the test makes no statement about it there.
    QTest::newRow("show") << ReportCommand::show << false << details + QStringList{hostileKv};
    QTest::newRow("compare") << ReportCommand::compare << false << sides;
    QTest::newRow("list as JSON") << ReportCommand::list << true << summary;
    QTest::newRow("show as JSON") << ReportCommand::show << true << details;
    QTest::newRow("compare as JSON") << ReportCommand::compare << true << summary;
}

void TestReportCommands::controlCharactersFromAReportAreEscaped()
{
    QFETCH(ReportCommand, command);
    QFETCH(bool, json);
    QFETCH(QStringList, texts);

    ReportFolder folder;
    QVERIFY(folder.isReady());
    // The full path is passed on below, which shows that commands take a path as well as a name.
    const QString hostile = folder.file(hostileBase);
    QVERIFY(writeBytes(hostile, hostileReport()));
    Capture capture(S::english(), json);
    int code = -1;
    switch (command) {
    case ReportCommand::list:
        code = listReports(folder.path(), capture.output());
        break;
    case ReportCommand::show:
        code = showReport(folder.path(), hostile, capture.output());
        break;
    case ReportCommand::compare:
        code = compareReports(folder.path(), {folder.file(QStringLiteral("sweep-a")), hostile},
                              capture.output());
        break;
    }
    QCOMPARE(code, ReportExit::done);
    const QString out = capture.out();
    // Checked for both streams and for JSON too. JSON's own rules would allow DEL and C1
    // characters to stand unescaped inside a string, so a valid document alone is not enough.
    QCOMPARE(controlsIn(out + capture.err()), QString());
    if (!json) {
        // The escaped spelling itself must be in the output. A command that silently dropped the
        // control characters would pass the check above but fail here, and the user would see a
        // name that does not exist.
        for (const QString& text : texts)
            QVERIFY2(out.contains(terminalText(text)),
                     qPrintable(terminalText(text) + QStringLiteral(" not in\n") + out));
        return;
    }
    // Escaped the JSON way, the texts read back as they were stored.
    const Json parsed = capture.json();
    for (const QString& text : texts)
        QVERIFY2(holdsText(parsed, toStdString(text)), qPrintable(terminalText(text)));
}

void TestReportCommands::candidatesOfAnAmbiguousNameAreEscaped()
{
    ReportFolder folder;
    QVERIFY(folder.isReady());
    // Shares nothing but the beginning "odd" with the other name, so asking for "odd" finds two
    // candidates and the error message has to list both.
    const QString second = QStringLiteral("odd\x07two");
    QVERIFY(writeBytes(folder.file(hostileBase), hostileReport()));
    // An hour after the baseline, so the two runs differ in start as well as in name.
    QVERIFY(writeBytes(folder.file(second), hostileReport(testruns::startMicros + hourMicros)));
    Capture capture(S::english(), false);
    QCOMPARE(showReport(folder.path(), QStringLiteral("odd"), capture.output()),
             ReportExit::badUsage);
    const QString err = capture.err();
    QCOMPARE(controlsIn(err), QString());
    QVERIFY2(err.contains(terminalText(hostileBase)) && err.contains(terminalText(second)),
             qPrintable(err));
}

void TestReportCommands::aFileNoRunWroteIsRefusedAtOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    // %1 stands for the full path, which the test fills in because the temporary folder is known
    // only once it runs.
    QTest::newRow("named pipe") << "pipe.json"
                                << "%1 is a named pipe, not a file, so it was not opened.";
    QTest::newRow("file that would fill memory")
        << "hostile.json"
        << "%1 was refused: it holds far more than a run records, and reading it could fill "
           "the memory";
}

void TestReportCommands::aFileNoRunWroteIsRefusedAtOnce()
{
    QFETCH(QString, name);
    QFETCH(QString, line);
    ReportFolder folder;
    QVERIFY(folder.isReady());
    // Both files lie beside the reports folder and are named by path, so the refusal cannot come
    // from a failed search by name.
    const QString path = folder.outside(name);
    // Made for each row, so that a pipe that is opened ends the read instead of hanging it.
    const FifoProbe pipe(folder.outside(QStringLiteral("pipe.json")));
    QVERIFY(pipe.isReady());
    // Writing 50 MB is left to the one row that reads it. In the other row the path is that of the
    // pipe made just above.
    if (name == u"hostile.json")
        QVERIFY(writeBytes(path, memoryFillingReport()));

    Capture show(S::english(), false);
    QCOMPARE(showReport(folder.path(), path, show.output()), ReportExit::fileFailure);
    QVERIFY(show.out().isEmpty());
    // Compares the complete error stream, so no second message and no text from a failed parse may
    // follow the line.
    QCOMPARE(show.err(), line.arg(path) + QLatin1Char('\n'));
    // The refusal has to come from looking at the kind of file. Opening the pipe first and judging
    // afterwards could already block the command, and the probe would report it.
    QVERIFY(!pipe.wasOpened());
}

void TestReportCommands::russianOutputHasNoEnglishLabel()
{
    ReportFolder folder;
    QVERIFY(folder.isReady());
    const S& ru = S::russian();
    Capture list(ru, false);
    QCOMPARE(listReports(folder.path(), list.output()), ReportExit::done);
    Capture show(ru, false);
    QCOMPARE(showReport(folder.path(), QStringLiteral("sweep-a-2"), show.output()),
             ReportExit::done);
    // The KV run has no profile and no sample, so it brings in the wording for an unknown device
    // and for figures without a value.
    Capture showKv(ru, false);
    QCOMPARE(showReport(folder.path(), QStringLiteral("kv"), showKv.output()), ReportExit::done);
    const QString all = list.out() + show.out() + showKv.out();
    // These three texts have to be present, or else an empty output would satisfy the negative
    // checks that follow.
    QVERIFY(all.contains(cliReportText(ru, CliReportText::program)));
    QVERIFY(all.contains(reportText(ru, ReportText::findings)));
    QVERIFY(all.contains(ru.reportNoDevice()));
    // Labels of figures, settings and units are not part of englishLabels(), so a few of them are
    // looked for directly, even inside longer words.
    QVERIFY(!all.contains(QStringLiteral("Max thrust")));
    QVERIFY(!all.contains(QStringLiteral("Min throttle")));
    QVERIFY(!all.contains(QStringLiteral("rpm/V")));
    verifyNoEnglishLabel(all);

    Capture error(ru, false);
    QCOMPARE(showReport(folder.path(), QStringLiteral("sweep"), error.output()),
             ReportExit::badUsage);
    // The name is ambiguous again. A phrase from the English error message shows that the error
    // stream follows the chosen language like the output does.
    QVERIFY(!error.err().contains(QStringLiteral("could be any")));
}

void TestReportCommands::exportsThePdfAndTheCsv()
{
    ReportFolder folder;
    QVERIFY(folder.isReady());
    const ExportTargets targets{folder.outside(QStringLiteral("sweep.pdf")),
                                folder.outside(QStringLiteral("sweep.csv"))};
    Capture capture(S::russian(), false);
    QCOMPARE(exportReport(folder.path(), QStringLiteral("sweep-a-2"), targets, capture.output()),
             ReportExit::done);
    // One line for each file, the PDF first and then the CSV, and nothing else on the standard
    // output.
    QCOMPARE(capture.outLines(), (QStringList{wroteFileText(S::russian(), targets.pdfPath),
                                              wroteFileText(S::russian(), targets.csvPath)}));

    QFile csv(targets.csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    const QString header = laterSweep().toCsv().section(QLatin1Char('\n'), 0, 0);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF" + header.toUtf8() + "\n"));
    // After the three bytes of the mark the file must be the run's own CSV, byte for byte. toCsv()
    // takes no language, so the Russian output chosen here has no influence on the data file.
    QCOMPARE(bytes.mid(3), laterSweep().toCsv().toUtf8());

    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    // Skipping leaves the test at this point, so the checks that need no outside tool have to come
    // before it.
    if (pdfinfo.isEmpty())
        QSKIP("poppler-utils is not installed");
    QProcess info;
    info.start(pdfinfo, {targets.pdfPath});
    QVERIFY(info.waitForFinished(60000));
    // pdfinfo fails on a file it cannot read as a PDF, so its exit code and the page count stand
    // in for looking at the content.
    QCOMPARE(info.exitCode(), 0);
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("Pages:")));
}

void TestReportCommands::aFailedExportLeavesNothing_data()
{
    QTest::addColumn<QString>("pdf"); // relative to the fixture's root; empty = not asked
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QString>("failed");
    QTest::addColumn<QStringList>("written");

    // The parent of the target is a regular file, so the folder can neither be found nor be
    // created.
    QTest::newRow("pdf under a file") << "reports/kv-1.json/out.pdf"
                                      << ""
                                      << "reports/kv-1.json/out.pdf" << QStringList{};
    QTest::newRow("csv in a missing folder") << ""
                                             << "missing/out.csv"
                                             << "missing/out.csv" << QStringList{};
    // The target is an existing folder. The reports in it must survive the attempt, which the
    // comparison of file lists confirms.
    QTest::newRow("csv onto a folder") << ""
                                       << "reports"
                                       << "reports" << QStringList{};
    // One target failing does not stop the other.
    QTest::newRow("pdf fails, csv written") << "missing/out.pdf"
                                            << "out.csv"
                                            << "missing/out.pdf" << QStringList{"out.csv"};
}

void TestReportCommands::aFailedExportLeavesNothing()
{
    QFETCH(QString, pdf);
    QFETCH(QString, csv);
    QFETCH(QString, failed);
    QFETCH(QStringList, written);
    ReportFolder folder;
    QVERIFY(folder.isReady());
    // Taken after the fixture has written its runs, so a difference later on can come only from
    // the export.
    const QStringList before = filesUnder(folder.root());
    // An empty name must stay empty, which means this file was not asked for. Sent through
    // outside() it would become the path of the root folder.
    const auto target = [&](const QString& name) {
        return name.isEmpty() ? QString() : folder.outside(name);
    };

    Capture capture(S::english(), false);
    QCOMPARE(exportReport(folder.path(), QStringLiteral("sweep-a-2"), {target(pdf), target(csv)},
                          capture.output()),
             ReportExit::fileFailure);
    QVERIFY2(capture.err().startsWith(QStringLiteral("Could not write ") + target(failed)),
             qPrintable(capture.err()));
    QCOMPARE(capture.err().count(QLatin1Char('\n')), 1);
    // What was there plus what the row says is written, sorted as filesUnder sorts. A half-written
    // file or a leftover temporary one makes the lists differ, and so does a report that has gone.
    QStringList expected = before + written;
    expected.sort();
    QCOMPARE(filesUnder(folder.root()), expected);
}

void TestReportCommands::comparesFigureByFigure()
{
    ReportFolder folder;
    QVERIFY(folder.isReady());
    Capture capture(S::english(), true);
    // "sweep-a" is taken as an exact name although sweep-a-2 begins with it too. "sweep-a-" is no
    // name, but it is the beginning of just one.
    QCOMPARE(compareReports(folder.path(), {QStringLiteral("sweep-a"), QStringLiteral("sweep-a-")},
                            capture.output()),
             ReportExit::done);
    const Json comparison = capture.json();
    QCOMPARE(textOf(comparison.at("baseline").at("baseName")), QStringLiteral("sweep-a"));
    QCOMPARE(textOf(comparison.at("compared").at("baseName")), QStringLiteral("sweep-a-2"));

    // Thrust grew by a tenth: higher is better.
    const Json& thrust = figureWithKey(comparison.at("figures"), "max_thrust");
    const double before = *RunAnalysis::of(baselineSweep()).headline->value;
    const double after = *RunAnalysis::of(laterSweep()).headline->value;
    QCOMPARE(thrust.at("baseline").at("value").get<double>(), before);
    QCOMPARE(thrust.at("compared").at("value").get<double>(), after);
    QCOMPARE(thrust.at("change").get<double>(), after - before);
    // The later sweep was built with scale 1.1 against 1.0, so the change is 0.1 / 1.0, shown with
    // its sign and one decimal.
    QCOMPARE(textOf(thrust.at("relativeText")), QStringLiteral("+10.0 %"));
    QCOMPARE(textOf(thrust.at("verdict")), QStringLiteral("better"));
    // Only a lower bound, because other figures may have improved along with the thrust.
    QVERIFY(comparison.at("better").get<int>() >= 1);

    const Json& settings = comparison.at("settingsThatDiffer");
    // maxThrottle is 100 in both runs and must not be listed, which leaves minThrottle with 10
    // against 20.
    QCOMPARE(settings.size(), size_t(1));
    QCOMPARE(textOf(settings[0].at("key")), QStringLiteral("minThrottle"));
    QCOMPARE(textOf(settings[0].at("baseline").at("text")), QStringLiteral("10 %"));
    QCOMPARE(textOf(settings[0].at("compared").at("text")), QStringLiteral("20 %"));

    // The order of the arguments decides which run is the baseline, not the date. The same pair
    // turned round makes the loss of thrust a "worse".
    Capture swapped(S::english(), true);
    QCOMPARE(compareReports(folder.path(),
                            {folder.file(QStringLiteral("sweep-a-2")), QStringLiteral("sweep-a")},
                            swapped.output()),
             ReportExit::done);
    QCOMPARE(textOf(figureWithKey(swapped.json().at("figures"), "max_thrust").at("verdict")),
             QStringLiteral("worse"));
}

void TestReportCommands::comparesInRussian()
{
    ReportFolder folder;
    QVERIFY(folder.isReady());
    const S& ru = S::russian();
    Capture capture(ru, false);
    QCOMPARE(compareReports(folder.path(), {QStringLiteral("sweep-a"), QStringLiteral("sweep-a-2")},
                            capture.output()),
             ReportExit::done);
    const QString out = capture.out();
    // Checked before the search for English labels, so that an output without any verdict cannot
    // pass.
    QVERIFY2(out.contains(verdictText(ru, DeltaVerdict::better)), qPrintable(out));
    QVERIFY(out.contains(cliReportText(ru, CliReportText::settingsDiffer)));
    QVERIFY(out.contains(settingLabel(ru, QStringLiteral("minThrottle"), QString())));
    verifyNoEnglishLabel(out);
}

void TestReportCommands::comparesThreeRunsAgainstTheFirst()
{
    ReportFolder folder;
    // A third sweep, weaker than the baseline, with the baseline's settings.
    QVERIFY(folder.isReady() &&
            writeReport(folder.file(QStringLiteral("sweep-b")),
                        sweepRun(0.8, 10, testruns::startMicros + 48 * hourMicros)));
    Capture capture(S::english(), true);
    // The baseline is the middle run by date, with scale 1.1 against 1.0 and 0.8. This shows that
    // the first argument counts and that the runs are not sorted by time.
    QCOMPARE(compareReports(folder.path(), {"sweep-a-2", "sweep-a", "sweep-b"}, capture.output()),
             ReportExit::done);
    const Json comparison = capture.json();
    // With more than two runs "compared" becomes an array, both here and within each figure and
    // setting, and the count under "better" is gone. A reader of the JSON has to tell the two
    // shapes apart.
    QCOMPARE(keysOf(comparison),
             (QStringList{"baseline", "compared", "figures", "settingsThatDiffer"}));
    QCOMPARE(textOf(comparison.at("baseline").at("baseName")), QStringLiteral("sweep-a-2"));
    const Json& compared = comparison.at("compared");
    QCOMPARE(compared.size(), size_t(2));
    QCOMPARE(textOf(compared[0].at("baseName")), QStringLiteral("sweep-a"));
    QCOMPARE(textOf(compared[1].at("baseName")), QStringLiteral("sweep-b"));

    // Against the stronger baseline both weaker sweeps lose thrust.
    const Json& thrust = figureWithKey(comparison.at("figures"), "max_thrust");
    const double baseline = *RunAnalysis::of(laterSweep()).headline->value;
    // Built with the same arguments as the stored sweep-b, so both must be changed together.
    const double weaker =
        *RunAnalysis::of(sweepRun(0.8, 10, testruns::startMicros + 48 * hourMicros))
             .headline->value;
    QCOMPARE(thrust.at("baseline").at("value").get<double>(), baseline);
    QCOMPARE(thrust.at("compared").size(), size_t(2));
    QCOMPARE(thrust.at("compared")[1].at("value").get<double>(), weaker);
    QCOMPARE(thrust.at("compared")[1].at("change").get<double>(), weaker - baseline);
    QCOMPARE(textOf(thrust.at("compared")[0].at("verdict")), QStringLiteral("worse"));
    QCOMPARE(textOf(thrust.at("compared")[1].at("verdict")), QStringLiteral("worse"));

    // The baseline started at 20 %, both others at 10 %.
    const Json& settings = comparison.at("settingsThatDiffer");
    QCOMPARE(settings.size(), size_t(1));
    QCOMPARE(textOf(settings[0].at("baseline").at("text")), QStringLiteral("20 %"));
    QCOMPARE(textOf(settings[0].at("compared")[0].at("text")), QStringLiteral("10 %"));
    QCOMPARE(textOf(settings[0].at("compared")[1].at("text")), QStringLiteral("10 %"));

    Capture text(S::english(), false);
    QCOMPARE(compareReports(folder.path(), {"sweep-a-2", "sweep-a", "sweep-b"}, text.output()),
             ReportExit::done);
    // Empty lines are kept in this split, so the indexes below are true positions in the output:
    // the baseline on the first line and the third run on the third.
    const QStringList lines = text.out().split(QLatin1Char('\n'));
    QVERIFY(lines.at(0).startsWith(QStringLiteral("Baseline")));
    QVERIFY(lines.at(2).startsWith(QStringLiteral("Run 3")));
    QVERIFY2(text.out().contains(QStringLiteral("Figure")), qPrintable(text.out()));
    QVERIFY(text.out().contains(QStringLiteral("Run 2")));
}

void TestReportCommands::runFiguresAsJson()
{
    const AnalysisRun run = laterSweep();
    Capture capture(S::english(), true);
    // Takes a run straight from memory, without a folder or a stored file, so there is no name to
    // look up and no exit code to check.
    writeRunFigures(run, capture.output());
    const Json figures = capture.json();
    QCOMPARE(keysOf(figures), QStringList{"figures"});
    QCOMPARE(figures.at("figures").size(), RunAnalysis::of(run).allFigures().size());
    QCOMPARE(textOf(figures.at("figures")[0].at("key")), QStringLiteral("max_thrust"));
}

void TestReportCommands::stepsOfAStoredRunAsJson()
{
    ReportFolder folder;
    QVERIFY(storeSteppedRun(folder));
    Capture capture(S::english(), true);
    // The empty path means that no CSV is wanted. That is why the error stream has to stay empty,
    // while a written file would be announced there in JSON mode.
    QCOMPARE(stepsReport(folder.path(), QStringLiteral("stepped"), QString(), capture.output()),
             ReportExit::done);
    QVERIFY(capture.err().isEmpty());
    const Json result = capture.json();
    QCOMPARE(keysOf(result), (QStringList{"steps", "irFit", "kvFit", "airDensity", "standardAir",
                                          "meanCt", "units"}));
    // The run gave no conditions: standard air, and nothing normalised.
    QCOMPARE(result.at("airDensity").get<double>(), 1.225);
    QVERIFY(result.at("standardAir") == Json(true));
    QVERIFY(result.at("meanCt").is_number());
    // JSON keeps the stored units, and says which they are.
    QVERIFY(result.at("units") ==
            (Json{{"thrust", "g"}, {"temperature", "°C"}, {"efficiency", "g/W"}}));

    const Json& steps = result.at("steps");
    QCOMPARE(steps.size(), size_t(3));
    const QStringList names{"voltage", "current", "power", "rpm", "thrust", "escTemp", "motorTemp"};
    for (size_t i = 0; i < steps.size(); ++i) {
        const Json& step = steps[i];
        const double throttle = 20.0 * double(i + 1);
        QCOMPARE(keysOf(step), (QStringList{"throttle", "start", "end", "readings", "efficiency",
                                            "normalisedThrust", "ct", "fm"}));
        QVERIFY(step.at("normalisedThrust").is_null());
        QVERIFY(step.at("ct").get<double>() > 0);
        QVERIFY(step.at("fm").get<double>() > 0);
        QCOMPARE(step.at("throttle").get<double>(), throttle);
        // Thirty samples 0.1 s apart make 3 s for a step. The last sample comes 2.9 s after the
        // first, so the second step runs from 3.0 to 5.9. Start and end cover the whole step,
        // including the part left out of the means.
        QVERIFY(near(step.at("start"), 3.0 * double(i)));
        QVERIFY(near(step.at("end"), 3.0 * double(i) + 2.9));
        const Json& readings = step.at("readings");
        QCOMPARE(keysOf(readings), names);
        for (const auto& [name, reading] : readings.items())
            QCOMPARE(keysOf(reading), (QStringList{"mean", "std", "n"}));

        // The first second left out: 20 samples, half of them a gram up.
        const Json& thrust = readings.at("thrust");
        QVERIFY(near(thrust.at("mean"), 10 * throttle + 0.5));
        // Ten samples lie 0.5 g below the mean and ten above it, so the squares sum to 20 * 0.25 =
        // 5. Dividing by n - 1 = 19 makes it the sample deviation, about 0.513 g.
        QVERIFY(near(thrust.at("std"), std::sqrt(5.0 / 19)));
        QCOMPARE(thrust.at("n").get<int>(), 20);
        const double voltage = 16.8 - 0.05 * throttle / 4;
        QVERIFY(near(readings.at("voltage").at("mean"), voltage));
        QVERIFY(near(readings.at("escTemp").at("std"), 0));
        // A quantity that was never measured keeps its entry, with null for mean and deviation and
        // a count of 0, so each step has the same shape.
        const Json& motor = readings.at("motorTemp");
        QVERIFY(motor.at("mean").is_null());
        QVERIFY(motor.at("std").is_null());
        QCOMPARE(motor.at("n").get<int>(), 0);
        // Mean thrust over electrical power: at 40 % that is 400.5 g / (16.3 V * 10 A), about
        // 2.457 g/W.
        QVERIFY(near(step.at("efficiency"), (10 * throttle + 0.5) / (voltage * throttle / 4)));
    }

    const QStringList fitKeys{"slope", "intercept", "rSquared", "count", "halfWidth95"};
    const Json& ir = result.at("irFit");
    QCOMPARE(keysOf(ir), fitKeys);
    // The slope is in volts per ampere and negative, since the voltage falls under load: -0.05
    // stands for 50 mΩ. The intercept is the voltage without any current.
    QVERIFY(near(ir.at("slope"), -0.05));
    QVERIFY(near(ir.at("intercept"), 16.8));
    QVERIFY(near(ir.at("rSquared"), 1));
    // Each step gives one point with its means, so the count is 3 and not the number of samples.
    // The points lie exactly on a line, hence the half width of 0.
    QCOMPARE(ir.at("count").get<int>(), 3);
    QVERIFY(near(ir.at("halfWidth95"), 0));
    const Json& kv = result.at("kvFit");
    QCOMPARE(keysOf(kv), fitKeys);
    // Speed is fitted against the voltage at the motor, which is the supply times the throttle:
    // 6520 / (16.3 * 0.4) = 1000. The wider tolerance allows for rounding in numbers of this size.
    QVERIFY(near(kv.at("slope"), 1000, 1e-6));
    QCOMPARE(kv.at("count").get<int>(), 3);
}

void TestReportCommands::aRunWithoutStepsHasNoneAndNoFits()
{
    ReportFolder folder;
    QVERIFY(folder.isReady());
    // The KV run holds no samples; the sweep's throttle changes with every sample.
    for (const char* report : {"kv", "sweep-a-2"}) {
        Capture capture(S::english(), true);
        QCOMPARE(stepsReport(folder.path(), QLatin1String(report), QString(), capture.output()),
                 ReportExit::done);
        const Json result = capture.json();
        // No steps is a valid result with an empty array, not an error. Fits and mean Ct have
        // nothing to rest on and are null, while the air density is still given because it does
        // not depend on the samples.
        QVERIFY(result.at("steps") == Json::array());
        QVERIFY(result.at("irFit").is_null() && result.at("kvFit").is_null());
        QCOMPARE(result.at("airDensity").get<double>(), 1.225);
        QVERIFY(result.at("standardAir") == Json(true));
        QVERIFY(result.at("meanCt").is_null());
    }
    Capture text(S::english(), false);
    QCOMPARE(stepsReport(folder.path(), QStringLiteral("kv"), QString(), text.output()),
             ReportExit::done);
    // The text says outright that there are no steps instead of printing a table with just a
    // header.
    QVERIFY(text.out().startsWith(stepText(S::english(), StepText::noSteps) + u'\n'));
}

void TestReportCommands::stepsAsTextInBothLanguages()
{
    ReportFolder folder;
    QVERIFY(storeSteppedRun(folder));
    for (const S* s : {&S::english(), &S::russian()}) {
        Capture capture(*s, false);
        QCOMPARE(stepsReport(folder.path(), QStringLiteral("stepped"), QString(), capture.output()),
                 ReportExit::done);
        const QStringList lines = capture.outLines();
        // A header, a line per step, what Ct and FM were computed with, then the two fits.
        QCOMPARE(lines.size(), 9);
        // Blank lines are dropped by outLines(), which gives fixed positions: 0 is the header, 1
        // to 3 the steps, 4 to 6 the notes on the air and the coefficients, 7 and 8 the fits.
        QVERIFY2(lines[0].startsWith(seriesAxisTitle(*s, MetricSeries::throttle)),
                 qPrintable(lines[0]));
        QVERIFY(lines[0].contains(seriesAxisTitle(*s, MetricSeries::thrust)));
        // No column for the motor probe, which no step holds.
        QVERIFY(!lines[0].contains(seriesAxisTitle(*s, MetricSeries::motorTemp)));
        // The second step, at 40 %. Its deviation of about 0.513 g is rounded to one decimal like
        // the mean.
        QVERIFY2(lines[2].contains(QStringLiteral("400.5 ± 0.5")), qPrintable(lines[2]));
        QVERIFY(lines[0].contains(conditionText(*s, ConditionText::ct)));
        QVERIFY(lines[0].contains(conditionText(*s, ConditionText::fm)));
        // The run has no conditions, so there is nothing to normalise and the column is left out,
        // as is the one for the absent probe.
        QVERIFY(!lines[0].contains(conditionText(*s, ConditionText::normalisedThrust)));
        QVERIFY2(lines[4].contains(airDensityText(*s, 1.225)), qPrintable(lines[4]));
        QCOMPARE(lines[6], conditionText(*s, ConditionText::fmNote));
        QVERIFY2(lines[7].startsWith(stepText(*s, StepText::resistanceFit)), qPrintable(lines[7]));
        // The fitted slope of -0.05 V/A is turned round and scaled for the reader: 50 mΩ, give or
        // take 0, from 3 points.
        QVERIFY2(lines[7].contains(fitEstimateText(*s, {50, 0, 3}, 1, QStringLiteral("mΩ"))),
                 qPrintable(lines[7]));
        QVERIFY2(lines[8].startsWith(stepText(*s, StepText::kvFit)), qPrintable(lines[8]));
        if (s->language() != Language::russian)
            continue;
        const QString out = capture.out();
        for (const StepText english :
             {StepText::stepStart, StepText::stepEnd, StepText::resistanceFit, StepText::kvFit})
            QVERIFY2(!out.contains(stepText(S::english(), english)), qPrintable(out));
        QVERIFY2(!out.contains(QStringLiteral("Thrust")) && !out.contains(QStringLiteral("steps")),
                 qPrintable(out));
    }
}

void TestReportCommands::stepsAndFiguresAsTextInTheChosenUnits()
{
    ReportFolder folder;
    QVERIFY(storeSteppedRun(folder));
    Capture capture(S::english(), false);
    // A copy, since the units have to be changed and output() gives a const reference. The text
    // still ends up in `capture`.
    ReportOutput output = capture.output();
    output.units = {ThrustUnit::kilogramForce, TemperatureUnit::fahrenheit};
    QCOMPARE(stepsReport(folder.path(), QStringLiteral("stepped"), QString(), output),
             ReportExit::done);
    const QStringList lines = capture.outLines();
    QVERIFY2(lines[0].contains(QStringLiteral("Thrust (kgf)")), qPrintable(lines[0]));
    QVERIFY2(lines[0].contains(QStringLiteral("ESC temp (°F)")), qPrintable(lines[0]));
    QVERIFY2(lines[0].contains(QStringLiteral("Efficiency (kgf/W)")), qPrintable(lines[0]));
    // 400.5 ± 0.5 g.
    QVERIFY2(lines[2].contains(QStringLiteral("0.4005 ± 0.0005")), qPrintable(lines[2]));

    Capture json(S::english(), true);
    ReportOutput jsonOutput = json.output();
    jsonOutput.units = output.units;
    QCOMPARE(stepsReport(folder.path(), QStringLiteral("stepped"), QString(), jsonOutput),
             ReportExit::done);
    // The same units are set, yet JSON stays in grams: 400.5 and not 0.4005. Scripts can rely on
    // the stored units whatever a user prefers to see.
    QVERIFY(near(json.json().at("steps")[1].at("readings").at("thrust").at("mean"), 400.5));

    Capture shown(S::russian(), false);
    ReportOutput shownOutput = shown.output();
    shownOutput.units = {.thrust = ThrustUnit::newton};
    QCOMPARE(showReport(folder.path(), QStringLiteral("sweep-a-2"), shownOutput), ReportExit::done);
    const QStringList shownLines = shown.outLines();
    // Takes the first line that starts with this label, so the check is about that line alone and
    // other units elsewhere do not disturb it.
    const auto maxThrust =
        std::find_if(shownLines.begin(), shownLines.end(), [](const QString& line) {
            return line.trimmed().startsWith(QStringLiteral("Макс. тяга"));
        });
    QVERIFY2(maxThrust != shownLines.end(), qPrintable(shown.out()));
    // The leading space makes this the unit after a number and not a letter within a word. Newton
    // must be there and gram must not.
    QVERIFY2(maxThrust->contains(QStringLiteral(" Н")) &&
                 !maxThrust->contains(QStringLiteral(" г")),
             qPrintable(*maxThrust));
}

void TestReportCommands::stepsCsvReadsBack()
{
    ReportFolder folder;
    QVERIFY(storeSteppedRun(folder));
    const QString path = folder.outside(QStringLiteral("steps.csv"));
    // In JSON the standard output stays one object; the line about the file goes aside.
    Capture capture(S::english(), true);
    QCOMPARE(stepsReport(folder.path(), QStringLiteral("stepped"), path, capture.output()),
             ReportExit::done);
    QCOMPARE(capture.json().at("steps").size(), size_t(3));
    // The announcement goes to the error stream here, so the standard output parsed above stays a
    // single JSON value.
    QCOMPARE(capture.err(), wroteFileText(S::english(), path) + u'\n');

    const std::optional<StepsCsvFile> csv = StepsCsvFile::read(path);
    QVERIFY(csv);
    QCOMPARE(csv->title, QStringLiteral("Corvane settled steps"));
    // The propeller is not set in profile2207(), so its text comes from the defaults of
    // MotorProfile and changes with them. The KV is the number taken from "1750KV", and the start
    // is in local time, so it is formatted here instead of being written out.
    const QMap<QString, QString> facts{
        {"Program", "Battery IR"},
        {"Test", "Pack 3"},
        {"Profile", "2207"},
        {"Motor KV", "1750"},
        {"Propeller", "5×4.5, 2 blades"},
        {"Battery", "6S"},
        {"Bench", "Rig"},
        {"Status", "Ran to its end"},
        {"End reason", "—"},
        {"Started", formatLocalIsoMicros(testruns::startMicros)},
    };
    // A label that is not in the file yields an empty string, which none of the expected values
    // is, so an absent fact fails as well.
    for (auto fact = facts.begin(); fact != facts.end(); ++fact)
        QCOMPARE(csv->facts.value(fact.key()), fact.value());
    // Only its presence is checked, as the value changes with each release.
    QVERIFY(csv->facts.contains(QStringLiteral("App version")));

    QCOMPARE(csv->facts.value(QStringLiteral("Test conditions")), QStringLiteral("—"));
    QVERIFY2(
        csv->facts.value(QStringLiteral("Coefficients")).startsWith("Ct and FM in standard air"),
        qPrintable(csv->facts.value(QStringLiteral("Coefficients"))));

    // Four columns that describe the step, then mean, std and n for each of seven quantities, one
    // for efficiency, and three for normalised thrust, Ct and FM: 29 in all.
    QCOMPARE(csv->columns.size(), 4 + 7 * 3 + 1 + 3);
    QCOMPARE(csv->columns.first(), QStringLiteral("Throttle (%)"));
    QVERIFY(csv->columns.contains(QStringLiteral("Thrust mean (g)")));
    QVERIFY(csv->columns.contains(QStringLiteral("Voltage std (V)")));
    QCOMPARE(csv->columns.mid(csv->columns.size() - 4),
             (QStringList{"Efficiency (g/W)", "Normalised thrust (g)", "Ct", "FM (system)"}));
    QCOMPARE(csv->rows.size(), size_t(3));
    for (size_t i = 0; i < csv->rows.size(); ++i) {
        const double throttle = 20.0 * double(i + 1);
        // A row of the same width as the header shows that empty cells are written out and that no
        // field holds a comma.
        QCOMPARE(csv->rows[i].size(), csv->columns.size());
        QCOMPARE(csv->field(i, QStringLiteral("Throttle (%)")).toDouble(), throttle);
        // Of the 30 samples of a step, the ten of its first second do not count.
        QCOMPARE(csv->field(i, QStringLiteral("Settled samples")), QStringLiteral("20"));
        QCOMPARE(csv->field(i, QStringLiteral("Thrust mean (g)")).toDouble(), 10 * throttle + 0.5);
        // Three decimals, so 0.513 for the deviation of a thrust that alternates by one gram.
        QCOMPARE(csv->field(i, QStringLiteral("Thrust std (g)")),
                 formatFixed(std::sqrt(5.0 / 19), 3));
        // An empty cell and not 0 for a mean that does not exist, with the count of 0 beside it.
        QCOMPARE(csv->field(i, QStringLiteral("Motor temp mean (°C)")), QString());
        QCOMPARE(csv->field(i, QStringLiteral("Motor temp n")), QStringLiteral("0"));
        // Nothing normalised without conditions; Ct and FM in standard air.
        QCOMPARE(csv->field(i, QStringLiteral("Normalised thrust (g)")), QString());
        QVERIFY(csv->field(i, QStringLiteral("Ct")).toDouble() > 0);
        QVERIFY(csv->field(i, QStringLiteral("FM (system)")).toDouble() > 0);
    }
}

void TestReportCommands::aStepsCsvThatCannotBeWrittenLeavesNothing()
{
    ReportFolder folder;
    QVERIFY(storeSteppedRun(folder));
    const QStringList before = filesUnder(folder.root());
    const QString path = folder.outside(QStringLiteral("missing/steps.csv"));
    Capture capture(S::english(), false);
    // The exit code reports the failed file although the table was printed in full, so a script
    // notices the failure without reading the text.
    QCOMPARE(stepsReport(folder.path(), QStringLiteral("stepped"), path, capture.output()),
             ReportExit::fileFailure);
    // The steps are printed all the same.
    QCOMPARE(capture.outLines().size(), 9);
    QVERIFY2(capture.err().startsWith(QStringLiteral("Could not write ") + path),
             qPrintable(capture.err()));
    // The folder in the path does not exist, and the command must leave no file there or anywhere
    // else below the root.
    QCOMPARE(filesUnder(folder.root()), before);
}

void TestReportCommands::conditionsInShowAndSteps()
{
    ReportFolder folder;
    AnalysisRun run = steppedRun();
    // Set before the run is stored, so the conditions have to survive writing and reading to reach
    // the output.
    run.setConditions(humidRoom);
    QVERIFY(folder.isReady() && writeReport(folder.file(QStringLiteral("humid")), run));
    // humidRoom has an altitude but no pressure, and still a density can be computed, because the
    // altitude gives the pressure.
    const double density = *humidRoom.density();

    Capture show(S::english(), true);
    QCOMPARE(showReport(folder.path(), QStringLiteral("humid"), show.output()), ReportExit::done);
    const Json details = show.json();
    const Json& conditions = details.at("conditions");
    QCOMPARE(keysOf(conditions), (QStringList{"airTempC", "pressureHpa", "altitudeM",
                                              "humidityPercent", "airDensity"}));
    QVERIFY(near(conditions.at("airTempC"), 25));
    // The standard atmosphere's 966.1 hPa at 400 m.
    QVERIFY(near(conditions.at("pressureHpa"), 966.1, 0.05));
    QVERIFY(near(conditions.at("altitudeM"), 400));
    QVERIFY(near(conditions.at("humidityPercent"), 60));
    QVERIFY(near(conditions.at("airDensity"), density));
    // A run without them says so with null.
    Capture plain(S::english(), true);
    QCOMPARE(showReport(folder.path(), QStringLiteral("sweep-a"), plain.output()),
             ReportExit::done);
    // The key stays and its value is null, so a reader need not test whether it exists.
    QVERIFY(plain.json().at("conditions").is_null());

    Capture text(S::english(), false);
    QCOMPARE(showReport(folder.path(), QStringLiteral("humid"), text.output()), ReportExit::done);
    QVERIFY2(text.out().contains(QStringLiteral("\nTest conditions\n")), qPrintable(text.out()));
    // The text tells where the pressure came from, so a derived value is not mistaken for a
    // measured one.
    QVERIFY2(text.out().contains(QStringLiteral("966.1 hPa, from the site altitude of 400 m")),
             qPrintable(text.out()));

    Capture steps(S::english(), true);
    QCOMPARE(stepsReport(folder.path(), QStringLiteral("humid"), QString(), steps.output()),
             ReportExit::done);
    const Json result = steps.json();
    QVERIFY(result.at("standardAir") == Json(false));
    QVERIFY(near(result.at("airDensity"), density));
    for (const Json& step : result.at("steps")) {
        const double thrust = step.at("readings").at("thrust").at("mean").get<double>();
        // Scales the thrust from the air of the test to standard air of 1.225 kg/m³. Thinner air
        // gives less thrust, so the result is larger: with a density of 1.12, for example, 400.5 g
        // becomes about 438 g.
        QVERIFY(near(step.at("normalisedThrust"), thrust * 1.225 / density, 1e-9));
    }
}

void TestReportCommands::showGivesTheAirInTheChosenUnit_data()
{
    QTest::addColumn<DisplayUnits>("units");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("thrustLimit");
    QTest::addColumn<QString>("escLimit");
    // The limits of 1000 g and 80 °C are defaults of MotorProfile, as profile2207() sets neither.
    // Changing those defaults means changing this table.
    QTest::newRow("Celsius") << DisplayUnits{} << "25.0 °C"
                             << "1000 g"
                             << "80 °C";
    // 25 °C * 1.8 + 32 = 77.0 °F and 80 °C * 1.8 + 32 = 176 °F. The pull of 1000 g is 9.80665 N,
    // shown with two decimals.
    QTest::newRow("Fahrenheit") << DisplayUnits{ThrustUnit::newton, TemperatureUnit::fahrenheit}
                                << "77.0 °F"
                                << "9.81 N"
                                << "176 °F";
}

void TestReportCommands::showGivesTheAirInTheChosenUnit()
{
    QFETCH(DisplayUnits, units);
    QFETCH(QString, temperature);
    QFETCH(QString, thrustLimit);
    QFETCH(QString, escLimit);
    ReportFolder folder;
    AnalysisRun run = steppedRun();
    run.setConditions(humidRoom);
    QVERIFY(folder.isReady() && writeReport(folder.file(QStringLiteral("humid")), run));

    Capture text(S::english(), false);
    ReportOutput output = text.output();
    output.units = units;
    QCOMPARE(showReport(folder.path(), QStringLiteral("humid"), output), ReportExit::done);
    const QStringList lines = text.outLines();
    const auto air = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
        return line.trimmed().startsWith(QStringLiteral("Air temperature"));
    });
    // Stops the test before the iterator is read, and prints the whole output to show what was
    // there instead.
    QVERIFY2(air != lines.end(), qPrintable(text.out()));
    // The two spaces before the value make sure it is the complete last column and not the tail of
    // a longer number.
    QVERIFY2(air->endsWith(QStringLiteral("  ") + temperature), qPrintable(*air));
    // The profile's limits, as the run was cut at them.
    const auto profile = std::find(lines.begin(), lines.end(), QStringLiteral("Profile"));
    QVERIFY2(profile != lines.end(), qPrintable(text.out()));
    // The search for limits begins at the "Profile" heading, because "Max thrust" is also the
    // label of a figure that can appear further up.
    const QStringList limits(profile, lines.end());
    // A label that is not found gives an empty string, which fails the endsWith checks below
    // without reading past the end of the list.
    const auto limitLine = [&limits](const QString& label) {
        const auto line = std::find_if(limits.begin(), limits.end(), [&](const QString& each) {
            return each.trimmed().startsWith(label);
        });
        return line == limits.end() ? QString() : *line;
    };
    QVERIFY2(limitLine(QStringLiteral("Max thrust")).endsWith(QStringLiteral("  ") + thrustLimit),
             qPrintable(limits.join(u'\n')));
    QVERIFY2(limitLine(QStringLiteral("Max ESC temp")).endsWith(QStringLiteral("  ") + escLimit),
             qPrintable(limits.join(u'\n')));

    // JSON keeps °C whatever the text shows.
    Capture json(S::english(), true);
    ReportOutput jsonOutput = json.output();
    jsonOutput.units = units;
    QCOMPARE(showReport(folder.path(), QStringLiteral("humid"), jsonOutput), ReportExit::done);
    QVERIFY(near(json.json().at("conditions").at("airTempC"), 25));
}

QTEST_MAIN(TestReportCommands)
#include "test_report_commands.moc"
