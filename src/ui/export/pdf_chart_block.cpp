/*
 * Measures and paints one chart of the report: a heading, then either the plot with its legend or,
 * when there is no data set, a sentence with the axis titles below it. The chart's data is
 * converted once, on construction. paint() measures the heading and body again with the methods
 * that height() adds up, so the area it gets should have the width and height that were measured.
 * A plot's body has a fixed height and the legend is taken out of it, so more data sets make the
 * plot lower, not the block taller.
 */
#include "pdf_chart_block.h"

#include "report_palette.h"
#include "report_thinning.h"
#include "ui/charts/xy_plot.h"

#include <algorithm>

namespace corvane {

namespace {

namespace P = ReportPalette;

const TextStyle titleStyle{11, true, P::ink};
const TextStyle noteStyle{8.5, false, P::muted};
const TextStyle smallStyle{7.5, false, P::muted}; // tick labels, axis titles
const TextStyle legendStyle{7.5, false, P::slate};
const TextStyle nothingStyle{9.5, false, P::slate};
// Distances and line widths are in points. PdfCanvas scales them itself; paintPlot() has to do so
// by hand for ChartPainter.
constexpr double noteGap = 2;
constexpr double headingGap = 6;
constexpr double areaHeight = 190;
constexpr double areaTopPadding = 4;
constexpr double areaRightPadding = 6;
constexpr double legendPadding = 5;
constexpr double legendSwatch = 12;
constexpr double legendSwatchGap = 4;
constexpr double legendGap = 4; // between the legend and the plot
constexpr double footGap = 2;
constexpr double seriesWidth = 1.5;
constexpr double fittedLineWidth = 0.8;
constexpr double gridWidth = 0.5;
constexpr double axisWidth = 0.7;

} // namespace

// Line i of the XyPlot belongs to series i, so one index runs over both. A series with an empty
// line is left out, which also keeps it out of the legend. The fitted line goes in last and is
// therefore listed last and painted over the series.
ChartPlot ChartPlot::of(const ReportChart& chart, const QString& fittedLineName)
{
    XyPlot xy = XyPlot::of(chart);
    ChartPlot plot;
    for (size_t i = 0; i < chart.series.size(); ++i) {
        if (xy.lines[i].empty())
            continue;
        const XySeries& series = chart.series[i];
        plot.dataSets.push_back({series.name, series.color,
                                 thinnedForReport(std::move(xy.lines[i])), seriesWidth, false});
    }
    if (xy.fit) {
        const auto& [from, to] = *xy.fit;
        plot.dataSets.push_back({fittedLineName, P::muted, {from, to}, fittedLineWidth, true});
    }
    // The plot's x and y were worked out before the lines were thinned, so a dropped point does
    // not shift the axes.
    plot.x = xy.x;
    plot.y = xy.y;
    return plot;
}

ChartBlock::ChartBlock(const ReportChart& chart, const QString& fittedLineName,
                       QString nothingRecorded)
    : m_title(chart.title), m_note(chart.note), m_xAxis(chart.xAxis), m_yAxis(chart.yAxis),
      m_plot(ChartPlot::of(chart, fittedLineName)), m_nothingRecorded(std::move(nothingRecorded))
{
}

// The gap below the heading is part of its height, so the body starts right where the heading
// ends.
double ChartBlock::headingHeight(const PdfCanvas& canvas, double width) const
{
    double height = canvas.wrappedHeight(titleStyle, m_title, width);
    if (m_note)
        height += noteGap + canvas.wrappedHeight(noteStyle, *m_note, width);
    return height + headingGap;
}

double ChartBlock::bodyHeight(const PdfCanvas& canvas, double width) const
{
    if (m_plot.dataSets.empty())
        return canvas.wrappedHeight(nothingStyle, m_nothingRecorded, width);
    return areaHeight;
}

double ChartBlock::footHeight(const PdfCanvas& canvas, double width) const
{
    // A plot carries its axis titles itself.
    if (!m_plot.dataSets.empty())
        return 0;
    // The two titles stand side by side, each wrapped to half the width, so the taller one decides
    // the height.
    return footGap + std::max(canvas.wrappedHeight(smallStyle, m_yAxis, width / 2),
                              canvas.wrappedHeight(smallStyle, m_xAxis, width / 2));
}

double ChartBlock::height(const PdfCanvas& canvas, double width) const
{
    return headingHeight(canvas, width) + bodyHeight(canvas, width) + footHeight(canvas, width);
}

void ChartBlock::paint(const PdfCanvas& canvas, const QRectF& area) const
{
    const double width = area.width();
    const double heading = headingHeight(canvas, width);
    const double body = bodyHeight(canvas, width);
    paintHeading(canvas, QRectF(area.left(), area.top(), width, heading));
    const QRectF bodyArea(area.left(), area.top() + heading, width, body);
    if (!m_plot.dataSets.empty()) {
        paintPlot(canvas, bodyArea);
        return;
    }
    canvas.drawText(nothingStyle, bodyArea, m_nothingRecorded);
    // What is left under the body is footHeight(): the gap and the taller title. Taking the gap
    // off again leaves just the height of that title.
    paintFoot(canvas, QRectF(area.left(), bodyArea.bottom() + footGap, width,
                             area.bottom() - bodyArea.bottom() - footGap));
}

void ChartBlock::paintHeading(const PdfCanvas& canvas, const QRectF& area) const
{
    const double titleHeight = canvas.wrappedHeight(titleStyle, m_title, area.width());
    canvas.drawText(titleStyle, QRectF(area.left(), area.top(), area.width(), titleHeight),
                    m_title);
    if (m_note) {
        const double noteTop = area.top() + titleHeight + noteGap;
        canvas.drawText(noteStyle,
                        QRectF(area.left(), noteTop, area.width(),
                               canvas.wrappedHeight(noteStyle, *m_note, area.width())),
                        *m_note);
    }
}

double ChartBlock::legendHeight(const PdfCanvas& canvas) const
{
    if (m_plot.dataSets.size() < 2)
        return 0;
    return 2 * legendPadding + double(m_plot.dataSets.size()) * canvas.lineHeight(legendStyle);
}

void ChartBlock::paintLegend(const PdfCanvas& canvas, const QRectF& area) const
{
    const double lineHeight = canvas.lineHeight(legendStyle);
    double widest = 0;
    for (const ChartDataSet& set : m_plot.dataSets)
        widest = std::max(widest, canvas.textWidth(legendStyle, set.name));
    // The box is as wide as its longest name requires: a name of 100 points gives 10 + 12 + 4 +
    // 100 = 126, capped at the area's width.
    const double boxWidth =
        std::min(area.width(), 2 * legendPadding + legendSwatch + legendSwatchGap + widest);
    const QRectF box(area.right() - boxWidth, area.top(), boxWidth, legendHeight(canvas));
    canvas.drawBox(box, Qt::white, P::rule, gridWidth, 0);
    double top = box.top() + legendPadding;
    for (const ChartDataSet& set : m_plot.dataSets) {
        const double middle = top + lineHeight / 2;
        const double swatchLeft = box.left() + legendPadding;
        const QPointF swatchEnd(swatchLeft + legendSwatch, middle);
        // The swatch repeats the colour, width and dashing of its line, which is how the reader
        // tells a fit from a series.
        if (set.fitted)
            canvas.drawDashedLine({swatchLeft, middle}, swatchEnd, set.color, set.width,
                                  ChartPainter::dash, ChartPainter::gap);
        else
            canvas.drawLine({swatchLeft, middle}, swatchEnd, set.color, set.width);
        const double textLeft = swatchLeft + legendSwatch + legendSwatchGap;
        canvas.drawText(legendStyle,
                        QRectF(textLeft, top, box.right() - legendPadding - textLeft, lineHeight),
                        set.name, Qt::AlignLeft | Qt::AlignVCenter);
        top += lineHeight;
    }
}

void ChartBlock::paintPlot(const PdfCanvas& canvas, const QRectF& area) const
{
    const QRectF inner = area.adjusted(0, areaTopPadding, -areaRightPadding, 0);
    const double legend = legendHeight(canvas);
    if (legend > 0)
        paintLegend(canvas, inner);
    // The legend stands above the plot, never over it. With a legend of 37 points, 190 - 4 - 37 -
    // 4 = 145 points remain for the plot and its axis texts.
    const QRectF plotArea = inner.adjusted(0, legend > 0 ? legend + legendGap : 0, 0, 0);

    // The window's painter, in the device's units, with the page's fonts and widths: the value
    // axis's title runs along that axis, beside its tick labels, where it cannot be read as
    // a label of the first x tick.
    const double scale = canvas.scale();
    ChartLook look;
    look.grid = P::grid;
    look.labels = smallStyle.color;
    look.titles = smallStyle.color;
    look.labelFont = canvas.fontOf(smallStyle);
    look.titleFont = look.labelFont;
    // Line widths in the plot come from here, while set.width serves the legend's swatches. Both
    // start from the same constants, so a change to one side only would make the legend differ
    // from the plot.
    look.gridWidth = gridWidth * scale;
    look.lineWidth = seriesWidth * scale;
    look.fitWidth = fittedLineWidth * scale;
    look.axis = P::rule;
    look.axisWidth = axisWidth * scale;
    look.unit = scale;
    ChartPainter chart(ChartAxis::of(m_plot.x, m_xAxis), ChartAxis::of(m_plot.y, m_yAxis), look);
    chart.place(canvas.toDevice(plotArea), &canvas.device());
    QPainter& painter = canvas.painter();
    // The grid is painted first so that the lines lie on top of it.
    chart.paintGrid(painter);
    for (const ChartDataSet& set : m_plot.dataSets)
        chart.paintLine(painter, set.points, set.color,
                        set.fitted ? ChartLineStyle::dashed : ChartLineStyle::solid);
}

void ChartBlock::paintFoot(const PdfCanvas& canvas, const QRectF& area) const
{
    // These halves must match the width / 2 in footHeight(), or a title could wrap into more lines
    // than were measured.
    const double half = area.width() / 2;
    canvas.drawText(smallStyle, QRectF(area.left(), area.top(), half, area.height()), m_yAxis,
                    Qt::AlignLeft | Qt::AlignTop);
    canvas.drawText(smallStyle, QRectF(area.left() + half, area.top(), half, area.height()),
                    m_xAxis, Qt::AlignRight | Qt::AlignTop);
}

} // namespace corvane
