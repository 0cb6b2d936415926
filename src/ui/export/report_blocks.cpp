/*
 * Measures and paints the title, warning, fact, text and table blocks of a report. height() tells
 * how much room a block needs at a given width, and paint() later lays out the same pieces in an
 * area of that height. The two share constants and wrapping widths, so a gap or style changed in
 * one must change in the other. A table is a list of separate row blocks that line up because they
 * split the same width by the same shares.
 */
#include "report_blocks.h"

#include "report_palette.h"

#include <algorithm>

namespace corvane {

namespace {

namespace P = ReportPalette;

const TextStyle titleStyle{22, true, P::ink};
const TextStyle subtitleStyle{12, false, P::slate};
constexpr double subtitleGap = 3;
constexpr double ruleGap = 8;
constexpr double ruleWidth = 1;

const TextStyle warningStyle{9.5, false, P::warningText};
constexpr double warningPadding = 8;
constexpr double warningRadius = 3;
constexpr double warningBorderWidth = 0.8;

const TextStyle factLabelStyle{7, false, P::muted};
const TextStyle factValueStyle{10.5, false, P::ink};
constexpr double factGap = 2;
constexpr double factColumnGap = 8;

const std::array<TextStyle, 3> cellStyles{
    TextStyle{9.5, false, P::slate}, TextStyle{9.5, true, P::ink}, TextStyle{8.5, false, P::muted}};
// Relative widths, divided by their sum of 11: a row 531 points wide gets columns of about 193,
// 145 and 193.
constexpr std::array<double, 3> cellShares{4, 3, 4};
constexpr double cellPadding = 4;
constexpr double cellGap = 6;
constexpr double tableLineWidth = 0.5;

const TextStyle gridHeaderStyle{7.5, true, P::ink};
const TextStyle gridCellStyle{8, false, P::slate};
constexpr double gridPadding = 3;
constexpr double gridGap = 4;

} // namespace

double TitleBlock::height(const PdfCanvas& canvas, double width) const
{
    // The rule's own thickness is counted too, so the next block starts below it and not on it.
    return canvas.wrappedHeight(titleStyle, m_title, width) + subtitleGap +
           canvas.wrappedHeight(subtitleStyle, m_subtitle, width) + ruleGap + ruleWidth;
}

void TitleBlock::paint(const PdfCanvas& canvas, const QRectF& area) const
{
    const double titleHeight = canvas.wrappedHeight(titleStyle, m_title, area.width());
    canvas.drawText(titleStyle, QRectF(area.left(), area.top(), area.width(), titleHeight),
                    m_title);
    const double subtitleTop = area.top() + titleHeight + subtitleGap;
    const double subtitleHeight = canvas.wrappedHeight(subtitleStyle, m_subtitle, area.width());
    canvas.drawText(subtitleStyle, QRectF(area.left(), subtitleTop, area.width(), subtitleHeight),
                    m_subtitle);
    // Half the thickness puts the line's centre 0.5 above the bottom of the area, so the stroke
    // stays inside the height asked for.
    const double ruleY = subtitleTop + subtitleHeight + ruleGap + ruleWidth / 2;
    canvas.drawLine({area.left(), ruleY}, {area.right(), ruleY}, P::rule, ruleWidth);
}

double WarningBlock::height(const PdfCanvas& canvas, double width) const
{
    // The text wraps inside the padding: at a width of 531 it has 515. Measuring at the full width
    // could give too few lines and let the text run out of the box.
    return canvas.wrappedHeight(warningStyle, m_text, width - 2 * warningPadding) +
           2 * warningPadding;
}

void WarningBlock::paint(const PdfCanvas& canvas, const QRectF& area) const
{
    canvas.drawBox(area, P::warningFill, P::warningBorder, warningBorderWidth, warningRadius);
    canvas.drawText(warningStyle,
                    area.adjusted(warningPadding, warningPadding, -warningPadding, -warningPadding),
                    m_text);
}

double KeyFactsBlock::height(const PdfCanvas& canvas, double width) const
{
    // The gap comes off the last column as well, which keeps the columns equal: four facts on 531
    // points get 132.75 each, 124.75 of it for text.
    const double textWidth = columnWidth(width) - factColumnGap;
    double tallest = 0;
    for (const Fact& fact : m_facts) {
        // Measured in capitals because paint() draws it so; capitals are usually wider and may
        // wrap sooner.
        tallest = std::max(
            tallest, canvas.wrappedHeight(factLabelStyle, fact.first.toUpper(), textWidth) +
                         factGap + canvas.wrappedHeight(factValueStyle, fact.second, textWidth));
    }
    return tallest;
}

void KeyFactsBlock::paint(const PdfCanvas& canvas, const QRectF& area) const
{
    const double textWidth = columnWidth(area.width()) - factColumnGap;
    double left = area.left();
    for (const Fact& fact : m_facts) {
        const QString label = fact.first.toUpper();
        const double labelHeight = canvas.wrappedHeight(factLabelStyle, label, textWidth);
        canvas.drawText(factLabelStyle, QRectF(left, area.top(), textWidth, labelHeight), label);
        // The value starts below its own label, so a label that wraps to two lines pushes down its
        // own value and not those beside it.
        const double valueTop = area.top() + labelHeight + factGap;
        canvas.drawText(factValueStyle, QRectF(left, valueTop, textWidth, area.bottom() - valueTop),
                        fact.second);
        left += columnWidth(area.width());
    }
}

double TextBlock::height(const PdfCanvas& canvas, double width) const
{
    // The space below is part of the block, so a heading and its gap can't be parted by a page
    // break.
    return canvas.wrappedHeight(m_style, m_text, width) + m_spaceBelow;
}

void TextBlock::paint(const PdfCanvas& canvas, const QRectF& area) const
{
    canvas.drawText(m_style, area.adjusted(0, 0, 0, -m_spaceBelow), m_text);
}

// Splits a row into its text areas. A row 110 wide has columns of 40, 30 and 40; after the gaps
// the text gets 34, 24 and 40. Used for measuring and painting, so the text wraps alike in both.
std::array<QRectF, 3> TableRowBlock::cellAreas(const QRectF& row) const
{
    double shares = 0;
    for (const double share : cellShares)
        shares += share;
    std::array<QRectF, 3> areas;
    double left = row.left();
    for (size_t i = 0; i < areas.size(); ++i) {
        const double width = row.width() * cellShares[i] / shares;
        // The last column needs no gap after it.
        const double gap = i + 1 < areas.size() ? cellGap : 0;
        areas[i] =
            QRectF(left, row.top() + cellPadding, width - gap, row.height() - 2 * cellPadding);
        left += width;
    }
    return areas;
}

double TableRowBlock::height(const PdfCanvas& canvas, double width) const
{
    // Just the widths matter here. With a row height of 0 the areas' heights come out negative,
    // and nothing reads them.
    const std::array<QRectF, 3> areas = cellAreas(QRectF(0, 0, width, 0));
    double tallest = 0;
    for (size_t i = 0; i < m_cells.size(); ++i)
        tallest =
            std::max(tallest, canvas.wrappedHeight(cellStyles[i], m_cells[i], areas[i].width()));
    return tallest + 2 * cellPadding;
}

void TableRowBlock::paint(const PdfCanvas& canvas, const QRectF& area) const
{
    // A row draws its upper line and leaves the lower one to the row after it, so lines between
    // rows are not drawn twice.
    canvas.drawLine(area.topLeft(), area.topRight(), P::rule, tableLineWidth);
    const std::array<QRectF, 3> areas = cellAreas(area);
    for (size_t i = 0; i < m_cells.size(); ++i)
        canvas.drawText(cellStyles[i], areas[i], m_cells[i], Qt::AlignLeft | Qt::AlignTop);
    if (m_last)
        canvas.drawLine(area.bottomLeft(), area.bottomRight(), P::rule, tableLineWidth);
}

std::vector<std::unique_ptr<PdfBlock>> tableBlocks(const std::vector<std::array<QString, 3>>& rows)
{
    std::vector<std::unique_ptr<PdfBlock>> blocks;
    // The final row is told that it closes the table. No rows give no blocks, and so no lines
    // either.
    for (size_t i = 0; i < rows.size(); ++i)
        blocks.push_back(std::make_unique<TableRowBlock>(rows[i], i + 1 == rows.size()));
    return blocks;
}

// Works as the three-column split does, with shares given by the caller. They are weights and need
// not add up to 1; the rows of one table must get the same ones to line up.
std::vector<QRectF> GridRowBlock::cellAreas(const QRectF& row) const
{
    double shares = 0;
    for (const double share : m_shares)
        shares += share;
    std::vector<QRectF> areas;
    double left = row.left();
    for (size_t i = 0; i < m_shares.size(); ++i) {
        const double width = row.width() * m_shares[i] / shares;
        const double gap = i + 1 < m_shares.size() ? gridGap : 0;
        areas.emplace_back(left, row.top() + gridPadding, width - gap,
                           row.height() - 2 * gridPadding);
        left += width;
    }
    return areas;
}

double GridRowBlock::height(const PdfCanvas& canvas, double width) const
{
    const TextStyle& style = isHeader() ? gridHeaderStyle : gridCellStyle;
    const std::vector<QRectF> areas = cellAreas(QRectF(0, 0, width, 0));
    double tallest = 0;
    // Stops at the shorter of cells and shares: a short row leaves its last columns empty, and
    // cells beyond the shares are neither measured nor drawn.
    for (qsizetype i = 0; i < m_cells.size() && size_t(i) < areas.size(); ++i)
        tallest =
            std::max(tallest, canvas.wrappedHeight(style, m_cells[i], areas[size_t(i)].width()));
    return tallest + 2 * gridPadding;
}

void GridRowBlock::paint(const PdfCanvas& canvas, const QRectF& area) const
{
    const TextStyle& style = isHeader() ? gridHeaderStyle : gridCellStyle;
    canvas.drawLine(area.topLeft(), area.topRight(), P::rule, tableLineWidth);
    const std::vector<QRectF> areas = cellAreas(area);
    for (qsizetype i = 0; i < m_cells.size() && size_t(i) < areas.size(); ++i)
        canvas.drawText(style, areas[size_t(i)], m_cells[i], Qt::AlignLeft | Qt::AlignTop);
    if (m_last)
        canvas.drawLine(area.bottomLeft(), area.bottomRight(), P::rule, tableLineWidth);
}

std::vector<std::unique_ptr<PdfBlock>> gridBlocks(const QStringList& header,
                                                  const std::vector<QStringList>& rows,
                                                  const std::vector<double>& shares)
{
    std::vector<std::unique_ptr<PdfBlock>> blocks;
    // A null header pointer marks this row as the header itself. Without rows it is also the last
    // row and draws the closing line.
    blocks.push_back(std::make_unique<GridRowBlock>(header, shares, nullptr, rows.empty()));
    // Points to the block, not to its slot in the vector, so it stays valid when the vector grows
    // or the owning pointers move to another list. The header must live as long as the rows that
    // name it.
    const PdfBlock* headerBlock = blocks.front().get();
    for (size_t i = 0; i < rows.size(); ++i)
        blocks.push_back(
            std::make_unique<GridRowBlock>(rows[i], shares, headerBlock, i + 1 == rows.size()));
    return blocks;
}

} // namespace corvane
