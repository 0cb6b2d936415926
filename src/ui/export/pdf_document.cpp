/*
 * Turns a list of blocks into a finished A4 document in memory, then stores the bytes in one
 * write. The page breaks must be known before the first page is drawn, so the canvas first
 * measures without a painter and gets one afterwards. PagePainter gives the flow its width and
 * page heights and later paints with the same margins, which keeps the two phases in step. A
 * painter that does not start and a failed write both end in an exception.
 */
#include "pdf_document.h"

#include "l10n/storage_texts.h"
#include "page_flow.h"
#include "pdf_canvas.h"
#include "platform/file_writer.h"
#include "report_fonts.h"
#include "report_palette.h"
#include "report_pdf_exception.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace corvane {

namespace {

namespace P = ReportPalette;

constexpr int resolution = 1200; // dots per inch: fine enough for exact glyph advances
constexpr double margin = 32;
const TextStyle headStyle{9, false, P::slate};
const TextStyle footStyle{8, false, P::muted};
constexpr double headGap = 10;
// The product's name reads the same in every language.
const QString productName = QStringLiteral("Corvane");

// Paints the flowed pages with the running head from the second page and "n / N" in every
// footer.
class PagePainter {
public:
    PagePainter(const PdfCanvas& canvas, QSizeF page, QString left, QString right)
        : m_canvas(canvas), m_page(page), m_headLeft(std::move(left)), m_headRight(std::move(right))
    {
    }

    // On the 595 × 842 page this leaves 595 - 64 = 531 points for the blocks.
    double width() const { return m_page.width() - 2 * margin; }
    double headHeight() const { return m_canvas.lineHeight(headStyle) + headGap; }
    double footHeight() const { return headGap + m_canvas.lineHeight(footStyle); }
    double firstPageHeight() const { return m_page.height() - 2 * margin - footHeight(); }
    // paint() moves the blocks down by this same head height; if one changed without the other,
    // blocks would run into the footer.
    double laterPageHeight() const { return firstPageHeight() - headHeight(); }

    void paint(const PageContent& content, int number, int count) const
    {
        double top = margin;
        if (number > 1) {
            const QRectF head(margin, margin, width(), m_canvas.lineHeight(headStyle));
            m_canvas.drawText(headStyle, head, m_headLeft, Qt::AlignLeft | Qt::AlignTop);
            m_canvas.drawText(headStyle, head, m_headRight, Qt::AlignRight | Qt::AlignTop);
            top += headHeight();
        }
        // A block's top counts from the start of the page's content, not from the paper's edge, so
        // the margin and any running head are added here.
        for (const PlacedBlock& placed : content)
            placed.block->paint(m_canvas, QRectF(margin, top + placed.top, width(), placed.height));
        const double footLine = m_canvas.lineHeight(footStyle);
        // The footer is placed from the bottom edge up. The gap above it is not drawn; it exists
        // because footHeight() takes it off the content.
        const QRectF foot(margin, m_page.height() - margin - footLine, width(), footLine);
        m_canvas.drawText(footStyle, foot, productName, Qt::AlignLeft | Qt::AlignTop);
        m_canvas.drawText(footStyle, foot, QStringLiteral("%1 / %2").arg(number).arg(count),
                          Qt::AlignRight | Qt::AlignTop);
    }

private:
    const PdfCanvas& m_canvas;
    QSizeF m_page;
    QString m_headLeft;
    QString m_headRight;
};

} // namespace

void writePdfDocument(const std::vector<std::unique_ptr<PdfBlock>>& blocks,
                      const PdfHeading& heading, const S& s, const QString& path)
{
    const ReportFonts& fonts = ReportFonts::load();
    // Drawn in memory, then written and read back in one go: a disk that takes part of it
    // leaves nothing at the path.
    QByteArray bytes;
    // The buffer writes into `bytes` and does not own it, so `bytes` has to be declared first and
    // outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);

    QPdfWriter writer(&buffer);
    writer.setResolution(resolution);
    // The writer gets no margins of its own: coordinates start at the paper's edge and PagePainter
    // adds the margin once.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    writer.setTitle(heading.title);
    writer.setCreator(productName);

    PdfCanvas canvas(writer, fonts);
    // The writer's own page: it rounds A4 to whole points (595 × 842).
    const PagePainter pages(canvas, writer.pageLayout().fullRectPoints().size(), heading.headLeft,
                            heading.headRight);
    const std::vector<PageContent> flowed =
        flowPages(blocks, canvas, pages.width(), pages.firstPageHeight(), pages.laterPageHeight());

    QPainter painter;
    if (!painter.begin(&writer))
        throw ReportPdfException(QStringLiteral("The report %1 could not be started").arg(path));
    canvas.setPainter(&painter);
    const int count = int(flowed.size());
    for (int page = 0; page < count; ++page) {
        // begin() has already opened the first page; a newPage() before it would leave a blank
        // sheet at the front.
        if (page > 0)
            writer.newPage();
        pages.paint(flowed[size_t(page)], page + 1, count);
    }
    // Ending the painter completes the PDF in the buffer, so `bytes` must not be written out
    // before this.
    painter.end();
    buffer.close();
    if (const std::optional<FileWriteFailure> failed =
            FileWriter::standard().writeWhole(path, bytes))
        throw ReportPdfException(fileWriteFailureText(s, *failed));
}

} // namespace corvane
