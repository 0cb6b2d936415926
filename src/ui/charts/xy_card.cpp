/*
 * Shows a report chart on a card with a legend and a height that follows the layout size.
 * setChart() rebuilds the legend, passes the data to the chart and ends in retranslate(), which
 * words the labels that do not come with the data.
 */
#include "xy_card.h"

#include "l10n/chart_texts.h"
#include "l10n/chart_view_texts.h"
#include "legend_dot.h"
#include "legend_row.h"
#include "ui/shell/breakpoints.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/theme_colors.h"
#include "xy_chart.h"

#include <QVBoxLayout>

namespace corvane {

XyCard::XyCard(WindowContext& context, const ReportChart& chart, QWidget* parent)
    : SectionCard(parent), m_context(context), m_legendRow(new LegendRow(this)),
      m_chart(new XyChart(this))
{
    body()->setSpacing(8);
    body()->addWidget(m_legendRow);
    body()->addWidget(m_chart);
    setChart(chart);
    connect(&context.language, &WindowLanguage::changed, this, &XyCard::retranslate);
    fitHeight();
}

void XyCard::setChart(const ReportChart& chart)
{
    m_data = chart;
    setTitle(chart.title);
    setSubtitle(chart.note.value_or(QString()));
    m_dots.clear();
    // Reset together with the list, so retranslate() does not label a dot of the previous chart
    // when the new one has no fit or markers.
    m_fitDot = nullptr;
    m_stepsDot = nullptr;
    const bool hasMarkers = !chart.markers.empty();
    // A single series with neither fit nor markers gets no dots, and the row is hidden.
    if (chart.series.size() > 1 || chart.fit || hasMarkers) {
        for (const XySeries& series : chart.series)
            m_dots.push_back(new LegendDot(series.color, series.name, false));
        if (chart.fit) {
            // Made with an empty label, which retranslate() fills in before laying the row out
            // again.
            m_fitDot = new LegendDot(ThemeColors::textMuted(), QString(), true);
            m_dots.push_back(m_fitDot);
        }
        if (hasMarkers) {
            m_stepsDot = new LegendDot(ThemeColors::textBright(), QString(), false);
            m_dots.push_back(m_stepsDot);
        }
    }
    m_legendRow->setEntries(m_dots);
    m_legendRow->setVisible(!m_dots.empty());
    m_chart->setChart(chart);
    retranslate();
}

void XyCard::retranslate()
{
    const S& s = m_context.language.s();
    if (m_fitDot)
        m_fitDot->setLabel(chartText(s, ChartText::fittedLine));
    if (m_stepsDot)
        m_stepsDot->setLabel(chartText(s, ChartText::stepMeans));
    if (m_fitDot || m_stepsDot)
        m_legendRow->relayout();
    m_chart->setEmptyText(chartViewText(s, ChartViewText::notReported));
}

void XyCard::fitHeight()
{
    const bool expanded = Breakpoints::of(*this) == LayoutSize::expanded;
    m_chart->setFixedHeight(expanded ? expandedChartHeight : chartHeight);
}

void XyCard::resizeEvent(QResizeEvent* event)
{
    SectionCard::resizeEvent(event);
    // A resize can cross a layout breakpoint, so the chart height is chosen anew.
    fitHeight();
}

} // namespace corvane
