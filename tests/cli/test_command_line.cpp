#include "cli/command_line.h"
#include "cli/help_text.h"
#include "cli/program_settings_check.h"
#include "domain/procedure_spec.h"
#include "l10n/s.h"

#include <QRegularExpression>
#include <QTest>

using namespace corvane;
using namespace corvane::cli;

Q_DECLARE_METATYPE(corvane::cli::UsageProblem)
Q_DECLARE_METATYPE(corvane::AnalyzeMode)
Q_DECLARE_METATYPE(corvane::cli::ArchiveAction)

namespace {

// Splits at spaces and knows no quotes, so an argument that itself contains a space cannot be
// written this way.
QStringList words(const char* line)
{
    return QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void runOptionsAnywhere();
    void valuesAfterEquals();
    void stepsTakeAReportAndACsv();
    void unitsForTheText();
    void propellerOffConfirmsAKvRun();
    void conditionsForTheRun();
    void aConditionOutOfRangeSaysItsRange();
    void tuneTakesTheAircraftAndTheController();
    void archiveActions_data();
    void archiveActions();
    void archiveLocationAnywhere();
    void badUsage_data();
    void badUsage();
    void helpNeverFails();
    void helpExplainsEveryCommandInBothLanguages();
    void settingsAreCheckedByTheCatalogue_data();
    void settingsAreCheckedByTheCatalogue();
    void settingsOverrideTheDefaults();
};

void TestCommandLine::runOptionsAnywhere()
{
    const auto parsed =
        parseCommandLine(words("--virtual-time --lang ru run endurance --set duration=120 --bench "
                               "Corvane --profile P1 --name Motor 7 --arm --pdf --json --log"));
    // "7" after --name is no part of it: a test name with spaces is quoted by the shell.
    QVERIFY(std::holds_alternative<UsageError>(parsed));
    // The error also carries the command that was recognised, so that the message can show the
    // form of `run` and not the general one.
    QCOMPARE(std::get<UsageError>(parsed),
             (UsageError{UsageProblem::extraArgument, QStringLiteral("7"), CliCommand::run}));

    // The same line with a name of one word. Options stand before the command as well as after it.
    const auto line = parseCommandLine(
        words("--virtual-time --lang ru run endurance --set duration=120 --bench Corvane "
              "--profile P1 --name Motor7 --arm --pdf --json --log"));
    QVERIFY(std::holds_alternative<CommandLine>(line));
    const CommandLine& read = std::get<CommandLine>(line);
    QCOMPARE(read.command, CliCommand::run);
    // Only --virtual-time was given: it implies the virtual bench.
    QVERIFY(read.common.virtualBench && read.common.virtualTime);
    QCOMPARE(read.common.language, Language::russian);
    QVERIFY(read.common.json && read.common.log);
    QCOMPARE(read.run.mode, AnalyzeMode::endurance);
    QCOMPARE(read.run.bench, QStringLiteral("Corvane"));
    QCOMPARE(read.run.profile, QStringLiteral("P1"));
    QCOMPARE(read.run.testName, QStringLiteral("Motor7"));
    QVERIFY(read.run.arm && read.run.pdf);
    // The pair stays text at this stage; whether "duration" belongs to the program and "120" is
    // allowed is decided by checkProgramSettings().
    QCOMPARE(read.run.settings.size(), size_t(1));
    QCOMPARE(read.run.settings.front(),
             std::make_pair(QStringLiteral("duration"), QStringLiteral("120")));
}

void TestCommandLine::valuesAfterEquals()
{
    // A value may follow its option after "=" or as the next argument. The meaning of --pdf
    // depends on the command: here it takes a path, while for `run` it is a plain flag.
    const auto line = parseCommandLine(words("export run_1 --pdf=/tmp/a.pdf --csv /tmp/a.csv "
                                             "--reports=/tmp/r --lang=en"));
    QVERIFY(std::holds_alternative<CommandLine>(line));
    const CommandLine& read = std::get<CommandLine>(line);
    QCOMPARE(read.command, CliCommand::exportReport);
    // The reports are a list, as `compare` takes two of them.
    QCOMPARE(read.reports, QStringList{QStringLiteral("run_1")});
    QCOMPARE(read.pdfPath, QStringLiteral("/tmp/a.pdf"));
    QCOMPARE(read.csvPath, QStringLiteral("/tmp/a.csv"));
    QCOMPARE(read.common.reportsFolder, QStringLiteral("/tmp/r"));
    QCOMPARE(read.common.language, Language::english);
}

void TestCommandLine::stepsTakeAReportAndACsv()
{
    const auto line = parseCommandLine(words("--json steps run_1 --csv=/tmp/steps.csv"));
    QVERIFY(std::holds_alternative<CommandLine>(line));
    const CommandLine& read = std::get<CommandLine>(line);
    QCOMPARE(read.command, CliCommand::steps);
    QCOMPARE(read.reports, QStringList{QStringLiteral("run_1")});
    QCOMPARE(read.csvPath, QStringLiteral("/tmp/steps.csv"));
    QVERIFY(read.common.json);
    // Without --csv the steps are only printed.
    const auto printed = parseCommandLine(words("steps run_1"));
    QVERIFY(std::holds_alternative<CommandLine>(printed));
    QVERIFY(std::get<CommandLine>(printed).csvPath.isEmpty());
}

void TestCommandLine::unitsForTheText()
{
    const auto both = parseCommandLine(words("steps run_1 --units N,F"));
    QVERIFY(std::holds_alternative<CommandLine>(both));
    QCOMPARE(std::get<CommandLine>(both).common.units,
             std::optional(DisplayUnits{ThrustUnit::newton, TemperatureUnit::fahrenheit}));
    const auto thrustOnly = parseCommandLine(words("--units=kgf show run_1"));
    QVERIFY(std::holds_alternative<CommandLine>(thrustOnly));
    QCOMPARE(std::get<CommandLine>(thrustOnly).common.units,
             std::optional(DisplayUnits{.thrust = ThrustUnit::kilogramForce}));
    // Without it the stored choice decides.
    const auto none = parseCommandLine(words("show run_1"));
    QCOMPARE(std::get<CommandLine>(none).common.units, std::nullopt);
}

void TestCommandLine::propellerOffConfirmsAKvRun()
{
    const auto line = parseCommandLine(words("run kv --no-propeller --arm"));
    QVERIFY(std::holds_alternative<CommandLine>(line));
    const CommandLine& read = std::get<CommandLine>(line);
    QCOMPARE(read.run.mode, AnalyzeMode::kv);
    QVERIFY(read.run.propellerOff);
    // Other programs run with their propeller and need no word about it.
    const auto sweep = parseCommandLine(words("run sweep --arm"));
    QVERIFY(std::holds_alternative<CommandLine>(sweep));
    QVERIFY(!std::get<CommandLine>(sweep).run.propellerOff);
}

void TestCommandLine::conditionsForTheRun()
{
    const auto line =
        parseCommandLine(words("run sweep --air-temp=-3.5 --altitude 1200 --humidity 40 --arm"));
    QVERIFY(std::holds_alternative<CommandLine>(line));
    QCOMPARE(std::get<CommandLine>(line).run.conditions,
             (TestConditions{-3.5, std::nullopt, 1200.0, 40.0}));
    const auto pressure = parseCommandLine(words("run sweep --pressure 1002.5"));
    QVERIFY(std::holds_alternative<CommandLine>(pressure));
    QCOMPARE(std::get<CommandLine>(pressure).run.conditions,
             (TestConditions{std::nullopt, 1002.5, std::nullopt, std::nullopt}));
    // None given: nothing kept with the report.
    QVERIFY(std::get<CommandLine>(parseCommandLine(words("run sweep"))).run.conditions.isEmpty());
}

void TestCommandLine::aConditionOutOfRangeSaysItsRange()
{
    const auto parsed = parseCommandLine(words("run sweep --humidity 130"));
    QVERIFY(std::holds_alternative<UsageError>(parsed));
    const UsageError& error = std::get<UsageError>(parsed);
    QCOMPARE(usageErrorText(S::english(), error).section(QStringLiteral(" Usage"), 0, 0),
             QStringLiteral("corvane: --humidity takes 0 to 100 %."));
    QVERIFY2(usageErrorText(S::russian(), error).contains(QStringLiteral("от 0 до 100 %")),
             qPrintable(usageErrorText(S::russian(), error)));
}

void TestCommandLine::tuneTakesTheAircraftAndTheController()
{
    const auto line = parseCommandLine(
        words("tune run_1 --auw 1250.5 --motors=6 --capacity 2200 --spin-min 0.1 --spin-max=0.9 "
              "--pwm-min 1100 --pwm-max 1900 --ardupilot quad.param --px4 quad.txt --json"));
    QVERIFY(std::holds_alternative<CommandLine>(line));
    const CommandLine& read = std::get<CommandLine>(line);
    QCOMPARE(read.command, CliCommand::tune);
    QCOMPARE(read.reports, QStringList{QStringLiteral("run_1")});
    const FlightControllerSettings& settings = read.tune.settings;
    QCOMPARE(settings.allUpWeight, 1250.5);
    QCOMPARE(settings.motors, 6);
    QCOMPARE(settings.capacity, std::optional<double>(2200));
    QCOMPARE(settings.spinMin, 0.1);
    QCOMPARE(settings.spinMax, 0.9);
    QCOMPARE(settings.pwmMin, 1100);
    QCOMPARE(settings.pwmMax, 1900);
    QCOMPARE(settings.usableFraction, 0.8);
    QCOMPARE(read.tune.ardupilotPath, QStringLiteral("quad.param"));
    QCOMPARE(read.tune.px4Path, QStringLiteral("quad.txt"));
    QVERIFY(read.common.json);

    // The controllers' defaults, no aircraft and no files.
    const auto bare = parseCommandLine(words("tune run_1"));
    QVERIFY(std::holds_alternative<CommandLine>(bare));
    QCOMPARE(std::get<CommandLine>(bare).tune.settings, FlightControllerSettings{});
    QVERIFY(std::get<CommandLine>(bare).tune.ardupilotPath.isEmpty());
}

void TestCommandLine::archiveActions_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<ArchiveAction>("action");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QDate>("since");

    const auto row = [](const char* name, const char* line, ArchiveAction action, qint64 id,
                        const char* folder, const char* search, const char* program,
                        const char* device, QDate since) {
        QTest::newRow(name) << QString::fromUtf8(line) << action << id << QString::fromUtf8(folder)
                            << QString::fromUtf8(search) << QString::fromUtf8(program)
                            << QString::fromUtf8(device) << since;
    };
    row("list everything", "archive list", ArchiveAction::list, 0, "", "", "", "", QDate());
    row("list filtered",
        "archive list --search Prop --program sweep --device 2207 --since 2025-03-07 --json",
        ArchiveAction::list, 0, "", "Prop", "sweep", "2207", QDate(2025, 3, 7));
    row("filters before the action", "archive --device=2207 --search Prop list",
        ArchiveAction::list, 0, "", "Prop", "", "2207", QDate());
    // A stored manual session is archived too, though no program runs it.
    row("manual sessions", "archive list --program manual", ArchiveAction::list, 0, "", "",
        "manual", "", QDate());
    row("show", "archive show 42", ArchiveAction::show, 42, "", "", "", "", QDate());
    row("import", "archive import /data/old", ArchiveAction::import, 0, "/data/old", "", "", "",
        QDate());
    row("restore", "archive restore 7", ArchiveAction::restore, 7, "", "", "", "", QDate());
    row("export", "archive export 7 --dir out", ArchiveAction::exportRun, 7, "out", "", "", "",
        QDate());
    row("export, folder first", "archive --dir=out export 7", ArchiveAction::exportRun, 7, "out",
        "", "", "", QDate());
}

void TestCommandLine::archiveActions()
{
    QFETCH(QString, line);
    QFETCH(ArchiveAction, action);
    QFETCH(qint64, id);
    QFETCH(QString, folder);
    QFETCH(QString, search);
    QFETCH(QString, program);
    QFETCH(QString, device);
    QFETCH(QDate, since);

    const auto parsed = parseCommandLine(line.split(u' ', Qt::SkipEmptyParts));
    QVERIFY2(std::holds_alternative<CommandLine>(parsed), qPrintable(line));
    const CommandLine& read = std::get<CommandLine>(parsed);
    QCOMPARE(read.command, CliCommand::archive);
    QCOMPARE(read.archive.action, action);
    QCOMPARE(read.archive.id, id);
    QCOMPARE(read.archive.folder, folder);
    QCOMPARE(read.archive.filter.search, search);
    QCOMPARE(read.archive.filter.program, program);
    QCOMPARE(read.archive.filter.device, device);
    QCOMPARE(read.archive.filter.since.value_or(QDate()), since);
    QCOMPARE(read.common.archive, std::nullopt);
}

void TestCommandLine::archiveLocationAnywhere()
{
    const auto line = parseCommandLine(
        words("--archive postgresql://lab@10.0.0.5:5433/runs archive list --reports r"));
    QVERIFY(std::holds_alternative<CommandLine>(line));
    const std::optional<ArchiveLocation>& archive = std::get<CommandLine>(line).common.archive;
    QVERIFY(archive);
    QCOMPARE(archive->kind, ArchiveLocation::Kind::postgresql);
    QCOMPARE(archive->user, QStringLiteral("lab"));
    QCOMPARE(archive->host, QStringLiteral("10.0.0.5"));
    QCOMPARE(archive->port, 5433);
    QCOMPARE(archive->database, QStringLiteral("runs"));

    // Every command takes it: a run's pruned reports go to the archive it names.
    const auto run = parseCommandLine(words("run sweep --archive=sqlite:/tmp/a.sqlite"));
    QVERIFY(std::holds_alternative<CommandLine>(run));
    QCOMPARE(std::get<CommandLine>(run).common.archive->sqlitePath,
             QStringLiteral("/tmp/a.sqlite"));
}

void TestCommandLine::badUsage_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<UsageProblem>("problem");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("form");

    const auto row = [](const char* name, const char* line, UsageProblem problem, const char* word,
                        const char* form) {
        QTest::newRow(name) << QString::fromUtf8(line) << problem << QString::fromUtf8(word)
                            << QString::fromUtf8(form);
    };
    row("nothing", "", UsageProblem::noCommand, "", "corvane scan|run");
    row("options only", "--json", UsageProblem::noCommand, "", "corvane scan|run");
    row("unknown command", "rnu sweep", UsageProblem::unknownCommand, "rnu", "corvane scan|run");
    row("unknown program", "run sweeep --arm", UsageProblem::unknownProgram, "sweeep",
        "corvane run PROGRAM");
    row("manual is no program", "run manual", UsageProblem::unknownProgram, "manual",
        "corvane run PROGRAM");
    row("program missing", "run --arm", UsageProblem::missingArgument, "PROGRAM",
        "corvane run PROGRAM");
    row("unknown option", "run sweep --amr", UsageProblem::unknownOption, "--amr",
        "corvane run PROGRAM");
    row("option of another command", "scan --arm", UsageProblem::unknownOption, "--arm",
        "corvane scan [--seconds N]");
    row("flag given a value", "run sweep --arm=yes", UsageProblem::unknownOption, "--arm=yes",
        "corvane run PROGRAM");
    row("value missing", "run sweep --bench", UsageProblem::missingValue, "--bench",
        "corvane run PROGRAM");
    row("setting not KEY=VALUE", "run sweep --set step", UsageProblem::badSetting, "step",
        "corvane run PROGRAM");
    row("setting without key", "run sweep --set =5", UsageProblem::badSetting, "=5",
        "corvane run PROGRAM");
    row("language", "scan --lang de", UsageProblem::badValue, "de", "corvane scan");
    row("units unknown", "steps run_1 --units N,K", UsageProblem::badValue, "N,K",
        "corvane steps REPORT");
    row("units missing", "show run_1 --units", UsageProblem::missingValue, "--units",
        "corvane show REPORT");
    row("seconds not a number", "scan --seconds ten", UsageProblem::badValue, "ten",
        "corvane scan");
    row("seconds zero", "scan --seconds 0", UsageProblem::badValue, "0", "corvane scan");
    row("show without report", "show", UsageProblem::missingArgument, "REPORT",
        "corvane show REPORT");
    row("compare one report", "compare a", UsageProblem::missingArgument, "B",
        "corvane compare A B [C …]");
    row("compare seven", "compare a b c d e f g", UsageProblem::tooManyRuns, "g",
        "corvane compare A B [C …]");
    row("export without target", "export a", UsageProblem::missingExportTarget, "--pdf",
        "corvane export REPORT --pdf FILE | --csv FILE");
    row("reports takes no argument", "reports x", UsageProblem::extraArgument, "x",
        "corvane reports");
    row("steps without report", "steps --csv a.csv", UsageProblem::missingArgument, "REPORT",
        "corvane steps REPORT [--csv FILE]");
    row("steps of two reports", "steps a b", UsageProblem::extraArgument, "b",
        "corvane steps REPORT");
    row("steps write no PDF", "steps a --pdf a.pdf", UsageProblem::unknownOption, "--pdf",
        "corvane steps REPORT");
    row("kv with the propeller on", "run kv --virtual --arm", UsageProblem::propellerNotOff,
        "--no-propeller", "corvane run PROGRAM");
    row("no propeller is a run's word", "steps a --no-propeller", UsageProblem::unknownOption,
        "--no-propeller", "corvane steps REPORT");
    row("tune without report", "tune --auw 900", UsageProblem::missingArgument, "REPORT",
        "corvane tune REPORT [--auw GRAMS]");
    row("weight of nothing", "tune a --auw 0", UsageProblem::badValue, "0", "corvane tune REPORT");
    row("weight not a number", "tune a --auw heavy", UsageProblem::badValue, "heavy",
        "corvane tune REPORT");
    row("no motors", "tune a --motors 0", UsageProblem::badValue, "0", "corvane tune REPORT");
    row("half a motor", "tune a --motors 2.5", UsageProblem::badValue, "2.5",
        "corvane tune REPORT");
    row("negative capacity", "tune a --capacity -100", UsageProblem::badValue, "-100",
        "corvane tune REPORT");
    row("spin beyond the range", "tune a --spin-max 1.2", UsageProblem::badValue, "1.2",
        "corvane tune REPORT");
    row("spin range turned round", "tune a --spin-min 0.5 --spin-max 0.4", UsageProblem::emptyRange,
        "--spin-max", "corvane tune REPORT");
    row("output range empty", "tune a --pwm-min 1500 --pwm-max 1500", UsageProblem::emptyRange,
        "--pwm-max", "corvane tune REPORT");
    row("tune writes no CSV", "tune a --csv a.csv", UsageProblem::unknownOption, "--csv",
        "corvane tune REPORT");
    row("steps take no weight", "steps a --auw 900", UsageProblem::unknownOption, "--auw",
        "corvane steps REPORT");
    row("temperature in words", "run sweep --air-temp warm", UsageProblem::badValue, "warm",
        "corvane run PROGRAM");
    row("humidity past 100 %", "run sweep --humidity 130", UsageProblem::conditionOutOfRange,
        "--humidity", "corvane run PROGRAM");
    row("pressure in kPa", "run sweep --pressure 101.3", UsageProblem::conditionOutOfRange,
        "--pressure", "corvane run PROGRAM");
    row("temperature in kelvin", "run sweep --air-temp=293", UsageProblem::conditionOutOfRange,
        "--air-temp", "corvane run PROGRAM");
    row("altitude beyond the formula", "run sweep --altitude 12000",
        UsageProblem::conditionOutOfRange, "--altitude", "corvane run PROGRAM");
    row("pressure and altitude", "run sweep --pressure 990 --altitude 300",
        UsageProblem::pressureAndAltitude, "", "corvane run PROGRAM");
    row("conditions are a run's", "steps a --humidity 40", UsageProblem::unknownOption,
        "--humidity", "corvane steps REPORT");
    const char* archiveForm = "corvane archive list [--search TEXT]";
    row("archive without action", "archive --search x", UsageProblem::missingArgument,
        "list|show|import|restore|export", archiveForm);
    row("unknown archive action", "archive lsit", UsageProblem::unknownArchiveAction, "lsit",
        archiveForm);
    row("show without ID", "archive show", UsageProblem::missingArgument, "ID", archiveForm);
    row("ID not a number", "archive show sweep-a", UsageProblem::badValue, "sweep-a", archiveForm);
    row("ID zero", "archive restore 0", UsageProblem::badValue, "0", archiveForm);
    row("import without folder", "archive import", UsageProblem::missingArgument, "DIR",
        archiveForm);
    row("list takes no ID", "archive list 3", UsageProblem::extraArgument, "3", archiveForm);
    row("show of two runs", "archive show 3 4", UsageProblem::extraArgument, "4", archiveForm);
    row("export without folder", "archive export 3", UsageProblem::missingArgument, "--dir DIR",
        archiveForm);
    row("a filter is no export's", "archive export 3 --dir out --search x",
        UsageProblem::unknownOption, "--search", archiveForm);
    row("a folder is no list's", "archive --dir out list", UsageProblem::unknownOption, "--dir",
        archiveForm);
    row("unknown archived program", "archive list --program sweeep", UsageProblem::unknownProgram,
        "sweeep", archiveForm);
    row("date not ISO", "archive list --since 07.03.2025", UsageProblem::badValue, "07.03.2025",
        archiveForm);
    row("empty search", "archive list --search=", UsageProblem::badValue, "--search", archiveForm);
    row("archive filters are archive's", "reports --search x", UsageProblem::unknownOption,
        "--search", "corvane reports");
    row("archive of no kind", "archive list --archive mysql://lab@host/runs",
        UsageProblem::badArchive, "mysql://lab@host/runs", archiveForm);
    // The password typed by mistake stays off the terminal.
    row("archive with a password", "archive list --archive postgresql://lab:s3cret@host:5432/runs",
        UsageProblem::badArchive, "postgresql://lab:…@host:5432/runs", archiveForm);
}

void TestCommandLine::badUsage()
{
    QFETCH(QString, line);
    QFETCH(UsageProblem, problem);
    QFETCH(QString, word);
    QFETCH(QString, form);

    // Splits in the same way as words(), but from the QString of the table.
    const auto parsed = parseCommandLine(line.split(u' ', Qt::SkipEmptyParts));
    QVERIFY(std::holds_alternative<UsageError>(parsed));
    const UsageError& error = std::get<UsageError>(parsed);
    QCOMPARE(error.problem, problem);
    QCOMPARE(error.word, word);

    // One line that names the word and gives the right form.
    for (const S* s : {&S::english(), &S::russian()}) {
        const QString text = usageErrorText(*s, error);
        // The text must stay on one line in both languages, so a translation with a line break
        // fails here.
        QVERIFY2(!text.contains(u'\n'), qPrintable(text));
        QVERIFY2(text.contains(word), qPrintable(text));
        QVERIFY2(text.contains(form), qPrintable(text));
    }
}

// Asking for help wins over any mistake in the rest of the line: "run sweeep --help" would
// otherwise be an unknown program. The option counts before the command as well as after it.
void TestCommandLine::helpNeverFails()
{
    for (const char* line : {"--help", "-h", "run --help", "run sweeep --help", "--help scan"}) {
        const auto parsed = parseCommandLine(words(line));
        QVERIFY2(std::holds_alternative<CommandLine>(parsed), line);
        QVERIFY(std::get<CommandLine>(parsed).help);
    }
    // The command is kept beside the help flag, as it selects the help page. Without one it is
    // nullopt, which helpText() takes as the request for the overview.
    QCOMPARE(std::get<CommandLine>(parseCommandLine(words("run --help"))).command, CliCommand::run);
    QCOMPARE(std::get<CommandLine>(parseCommandLine(words("--help"))).command, std::nullopt);
}

void TestCommandLine::helpExplainsEveryCommandInBothLanguages()
{
    static const QRegularExpression cyrillic(QStringLiteral("[а-яА-Я]"));
    for (const S* s : {&S::english(), &S::russian()}) {
        const QString overview = helpText(*s, std::nullopt, QStringLiteral("/home/x/reports"));
        for (const char* command :
             {"scan", "run", "reports", "show", "export", "compare", "steps", "tune", "archive"})
            QVERIFY2(overview.contains(QStringLiteral("  %1 ").arg(QLatin1String(command))),
                     command);
        for (const char* option :
             {"--virtual ", "--virtual-time", "--reports DIR", "--lang", "--units", "--json",
              "--log", "--archive sqlite:PATH|postgresql://USER@HOST:PORT/DB"})
            QVERIFY2(overview.contains(QLatin1String(option)), option);
        QVERIFY(overview.contains(QStringLiteral("/home/x/reports")));
        QVERIFY(overview.contains(QStringLiteral("130")));

        const QString run = helpText(*s, CliCommand::run, QString());
        for (const AnalyzeMode mode : programModes)
            QVERIFY(run.contains(QStringLiteral("  %1 ").arg(analyzeModeName(mode))));
        for (const char* option : {"--bench", "--profile", "--set", "--name", "--arm", "--pdf"})
            QVERIFY2(run.contains(QLatin1String(option)), option);
        QVERIFY(helpText(*s, CliCommand::scan, QString()).contains(QStringLiteral("--seconds")));
        QVERIFY(helpText(*s, CliCommand::exportReport, QString())
                    .contains(QStringLiteral("--csv FILE")));
        QVERIFY(helpText(*s, CliCommand::steps, QString()).contains(QStringLiteral("--csv FILE")));
        const QString tune = helpText(*s, CliCommand::tune, QString());
        for (const char* option :
             {"--auw GRAMS", "--motors N", "--capacity MAH", "--spin-min F", "--spin-max F",
              "--pwm-min N", "--pwm-max N", "--ardupilot FILE", "--px4 FILE"})
            QVERIFY2(tune.contains(QLatin1String(option)), option);
        const QString archive = helpText(*s, CliCommand::archive, QString());
        for (const char* form :
             {"  list ", "  show ID ", "  import DIR ", "  restore ID ", "  export ID --dir DIR ",
              "--search TEXT", "--program P", "--device D", "--since DATE"})
            QVERIFY2(archive.contains(QLatin1String(form)), form);
        QCOMPARE(run.contains(cyrillic), s->language() == Language::russian);
        QCOMPARE(archive.contains(cyrillic), s->language() == Language::russian);
    }
}

// The English text must be the start of the message, the Russian one only a piece of it in any
// case of letters. The rows cover the kinds of refusal, not all the settings.
void TestCommandLine::settingsAreCheckedByTheCatalogue_data()
{
    QTest::addColumn<AnalyzeMode>("mode");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");

    const AnalyzeMode sweep = AnalyzeMode::sweep;
    QTest::newRow("not a number") << sweep << "step"
                                  << "abc"
                                  << "Step (step=abc): Not a number"
                                  << "Не число";
    // 2.5 is a valid number, but a count of steps has to be whole.
    QTest::newRow("whole numbers") << AnalyzeMode::kv << "steps"
                                   << "2.5"
                                   << "Steps (steps=2.5): Whole numbers only"
                                   << "целые";
    // 140 is above the upper bound of 100. The expected text stops at "Allowed", so the bounds
    // themselves are not tested here.
    QTest::newRow("range") << sweep << "maxThrottle"
                           << "140"
                           << "Max throttle (maxThrottle=140): Allowed"
                           << "Допустимо";
    QTest::newRow("empty") << sweep << "step"
                           << ""
                           << "Step (step=): Required"
                           << "Обязательн";
    // "duration" belongs to endurance, so keys are checked for each program. The message lists the
    // keys that sweep does have.
    QTest::newRow("unknown key") << sweep << "duration"
                                 << "60"
                                 << "\"duration\" is no setting of sweep. Its settings: "
                                    "minThrottle, maxThrottle, step, dwellTime."
                                 << "minThrottle, maxThrottle, step, dwellTime";
    // 100 is allowed for the min throttle alone, but not below a max throttle that is at most 100.
    // The message concerns two settings, so it does not begin with a single "key=value".
    QTest::newRow("across keys") << sweep << "minThrottle"
                                 << "100"
                                 << "Min throttle must be below max throttle."
                                 << "ниже";
}

void TestCommandLine::settingsAreCheckedByTheCatalogue()
{
    QFETCH(AnalyzeMode, mode);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, english);
    QFETCH(QString, russian);

    const std::vector<std::pair<QString, QString>> settings{{key, value}};
    const auto inEnglish = checkProgramSettings(S::english(), mode, settings);
    // A string in the result means a refusal; accepted settings come back as ParamValues.
    QVERIFY(std::holds_alternative<QString>(inEnglish));
    QVERIFY2(std::get<QString>(inEnglish).startsWith(english),
             qPrintable(std::get<QString>(inEnglish)));
    // The same input again, as the check writes its message in the language of the texts it is
    // given.
    const auto inRussian = checkProgramSettings(S::russian(), mode, settings);
    QVERIFY(std::holds_alternative<QString>(inRussian));
    QVERIFY2(std::get<QString>(inRussian).contains(russian, Qt::CaseInsensitive),
             qPrintable(std::get<QString>(inRussian)));
}

// Settings that are not given keep the defaults of the program, so the result is a full set and
// not just the two values typed.
void TestCommandLine::settingsOverrideTheDefaults()
{
    const auto checked =
        checkProgramSettings(S::english(), AnalyzeMode::sweep,
                             {{QStringLiteral("step"), QStringLiteral("10")},
                              {QStringLiteral("minThrottle"), QStringLiteral("20.5")}});
    QVERIFY(std::holds_alternative<ParamValues>(checked));
    // Starts from the catalogue's own defaults, so a changed default does not break the test, as
    // long as the max throttle stays above 20.5.
    ParamValues expected = ProcedureSpec::of(AnalyzeMode::sweep).defaults();
    expected.set(QStringLiteral("step"), WireNumber(10.0));
    expected.set(QStringLiteral("minThrottle"), WireNumber(20.5));
    // Compares whole sets: a lost default or an extra key fails as well as a wrong number. The
    // texts "10" and "20.5" must have become numbers.
    QCOMPARE(std::get<ParamValues>(checked), expected);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
