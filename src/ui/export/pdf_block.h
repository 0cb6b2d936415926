#pragma once

#include <QRectF>

namespace corvane {

class PdfCanvas;

// One piece of the report's flow: measured first, for the page breaks, then painted.
class PdfBlock {
public:
    virtual ~PdfBlock() = default;

    virtual double height(const PdfCanvas& canvas, double width) const = 0;
    virtual void paint(const PdfCanvas& canvas, const QRectF& area) const = 0;

    // Space between blocks; dropped where a page break falls.
    virtual bool isSpace() const { return false; }
    // A heading moves to the next page with the block after it rather than end a page alone.
    virtual bool keepsWithNext() const { return false; }
    // A row of a table that breaks across pages names the table's header, which is put
    // again at the top of every page the table goes on to.
    virtual const PdfBlock* headerAbove() const { return nullptr; }
};

} // namespace corvane
