/*
 * Runs the check-load-cell command against a simulated bench whose scale error is chosen, and
 * checks what it prints, its exit code and the result it keeps. The usual path is to build the
 * bench with a known error, arrange for a mass to arrive and run the command. The printed text or
 * JSON, the result stored in the preferences under the bench's name and the error put in must then
 * agree. Runs that end without a measurement must leave nothing stored. Each test has its own
 * CliOnVirtualBench, and reads the stored result back through its preferences.
 */
#include "cli_on_virtual_bench.h"
#include "l10n/load_cell_texts.h"
#include "state/load_cell_memory.h"

#include <QRegularExpression>
#include <QTest>

using namespace corvane;
using corvane::testing::CliOnVirtualBench;

namespace {

// The percentage is signed: -1.0 makes a 500 g mass read about 495 g, and 4.0 makes it read about
// 520 g. The other settings keep their defaults.
VirtualBenchConfig benchReadingOff(double scaleErrorPercent)
{
    VirtualBenchConfig config;
    config.physics.loadCell.scaleErrorPercent = scaleErrorPercent;
    return config;
}

// Results are kept per bench, and the tests look them up by the name of a default configuration. A
// bench built by benchReadingOff must advertise that same name, or lastCheckOf finds nothing.
const QString benchName = VirtualBenchConfig().advertisedName();

} // namespace

class TestCliLoadCellCheck : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs these by name: the slot with the _data suffix fills the table, and the slot
    // without it runs once per row. Rename both together.
    void checkReportsTheScaleError_data();
    void checkReportsTheScaleError();
    void theOperatorPutsTheMassOnWhenAsked();
    void noMassEndsTheCheckAsNothingMeasured();
    void jsonCarriesTheResult();
    void anInterruptStopsTheCheckAndKeepsNothing();
    void commandLineThatDoesNotRead_data();
    void commandLineThatDoesNotRead();
};

void TestCliLoadCellCheck::checkReportsTheScaleError_data()
{
    QTest::addColumn<double>("scaleError");
    QTest::addColumn<bool>("warns");
    QTest::addColumn<QStringList>("unitsOption");
    QTest::addColumn<DisplayUnits>("units");
    QTest::addColumn<QString>("readLine");

    // QStringList::indexOf matches a pattern against the whole line, so the closing .* has to take
    // up the rest of it. 500 g weighs 4.903 N, and about 4.854 N at -1 %, so the newton row can
    // fix the leading 4.
    const QString inGrams = QStringLiteral("Read \\d+\\.\\d g of 500\\.0 g: .*");
    QTest::newRow("within the limit")
        << -1.0 << false << QStringList() << DisplayUnits{} << inGrams;
    QTest::newRow("past the limit") << 4.0 << true << QStringList() << DisplayUnits{} << inGrams;
    // The mass is asked for as it was given, in grams; the reading and the mass it is
    // compared with follow the chosen unit.
    QTest::newRow("in newtons") << -1.0 << false
                                << QStringList{QStringLiteral("--units"), QStringLiteral("N")}
                                << DisplayUnits{.thrust = ThrustUnit::newton}
                                << QStringLiteral("Read 4\\.\\d{3} N of 4\\.903 N: .*");
}

void TestCliLoadCellCheck::checkReportsTheScaleError()
{
    QFETCH(double, scaleError);
    QFETCH(bool, warns);
    QFETCH(QStringList, unitsOption);
    QFETCH(DisplayUnits, units);
    QFETCH(QString, readLine);
    CliOnVirtualBench cli(benchReadingOff(scaleError));
    // Set up before the run: with no mass arriving, the command ends with benchRefused, as
    // noMassEndsTheCheckAsNothingMeasured shows.
    cli.lendMassHand();

    const CliOnVirtualBench::Result result =
        cli.run(QStringList{QStringLiteral("check-load-cell"), QStringLiteral("--mass"),
                            QStringLiteral("500")} +
                unitsOption);

    // The row past the limit must also exit with 0 and an empty error stream: a large scale error
    // is a finding, not a failure of the command.
    QVERIFY2(result.code == 0, qPrintable(result.err));
    QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    const QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
    const qsizetype prompt =
        lines.indexOf(QStringLiteral("Put the 500.0 g mass on the load cell."));
    // indexOf gives -1 for a missing line, and 0 would mean that nothing was printed before the
    // prompt; both fail here.
    QVERIFY2(prompt > 0, qPrintable(result.out));
    QVERIFY(lines.indexOf(QStringLiteral("Taring the load cell…")) < prompt);
    const qsizetype read = lines.indexOf(QRegularExpression(readLine));
    QVERIFY2(read > prompt, qPrintable(result.out));
    // Compared with warns, so a warning at -1 % fails just as a missing one at 4 % does.
    QCOMPARE(result.out.contains(QStringLiteral("read more than 2 % off the known mass")), warns);
    QCOMPARE(lines.back(), QStringLiteral("Nothing is corrected: the bench owns its calibration. "
                                          "This only checks it."));

    // Kept for the bench, as the window shows it.
    const std::optional<LoadCellCheckResult> kept =
        LoadCellMemory(cli.preferences()).lastCheckOf(benchName);
    QVERIFY(kept);
    // The tolerance is in percentage points: with 4.0 put in, a stored error between 3.75 and 4.25
    // passes.
    QVERIFY2(std::abs(kept->errorPercent() - scaleError) < 0.25,
             qPrintable(QString::number(kept->errorPercent())));
    // Rebuilding the line from the stored result shows that the terminal and the memory hold the
    // same measurement, in the units asked for.
    QCOMPARE(lines.at(read), loadCellResultText(S::english(), *kept, units));
}

void TestCliLoadCellCheck::theOperatorPutsTheMassOnWhenAsked()
{
    CliOnVirtualBench cli(benchReadingOff(1.5));
    bool placed = false;
    // As the operator of a real bench does: reads the prompt, and puts the mass on a little
    // later, well within the check's wait.
    int calls = 0;
    const CliOnVirtualBench::Result result =
        cli.run({QStringLiteral("check-load-cell"), QStringLiteral("--mass=1000"),
                 QStringLiteral("--bench"), benchName},
                [&](cli::CliApp&, VirtualBenchPeripheral& bench) {
                    // The first 299 calls only let time pass; the 300th places the mass and
                    // returns false.
                    if (++calls < 300)
                        return true;
                    // Must equal the --mass given above, or the difference would count as scale
                    // error. Here the bench should read about 1015 g.
                    bench.setPlacedMass(1000);
                    placed = true;
                    return false;
                });
    // Fails if the command ended before the 300th call, when no mass had been placed yet.
    QVERIFY(placed);
    QVERIFY2(result.code == 0, qPrintable(result.err));
    const std::optional<LoadCellCheckResult> kept =
        LoadCellMemory(cli.preferences()).lastCheckOf(benchName);
    QVERIFY(kept);
    QVERIFY2(std::abs(kept->errorPercent() - 1.5) < 0.25,
             qPrintable(QString::number(kept->errorPercent())));
    QVERIFY(result.out.contains(loadCellResultText(S::english(), *kept, DisplayUnits{})));
}

void TestCliLoadCellCheck::noMassEndsTheCheckAsNothingMeasured()
{
    CliOnVirtualBench cli;
    const CliOnVirtualBench::Result result = cli.run(
        {QStringLiteral("check-load-cell"), QStringLiteral("--mass"), QStringLiteral("500")});
    QCOMPARE(result.code, int(cli::ExitCode::benchRefused));
    QVERIFY2(result.err.contains(QStringLiteral("No mass came on the load cell")),
             qPrintable(result.err));
    QVERIFY(!LoadCellMemory(cli.preferences()).lastCheckOf(benchName));
}

void TestCliLoadCellCheck::jsonCarriesTheResult()
{
    CliOnVirtualBench cli(benchReadingOff(-3.0));
    cli.lendMassHand();
    const CliOnVirtualBench::Result result =
        cli.run({QStringLiteral("check-load-cell"), QStringLiteral("--mass"),
                 QStringLiteral("1000"), QStringLiteral("--json")});
    QVERIFY2(result.code == 0, qPrintable(result.err));
    // The prompts go to the error stream, so the output stays one JSON document.
    QVERIFY(result.err.contains(QStringLiteral("Put the 1000.0 g mass on the load cell.")));
    const Json object = Json::parse(toStdString(result.out));
    QCOMPARE(object.at("massGrams").get<double>(), 1000.0);
    // The error keeps its sign in the JSON: -3.0 was put in, so adding 3.0 should leave almost
    // nothing.
    QVERIFY(std::abs(object.at("errorPercent").get<double>() + 3.0) < 0.25);
    QCOMPARE(object.at("warnings").size(), size_t(1));
    QCOMPARE(LoadCellCheckResult::fromJson(object),
             LoadCellMemory(cli.preferences()).lastCheckOf(benchName));
}

void TestCliLoadCellCheck::anInterruptStopsTheCheckAndKeepsNothing()
{
    CliOnVirtualBench cli;
    int calls = 0;
    // The operator gives up while the check waits for the mass.
    const CliOnVirtualBench::Result result = cli.run(
        {QStringLiteral("check-load-cell"), QStringLiteral("--mass"), QStringLiteral("500")},
        [&calls](cli::CliApp& app, VirtualBenchPeripheral&) {
            // The interrupt comes at the 150th call, half as many as the operator above takes to
            // place a mass, so the check is still waiting.
            if (++calls < 150)
                return true;
            app.interrupt();
            return false;
        });
    QCOMPARE(result.code, int(cli::ExitCode::interrupted));
    // The prompt shows that the check had got as far as asking for the mass when it was
    // interrupted.
    QVERIFY2(result.out.contains(QStringLiteral("Put the 500.0 g mass on the load cell.")),
             qPrintable(result.out));
    QVERIFY(result.out.trimmed().endsWith(QStringLiteral("Interrupted.")));
    QVERIFY(!LoadCellMemory(cli.preferences()).lastCheckOf(benchName));
}

void TestCliLoadCellCheck::commandLineThatDoesNotRead_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The text expected after "usage error: ": the missing option, the value that cannot be used,
    // or the option this command does not take.
    QTest::addColumn<QString>("word");

    QTest::newRow("no mass") << QStringList{QStringLiteral("check-load-cell")}
                             << QStringLiteral("--mass GRAMS");
    QTest::newRow("negative mass")
        << QStringList{QStringLiteral("check-load-cell"), QStringLiteral("--mass=-5")}
        << QStringLiteral("-5");
    QTest::newRow("mass not a number")
        << QStringList{QStringLiteral("check-load-cell"), QStringLiteral("--mass"),
                       QStringLiteral("heavy")}
        << QStringLiteral("heavy");
    QTest::newRow("a run's option")
        << QStringList{QStringLiteral("check-load-cell"), QStringLiteral("--mass=5"),
                       QStringLiteral("--arm")}
        << QStringLiteral("--arm");
}

void TestCliLoadCellCheck::commandLineThatDoesNotRead()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, word);
    CliOnVirtualBench cli;
    const CliOnVirtualBench::Result result = cli.run(arguments);
    QCOMPARE(result.code, int(cli::ExitCode::badUsage));
    // An exact comparison, so any further text on the error stream fails the test.
    QCOMPARE(result.err, QStringLiteral("usage error: ") + word);
}

QTEST_MAIN(TestCliLoadCellCheck)
#include "test_cli_load_cell_check.moc"
