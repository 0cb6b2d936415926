#pragma once

#include "domain/axis_scale.h"
#include "pdf_block.h"
#include "pdf_canvas.h"
#include "ui/charts/chart_painter.h"
#include "ui/charts/report_charts.h"

#include <vector>

#include <QColor>
#include <QString>

namespace corvane {

// One line a PDF chart draws.
struct ChartDataSet {
    QString name;
    QColor color;
    XyPoints points;
    double width;
    bool fitted; // drawn dashed, as in the window
};

// What a PDF chart draws of a report chart: the thinned lines of every series that has points,
// the fitted line across their x range, and the axis scales the window's chart has too.
struct ChartPlot {
    std::vector<ChartDataSet> dataSets;
    AxisScale x;
    AxisScale y;

    static ChartPlot of(const ReportChart& chart, const QString& fittedLineName);
};

// A chart of the PDF report: title and note, then the plot with its ticks, its legend, the
// value axis's title along that axis and the x axis's title under it; or, with nothing to
// plot, a line saying so above the two axis titles. Kept whole on one page.
class ChartBlock : public PdfBlock {
public:
    ChartBlock(const ReportChart& chart, const QString& fittedLineName, QString nothingRecorded);

    double height(const PdfCanvas& canvas, double width) const override;
    void paint(const PdfCanvas& canvas, const QRectF& area) const override;

private:
    double headingHeight(const PdfCanvas& canvas, double width) const;
    double bodyHeight(const PdfCanvas& canvas, double width) const;
    double footHeight(const PdfCanvas& canvas, double width) const;
    void paintHeading(const PdfCanvas& canvas, const QRectF& area) const;
    void paintPlot(const PdfCanvas& canvas, const QRectF& area) const;
    // The legend's box at the top right of `area`.
    void paintLegend(const PdfCanvas& canvas, const QRectF& area) const;
    double legendHeight(const PdfCanvas& canvas) const;
    void paintFoot(const PdfCanvas& canvas, const QRectF& area) const;

    QString m_title;
    std::optional<QString> m_note;
    QString m_xAxis;
    QString m_yAxis;
    ChartPlot m_plot;
    QString m_nothingRecorded;
};

} // namespace corvane
