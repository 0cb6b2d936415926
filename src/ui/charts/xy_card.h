#pragma once

#include "report_charts.h"
#include "ui/controls/section_card.h"

namespace corvane {

class LegendDot;
class LegendRow;
class XyChart;
struct WindowContext;

// A report or comparison chart on a card: its title and note, a legend when there is more
// than one line or a fitted line, and the chart, taller in the expanded layout.
class XyCard : public SectionCard {
    Q_OBJECT

public:
    static constexpr int expandedChartHeight = 240;
    static constexpr int chartHeight = 180;

    XyCard(WindowContext& context, const ReportChart& chart, QWidget* parent = nullptr);

    // The chart's texts come built in the catalogue's language; the caller hands in a new
    // chart on a language switch.
    void setChart(const ReportChart& chart);

    XyChart* chart() const { return m_chart; }
    // The legend's entries, in order; empty when no legend is shown.
    std::vector<LegendDot*> legend() const { return m_dots; }

    void retranslate();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitHeight();

    WindowContext& m_context;
    ReportChart m_data;
    LegendRow* m_legendRow;
    std::vector<LegendDot*> m_dots;
    LegendDot* m_fitDot = nullptr;
    LegendDot* m_stepsDot = nullptr;
    XyChart* m_chart;
};

} // namespace corvane
