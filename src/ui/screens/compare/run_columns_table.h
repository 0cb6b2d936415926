#pragma once

#include <optional>

#include <QColor>
#include <QStringList>
#include <QTableWidget>

namespace corvane {

// A table of the compare page with a column per run after one or two leading columns: no
// grid, hairlines under the rows, as tall as its rows so the page scrolls rather than the
// table, and sideways when a narrow window cannot hold its columns.
class RunColumnsTable : public QTableWidget {
    Q_OBJECT

public:
    // One cell: its text, and a colour other than the body text's if it has one.
    struct Cell {
        QString text;
        std::optional<QColor> colour{};
    };

    explicit RunColumnsTable(QWidget* parent = nullptr);

    // Empties the table and sets its column heads.
    void start(const QStringList& heads, int leadingColumns);
    void addRow(const std::vector<Cell>& cells);
    // Sizes the columns and rows to their texts and the table to its rows.
    void finish();

    // The text of a cell, empty where there is none.
    QString textAt(int row, int column) const;

private:
    int m_leading = 1;
};

} // namespace corvane
