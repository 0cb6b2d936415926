/*
 * Turns a run's samples into a time chart, a legend, a subtitle and, when there is nothing to
 * draw, a notice in the chart's place. Data enters through setRun() and passes through replot():
 * m_plots reads the samples, m_plotted holds the resulting lines, and the chart, legend and texts
 * are then refreshed from it. A changed selection or smoothing mode reaches the lines only at the
 * next replot(). Language and unit changes are served from m_plotted and m_run, since the run
 * itself is not held.
 */
#include "run_chart_card.h"

#include "chart_notice.h"
#include "domain/analysis_run.h"
#include "l10n/chart_texts.h"
#include "l10n/chart_view_texts.h"
#include "l10n/formats.h"
#include "l10n/program_texts.h"
#include "l10n/run_texts.h"
#include "legend_dot.h"
#include "legend_row.h"
#include "platform/clock.h"
#include "run_chart.h"
#include "state/unit_settings.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <algorithm>
#include <cmath>

#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

constexpr int chipIconSize = 16;

} // namespace

RunChartCard::RunChartCard(WindowContext& context, QWidget* parent)
    : SectionCard(parent), m_context(context), m_chip(new QToolButton(this)),
      m_legendRow(new LegendRow(this)), m_notice(new ChartNotice(this)),
      m_chart(new RunChart(context.clock, this))
{
    setExpand(true);
    m_chip->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_chip->setIconSize(QSize(chipIconSize, chipIconSize));
    m_chip->setFont(ThemeFonts::text(12, QFont::Medium));
    m_chip->setCursor(Qt::PointingHandCursor);
    connect(m_chip, &QToolButton::clicked, this, [this] { emit smoothChanged(!m_smooth); });
    setTrailing(m_chip);

    body()->setSpacing(8);
    body()->addWidget(m_legendRow);
    body()->addWidget(m_notice, 1);
    body()->addWidget(m_chart, 1);
    connect(&context.language, &WindowLanguage::changed, this, &RunChartCard::retranslate);
    connect(&context.units, &UnitSettings::changed, this, &RunChartCard::retranslate);
    // Puts the card in its no-run state, so the chart has its texts and units and the notice is up
    // before the first setRun(). The child widgets it touches must exist by now.
    replot(nullptr);
    updateChip();
}

void RunChartCard::setRun(const AnalysisRun* run, bool live)
{
    // Set before replot(), which reads it to choose the axis easing, the gliding and the texts.
    m_live = live;
    replot(run);
}

void RunChartCard::setSelected(const std::vector<MetricSeries>& selected)
{
    m_selected = selected;
    // One list order everywhere: the order of the series themselves.
    std::sort(m_selected.begin(), m_selected.end());
    // std::unique drops only neighbouring equals, so it depends on the sort: B, A, B becomes A, B,
    // B and then A, B. A duplicate left in would be plotted and listed in the legend twice.
    m_selected.erase(std::unique(m_selected.begin(), m_selected.end()), m_selected.end());
}

void RunChartCard::setSmooth(bool smooth)
{
    // Restyling the chip lays the card out again: not on every live redraw.
    if (smooth == m_smooth)
        return;
    m_smooth = smooth;
    updateChip();
}

void RunChartCard::setIdleText(std::optional<QString> text)
{
    m_idleText = std::move(text);
    updateTexts();
}

void RunChartCard::replot(const AnalysisRun* run)
{
    if (!run) {
        m_run.reset();
        // Also forgets the followed run's id, so the same run handed in later counts as moved and
        // is drawn again instead of taking the early return below. m_ranges stays, as m_rangesRun
        // tells which run it belongs to.
        m_plots.clear();
        m_plotted.clear();
    } else {
        const RunSamples& samples = run->samples();
        m_run = RunFacts{run->id(), run->mode(), run->startTime(),
                         samples.timestamps.empty() ? 0.0 : samples.timestamps.back(),
                         qint64(samples.count())};
        // Ranges of another run must not serve as the starting point for this one's axes. With no
        // run remembered yet the comparison is also unequal, so the first run sets the id here.
        if (m_rangesRun != m_run->id) {
            m_ranges.clear();
            m_rangesRun = m_run->id;
        }
        const bool moved = m_plots.follow(*run, m_selected, m_smooth);
        // A finished run handed in again as it was drawn: the chart stays as it is (a live
        // run still eases its axes redraw by redraw).
        if (!moved && !m_live && !m_drawnLive) {
            // The texts are refreshed even though the lines are not: the subtitle's start time is
            // worded relative to the current clock.
            updateTexts();
            return;
        }
        m_plotted.clear();
        // The same threshold as in updateTexts(): with 0 or 1 samples nothing is plotted and a
        // notice takes the chart's place.
        if (samples.count() >= 2) {
            for (const MetricSeries series : m_selected) {
                std::optional<ValueRange> previous;
                if (m_live) {
                    const auto stored = m_ranges.find(series);
                    if (stored != m_ranges.end())
                        previous = stored->second;
                }
                // follow() has just made a buffer for every series in m_selected, so buffer()
                // cannot return null here. A series that yields no plot is left out of chart and
                // legend alike.
                std::optional<PlottedSeries> plotted = m_plots.buffer(series)->plotted(previous);
                if (!plotted)
                    continue;
                // Has to come before the push_back, which moves the plot away. The next live
                // redraw passes this range back in as `previous`.
                m_ranges[series] = plotted->range();
                m_plotted.push_back(std::move(*plotted));
            }
        }
    }
    // Remembered so that the first redraw after a recording ends is not skipped, even when no
    // sample was added since.
    m_drawnLive = m_live;
    // A live run already eases its axes redraw by redraw, a sample at a time; gliding on
    // top would keep the chart repainting at the display's rate for the whole run.
    m_chart->setPlot(m_plotted, m_run ? m_run->duration : 0, m_context.language.s(),
                     m_context.units.units(), !m_live);
    updateLegend();
    updateTexts();
}

void RunChartCard::updateLegend()
{
    std::vector<MetricSeries> shown;
    for (const PlottedSeries& plotted : m_plotted)
        shown.push_back(plotted.series());
    const S& s = m_context.language.s();
    // Laying the row out again moves the whole card: only when an entry came, went or resized.
    bool resized = false;
    if (shown != m_legendSeries) {
        m_dots.clear();
        for (const MetricSeries series : shown) {
            m_dots.push_back(new LegendDot(QColor::fromRgb(attributesOf(series).color),
                                           seriesLabel(s, series), false));
        }
        m_legendRow->setEntries(m_dots);
        m_legendSeries = shown;
        resized = true;
    }
    // m_dots and m_plotted match in length and order here, because the dots were rebuilt above if
    // the shown series differed. Index i therefore means the same series in both.
    for (size_t i = 0; i < m_plotted.size(); ++i) {
        const PlottedSeries& plotted = m_plotted[i];
        const MetricSeriesAttributes& attributes = attributesOf(plotted.series());
        // Strictly above: with a limit of 80, a reading of 80 keeps the bright colour and 80.1
        // gets the warning one. A series without a limit never warns.
        const bool high = attributes.warnAbove && plotted.latest() > *attributes.warnAbove;
        const DisplayUnits& units = m_context.units.units();
        // The |= evaluates setValue() for each dot; a short-circuiting || would stop updating
        // values after the first resized entry.
        resized |=
            m_dots[i]->setValue(format(plotted.series(), plotted.latest(), units) +
                                    QLatin1Char(' ') + seriesUnit(s, units, plotted.series()),
                                high ? ThemeColors::warning() : ThemeColors::textBright());
    }
    // A value that gained a digit may move the entries after it.
    if (resized)
        m_legendRow->relayout();
    m_legendRow->setVisible(!m_dots.empty());
}

void RunChartCard::updateTexts()
{
    const S& s = m_context.language.s();
    setTitle(chartViewText(s, ChartViewText::testChart));
    if (!m_run) {
        setSubtitle(chartViewText(s, ChartViewText::nothingRecorded));
    } else if (m_live) {
        setSubtitle(recordingSubtitle(s, modeLabel(s, m_run->mode)));
    } else {
        setSubtitle(lastRunSubtitle(s, modeLabel(s, m_run->mode),
                                    formatWhen(s, m_run->start, m_context.clock.now()),
                                    qint64(std::floor(m_run->duration)), m_run->samples));
    }

    // The sample count is tested before the selection. A live run with one sample says it is
    // waiting whatever is ticked, while a finished run with one sample gets the idle text, and
    // only from two samples on can the notice be about the ticked series.
    const bool enough = m_run && m_run->samples >= 2;
    QString notice;
    if (enough && m_selected.empty())
        notice = chartViewText(s, ChartViewText::nothingTicked);
    else if (enough && m_plotted.empty())
        notice = chartViewText(s, ChartViewText::noneOfTicked);
    else if (!enough && m_live)
        notice = chartViewText(s, ChartViewText::waitingForSamples);
    else if (!enough)
        notice = m_idleText.value_or(chartViewText(s, ChartViewText::idle));
    m_notice->setText(notice);
    m_notice->setVisible(!notice.isEmpty());
    m_chart->setVisible(notice.isEmpty());
}

void RunChartCard::updateChip()
{
    const S& s = m_context.language.s();
    const QColor colour = m_smooth ? ThemeColors::accentText() : ThemeColors::textMuted();
    m_chip->setText(chartViewText(s, m_smooth ? ChartViewText::smoothed : ChartViewText::raw));
    m_chip->setToolTip(
        chartViewText(s, m_smooth ? ChartViewText::smoothedTip : ChartViewText::rawTip));
    m_chip->setIcon(IconProvider::icon(m_smooth ? IconGlyph::waves : IconGlyph::showChart, colour));
    const QColor ground = m_smooth ? ThemeColors::wash(ThemeColors::accent())
                                   : ThemeColors::withAlpha(ThemeColors::surface(), 0);
    const QColor edge =
        m_smooth ? ThemeColors::washBorder(ThemeColors::accent()) : ThemeColors::border();
    // The focus ring is 1 px thicker and the padding 1 px smaller, so the chip keeps its size: 1 +
    // 3 equals 2 + 2 vertically and 1 + 10 equals 2 + 9 horizontally. HexArgb keeps the alpha,
    // without which the transparent ground would turn opaque.
    m_chip->setStyleSheet(
        QStringLiteral("QToolButton { color: %1; background: %2; border: 1px solid %3; "
                       "border-radius: 12px; padding: 3px 10px; }"
                       "QToolButton:focus { border: 2px solid %4; padding: 2px 9px; }")
            .arg(colour.name(QColor::HexArgb), ground.name(QColor::HexArgb),
                 edge.name(QColor::HexArgb),
                 // On the accent's own tint the ring is bright, as on the accent button.
                 (m_smooth ? ThemeColors::textBright() : ThemeColors::accentText())
                     .name(QColor::HexArgb)));
}

// Labels are set directly because updateLegend() makes new dots only when the shown series change.
// The plot is handed over without animation, so the new texts appear at once.
void RunChartCard::retranslate()
{
    const S& s = m_context.language.s();
    for (size_t i = 0; i < m_dots.size() && i < m_legendSeries.size(); ++i)
        m_dots[i]->setLabel(seriesLabel(s, m_legendSeries[i]));
    // The chart's axis texts and the legend's units are built from the catalogue.
    m_chart->setPlot(m_plotted, m_run ? m_run->duration : 0, s, m_context.units.units());
    updateLegend();
    updateTexts();
    updateChip();
}

bool RunChartCard::showsChart() const
{
    // isHidden() reflects the flag set in updateTexts(), so the answer holds even while the card
    // itself is not on screen, when isVisible() would be false.
    return !m_chart->isHidden();
}

QString RunChartCard::noticeText() const
{
    return showsChart() ? QString() : m_notice->text();
}

} // namespace corvane
