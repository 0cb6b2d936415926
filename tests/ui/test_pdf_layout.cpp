#include "ui/charts/chart_bounds.h"
#include "ui/charts/xy_plot.h"
#include "ui/export/page_flow.h"
#include "ui/export/pdf_canvas.h"
#include "ui/export/pdf_chart_block.h"
#include "ui/export/report_thinning.h"

#include <cmath>
#include <limits>

#include <QImage>
#include <QTest>

using namespace corvane;

namespace {

// The x value is the point's index, so a thinned list shows which points were kept.
XyPoints line(int count)
{
    XyPoints points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(i, i * 2.0);
    return points;
}

// A block of a fixed height, to watch where the page breaks fall.
class FixedBlock : public PdfBlock {
public:
    FixedBlock(double height, bool space = false, bool heading = false,
               const PdfBlock* header = nullptr)
        : m_height(height), m_space(space), m_heading(heading), m_header(header)
    {
    }
    double height(const PdfCanvas&, double) const override { return m_height; }
    void paint(const PdfCanvas&, const QRectF&) const override {}
    bool isSpace() const override { return m_space; }
    bool keepsWithNext() const override { return m_heading; }
    const PdfBlock* headerAbove() const override { return m_header; }

private:
    double m_height;
    bool m_space;
    bool m_heading;
    const PdfBlock* m_header;
};

} // namespace

class TestPdfLayout : public QObject {
    Q_OBJECT

private slots:
    void axesFallOnRoundTicks_data();
    void axesFallOnRoundTicks();
    void boundsGrowWithPoints();
    void boundsIncludeFiniteYOnly();
    void reportPointsAreThinnedAndReachTheEnd_data();
    void reportPointsAreThinnedAndReachTheEnd();
    void drawablePointsDropNonFiniteAndSort();
    void plotSkipsEmptySeriesAndAddsTheFittedLine();
    void plotWithoutPointsHasNoFittedLine();
    void pagesBreakBeforeABlockThatDoesNotFit();
    void spaceIsDroppedAtAPageBreak();
    void headingMovesWithTheBlockAfterIt();
    void aTableHeaderOpensEveryPageTheTableGoesOnTo();
    void aHeadingKeepsWithATableHeaderAndItsFirstRow();
};

void TestPdfLayout::axesFallOnRoundTicks_data()
{
    QTest::addColumn<XyPoints>("points");
    QTest::addColumn<double>("minSpan");
    QTest::addColumn<bool>("neverNegative");
    QTest::addColumn<QStringList>("xLabels");
    QTest::addColumn<QStringList>("yLabels");
    // Where the quarter grid of the padded range printed "11, 11.5, 12, 12.5, 13" it still does.
    QTest::newRow("a single value, no minimum span")
        << XyPoints{{0, 12}, {10, 12}} << 0.0 << false << QStringList{"0", "2", "4", "6", "8", "10"}
        << QStringList{"11.0", "11.5", "12.0", "12.5", "13.0"};
    QTest::newRow("narrower than the minimum span")
        << XyPoints{{0, 10}, {4, 11}} << 4.0 << false << QStringList{"0", "1", "2", "3", "4"}
        << QStringList{"8", "9", "10", "11", "12", "13"};
    // The quarter grid printed "0.30, 2.8, 5.3, 7.8, 10.3" here.
    QTest::newRow("wide enough: round values, not quarters")
        << XyPoints{{0.3, 0.3}, {90.9, 10.3}} << 2.4 << true
        << QStringList{"0", "20", "40", "60", "80", "100"}
        << QStringList{"0", "2", "4", "6", "8", "10", "12"};
    QTest::newRow("thrust that never goes below zero")
        << XyPoints{{0, 0}, {50, 400}, {100, 750}} << 24.0 << true
        << QStringList{"0", "20", "40", "60", "80", "100"}
        << QStringList{"0", "200", "400", "600", "800"};
    QTest::newRow("a temperature below zero")
        << XyPoints{{0, -12.5}, {60, -3.2}} << 2.4 << false
        << QStringList{"0", "10", "20", "30", "40", "50", "60"}
        << QStringList{"-14", "-12", "-10", "-8", "-6", "-4", "-2"};
}

void TestPdfLayout::axesFallOnRoundTicks()
{
    QFETCH(XyPoints, points);
    QFETCH(double, minSpan);
    QFETCH(bool, neverNegative);
    QFETCH(QStringList, xLabels);
    QFETCH(QStringList, yLabels);
    ReportChart chart;
    chart.series = {{QStringLiteral("a"), Qt::red, points, 1}};
    chart.minSpan = minSpan;
    chart.x.neverNegative = neverNegative;
    chart.y.neverNegative = neverNegative;
    const ChartPlot plot = ChartPlot::of(chart, QStringLiteral("Fitted line"));
    const auto labelsOf = [](const AxisScale& scale) {
        QStringList labels;
        for (const double tick : scale.ticks)
            labels << scale.label(tick);
        return labels;
    };
    QCOMPARE(labelsOf(plot.x), xLabels);
    QCOMPARE(labelsOf(plot.y), yLabels);
}

void TestPdfLayout::boundsGrowWithPoints()
{
    const ChartBounds empty;
    QVERIFY(!empty.valid());
    QVERIFY(!empty.including({}).valid());

    const ChartBounds first = empty.including({{3, -1}, {1, 4}});
    QVERIFY(first.valid());
    QCOMPARE(first.minX(), 1.0);
    QCOMPARE(first.maxX(), 3.0);
    QCOMPARE(first.minY(), -1.0);
    QCOMPARE(first.maxY(), 4.0);
    const ChartBounds both = first.including({{2, 10}, {-5, 0}});
    QCOMPARE(both.minX(), -5.0);
    QCOMPARE(both.maxX(), 3.0);
    QCOMPARE(both.minY(), -1.0);
    QCOMPARE(both.maxY(), 10.0);
}

// Widens the y range by loose values such as the ends of error bars would be, leaving x alone.
// Infinity is skipped, so the top stays at 2, while -3 becomes the bottom.
void TestPdfLayout::boundsIncludeFiniteYOnly()
{
    const ChartBounds bounds = ChartBounds().including({{0, 1}, {2, 2}});
    const std::array<double, 3> ends{-3, std::numeric_limits<double>::infinity(), 0.5};
    const ChartBounds widened = bounds.includingY(ends);
    QCOMPARE(widened.minY(), -3.0);
    QCOMPARE(widened.maxY(), 2.0);
    QCOMPARE(widened.minX(), 0.0);
    QCOMPARE(widened.maxX(), 2.0);
    QVERIFY(widened.valid());
}

void TestPdfLayout::reportPointsAreThinnedAndReachTheEnd_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("step");
    QTest::newRow("none") << 0 << 0 << 1;
    QTest::newRow("one") << 1 << 1 << 1;
    QTest::newRow("500 as they are") << 500 << 500 << 1;
    QTest::newRow("501: every second, the last on the step") << 501 << 251 << 2;
    QTest::newRow("1000: every second, then the last") << 1000 << 501 << 2;
    QTest::newRow("1003: every third, the last on the step") << 1003 << 335 << 3;
    QTest::newRow("1002: every third and the last") << 1002 << 335 << 3;
    QTest::newRow("72000") << 72000 << 501 << 144;
}

void TestPdfLayout::reportPointsAreThinnedAndReachTheEnd()
{
    QFETCH(int, count);
    QFETCH(int, kept);
    QFETCH(int, step);
    const XyPoints points = thinnedForReport(line(count));
    QCOMPARE(int(points.size()), kept);
    if (count == 0)
        return;
    QCOMPARE(points.back().x(), double(count - 1));
    // Every point but an appended last one sits on the step.
    for (size_t i = 0; i + 1 < points.size(); ++i)
        QCOMPARE(points[i].x(), double(i * size_t(step)));
}

void TestPdfLayout::drawablePointsDropNonFiniteAndSort()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const XyPoints points{{3, 1}, {nan, 2}, {1, inf}, {2, 3}, {1, 4}};
    QCOMPARE(drawablePoints(points, false), (XyPoints{{3, 1}, {2, 3}, {1, 4}}));
    QCOMPARE(drawablePoints(points, true), (XyPoints{{1, 4}, {2, 3}, {3, 1}}));
    // The PDF draws them through the same rule before thinning.
    ReportChart chart;
    chart.series = {{QStringLiteral("a"), Qt::red, points, 1}};
    chart.sortByX = true;
    QCOMPARE(ChartPlot::of(chart, QString()).dataSets.at(0).points,
             (XyPoints{{1, 4}, {2, 3}, {3, 1}}));
}

void TestPdfLayout::plotSkipsEmptySeriesAndAddsTheFittedLine()
{
    ReportChart chart;
    chart.series = {{QStringLiteral("empty"), Qt::red, {}, 0},
                    {QStringLiteral("Measured"), Qt::green, {{2, 20}, {4, 30}}, 0}};
    chart.fit = LinearFit{10, 5, 0.99, 2}; // 25 at x = 2, 45 at x = 4
    const ChartPlot plot = ChartPlot::of(chart, QStringLiteral("Fitted line"));
    QCOMPARE(plot.dataSets.size(), size_t(2));
    QCOMPARE(plot.dataSets[0].name, QStringLiteral("Measured"));
    QCOMPARE(plot.dataSets[1].name, QStringLiteral("Fitted line"));
    QCOMPARE(plot.dataSets[1].points, (XyPoints{{2, 25}, {4, 45}}));
    // The axes cover the points and the fitted line's ends, on round ticks.
    QCOMPARE(plot.y.first, 20.0);
    QCOMPARE(plot.y.last, 45.0);
    QCOMPARE(plot.y.step, 5.0);
    QCOMPARE(plot.x.first, 2.0);
    QCOMPARE(plot.x.last, 4.0);
}

void TestPdfLayout::plotWithoutPointsHasNoFittedLine()
{
    ReportChart chart;
    chart.series = {{QStringLiteral("Measured"), Qt::green, {}, 0}};
    chart.fit = LinearFit{10, 5, 0.99, 2};
    const ChartPlot plot = ChartPlot::of(chart, QStringLiteral("Fitted line"));
    QVERIFY(plot.dataSets.empty());
}

// Blocks are stacked until the next one would pass the page's height. An exact fit still counts as
// fitting, and the first page may have another height than the later ones, here 100 against 90.
void TestPdfLayout::pagesBreakBeforeABlockThatDoesNotFit()
{
    // Only there because a canvas needs a device to paint on; its size does not affect the result.
    QImage device(10, 10, QImage::Format_RGB32);
    const ReportFonts fonts;
    const PdfCanvas canvas(device, fonts);
    std::vector<std::unique_ptr<PdfBlock>> blocks;
    blocks.push_back(std::make_unique<FixedBlock>(60));
    blocks.push_back(std::make_unique<FixedBlock>(30));
    blocks.push_back(std::make_unique<FixedBlock>(20)); // 110 > 100: the next page
    blocks.push_back(std::make_unique<FixedBlock>(70)); // 90 fills the later page exactly
    blocks.push_back(std::make_unique<FixedBlock>(10)); // 90 + 10 > 90: the next page
    const std::vector<PageContent> pages = flowPages(blocks, canvas, 100, 100, 90);
    QCOMPARE(pages.size(), size_t(3));
    QCOMPARE(pages[0].size(), size_t(2));
    QCOMPARE(pages[0][1].top, 60.0);
    QCOMPARE(pages[1].size(), size_t(2));
    // The pages point to the blocks and do not own them, so the vector has to outlive the pages.
    QCOMPARE(pages[1][0].block, blocks[2].get());
    QCOMPARE(pages[1][0].top, 0.0);
    QCOMPARE(pages[1][1].top, 20.0);
    QCOMPARE(pages[2][0].block, blocks[4].get());
}

// The space would reach 108 on a page of 100, so it is dropped and the page ends there. The last
// block starts at the top of the next page, with no gap above it, although 90 + 5 would still have
// fitted.
void TestPdfLayout::spaceIsDroppedAtAPageBreak()
{
    QImage device(10, 10, QImage::Format_RGB32);
    const ReportFonts fonts;
    const PdfCanvas canvas(device, fonts);
    std::vector<std::unique_ptr<PdfBlock>> blocks;
    blocks.push_back(std::make_unique<FixedBlock>(90));
    blocks.push_back(std::make_unique<FixedBlock>(18, true));
    blocks.push_back(std::make_unique<FixedBlock>(5));
    const std::vector<PageContent> pages = flowPages(blocks, canvas, 100, 100, 100);
    QCOMPARE(pages.size(), size_t(2));
    QCOMPARE(pages[1][0].top, 0.0);
}

// The heading ends at 80 and would fit, but with the space and the block after it the total is
// 105. It moves along, so it is not left alone at the foot of the page.
void TestPdfLayout::headingMovesWithTheBlockAfterIt()
{
    QImage device(10, 10, QImage::Format_RGB32);
    const ReportFonts fonts;
    const PdfCanvas canvas(device, fonts);
    std::vector<std::unique_ptr<PdfBlock>> blocks;
    blocks.push_back(std::make_unique<FixedBlock>(70));
    blocks.push_back(std::make_unique<FixedBlock>(10, false, true)); // fits alone
    blocks.push_back(std::make_unique<FixedBlock>(5, true));
    blocks.push_back(std::make_unique<FixedBlock>(20));
    const std::vector<PageContent> pages = flowPages(blocks, canvas, 100, 100, 100);
    QCOMPARE(pages.size(), size_t(2));
    QCOMPARE(pages[0].size(), size_t(1));
    QCOMPARE(pages[1][0].block, blocks[1].get());
    // The second entry is the block of 20, not the space: a space gets no entry but keeps its
    // height, so the top is 10 + 5.
    QCOMPARE(pages[1][1].top, 15.0);
}

void TestPdfLayout::aTableHeaderOpensEveryPageTheTableGoesOnTo()
{
    QImage device(10, 10, QImage::Format_RGB32);
    const ReportFonts fonts;
    const PdfCanvas canvas(device, fonts);
    std::vector<std::unique_ptr<PdfBlock>> blocks;
    blocks.push_back(std::make_unique<FixedBlock>(40));
    blocks.push_back(std::make_unique<FixedBlock>(10, false, true)); // the table's header
    const PdfBlock* header = blocks.back().get();
    for (int row = 0; row < 7; ++row)
        blocks.push_back(std::make_unique<FixedBlock>(20, false, false, header));
    blocks.push_back(std::make_unique<FixedBlock>(5, true));
    blocks.push_back(std::make_unique<FixedBlock>(30)); // after the table: no header
    const std::vector<PageContent> pages = flowPages(blocks, canvas, 100, 100, 100);
    // 40 + header + two rows; header + four rows; header + the last row, then the block.
    QCOMPARE(pages.size(), size_t(3));
    QCOMPARE(pages[0].size(), size_t(4));
    QCOMPARE(pages[1].size(), size_t(5));
    for (const size_t page : {size_t(1), size_t(2)}) {
        QCOMPARE(pages[page][0].block, header);
        QCOMPARE(pages[page][0].top, 0.0);
        QCOMPARE(pages[page][0].height, 10.0);
        QCOMPARE(pages[page][1].top, 10.0);
    }
    QCOMPARE(pages[1][1].block, blocks[4].get());
    QCOMPARE(pages[2][1].block, blocks[8].get());
    QCOMPARE(pages[2].back().block, blocks[10].get());
    QCOMPARE(pages[2].back().top, 35.0);
}

void TestPdfLayout::aHeadingKeepsWithATableHeaderAndItsFirstRow()
{
    QImage device(10, 10, QImage::Format_RGB32);
    const ReportFonts fonts;
    const PdfCanvas canvas(device, fonts);
    std::vector<std::unique_ptr<PdfBlock>> blocks;
    blocks.push_back(std::make_unique<FixedBlock>(70));
    blocks.push_back(std::make_unique<FixedBlock>(10, false, true)); // the section's heading
    blocks.push_back(std::make_unique<FixedBlock>(10, false, true)); // the table's header
    blocks.push_back(std::make_unique<FixedBlock>(15, false, false, blocks.back().get()));
    const std::vector<PageContent> pages = flowPages(blocks, canvas, 100, 100, 100);
    // Heading and header would fit under the first block; with the first row they do not.
    QCOMPARE(pages.size(), size_t(2));
    QCOMPARE(pages[0].size(), size_t(1));
    QCOMPARE(pages[1].size(), size_t(3));
    QCOMPARE(pages[1][0].block, blocks[1].get());
}

QTEST_MAIN(TestPdfLayout)
#include "test_pdf_layout.moc"
