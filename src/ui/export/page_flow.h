#pragma once

#include "pdf_block.h"

#include <memory>
#include <vector>

namespace corvane {

// A block's place on its page, from the top of the page's content area.
struct PlacedBlock {
    const PdfBlock* block;
    double top;
    double height;
};

using PageContent = std::vector<PlacedBlock>;

// Breaks the blocks into pages: a block that does not fit what is left of a page starts the
// next one whole, so nothing is cut. `firstPageHeight` and `pageHeight` are the heights of the
// content areas (the first page has no running head). A block taller than a whole page gets
// a page of its own. A table row that opens a page gets its table's header above it.
std::vector<PageContent> flowPages(const std::vector<std::unique_ptr<PdfBlock>>& blocks,
                                   const PdfCanvas& canvas, double width, double firstPageHeight,
                                   double pageHeight);

} // namespace corvane
