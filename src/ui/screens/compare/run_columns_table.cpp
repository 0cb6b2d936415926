/*
 * Shows rows of text that cannot be edited or selected, in a table rebuilt in three steps. `start`
 * clears it and fixes the columns, `addRow` appends rows, and `finish` measures them and fixes the
 * widget's height. The number of leading columns given to `start` is kept for `addRow`, which
 * aligns cells by it.
 */
#include "run_columns_table.h"

#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <QHeaderView>
#include <QScrollBar>

namespace corvane {

RunColumnsTable::RunColumnsTable(QWidget* parent) : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(false);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // No vertical bar is needed, as `finish` makes the table tall enough for its rows.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFont(ThemeFonts::text(12.5));
    horizontalHeader()->setFont(ThemeFonts::text(11.5, QFont::DemiBold));
    // The text colour is set on the widget and not on `::item`, where it would override the
    // foreground that `addRow` gives single cells.
    setStyleSheet(
        QStringLiteral("QTableWidget { background: transparent; border: none; color: %1; }"
                       "QTableWidget::item { padding: 2px 8px; border-bottom: 1px solid %3; }"
                       "QHeaderView::section { background: transparent; color: %2; border: none;"
                       " border-bottom: 1px solid %3; padding: 4px 8px; }")
            .arg(ThemeColors::textBright().name(), ThemeColors::textMuted().name(),
                 ThemeColors::border().name()));
}

void RunColumnsTable::start(const QStringList& heads, int leadingColumns)
{
    m_leading = leadingColumns;
    // `clear` drops the items and heads but keeps the table's dimensions, so the rows are removed
    // separately. The column count comes before the labels, which are applied to existing columns.
    clear();
    setRowCount(0);
    setColumnCount(int(heads.size()));
    setHorizontalHeaderLabels(heads);
}

void RunColumnsTable::addRow(const std::vector<Cell>& cells)
{
    const int row = rowCount();
    insertRow(row);
    for (size_t column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells[column].text);
        const bool leading = int(column) < m_leading;
        // With two leading columns, columns 0 and 1 are aligned left and those from 2 on right, so
        // figures line up.
        item->setTextAlignment((leading ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        if (cells[column].colour)
            item->setForeground(*cells[column].colour);
        setItem(row, int(column), item);
    }
}

void RunColumnsTable::finish()
{
    resizeColumnsToContents();
    resizeRowsToContents();
    // Room for the horizontal bar is counted even while it is hidden, so it covers no row when it
    // appears. A header of 28, a frame of 1, a bar of 14 and three rows of 40 give 28 + 2 + 14 +
    // 120 = 164.
    int height = horizontalHeader()->sizeHint().height() + 2 * frameWidth() +
                 horizontalScrollBar()->sizeHint().height();
    for (int i = 0; i < rowCount(); ++i)
        height += rowHeight(i);
    setFixedHeight(height);
}

QString RunColumnsTable::textAt(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

} // namespace corvane
