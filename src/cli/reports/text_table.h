#pragma once

#include <vector>

#include <QStringList>
#include <QTextStream>

namespace corvane::cli {

// Rows of cells as lines: every column but the last padded to its widest cell, columns two
// blanks apart, no blanks at a line's end. A row may have fewer cells than the others.
QStringList alignedColumns(const std::vector<QStringList>& rows, const QString& indent = {});

// Each line and a line feed.
void writeLines(QTextStream& out, const QStringList& lines);

} // namespace corvane::cli
