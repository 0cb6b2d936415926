/*
 * Drives the page that compares two runs and checks the texts, verdict pills, notes, colours and
 * chart lines it shows. The pairs are programs recorded on a virtual bench or synthetic runs given
 * another start, bench, profile or settings. Small helpers read the page back as plain values, so
 * two states of one page, or two separate pages, can be compared whole. The first run handed to a
 * page is the baseline and the second the compared one; a swap exchanges them, and everything read
 * back must follow.
 */
#include "domain/run_analysis.h"
#include "domain/run_comparison.h"
#include "l10n/compare_texts.h"
#include "l10n/figure_texts.h"
#include "l10n/program_texts.h"
#include "support/recorded_program.h"
#include "support/run_builder.h"
#include "ui/charts/report_charts.h"
#include "ui/charts/xy_card.h"
#include "ui/charts/xy_chart.h"
#include "ui/controls/action_note.h"
#include "ui/controls/delta_pill.h"
#include "ui/controls/elided_label.h"
#include "ui/controls/page_header.h"
#include "ui/screens/compare/compare_screen.h"
#include "ui/screens/compare/comparison_charts.h"
#include "ui/screens/compare/delta_row.h"
#include "ui/screens/compare/delta_table.h"
#include "ui/screens/compare/pair_card.h"
#include "ui/screens/compare/run_columns_table.h"
#include "ui/screens/compare/run_side.h"
#include "ui/screens/compare/same_throttle_card.h"
#include "ui/screens/compare/settings_deltas.h"
#include "ui/theme/theme_colors.h"
#include "window_rig.h"

#include <map>

#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace corvane;
using namespace corvane::testing;

// QTest data columns carry their values in QVariant, which needs these types declared. The macro
// has to stand at global scope and ahead of the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(corvane::StoredRun)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// 60,000,000, computed in 64 bits so that multiples such as 1441 minutes, 86,460,000,000, do not
// overflow.
constexpr qint64 minuteMicros = qint64(60) * 1000 * 1000;

// Takes the run by value: callers that pass `*first` hand over a copy and can still read the
// original afterwards to work out what the page should show.
StoredRun stored(AnalysisRun run)
{
    return std::make_shared<const AnalysisRun>(std::move(run));
}

// Sets just the fields the tests read back or tell apart. The rest keep the defaults of
// MotorProfile, and the profile line expected in twoDevicesNameWhatDiffers depends on those too.
MotorProfile profileNamed(const QString& name)
{
    MotorProfile profile;
    profile.name = name;
    profile.kv = QStringLiteral("2300");
    profile.blades = 3;
    profile.cells = 6;
    return profile;
}

// `run`'s samples under another start, bench, profile and settings.
AnalysisRun restaged(const AnalysisRun& run, qint64 start, std::optional<QString> bench,
                     std::optional<MotorProfile> profile, ParamValues params = {})
{
    // Bench, profile and settings are replaced, not merged: passing std::nullopt or leaving out
    // `params` drops what `run` had. Mode and samples carry over, so the figures stay the same and
    // a test can vary one circumstance at a time.
    return AnalysisRun(run.mode(), start, std::move(bench), QString(), std::move(params),
                       std::move(profile), run.samples());
}

// A sweep of one device on bench B1 against a stronger device on bench B2, asked for a finer
// step: every note of the pair card shows, and figures go both ways.
std::pair<StoredRun, StoredRun> twoDevices()
{
    const AnalysisRun a =
        restaged(testruns::richRun(AnalyzeMode::sweep, 1.0), testruns::startMicros,
                 QStringLiteral("B1"), profileNamed(QStringLiteral("Motor A")),
                 valuesOf({{"step", WireNumber(10.0)}, {"dwellTime", WireNumber(1.0)}}));
    // Starts 95 minutes after the first run. Both settings differ, step 10 against 5 and dwell
    // time 1 against 2, which makes the settings warning list two changes.
    const AnalysisRun b = restaged(
        testruns::richRun(AnalyzeMode::sweep, 1.3), testruns::startMicros + 95 * minuteMicros,
        QStringLiteral("B2"), profileNamed(QStringLiteral("Motor B")),
        valuesOf({{"step", WireNumber(5.0)}, {"dwellTime", WireNumber(2.0)}}));
    // The weaker run comes first, so a page opened with the pair in this order has it as the
    // baseline.
    return {stored(a), stored(b)};
}

// Manual sessions whose readings agree where both have them: the second held a higher
// throttle (a figure without a better direction moves) and reported no current.
std::pair<StoredRun, StoredRun> nothingBetterOrWorse()
{
    testruns::Samples first, second;
    for (int i = 0; i < 20; ++i) {
        // Thrust cycles through 600, 601 and 602 g in both sessions alike, so thrust figures
        // cannot tell the runs apart.
        const TelemetryData sample{.voltage = 16.0,
                                   .current = 8.0,
                                   .power = 128.0,
                                   .rpm = 15000,
                                   .thrust = 600.0 + i % 3,
                                   .escTemp = 40.0,
                                   .motorTemp = 38.0};
        first.push_back({sample, 40.0});
        TelemetryData noCurrent = sample;
        // Cleared, not set to zero: a zero would be a reading and could be compared, while a
        // missing one must give an unknown verdict.
        noCurrent.current.reset();
        second.push_back({noCurrent, 60.0});
    }
    // One microsecond apart, so the starts are distinct while the gap is next to nothing.
    return {stored(testruns::runOf(AnalyzeMode::manual, first)),
            stored(testruns::runOf(AnalyzeMode::manual, second, testruns::startMicros + 1))};
}

// Every text the page shows, in layout order; hidden widgets are left out.
QStringList shownTexts(const QWidget& page)
{
    QStringList texts;
    for (const QWidget* widget : page.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show if the page did. Plain isVisible would be
        // false for everything on a page that has not been shown, and the list would come back
        // empty.
        if (!widget->isVisibleTo(&page))
            continue;
        // One text at most is taken from each widget. A class that displays text but is neither a
        // QLabel, an ElidedLabel nor a DeltaPill is skipped, so a new kind of text widget needs
        // its own branch here.
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        else if (const auto* elided = qobject_cast<const ElidedLabel*>(widget))
            texts << elided->text();
        else if (const auto* pill = qobject_cast<const DeltaPill*>(widget))
            texts << pill->text();
    }
    // Labels without text say nothing to a reader and would otherwise count when two pages are
    // compared.
    texts.removeAll(QString());
    return texts;
}

// Reads the pills that are on display, not the verdicts in the facts. Row i is taken to show
// figure i, so both lists must keep the same order; with more rows than figures, at() throws.
// Keying by figure lets a swapped page be compared whatever order its rows are in.
std::map<QString, DeltaVerdict> pillVerdicts(const CompareScreen& page)
{
    std::map<QString, DeltaVerdict> verdicts;
    const std::vector<FigureDelta>& figures = page.facts().figures;
    const std::vector<DeltaRow*>& rows = page.deltaTable()->rows();
    for (size_t i = 0; i < rows.size(); ++i)
        verdicts[figures.at(i).key] = rows[i]->pill()->verdict();
    return verdicts;
}

// The verdict expected once baseline and compared run change places. Moved, same and unknown have
// no direction, so they come back unchanged. There is no default case, which lets the compiler
// point out a verdict added later.
DeltaVerdict flipped(DeltaVerdict verdict)
{
    switch (verdict) {
    case DeltaVerdict::better:
        return DeltaVerdict::worse;
    case DeltaVerdict::worse:
        return DeltaVerdict::better;
    case DeltaVerdict::moved:
    case DeltaVerdict::same:
    case DeltaVerdict::unknown:
        break;
    }
    return verdict;
}

// The lines the chart cards draw: name, colour and points of each.
using DrawnLine = std::tuple<QString, QColor, XyPoints>;

// One inner list for each chart card, in card order. Points are included, so two equal results
// mean the same data was drawn, not just the same legend.
std::vector<std::vector<DrawnLine>> drawnLines(const CompareScreen& page)
{
    std::vector<std::vector<DrawnLine>> charts;
    for (const XyCard* card : page.chartCards()->cards()) {
        std::vector<DrawnLine> lines;
        for (const XyChart::Line& line : card->chart()->lines())
            lines.emplace_back(line.name, line.color, line.points);
        charts.push_back(std::move(lines));
    }
    return charts;
}

// Keeps the order of the notes on the card, which tests rely on when they read a warning by its
// index.
QStringList noteTexts(const CompareScreen& page, NoteTone tone)
{
    QStringList texts;
    for (const ActionNote* note : page.pairCard()->notes()) {
        if (note->tone() == tone)
            texts << note->text();
    }
    return texts;
}

} // namespace

class TestCompareScreen : public QObject {
    Q_OBJECT

private slots:
    void sameDeviceTwiceOnTheVirtualBench();
    void twoDevicesNameWhatDiffers();
    void swapTwiceRestoresAndFlipsEveryVerdict();
    void swapAcrossProgramsTakesTheNewBaselinesCharts();
    void gapReadsInItsLargestUnit_data();
    void gapReadsInItsLargestUnit();
    void verdictSummary_data();
    void verdictSummary();
    void settingTheBaselineLacksIsNotColoured();
    void benchWarningNamesBothBenches_data();
    void benchWarningNamesBothBenches();
    void rebuildingDropsOldRows();
    void speaksRussianWithoutRestart();
    void sharedStepsTellAChangeFromNoise();
};

void TestCompareScreen::sharedStepsTellAChangeFromNoise()
{
    const ParamValues plan = valuesOf({{"step", WireNumber(50.0)}, {"dwellTime", WireNumber(3.0)}});
    PropulsionSetup coarser = VirtualBenchConfig::defaultPhysics();
    // A steeper propeller is the one physical difference between the two benches. At 50 % it
    // should give more thrust for more power, hence one better and one worse verdict below.
    coarser.propeller.pitchInch += 0.5;
    const std::optional<AnalysisRun> first = recordProgram(roomyBench(), AnalyzeMode::sweep, plan);
    const std::optional<AnalysisRun> second =
        recordProgram(roomyBench(coarser), AnalyzeMode::sweep, plan);
    // recordProgram returns an optional, so both recordings must have succeeded before they are
    // dereferenced.
    QVERIFY(first && second);

    WindowRig rig;
    CompareScreen page(rig.context, stored(*first), stored(*second));
    SameThrottleCard* card = page.sameThrottleCard();
    QVERIFY(card->isVisibleTo(&page));
    QCOMPARE(card->title(), QStringLiteral("At the same throttle"));
    // 0, 50 and 100 %, each with thrust, power and efficiency.
    QCOMPARE(page.steps().steps.size(), size_t(3));
    const QTableWidget* table = card->table();
    QCOMPARE(table->rowCount(), 9);
    // Fetches the cell anew at each call, so the same lambda reads the new verdicts after the
    // swap. It holds the table pointer taken above, so a swap has to refill this table and not
    // replace it.
    const auto verdictAt = [table](int row) { return table->item(row, 5)->text(); };
    // Three rows to a step, so row 3 opens the second step, 50 %, with thrust, and row 4 is its
    // power.
    QCOMPARE(table->item(3, 0)->text(), QStringLiteral("50.0 %"));
    QCOMPARE(table->item(3, 1)->text(), QStringLiteral("Thrust, g"));
    QCOMPARE(verdictAt(3), QStringLiteral("better"));
    QCOMPARE(verdictAt(4), QStringLiteral("worse"));

    // The compared run becomes the baseline: every verdict turns round.
    page.swap();
    QCOMPARE(verdictAt(3), QStringLiteral("worse"));
    QCOMPARE(verdictAt(4), QStringLiteral("better"));

    // Runs of two kinds share no steps worth comparing.
    const std::optional<AnalysisRun> kv = recordProgram(roomyBench(), AnalyzeMode::kv);
    // The recording itself must succeed, or a hidden card below would prove nothing about mixed
    // programs.
    QVERIFY(kv);
    CompareScreen mixed(rig.context, stored(*first), stored(*kv));
    QVERIFY(!mixed.sameThrottleCard()->isVisibleTo(&mixed));
}

void TestCompareScreen::sameDeviceTwiceOnTheVirtualBench()
{
    const ParamValues plan = valuesOf({{"step", WireNumber(50.0)}, {"dwellTime", WireNumber(1.0)}});
    const std::optional<AnalysisRun> first = recordProgram(roomyBench(), AnalyzeMode::sweep, plan);
    const std::optional<AnalysisRun> second = recordProgram(roomyBench(), AnalyzeMode::sweep, plan);
    QVERIFY(first && second);
    // The profile is dereferenced further down for the expected device name, so it is checked
    // first.
    QVERIFY(first->bench() && first->profile());

    WindowRig rig;
    // Goes through open, which puts the page on the rig's page stack; the other tests build the
    // page directly. The stack is what the back button acts on at the end.
    CompareScreen* page = CompareScreen::open(rig.context, stored(*first), stored(*second));
    QCOMPARE(rig.pages.top(), page);
    QCOMPARE(page->header()->title(), QStringLiteral("Compare · Static Throttle Sweep"));

    PairCard* card = page->pairCard();
    QCOMPARE(card->title(), QStringLiteral("The same device, twice"));
    QVERIFY(noteTexts(*page, NoteTone::warning).isEmpty());
    QCOMPARE(noteTexts(*page, NoteTone::info),
             QStringList{QStringLiteral("One device measured twice: what changed is the hardware "
                                        "itself, or the day.")});
    const QStringList settings = shownTexts(*page->settingsCard());
    QVERIFY(settings.contains(QStringLiteral("Both runs were asked to do the same thing.")));
    // QStringList::contains matches whole entries, so the texts are joined first to find an arrow
    // anywhere inside one. An arrow would mean a setting shown as changed.
    QVERIFY(!settings.join(QLatin1Char('\n')).contains(QStringLiteral("→")));

    QCOMPARE(card->baselineSide()->caption(), QStringLiteral("BASELINE"));
    QCOMPARE(card->comparedSide()->caption(), QStringLiteral("COMPARED"));
    QCOMPARE(card->baselineSide()->stripe(), ThemeColors::textMuted());
    QCOMPARE(card->comparedSide()->stripe(), ThemeColors::accent());
    QCOMPARE(card->baselineSide()->device(), first->profile()->name);
    QVERIFY(card->baselineSide()->facts().contains(
        QStringLiteral("Samples: %1").arg(first->samples().count())));
    // The expected headline is worked out from the run itself, so the test holds whatever number
    // the bench produced.
    QCOMPARE(card->baselineSide()->headlineValue(), RunAnalysis::of(*first).headline->display);

    // Every figure of the sweep is listed; nothing moved, so no row adds a change of nothing.
    QCOMPARE(page->deltaTable()->rows().size(), RunAnalysis::of(*first).allFigures().size());
    for (const DeltaRow* row : page->deltaTable()->rows()) {
        QCOMPARE(row->pill()->text(), QStringLiteral("unchanged"));
        // The change is written in brackets after the values, so a row without one has no opening
        // bracket.
        QVERIFY2(!row->values().contains(QLatin1Char('(')), qPrintable(row->values()));
    }
    QVERIFY(page->deltaTable()->emptyText().isEmpty());
    QCOMPARE(page->chartCards()->cards().size(),
             comparisonTracesFor(S::english(), AnalyzeMode::sweep).size());

    // Leaving the page may need the event loop, so the depth is polled until it drops to 1. `page`
    // is not touched after the click, as it may be gone by then.
    page->header()->backButton()->click();
    QTRY_COMPARE(rig.pages.depth(), 1);
}

void TestCompareScreen::twoDevicesNameWhatDiffers()
{
    const auto [a, b] = twoDevices();
    WindowRig rig;
    CompareScreen page(rig.context, a, b);

    QCOMPARE(page.pairCard()->title(), QStringLiteral("Two devices"));
    QCOMPARE(noteTexts(page, NoteTone::info),
             QStringList{QStringLiteral("Motor A against Motor B on the same test")});
    const QStringList warnings = noteTexts(page, NoteTone::warning);
    // Checked before the entries are read by index. The settings warning comes first and the bench
    // warning second.
    QCOMPARE(warnings.size(), 2);
    QCOMPARE(warnings.at(0), QStringLiteral("Settings differ: Step 10 % → 5 %, Dwell time 1 s → "
                                            "2 s. The figures answer slightly different "
                                            "questions."));
    QVERIFY(warnings.at(1).endsWith(QStringLiteral("(B1 and B2)")));
    QVERIFY(shownTexts(*page.settingsCard())
                .contains(QStringLiteral("The two runs were not asked to do the same thing.")));

    // A figure's row: its label, the pill and the baseline's value before the compared one.
    const std::vector<FigureDelta>& figures = page.facts().figures;
    const auto thrust = std::find_if(figures.begin(), figures.end(), [](const FigureDelta& d) {
        return d.key == QStringLiteral("max_thrust");
    });
    // The iterator is dereferenced and turned into a row index below, so the figure must have been
    // found.
    QVERIFY(thrust != figures.end());
    // The rows run parallel to the figures, so the distance from the first figure is also the row
    // number.
    const DeltaRow* row = page.deltaTable()->rows().at(size_t(thrust - figures.begin()));
    QCOMPARE(row->label(), QStringLiteral("Max thrust"));
    QCOMPARE(row->pill()->verdict(), DeltaVerdict::better);
    QCOMPARE(row->pill()->text(), *thrust->relativeText());
    // Built from the delta's own texts, so this checks how the row puts them together: baseline,
    // arrow, compared value, then the change in brackets.
    QCOMPARE(row->values(), thrust->displayA + QStringLiteral(" → ") + thrust->displayB +
                                QStringLiteral(" (") + *thrust->changeText() + QLatin1Char(')'));
    QCOMPARE(page.pairCard()->baselineSide()->profile(),
             QStringLiteral("2300 KV · 5×4.5 3-blade · 6S"));
}

void TestCompareScreen::swapTwiceRestoresAndFlipsEveryVerdict()
{
    const auto [a, b] = twoDevices();
    WindowRig rig;
    CompareScreen page(rig.context, a, b);
    const QStringList before = shownTexts(page);
    const std::map<QString, DeltaVerdict> verdicts = pillVerdicts(page);
    const auto lines = drawnLines(page);
    // Without a better figure, flipping might change nothing and the swap check below could pass
    // on a page that ignores the button.
    QVERIFY(page.facts().better > 0);

    page.pairCard()->swapButton()->click();
    QCOMPARE(page.pairCard()->baselineSide()->device(), QStringLiteral("Motor B"));
    QCOMPARE(page.pairCard()->comparedSide()->device(), QStringLiteral("Motor A"));
    // The arrow in the warning turns round as well: step 10 % → 5 % becomes 5 % → 10 %.
    QVERIFY(noteTexts(page, NoteTone::warning).at(0).contains(QStringLiteral("Step 5 % → 10 %")));
    const std::map<QString, DeltaVerdict> swappedVerdicts = pillVerdicts(page);
    // Equal sizes, together with at() finding each old key in the loop, show that the swap neither
    // loses nor adds a figure.
    QCOMPARE(swappedVerdicts.size(), verdicts.size());
    for (const auto& [key, verdict] : verdicts)
        QCOMPARE(swappedVerdicts.at(key), flipped(verdict));
    // The swapped page reads and draws as the pair opened the other way round.
    const CompareScreen reversed(rig.context, b, a);
    QCOMPARE(shownTexts(page), shownTexts(reversed));
    QCOMPARE(drawnLines(page), drawnLines(reversed));
    QCOMPARE(page.pairCard()->baselineSide()->headlineValue(),
             RunAnalysis::of(*b).headline->display);

    // The second swap must bring back texts, verdicts and lines exactly as recorded before the
    // first, so nothing may pile up from one rebuild to the next.
    page.pairCard()->swapButton()->click();
    QCOMPARE(shownTexts(page), before);
    QCOMPARE(pillVerdicts(page), verdicts);
    QCOMPARE(drawnLines(page), lines);
}

void TestCompareScreen::swapAcrossProgramsTakesTheNewBaselinesCharts()
{
    const StoredRun sweep = stored(testruns::richRun(AnalyzeMode::sweep));
    const StoredRun kv = stored(testruns::richRun(AnalyzeMode::kv, 1.2));
    WindowRig rig;
    CompareScreen page(rig.context, sweep, kv);
    page.swap();
    // Title and charts follow the baseline's program, so after the swap the page must match one
    // opened with the KV run first.
    QCOMPARE(page.header()->title(), QStringLiteral("Compare · KV Estimation"));
    const CompareScreen reversed(rig.context, kv, sweep);
    QCOMPARE(shownTexts(page), shownTexts(reversed));
    QCOMPARE(drawnLines(page), drawnLines(reversed));
}

void TestCompareScreen::gapReadsInItsLargestUnit_data()
{
    QTest::addColumn<bool>("russian");
    QTest::addColumn<qint64>("gapMicros");
    QTest::addColumn<QString>("subtitle");
    // Only the largest whole unit is named and the remainder is dropped: 90 minutes read as 1
    // hour, 1441 minutes as 1 day and 150 minutes as 2 hours.
    QTest::newRow("90 minutes") << false << 90 * minuteMicros
                                << QStringLiteral("1 hour apart · nothing moved much");
    QTest::newRow("30 seconds") << false << qint64(30'000'000)
                                << QStringLiteral("30 seconds apart · nothing moved much");
    QTest::newRow("a day and more")
        << false << 1441 * minuteMicros << QStringLiteral("1 day apart · nothing moved much");
    QTest::newRow("Russian") << true << 150 * minuteMicros
                             << QStringLiteral("Между прогонами 2 часа · заметных изменений нет");
}

void TestCompareScreen::gapReadsInItsLargestUnit()
{
    QFETCH(bool, russian);
    QFETCH(qint64, gapMicros);
    QFETCH(QString, subtitle);
    const AnalysisRun run = testruns::richRun(AnalyzeMode::step);
    WindowRig rig;
    // Set before the page is built, so this covers a page that starts out in Russian; switching an
    // open page is tested in speaksRussianWithoutRestart.
    if (russian)
        rig.language.set(S::russian());
    // The later run as the baseline: the gap never reads negative.
    CompareScreen page(
        rig.context,
        stored(restaged(run, run.startMicros() + gapMicros, std::nullopt, std::nullopt)),
        stored(run));
    // Both runs hold the same samples, which is why each expected subtitle ends by saying that
    // nothing moved much.
    QVERIFY(shownTexts(*page.pairCard()).contains(subtitle));
}

void TestCompareScreen::verdictSummary_data()
{
    QTest::addColumn<StoredRun>("a");
    QTest::addColumn<StoredRun>("b");
    const auto [same, moved] = nothingBetterOrWorse();
    QTest::newRow("moved and unknown") << same << moved;
    // The same pair is used both ways round, so the counts of better and worse are tried from
    // either side.
    const auto [weaker, stronger] = twoDevices();
    QTest::newRow("stronger compared") << weaker << stronger;
    QTest::newRow("weaker compared") << stronger << weaker;
}

void TestCompareScreen::verdictSummary()
{
    QFETCH(StoredRun, a);
    QFETCH(StoredRun, b);
    // Worked out apart from the page, so the counts the page shows are checked against the
    // comparison and not against themselves.
    const RunComparison comparison(*a, *b);
    WindowRig rig;
    CompareScreen page(rig.context, a, b);

    QStringList verdictTexts;
    for (const DeltaRow* row : page.deltaTable()->rows())
        verdictTexts << row->pill()->text();
    const int better = comparison.betterCount();
    const int worse = comparison.worseCount();
    const QString expected = better == 0 && worse == 0
                                 ? QStringLiteral("nothing moved much")
                                 : QStringLiteral("%1 better, %2 worse").arg(better).arg(worse);
    const QStringList texts = shownTexts(*page.pairCard());
    // Only the ending is compared, because the gap in front of it differs between the rows of
    // data.
    QVERIFY2(std::any_of(texts.begin(), texts.end(),
                         [&](const QString& text) {
                             return text.endsWith(QStringLiteral(" apart · ") + expected);
                         }),
             qPrintable(texts.join(QLatin1Char('|'))));

    if (better == 0 && worse == 0) {
        // The fixture is what it says: no figure stayed put on every row, and a run lacking a
        // figure reads so on its badge.
        const std::map<QString, DeltaVerdict> verdicts = pillVerdicts(page);
        // The sessions were held at 40 % and 60 %, so this figure changes, but neither direction
        // counts as better.
        QCOMPARE(verdicts.at(QStringLiteral("throttle_span")), DeltaVerdict::moved);
        // The second session has no current readings, so there is nothing to set against the first
        // session's 8 A.
        QCOMPARE(verdicts.at(QStringLiteral("max_current")), DeltaVerdict::unknown);
        QVERIFY(verdictTexts.contains(QStringLiteral("no reading")));
        QVERIFY(verdictTexts.contains(QStringLiteral("unchanged")));
        QCOMPARE(page.settingsDeltas()->emptyText(),
                 QStringLiteral("This test has no settings of its own."));
    }
}

void TestCompareScreen::settingTheBaselineLacksIsNotColoured()
{
    const AnalysisRun run = testruns::richRun(AnalyzeMode::sweep);
    // Start, samples, bench and profile are alike on both sides, so whatever the page marks can
    // come only from the settings.
    const StoredRun a = stored(restaged(run, run.startMicros(), std::nullopt, std::nullopt,
                                        valuesOf({{"maxThrottle", WireNumber(80.0)}})));
    const StoredRun b =
        stored(restaged(run, run.startMicros(), std::nullopt, std::nullopt,
                        valuesOf({{"maxThrottle", WireNumber(90.0)}, {"step", WireNumber(5.0)}})));
    WindowRig rig;
    CompareScreen page(rig.context, a, b);
    const SettingsDeltas& settings = *page.settingsDeltas();

    // Rows are found by their label, so the test does not depend on the order of the settings; -1
    // means not found.
    int stepRow = -1, maxRow = -1;
    for (int row = 0; row < settings.rowCount(); ++row) {
        if (settings.labelAt(row)->text() == QStringLiteral("Step"))
            stepRow = row;
        if (settings.labelAt(row)->text() == QStringLiteral("Max throttle"))
            maxRow = row;
    }
    QVERIFY(stepRow >= 0 && maxRow >= 0);
    const auto colourOf = [](const QLabel* label) {
        return label->palette().color(QPalette::WindowText);
    };
    // The baseline has no step, so the value is a lone dash with no arrow to the compared run's 5
    // %, and it keeps the ordinary colour.
    QCOMPARE(settings.valueAt(stepRow)->text(), QStringLiteral("—"));
    QVERIFY(colourOf(settings.valueAt(stepRow)) != ThemeColors::warning());
    QVERIFY(colourOf(settings.labelAt(stepRow)) != ThemeColors::warning());
    QCOMPARE(settings.valueAt(maxRow)->text(), QStringLiteral("80 % → 90 %"));
    QCOMPARE(colourOf(settings.valueAt(maxRow)), ThemeColors::warning());
    QCOMPARE(colourOf(settings.labelAt(maxRow)), ThemeColors::warning());
    // Only the setting both runs have counts as differing.
    QCOMPARE(noteTexts(page, NoteTone::warning),
             QStringList{QStringLiteral("Settings differ: Max throttle 80 % → 90 %. The figures "
                                        "answer slightly different questions.")});
}

void TestCompareScreen::benchWarningNamesBothBenches_data()
{
    // An optional keeps a bench without a name apart from one named with an empty string.
    QTest::addColumn<std::optional<QString>>("benchA");
    QTest::addColumn<std::optional<QString>>("benchB");
    QTest::addColumn<QString>("ending"); // empty: no warning
    using Name = std::optional<QString>;
    // The unnamed side appears as a dash in its own place, so swapping the two benches must swap
    // the names in the ending too.
    QTest::newRow("unnamed and B2")
        << Name() << Name(QStringLiteral("B2")) << QStringLiteral("on a gram. (— and B2)");
    QTest::newRow("B2 and unnamed")
        << Name(QStringLiteral("B2")) << Name() << QStringLiteral("on a gram. (B2 and —)");
    QTest::newRow("B1 and B2") << Name(QStringLiteral("B1")) << Name(QStringLiteral("B2"))
                               << QStringLiteral("on a gram. (B1 and B2)");
    QTest::newRow("one bench") << Name(QStringLiteral("B2")) << Name(QStringLiteral("B2"))
                               << QString();
    // Two unnamed benches count as equal, so there is no warning.
    QTest::newRow("neither named") << Name() << Name() << QString();
}

void TestCompareScreen::benchWarningNamesBothBenches()
{
    QFETCH(std::optional<QString>, benchA);
    QFETCH(std::optional<QString>, benchB);
    QFETCH(QString, ending);
    // Both sides get the same samples, start and empty settings, which leaves the bench as the
    // only possible cause of a warning.
    const AnalysisRun run = testruns::richRun(AnalyzeMode::kv);
    WindowRig rig;
    CompareScreen page(rig.context, stored(restaged(run, run.startMicros(), benchA, std::nullopt)),
                       stored(restaged(run, run.startMicros(), benchB, std::nullopt)));
    const QStringList warnings = noteTexts(page, NoteTone::warning);
    if (ending.isEmpty()) {
        QVERIFY(warnings.isEmpty());
        return;
    }
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.at(0).startsWith(QStringLiteral("Two different benches took these readings")));
    QVERIFY2(warnings.at(0).endsWith(ending), qPrintable(warnings.at(0)));
}

void TestCompareScreen::rebuildingDropsOldRows()
{
    const S& s = S::english();
    const RunComparison pair(testruns::richRun(AnalyzeMode::sweep),
                             testruns::richRun(AnalyzeMode::sweep, 1.1));
    DeltaTable table;
    table.setDeltas(s, pair.figures());
    QVERIFY(!table.rows().empty());
    // Setting an empty list has to clear the table at once. No event loop runs before the next
    // checks, so rows handed to deleteLater alone would still be found as children.
    table.setDeltas(s, {});
    QVERIFY(table.rows().empty());
    QCOMPARE(table.findChildren<DeltaRow*>().size(), 0);
    QCOMPARE(table.emptyText(), QStringLiteral("Neither run produced a figure to compare."));

    SettingsDeltas settings;
    // Filled first, so that the empty call below has rows to remove.
    settings.setSettings(s, AnalyzeMode::sweep, pair.settings(), {});
    QVERIFY(settings.rowCount() > 0);
    settings.setSettings(s, AnalyzeMode::sweep, {}, {});
    QCOMPARE(settings.rowCount(), 0);
    QCOMPARE(settings.findChildren<QLabel*>().size(), 1); // the empty text alone
    QCOMPARE(settings.emptyText(), QStringLiteral("This test has no settings of its own."));
}

void TestCompareScreen::speaksRussianWithoutRestart()
{
    const auto [a, b] = twoDevices();
    WindowRig rig;
    CompareScreen page(rig.context, a, b);
    const QStringList english = shownTexts(page);

    // The page is already open and must rebuild its texts during this call, since they are read
    // straight afterwards.
    rig.language.set(S::russian());
    const S& ru = S::russian();
    QCOMPARE(page.header()->title(),
             QStringLiteral("Сравнение · ") + modeLabel(ru, AnalyzeMode::sweep));
    QCOMPARE(page.pairCard()->title(), QStringLiteral("Два устройства"));
    QCOMPARE(page.figuresCard()->title(), QStringLiteral("Показатель за показателем"));
    QCOMPARE(page.pairCard()->baselineSide()->caption(), QStringLiteral("БАЗОВЫЙ"));
    QVERIFY(page.pairCard()->baselineSide()->facts().contains(QStringLiteral("Замеров: 40")));
    QVERIFY(page.pairCard()->baselineSide()->profile().contains(QStringLiteral("лопастей: 3")));
    QVERIFY(noteTexts(page, NoteTone::warning)
                .at(0)
                .startsWith(QStringLiteral("Параметры различаются: Шаг 10 % → 5 %, Время выдержки "
                                           "1 с → 2 с.")));
    // The facts keep the figure's key, arguments and label, and the row is expected to look its
    // label up again in the current language. The check after this one makes sure it differs from
    // the stored label.
    QCOMPARE(page.deltaTable()->rows().front()->label(),
             figureLabelOf(ru, page.facts().figures.front().key,
                           page.facts().figures.front().labelArgs,
                           page.facts().figures.front().label));
    QVERIFY(page.deltaTable()->rows().front()->label() != page.facts().figures.front().label);
    const std::vector<ReportTrace> traces = comparisonTracesFor(ru, AnalyzeMode::sweep);
    QCOMPARE(page.chartCards()->cards().front()->title(), traces.front().title);
    QCOMPARE(page.pairCard()->swapButton()->toolTip(),
             QStringLiteral("Поменять местами базовый и сравниваемый прогоны"));
    const QStringList russian = shownTexts(page);
    // A translation replaces texts one for one, so a different count would mean that something was
    // lost or doubled in the rebuild.
    QCOMPARE(russian.size(), english.size());
    QVERIFY(russian != english);

    // Switching back must give the first list again, entry for entry, so no Russian text may
    // linger.
    rig.language.set(S::english());
    QCOMPARE(shownTexts(page), english);
}

QTEST_MAIN(TestCompareScreen)
#include "test_compare_screen.moc"
