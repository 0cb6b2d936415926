#pragma once

#include "pdf_block.h"
#include "pdf_canvas.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

namespace corvane {

class SpaceBlock : public PdfBlock {
public:
    explicit SpaceBlock(double height) : m_height(height) {}
    double height(const PdfCanvas&, double) const override { return m_height; }
    void paint(const PdfCanvas&, const QRectF&) const override {}
    bool isSpace() const override { return true; }

private:
    double m_height;
};

// The profile in large bold type, the test and program below it, and a rule.
class TitleBlock : public PdfBlock {
public:
    TitleBlock(QString title, QString subtitle)
        : m_title(std::move(title)), m_subtitle(std::move(subtitle))
    {
    }
    double height(const PdfCanvas& canvas, double width) const override;
    void paint(const PdfCanvas& canvas, const QRectF& area) const override;

private:
    QString m_title;
    QString m_subtitle;
};

// An amber box across the page.
class WarningBlock : public PdfBlock {
public:
    explicit WarningBlock(QString text) : m_text(std::move(text)) {}
    double height(const PdfCanvas& canvas, double width) const override;
    void paint(const PdfCanvas& canvas, const QRectF& area) const override;

private:
    QString m_text;
};

// Equal columns, each a small capitalised label above its value.
class KeyFactsBlock : public PdfBlock {
public:
    using Fact = std::pair<QString, QString>;
    explicit KeyFactsBlock(std::vector<Fact> facts) : m_facts(std::move(facts)) {}
    double height(const PdfCanvas& canvas, double width) const override;
    void paint(const PdfCanvas& canvas, const QRectF& area) const override;

private:
    double columnWidth(double width) const { return width / double(m_facts.size()); }

    std::vector<Fact> m_facts;
};

// Wrapped text in one style; a heading keeps with what follows it.
class TextBlock : public PdfBlock {
public:
    TextBlock(QString text, TextStyle style, double spaceBelow = 0, bool heading = false)
        : m_text(std::move(text)), m_style(std::move(style)), m_spaceBelow(spaceBelow),
          m_heading(heading)
    {
    }
    double height(const PdfCanvas& canvas, double width) const override;
    void paint(const PdfCanvas& canvas, const QRectF& area) const override;
    bool keepsWithNext() const override { return m_heading; }

private:
    QString m_text;
    TextStyle m_style;
    double m_spaceBelow;
    bool m_heading;
};

// One row of a three-column table (widths 4 : 3 : 4) with a thin line above it, and below it
// when it is the table's last row. Rows are separate blocks, so a table breaks between rows.
class TableRowBlock : public PdfBlock {
public:
    TableRowBlock(std::array<QString, 3> cells, bool last) : m_cells(std::move(cells)), m_last(last)
    {
    }
    double height(const PdfCanvas& canvas, double width) const override;
    void paint(const PdfCanvas& canvas, const QRectF& area) const override;

private:
    std::array<QRectF, 3> cellAreas(const QRectF& row) const;

    std::array<QString, 3> m_cells;
    bool m_last;
};

// A table of rows as flow blocks.
std::vector<std::unique_ptr<PdfBlock>> tableBlocks(const std::vector<std::array<QString, 3>>& rows);

// One row of a table of many narrow columns, their widths in the given shares, with a thin
// line above it, and below it when it is the table's last row. The header row is bold and
// keeps with the first row; every other row names it, so that it opens each page the table
// continues on.
class GridRowBlock : public PdfBlock {
public:
    GridRowBlock(QStringList cells, std::vector<double> shares, const PdfBlock* header, bool last)
        : m_cells(std::move(cells)), m_shares(std::move(shares)), m_header(header), m_last(last)
    {
    }
    double height(const PdfCanvas& canvas, double width) const override;
    void paint(const PdfCanvas& canvas, const QRectF& area) const override;
    bool keepsWithNext() const override { return isHeader(); }
    const PdfBlock* headerAbove() const override { return m_header; }

private:
    bool isHeader() const { return m_header == nullptr; }
    std::vector<QRectF> cellAreas(const QRectF& row) const;

    QStringList m_cells;
    std::vector<double> m_shares;
    const PdfBlock* m_header;
    bool m_last;
};

// A header and rows as flow blocks; every row has a cell per share.
std::vector<std::unique_ptr<PdfBlock>> gridBlocks(const QStringList& header,
                                                  const std::vector<QStringList>& rows,
                                                  const std::vector<double>& shares);

} // namespace corvane
