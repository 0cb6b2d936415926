/*
 * Turns a comparison into one flat list of blocks and passes it to the document writer together
 * with the target path. The order of the list is the order on paper: the title, then each table
 * after a gap, with its heading and optional note, then the charts. A table takes one of two
 * forms, depending on whether it names its columns.
 */
#include "compare_pdf.h"

#include "l10n/chart_texts.h"
#include "l10n/report_texts.h"
#include "pdf_chart_block.h"
#include "pdf_document.h"
#include "report_blocks.h"
#include "report_palette.h"

namespace corvane {

namespace {

using Blocks = std::vector<std::unique_ptr<PdfBlock>>;

// The leading column takes twice a run's share: it holds the longest words.
std::vector<double> sharesOf(const QStringList& heads)
{
    // Three heads give 2, 1, 1, so the first column holds half of the total. The check is there
    // because front() on an empty vector is undefined.
    std::vector<double> shares(size_t(heads.size()), 1.0);
    if (!shares.empty())
        shares.front() = 2.0;
    return shares;
}

Blocks compareBlocks(const ComparePdfContent& content, const S& s)
{
    Blocks blocks;
    blocks.push_back(std::make_unique<TitleBlock>(content.title, content.subtitle));
    for (const ComparePdfContent::Table& table : content.tables) {
        blocks.push_back(std::make_unique<SpaceBlock>(16));
        blocks.push_back(
            std::make_unique<TextBlock>(table.heading, pdfSectionStyle, pdfSectionGap, true));
        if (!table.note.isEmpty())
            blocks.push_back(std::make_unique<TextBlock>(table.note, pdfPlainStyle, pdfSectionGap));
        // A table without rows still shows its heading and note.
        if (table.rows.empty())
            continue;
        if (table.heads.isEmpty()) {
            std::vector<std::array<QString, 3>> rows;
            // value() gives an empty string for an index past the end, so a short row leaves blank
            // cells; cells after the third are dropped.
            for (const QStringList& row : table.rows)
                rows.push_back({row.value(0), row.value(1), row.value(2)});
            for (auto& row : tableBlocks(rows))
                blocks.push_back(std::move(row));
            continue;
        }
        for (auto& row : gridBlocks(table.heads, table.rows, sharesOf(table.heads)))
            blocks.push_back(std::move(row));
    }
    const QString fittedLine = chartText(s, ChartText::fittedLine);
    for (const ReportChart& chart : content.charts) {
        blocks.push_back(std::make_unique<SpaceBlock>(18));
        blocks.push_back(std::make_unique<ChartBlock>(chart, fittedLine,
                                                      reportText(s, ReportText::nothingRecorded)));
    }
    return blocks;
}

} // namespace

void ComparePdf::build(const ComparePdfContent& content, const S& s, const QString& path)
{
    writePdfDocument(compareBlocks(content, s),
                     PdfHeading{content.title, content.title, content.subtitle}, s, path);
}

} // namespace corvane
