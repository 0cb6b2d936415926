#include "page_flow.h"

namespace corvane {

namespace {

// The height a block needs on the page where it starts: a heading takes the spaces and the
// block that follow it along, and that block what it keeps with in turn (a section heading,
// a table's header and its first row).
double neededHeight(const std::vector<double>& heights,
                    const std::vector<std::unique_ptr<PdfBlock>>& blocks, size_t index)
{
    double needed = heights[index];
    if (!blocks[index]->keepsWithNext())
        return needed;
    for (size_t next = index + 1; next < blocks.size(); ++next) {
        needed += heights[next];
        if (!blocks[next]->isSpace() && !blocks[next]->keepsWithNext())
            break;
    }
    return needed;
}

} // namespace

std::vector<PageContent> flowPages(const std::vector<std::unique_ptr<PdfBlock>>& blocks,
                                   const PdfCanvas& canvas, double width, double firstPageHeight,
                                   double pageHeight)
{
    std::vector<double> heights;
    heights.reserve(blocks.size());
    for (const auto& block : blocks)
        heights.push_back(block->height(canvas, width));

    std::vector<PageContent> pages(1);
    double available = firstPageHeight;
    double y = 0;
    const auto startPage = [&] {
        pages.emplace_back();
        available = pageHeight;
        y = 0;
    };
    for (size_t i = 0; i < blocks.size(); ++i) {
        const PdfBlock& block = *blocks[i];
        if (block.isSpace()) {
            if (y == 0)
                continue;
            if (y + heights[i] > available)
                startPage();
            else
                y += heights[i];
            continue;
        }
        if (y > 0 && y + neededHeight(heights, blocks, i) > available)
            startPage();
        // A row never opens a page without its table's header; the first row follows the
        // header it keeps with, so a row at the top is always a continuation.
        if (const PdfBlock* header = block.headerAbove(); header && y == 0) {
            const double headerHeight = header->height(canvas, width);
            pages.back().push_back({header, y, headerHeight});
            y += headerHeight;
        }
        pages.back().push_back({&block, y, heights[i]});
        y += heights[i];
    }
    return pages;
}

} // namespace corvane
