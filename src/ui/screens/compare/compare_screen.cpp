/*
 * Runs the page that compares two stored runs, and chooses between it and the run set page. The
 * constructor analyses both runs once and keeps the results in members; retranslate() is the one
 * place that pushes those members into the cards. A language change, a unit change and a swap all
 * end there, so the widgets hold no state of their own that has to be patched. Slot 0 of each
 * two-element array belongs to run a, the baseline, and slot 1 to run b, and a swap must turn all
 * of them together. Charts are held unconverted and put into display units on the way out.
 */
#include "compare_screen.h"

#include "compare_pdf_button.h"
#include "compare_pdf_content.h"
#include "comparison_charts.h"
#include "delta_row.h"
#include "delta_table.h"
#include "domain/format_fixed.h"
#include "domain/run_analysis.h"
#include "l10n/chart_texts.h"
#include "l10n/compare_texts.h"
#include "l10n/program_texts.h"
#include "l10n/quantity_texts.h"
#include "l10n/step_texts.h"
#include "pair_card.h"
#include "run_set_charts.h"
#include "run_set_screen.h"
#include "same_throttle_card.h"
#include "same_thrust_card.h"
#include "settings_deltas.h"
#include "state/app_state.h"
#include "state/unit_settings.h"
#include "ui/charts/chart_units.h"
#include "ui/controls/page_header.h"
#include "ui/controls/section_card.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/two_pane.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"

#include <QVBoxLayout>

namespace corvane {

// Members are initialised in the order the header declares them, and later ones read earlier ones:
// the facts and charts need m_pair, the step and thrust comparisons need m_runSteps. Moving a
// declaration can make one read a member that is not built yet. Steps are compared only between
// runs of the same mode; otherwise m_steps stays a default StepComparison.
CompareScreen::CompareScreen(WindowContext& context, StoredRun baseline, StoredRun compared,
                             QWidget* parent)
    : QWidget(parent), m_context(context), m_stored{baseline, compared},
      m_pair(*baseline, *compared), m_headlines{RunAnalysis::of(*baseline).headline,
                                                RunAnalysis::of(*compared).headline},
      m_facts(ComparisonFacts::of(m_pair)),
      m_charts(comparisonChartsFor(context.language.s(), m_pair.a(), m_pair.b())),
      m_runSteps{SteadySteps::of(baseline->samples()), SteadySteps::of(compared->samples())},
      m_steps(baseline->mode() == compared->mode()
                  ? StepComparison::of(m_runSteps[0], m_runSteps[1])
                  : StepComparison{}),
      m_thrusts(SameThrust::of(m_runSteps)), m_header(new PageHeader(this)),
      m_pairCard(new PairCard), m_chartCards(new ComparisonCharts(context)),
      m_figuresCard(new SectionCard), m_deltaTable(new DeltaTable),
      m_sameThrottle(new SameThrottleCard), m_sameThrust(new SameThrustCard),
      m_settingsCard(new SectionCard), m_settings(new SettingsDeltas),
      m_pdf(new ComparePdfButton(context, [this] {
          // Runs at each click, not at construction, so after a swap the set starts with the new
          // baseline and the texts follow the current language. The charts go in unconverted
          // because comparePdfContentOf applies the units itself.
          const RunSet runs({m_stored[0], m_stored[1]});
          return ComparePdfButton::Export{
              comparePdfContentOf(m_context.language.s(), runs, m_charts, m_context.units.units()),
              m_context.state.reportFileBase(m_pair.a()) + QStringLiteral("-compare.pdf")};
      }))
{
    m_figuresCard->body()->addWidget(m_deltaTable);
    m_settingsCard->body()->addWidget(m_settings);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(
        new TwoPane({m_pairCard, m_chartCards},
                    {m_pdf, m_figuresCard, m_sameThrottle, m_sameThrust, m_settingsCard}, nullptr,
                    this),
        1);

    connect(m_header, &PageHeader::backRequested, this, [this] { m_context.pages.pop(); });
    connect(m_pairCard, &PairCard::swapRequested, this, &CompareScreen::swap);
    connect(&m_context.language, &WindowLanguage::changed, this, &CompareScreen::retranslate);
    connect(&m_context.units, &UnitSettings::changed, this, &CompareScreen::retranslate);
    // Up to here the cards have no titles or values; this first call fills them.
    retranslate();
}

CompareScreen* CompareScreen::open(WindowContext& context, StoredRun baseline, StoredRun compared)
{
    auto* page = new CompareScreen(context, std::move(baseline), std::move(compared));
    context.pages.push(page);
    return page;
}

QWidget* CompareScreen::open(WindowContext& context, std::vector<StoredRun> runs)
{
    // Exactly two runs are moved into the pair page; any other count goes to the run set page.
    if (runs.size() == 2)
        return open(context, std::move(runs[0]), std::move(runs[1]));
    auto* page = new RunSetScreen(context, std::move(runs));
    context.pages.push(page);
    return page;
}

// Trades what belongs to one run and recomputes what depends on direction. Headlines and settled
// steps are only exchanged, which spares analysing them again, while facts, step comparison and
// shared thrust are worked out anew from the turned pair. The final retranslate() is what makes
// the change visible.
void CompareScreen::swap()
{
    const bool sameProgram = m_pair.a().mode() == m_pair.b().mode();
    m_pair = m_pair.swapped();
    std::swap(m_stored[0], m_stored[1]);
    std::swap(m_headlines[0], m_headlines[1]);
    m_facts = ComparisonFacts::of(m_pair);
    std::swap(m_runSteps[0], m_runSteps[1]);
    // For runs of different modes m_steps is still the default from the constructor, which has no
    // direction to turn.
    if (sameProgram)
        m_steps = StepComparison::of(m_runSteps[0], m_runSteps[1]);
    m_thrusts = SameThrust::of(m_runSteps);
    if (sameProgram) {
        // Both runs' points are already drawn: only the roles move, and with them the colours.
        for (ReportChart& chart : m_charts) {
            if (chart.series.size() == 2) {
                // Points and decimals move together, since the decimals belong to the run whose
                // points they format. Colour stays with the slot, and the names are renewed by the
                // relabelling in retranslate().
                std::swap(chart.series[0].points, chart.series[1].points);
                std::swap(chart.series[0].decimals, chart.series[1].decimals);
            }
        }
    } else {
        // The baseline's program chooses the charts.
        m_charts = comparisonChartsFor(m_context.language.s(), m_pair.a(), m_pair.b());
    }
    retranslate();
}

// Also the refresh for new units and for a swap, so it sets every card again and not just the
// words.
void CompareScreen::retranslate()
{
    const S& s = m_context.language.s();
    m_header->setTitle(compareTitle(s, modeLabel(s, m_pair.a().mode())));
    m_header->setBackText(compareBack(s));

    const DisplayUnits& units = m_context.units.units();
    m_pairCard->setPair(s, m_pair, m_facts, m_headlines[0], m_headlines[1], units);
    // The legend names, `a` first, as comparisonChartsFor lays them out.
    relabelComparisonCharts(m_charts, s, m_pair.a().mode(),
                            {comparisonLabelOf(s, m_pair.a(), m_pair.b()),
                             comparisonLabelOf(s, m_pair.b(), m_pair.a())});
    // The conversion yields a separate list and leaves m_charts as it was. Storing the converted
    // charts back would convert them a second time at the next change of units.
    m_chartCards->setCharts(chartsInUnits(s, units, m_charts));

    m_figuresCard->setTitle(compareFiguresTitle(s));
    m_figuresCard->setSubtitle(compareFiguresSubtitle(s));
    m_deltaTable->setDeltas(s, m_facts.figures, units);
    // Must follow setDeltas, which replaces every row and with it any note set earlier.
    noteNoise(s);
    m_sameThrottle->setComparison(s, m_steps, units);
    m_sameThrust->setThrusts(s, m_thrusts, {compareBaseline(s), compareCompared(s)}, units);

    m_settingsCard->setTitle(compareSettingsTitle(s));
    m_settingsCard->setSubtitle(m_facts.sameSettings() ? compareSameSettings(s)
                                                       : compareDifferentSettings(s));
    m_settings->setSettings(s, m_pair.a().mode(), m_facts.settings, m_facts.changedSettings);
    m_pdf->retranslate();
}

// Adds a note to each row whose change is no larger than the scatter of the measured steps, giving
// that scatter in display units.
void CompareScreen::noteNoise(const S& s)
{
    const std::vector<DeltaRow*>& rows = m_deltaTable->rows();
    // Row i shows figure i, because the table builds its rows from this same list in order.
    for (size_t i = 0; i < rows.size() && i < m_facts.figures.size(); ++i) {
        const FigureDelta& figure = m_facts.figures[i];
        const std::optional<ComparedQuantity> quantity =
            StepComparison::quantityOfUnit(figure.unit);
        // Figures whose unit maps to no compared quantity get no note, nor do changes that stand
        // out from the noise.
        if (!quantity || !m_steps.changeIsWithinNoise(figure))
            continue;
        // The dereference relies on changeIsWithinNoise having accepted the figure just above.
        const double noise = *m_steps.widestNoise(*quantity);
        const DisplayUnits& units = m_context.units.units();
        // Efficiency falls through to power here, but its text below is formatted without reading
        // the series.
        const MetricSeries series =
            *quantity == ComparedQuantity::thrust ? MetricSeries::thrust : MetricSeries::power;
        const QString text = *quantity == ComparedQuantity::efficiency
                                 ? efficiencyText(s, units, noise, 2)
                                 : formatDifference(series, noise, units) + QLatin1Char(' ') +
                                       seriesUnit(s, units, series);
        rows[i]->setNote(figureWithinNoiseText(s, text));
    }
}

} // namespace corvane
