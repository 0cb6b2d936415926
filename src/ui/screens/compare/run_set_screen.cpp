/*
 * Puts the page together and keeps its cards in step with one RunSet. The cards hold no say over
 * the runs: a choice of baseline comes back as a signal, `makeBaseline` reorders the runs and the
 * chart lines, and `retranslate` fills every card again. Changes of language and units go through
 * `retranslate` too, so there is one path by which the page is refreshed.
 */
#include "run_set_screen.h"

#include "compare_pdf_button.h"
#include "compare_pdf_content.h"
#include "comparison_charts.h"
#include "l10n/compare_texts.h"
#include "l10n/program_texts.h"
#include "run_columns_cards.h"
#include "run_set_card.h"
#include "run_set_charts.h"
#include "same_thrust_card.h"
#include "state/app_state.h"
#include "state/unit_settings.h"
#include "ui/charts/chart_units.h"
#include "ui/controls/page_header.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/two_pane.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"

#include <algorithm>

#include <QVBoxLayout>

namespace corvane {

// The charts are built from `m_runs`, which must therefore stay declared before `m_charts`, as
// members are initialised in the order of their declaration.
RunSetScreen::RunSetScreen(WindowContext& context, std::vector<StoredRun> runs, QWidget* parent)
    : QWidget(parent), m_context(context), m_runs(std::move(runs)),
      m_charts(runSetChartsFor(context.language.s(), m_runs)), m_header(new PageHeader(this)),
      m_runsCard(new RunSetCard), m_chartCards(new ComparisonCharts(context)),
      m_figures(new FigureColumnsCard), m_throttles(new ThrottleColumnsCard),
      m_thrusts(new SameThrustCard), m_settings(new SettingColumnsCard),
      m_pdf(new ComparePdfButton(context, [this] {
          // This body reads the members when it is called, so an export takes the baseline,
          // language and units of that moment.
          const S& s = m_context.language.s();
          return ComparePdfButton::Export{
              comparePdfContentOf(s, m_runs, m_charts, m_context.units.units()),
              m_context.state.reportFileBase(m_runs.run(0)) + QStringLiteral("-compare.pdf")};
      }))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(new TwoPane({m_runsCard, m_chartCards},
                                  {m_pdf, m_figures, m_throttles, m_thrusts, m_settings}, nullptr,
                                  this),
                      1);

    connect(m_header, &PageHeader::backRequested, this, [this] { m_context.pages.pop(); });
    connect(m_runsCard, &RunSetCard::baselineChosen, this,
            [this](int at) { makeBaseline(size_t(at)); });
    connect(&m_context.language, &WindowLanguage::changed, this, &RunSetScreen::retranslate);
    connect(&m_context.units, &UnitSettings::changed, this, &RunSetScreen::retranslate);
    retranslate();
}

void RunSetScreen::makeBaseline(size_t at)
{
    // RunSet has the same guard, but the rotation below also uses `at` on the chart lines and
    // would run past their end without this one.
    if (at == 0 || at >= m_runs.size())
        return;
    const bool oneProgram = m_runs.oneProgram();
    m_runs.makeBaseline(at);
    // Each chart has a line per run in the order of the runs, so the rotation that RunSet applies
    // to its runs keeps them matched.
    if (oneProgram) {
        // The lines are drawn already: they only change places, as the runs did.
        for (ReportChart& chart : m_charts)
            std::rotate(chart.series.begin(), chart.series.begin() + qsizetype(at),
                        chart.series.begin() + qsizetype(at) + 1);
    } else {
        // The baseline's program chooses the charts.
        m_charts = runSetChartsFor(m_context.language.s(), m_runs);
    }
    // Names, captions and changes all depend on the order, so everything is filled again.
    retranslate();
}

void RunSetScreen::retranslate()
{
    const S& s = m_context.language.s();
    m_header->setTitle(compareTitle(s, modeLabel(s, m_runs.run(0).mode())));
    m_header->setBackText(compareBack(s));
    const DisplayUnits& units = m_context.units.units();
    m_runsCard->setRuns(s, m_runs);
    // The charts are relabelled first because the next step converts them for display. The
    // converted charts go straight to the cards and do not replace `m_charts`, so a later change
    // of units starts from the stored values again.
    relabelRunSetCharts(m_charts, s, m_runs);
    m_chartCards->setCharts(chartsInUnits(s, units, m_charts));
    m_figures->setRuns(s, m_runs, units);
    m_throttles->setRuns(s, m_runs, units);
    m_thrusts->setRuns(s, m_runs, units);
    m_settings->setRuns(s, m_runs);
    m_pdf->retranslate();
}

} // namespace corvane
