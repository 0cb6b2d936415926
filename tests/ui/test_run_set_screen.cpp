/*
 * Checks the page that compares several runs of one test side by side, in cards, tables and
 * charts. The runs are either sweeps recorded on the virtual bench or samples made up to give
 * known thrusts; a RunSetScreen is opened over them in a WindowRig and its cards are read back.
 * Much is compared with page.runs(), the set behind the page, so the tables and that set must
 * agree. Run 0 of the set is the baseline: its column is 1 in the figures table and 2 in the
 * throttle table, and the compared runs follow it.
 */
#include "l10n/compare_texts.h"
#include "l10n/formats.h"
#include "support/recorded_program.h"
#include "support/run_builder.h"
#include "ui/charts/report_charts.h"
#include "ui/charts/xy_card.h"
#include "ui/charts/xy_chart.h"
#include "ui/controls/page_header.h"
#include "ui/screens/compare/compare_screen.h"
#include "ui/screens/compare/comparison_charts.h"
#include "ui/screens/compare/run_columns_cards.h"
#include "ui/screens/compare/run_columns_table.h"
#include "ui/screens/compare/run_set_card.h"
#include "ui/screens/compare/run_set_screen.h"
#include "ui/screens/compare/run_side.h"
#include "ui/screens/compare/same_thrust_card.h"
#include "ui/shell/page_stack.h"
#include "ui/theme/run_colours.h"
#include "ui/theme/theme_colors.h"
#include "window_rig.h"

#include <set>

#include <QComboBox>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

namespace {

// The product is taken in qint64 from the first factor on: 3600 * 1000 * 1000 is 3,600,000,000,
// more than a 32-bit int can hold.
constexpr qint64 hourMicros = qint64(3600) * 1000 * 1000;

// Sweeps on the virtual bench, each with a coarser propeller than the one before and an hour
// after it: thrust and power rise from run to run.
std::vector<StoredRun> coarserAndCoarser(int count)
{
    const ParamValues plan = valuesOf({{"step", WireNumber(50.0)}, {"dwellTime", WireNumber(3.0)}});
    std::vector<StoredRun> runs;
    for (int i = 0; i < count; ++i) {
        PropulsionSetup physics = VirtualBenchConfig::defaultPhysics();
        physics.propeller.pitchInch += 0.5 * i;
        const std::optional<AnalysisRun> run =
            recordProgram(roomyBench(physics), AnalyzeMode::sweep, plan);
        // One failed recording drops the whole set, so a size check in the caller catches it.
        if (!run)
            return {};
        // The run is rebuilt only to give it a start of its own: run 2 begins two hours after
        // startMicros. The rest is carried over from the recording.
        runs.push_back(std::make_shared<const AnalysisRun>(
            run->mode(), testruns::startMicros + i * hourMicros, run->bench(), QString(),
            run->params(), run->profile(), run->samples()));
    }
    return runs;
}

// A sweep that held 30 % and 60 %, its thrust `scale` times the throttle in grams.
StoredRun heldSweep(double scale, qint64 start)
{
    // Thirty equal samples make each hold. The electrical values agree with each other: at 30 %
    // the current is 6 A, and 16 V * 6 A = 96 W, which is also 30 * 3.2. With a scale of 10 the
    // holds give 300 g and 600 g.
    testruns::Samples samples;
    for (const double throttle : {30.0, 60.0}) {
        for (int i = 0; i < 30; ++i)
            samples.push_back({TelemetryData{.voltage = 16.0,
                                             .current = throttle / 5,
                                             .power = throttle * 3.2,
                                             .thrust = throttle * scale},
                               throttle});
    }
    return std::make_shared<const AnalysisRun>(testruns::runOf(AnalyzeMode::sweep, samples, start));
}

std::vector<QColor> lineColours(const XyCard& card)
{
    // The colours keep the order of the chart's lines, so index i can be matched with side i of
    // the runs card.
    std::vector<QColor> colours;
    for (const XyChart::Line& line : card.chart()->lines())
        colours.push_back(line.color);
    return colours;
}

} // namespace

// Qt Test calls the private slots as test functions; a slot ending in _data fills the table of
// rows for the slot of the same name.
class TestRunSetScreen : public QObject {
    Q_OBJECT

private slots:
    void showsEveryRunInAColumnAndALine_data();
    void showsEveryRunInAColumnAndALine();
    void anyRunCanBeTheBaseline();
    void runsThatShareNoThrustSaySo();
    void runsNamedApartGoByTheirNames();
    void twoRunsOpenThePairPage();
    void speaksRussianWithoutRestart();
};

void TestRunSetScreen::showsEveryRunInAColumnAndALine_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("three runs") << 3;
    QTest::newRow("six runs") << 6;
}

void TestRunSetScreen::showsEveryRunInAColumnAndALine()
{
    QFETCH(int, count);
    const std::vector<StoredRun> runs = coarserAndCoarser(count);
    // A failed check returns from the test function, so an empty set from coarserAndCoarser()
    // stops here, before the sides are indexed.
    QCOMPARE(int(runs.size()), count);
    WindowRig rig;
    RunSetScreen page(rig.context, runs);

    QCOMPARE(page.runsCard()->title(), QStringLiteral("%1 runs of one test").arg(count));
    const std::vector<RunSide*>& sides = page.runsCard()->sides();
    QCOMPARE(int(sides.size()), count);
    QCOMPARE(sides[0]->caption(), QStringLiteral("BASELINE"));
    QCOMPARE(sides.back()->caption(), QStringLiteral("RUN %1").arg(count));
    QCOMPARE(page.runsCard()->baselineChoice()->count(), count);

    // Every chart draws every run, each in a colour of its own, in the stripe of its side.
    QVERIFY(!page.chartCards()->cards().empty());
    for (const XyCard* card : page.chartCards()->cards()) {
        const std::vector<QColor> colours = lineColours(*card);
        QCOMPARE(int(colours.size()), count);
        // Plain QRgb values are collected because QColor has no ordering for std::set. Two runs
        // drawn alike would leave the set smaller than count.
        std::set<QRgb> distinct;
        for (const QColor& colour : colours)
            distinct.insert(colour.rgb());
        QCOMPARE(int(distinct.size()), count);
        for (int i = 0; i < count; ++i)
            QCOMPARE(colours[size_t(i)], sides[size_t(i)]->stripe());
        QCOMPARE(int(card->legend().size()), count);
    }

    // A column per run after the figure's name; a compared run's cell gives its change.
    const RunColumnsTable* figures = page.figuresCard()->table();
    QCOMPARE(figures->columnCount(), count + 1);
    QCOMPARE(figures->rowCount(), int(page.runs().figures().size()));
    // The first figure's first comparison is enough here: its A side is the baseline, whose text
    // stands in column 1.
    const FigureDelta& first = page.runs().figures().front().againstBaseline.front();
    QCOMPARE(figures->textAt(0, 1), first.displayA);
    // The baseline in column 1 has nothing to be compared with, so the loop starts at 2. A line
    // break in a cell parts the value from its change.
    for (int column = 2; column <= count; ++column)
        QVERIFY(figures->textAt(0, column).contains(QLatin1Char('\n')));
    QCOMPARE(figures->horizontalHeaderItem(1)->text(), page.runs().labelOf(S::english(), 0));

    // The sweeps held 0, 50 and 100 % alike: three throttles of three readings, every run.
    const RunColumnsTable* throttles = page.throttleCard()->table();
    QVERIFY(page.throttleCard()->isVisibleTo(&page));
    // Rows go throttle by throttle: 0 to 2 are at 0 %, 3 to 5 at 50 %, 6 to 8 at 100 %. Row 3 is
    // therefore the first reading at 50 %, the thrust.
    QCOMPARE(throttles->rowCount(), 9);
    QCOMPARE(throttles->columnCount(), count + 2);
    QCOMPARE(throttles->textAt(3, 0), QStringLiteral("50.0 %"));
    QCOMPARE(throttles->textAt(3, 1), QStringLiteral("Thrust, g"));
    // A coarser propeller pulls harder at 50 %: more than noise, better.
    QCOMPARE(throttles->item(3, count + 1)->foreground().color(), ThemeColors::success());

    // The same thrust: four readings at each level all runs reached.
    const SameThrust& thrusts = page.runs().thrusts();
    QVERIFY(page.thrustCard()->isVisibleTo(&page));
    QVERIFY(thrusts.shared);
    QCOMPARE_GE(thrusts.levels.size(), size_t(1));
    QCOMPARE(page.thrustCard()->table()->rowCount(), int(thrusts.levels.size()) * 4);
    QCOMPARE(page.thrustCard()->table()->columnCount(), count + 2);
    // A stronger propeller reaches a thrust at less throttle.
    const ThrustLevel& level = thrusts.levels.front();
    // The last run has the coarsest propeller and the first run the finest, so these two lie
    // furthest apart.
    QCOMPARE_LT(*level.runs.back().value(ThrustQuantity::throttle),
                *level.runs.front().value(ThrustQuantity::throttle));

    QCOMPARE(page.settingsCard()->table()->columnCount(), count + 1);
    QCOMPARE(page.settingsCard()->subtitle(), compareSameSettings(S::english()));
}

void TestRunSetScreen::anyRunCanBeTheBaseline()
{
    const std::vector<StoredRun> runs = coarserAndCoarser(3);
    QCOMPARE(runs.size(), size_t(3));
    WindowRig rig;
    RunSetScreen page(rig.context, runs);
    // Reads the thrust at 50 % without the change below it: a compared cell has two lines, the
    // baseline's may have one, and only the first line can be matched after a run moves between
    // the two roles.
    const auto thrustAt50 = [&page](int column) {
        return page.throttleCard()->table()->textAt(3, column).section(QLatin1Char('\n'), 0, 0);
    };
    // Columns 0 and 1 name the throttle and the reading, so column 4 is the third run and column 2
    // the first.
    const QString strongest = thrustAt50(4);
    const QString weakest = thrustAt50(2);

    // The operator picks the third run; it leads, the others keep their order.
    page.runsCard()->baselineChoice()->setCurrentIndex(2);
    // setCurrentIndex() does not send activated(), which Qt keeps for a choice made by the user,
    // so the signal is sent by hand.
    emit page.runsCard()->baselineChoice()->activated(2);
    // The order goes from 0, 1, 2 to 2, 0, 1. These are shared pointers, so the checks ask for the
    // very same run objects.
    QCOMPARE(page.runs().stored(0), runs[2]);
    QCOMPARE(page.runs().stored(1), runs[0]);
    QCOMPARE(page.runs().stored(2), runs[1]);
    // The colour belongs to the run and not to its place: the third run keeps colour 2 as it moves
    // to the front.
    QCOMPARE(page.runsCard()->sides()[0]->stripe(), RunColours::of(2));
    // The choice lists the runs in their new order, so the baseline is its first entry again.
    QCOMPARE(page.runsCard()->baselineChoice()->currentIndex(), 0);
    QCOMPARE(thrustAt50(2), strongest);
    QCOMPARE(thrustAt50(3), weakest);
    // Weaker than the new baseline now: worse.
    QCOMPARE(page.throttleCard()->table()->item(3, 3)->foreground().color(), ThemeColors::danger());
    for (const XyCard* card : page.chartCards()->cards())
        QCOMPARE(lineColours(*card).front(), RunColours::of(2));
    const XyPoints baselineLine =
        page.chartCards()->cards().front()->chart()->lines().front().points;
    const std::vector<ReportTrace> traces = comparisonTracesFor(S::english(), AnalyzeMode::sweep);
    QCOMPARE(baselineLine, traces.front().pointsOf(*runs[2]));
    // The first comparison is now with the run that used to be the baseline, and B is the compared
    // side.
    const FigureDelta& delta = page.runs().figures().front().againstBaseline.front();
    QCOMPARE(delta.valueB, RunAnalysis::of(*runs[0]).allFigures().front().value);
}

void TestRunSetScreen::runsThatShareNoThrustSaySo()
{
    WindowRig rig;
    // 300 to 600 g, 420 to 840 g, then 1200 to 2400 g: the last never meets the first.
    RunSetScreen page(rig.context, {heldSweep(10, testruns::startMicros),
                                    heldSweep(14, testruns::startMicros + 1),
                                    heldSweep(40, testruns::startMicros + 2)});
    QVERIFY(page.thrustCard()->isVisibleTo(&page));
    QCOMPARE(page.thrustCard()->subtitle(), compareNoSharedThrust(S::english()));
    QVERIFY(!page.thrustCard()->table()->isVisibleTo(&page));

    // Without the third the two overlap from 420 to 600 g.
    RunSetScreen overlapping(rig.context, {heldSweep(10, testruns::startMicros),
                                           heldSweep(14, testruns::startMicros + 1),
                                           heldSweep(12, testruns::startMicros + 2)});
    // The third run reaches from 360 to 720 g. The shared range runs from the highest of the lower
    // ends, 420, to the lowest of the upper ends, 600.
    QCOMPARE(overlapping.runs().thrusts().shared, std::optional(ThrustRange{420, 600}));
    QVERIFY(overlapping.thrustCard()->table()->isVisibleTo(&overlapping));
    // The first level lies inside the shared range, not on its lower end of 420 g.
    QCOMPARE(overlapping.thrustCard()->table()->textAt(0, 0), QStringLiteral("450.0 g"));
}

void TestRunSetScreen::runsNamedApartGoByTheirNames()
{
    // A stored run is const, so naming it means building a new one with the other parts carried
    // over.
    const auto named = [](const StoredRun& run, const QString& name) {
        return std::make_shared<const AnalysisRun>(run->mode(), run->startMicros(), run->bench(),
                                                   name, run->params(), run->profile(),
                                                   run->samples());
    };
    const StoredRun a = heldSweep(10, testruns::startMicros);
    const StoredRun b = heldSweep(12, testruns::startMicros + 1);
    const StoredRun c = heldSweep(14, testruns::startMicros + 2);
    const S& s = S::english();
    const RunSet propellers({named(a, "HQ 5x4"), named(b, "HQ 5x4.5"), named(c, "HQ 5x5")});
    QCOMPARE(propellers.labelOf(s, 1), QStringLiteral("HQ 5x4.5"));
    // One name twice, or one run without a name: the runs go by their starts again.
    const RunSet twice({named(a, "HQ 5x4"), named(b, "HQ 5x4"), named(c, "HQ 5x5")});
    QCOMPARE(twice.labelOf(s, 1), formatStamp(s, b->startTime()));
    // Run 0 has a name of its own here, yet it too goes by its start: one gap changes the labels
    // of the whole set.
    const RunSet unnamed({named(a, "HQ 5x4"), b, named(c, "HQ 5x5")});
    QCOMPARE(unnamed.labelOf(s, 0), formatStamp(s, a->startTime()));

    WindowRig rig;
    RunSetScreen page(rig.context, {named(a, "HQ 5x4"), named(b, "HQ 5x4.5"), named(c, "HQ 5x5")});
    // Column 0 holds the figure's name, so header 3 belongs to the third run.
    QCOMPARE(page.figuresCard()->table()->horizontalHeaderItem(3)->text(),
             QStringLiteral("HQ 5x5"));
    QCOMPARE(page.chartCards()->cards().front()->chart()->lines().back().name,
             QStringLiteral("HQ 5x5"));
}

void TestRunSetScreen::twoRunsOpenThePairPage()
{
    const std::vector<StoredRun> runs = coarserAndCoarser(3);
    WindowRig rig;
    // open() returns a plain QWidget, and the number of runs decides its class. The cast is
    // checked first, so the static_cast on the next line is sound.
    QWidget* pair = CompareScreen::open(rig.context, {runs[0], runs[1]});
    QVERIFY(qobject_cast<CompareScreen*>(pair));
    QVERIFY(static_cast<CompareScreen*>(pair)->sameThrustCard()->isVisibleTo(pair));
    QWidget* set = CompareScreen::open(rig.context, runs);
    QVERIFY(qobject_cast<RunSetScreen*>(set));
    QCOMPARE(rig.context.pages.top(), set);
}

void TestRunSetScreen::speaksRussianWithoutRestart()
{
    const std::vector<StoredRun> runs = coarserAndCoarser(3);
    WindowRig rig;
    RunSetScreen page(rig.context, runs);
    // The page already stands in English; the switch has to reach the widgets that exist, since
    // the page is not built again.
    rig.language.set(S::russian());
    QCOMPARE(page.runsCard()->title(), compareRunsTitle(S::russian(), 3));
    // If the two languages gave the same title, the check above would pass on a title that was
    // never rewritten.
    QVERIFY(page.runsCard()->title() != compareRunsTitle(S::english(), 3));
    QCOMPARE(page.thrustCard()->title(), QStringLiteral("При одинаковой тяге"));
    QCOMPARE(page.runsCard()->sides()[1]->caption(), QStringLiteral("ПРОГОН 2"));
    QCOMPARE(page.chartCards()->cards().front()->title(),
             comparisonTracesFor(S::russian(), AnalyzeMode::sweep).front().title);
    rig.language.set(S::english());
    QCOMPARE(page.thrustCard()->title(), QStringLiteral("At the same thrust"));
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestRunSetScreen)
#include "test_run_set_screen.moc"
