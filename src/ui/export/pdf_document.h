#pragma once

#include "l10n/s.h"
#include "pdf_block.h"
#include "pdf_canvas.h"
#include "report_palette.h"

#include <memory>
#include <vector>

#include <QString>

namespace corvane {

// What a PDF says of itself: its document title, and the running head at the left and the
// right of every page after the first.
struct PdfHeading {
    QString title;
    QString headLeft;
    QString headRight;
};

// The section headings and the body text of every document, and the space under a heading.
inline const TextStyle pdfSectionStyle{13, true, ReportPalette::ink};
inline const TextStyle pdfPlainStyle{9.5, false, ReportPalette::slate};
inline constexpr double pdfSectionGap = 6;

// Flows `blocks` onto A4 pages with the running head from the second page and "n / N" in
// every footer, and writes the document to `path` through the verified writer, whole or not
// at all. Needs a QGuiApplication for the fonts; touches nothing but its arguments and the
// fonts, so it may run away from the event loop. Throws ReportPdfException when a font does
// not load or the file cannot be written.
void writePdfDocument(const std::vector<std::unique_ptr<PdfBlock>>& blocks,
                      const PdfHeading& heading, const S& s, const QString& path);

} // namespace corvane
