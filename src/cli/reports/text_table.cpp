/*
 * Lays out rows of cells as aligned lines in two passes, first the column widths and then the
 * text, and writes lines to a stream.
 */
#include "text_table.h"

#include <algorithm>

namespace corvane::cli {

QStringList alignedColumns(const std::vector<QStringList>& rows, const QString& indent)
{
    std::vector<qsizetype> widths;
    for (const QStringList& row : rows) {
        // The widest row sets the number of columns.
        if (widths.size() < size_t(row.size()))
            widths.resize(size_t(row.size()), 0);
        for (qsizetype column = 0; column < row.size(); ++column)
            widths[size_t(column)] = std::max(widths[size_t(column)], row[column].size());
    }
    const QString gap = QStringLiteral("  ");
    QStringList lines;
    for (const QStringList& row : rows) {
        QString line = indent;
        for (qsizetype column = 0; column < row.size(); ++column) {
            if (column > 0)
                line += gap;
            // Last means last of the widest row, so the final cell of a shorter row is still
            // padded.
            const bool last = size_t(column) + 1 == widths.size();
            line += last ? row[column] : row[column].leftJustified(widths[size_t(column)]);
        }
        // Removes that padding, and also blanks that end a cell or make up the indent of an empty
        // row.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        lines << line;
    }
    return lines;
}

void writeLines(QTextStream& out, const QStringList& lines)
{
    for (const QString& line : lines)
        out << line << '\n';
}

} // namespace corvane::cli
