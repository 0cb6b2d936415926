#pragma once

#include "l10n/s.h"
#include "ui/charts/report_charts.h"

#include <vector>

#include <QString>
#include <QStringList>

namespace corvane {

// A comparison of runs as the PDF lays it out: a title, tables of text under their headings
// and the charts, already in the catalogue's language and the paper's colours.
struct ComparePdfContent {
    struct Table {
        QString heading;
        QString note; // under the heading; empty for none
        // None: three columns (a name, a value, a note) without a header row.
        QStringList heads;
        std::vector<QStringList> rows; // a cell per head
    };

    QString title;
    QString subtitle;
    std::vector<Table> tables;
    std::vector<ReportChart> charts;
};

// The PDF of a compare page, on the report's A4 pages with its running head, fonts and
// blocks.
class ComparePdf {
public:
    // Writes the document to `path`, whole or not at all; may run away from the event loop.
    // Throws ReportPdfException when a font does not load or the file cannot be written.
    static void build(const ComparePdfContent& content, const S& s, const QString& path);
};

} // namespace corvane
