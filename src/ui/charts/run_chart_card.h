#pragma once

#include "domain/metric_series.h"
#include "domain/value_range.h"
#include "plotted_series.h"
#include "run_plots.h"
#include "ui/controls/section_card.h"

#include <map>
#include <optional>
#include <vector>

class QToolButton;

namespace corvane {

class AnalysisRun;
class ChartNotice;
class LegendDot;
class LegendRow;
class RunChart;
struct WindowContext;

// The run being recorded, or the last one, with the ticked readings against time. While
// live the value axes glide towards their new ranges redraw by redraw; the smoothing chip
// only asks the owner to change the drawing mode.
class RunChartCard : public SectionCard {
    Q_OBJECT

public:
    explicit RunChartCard(WindowContext& context, QWidget* parent = nullptr);

    // The card reads the run here and keeps only what it draws, in buffers that read only
    // the samples added since the last call when the same run is handed in again, grown;
    // the pointer is not kept. Null for no run.
    void setRun(const AnalysisRun* run, bool live);
    // The two below take effect at the next setRun, which the owner calls after them: the
    // card keeps no run to draw again from. Order does not matter: the chart draws the
    // series in their fixed order.
    void setSelected(const std::vector<MetricSeries>& selected);
    void setSmooth(bool smooth);
    void setIdleText(std::optional<QString> text);

    bool smooth() const { return m_smooth; }
    const std::vector<PlottedSeries>& plotted() const { return m_plotted; }
    // The value range last shown per series, carried between redraws of a live run.
    const std::map<MetricSeries, ValueRange>& ranges() const { return m_ranges; }
    bool showsChart() const;
    // The notice in place of the chart; empty while the chart is shown.
    QString noticeText() const;
    std::vector<LegendDot*> legend() const { return m_dots; }
    RunChart* chart() const { return m_chart; }
    QToolButton* smoothingChip() const { return m_chip; }

    void retranslate();

signals:
    // The chip was tapped: the owner decides and calls setSmooth.
    void smoothChanged(bool smooth);

private:
    // Facts of the run the texts are built from, kept so a language switch needs no run.
    struct RunFacts {
        QString id;
        AnalyzeMode mode;
        QDateTime start;
        double duration;
        qint64 samples;
    };

    void replot(const AnalysisRun* run);
    void updateLegend();
    void updateTexts();
    void updateChip();

    WindowContext& m_context;
    std::optional<RunFacts> m_run;
    bool m_live = false;
    bool m_smooth = false;
    std::vector<MetricSeries> m_selected;
    std::optional<QString> m_idleText;
    std::optional<QString> m_rangesRun; // the run `m_ranges` belong to
    std::map<MetricSeries, ValueRange> m_ranges;
    RunPlots m_plots;
    std::vector<PlottedSeries> m_plotted;
    // Whether the chart shows the run as live: a run that stops being live is drawn again.
    bool m_drawnLive = false;

    QToolButton* m_chip;
    LegendRow* m_legendRow;
    std::vector<LegendDot*> m_dots;
    std::vector<MetricSeries> m_legendSeries;
    ChartNotice* m_notice;
    RunChart* m_chart;
};

} // namespace corvane
