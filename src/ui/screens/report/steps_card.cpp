/*
 * Shows settled steps as a read-only table with notes beneath it. The setters keep the steps,
 * coefficients and units, and each ends in fill, which has StepsTable work out the texts, writes
 * them into the widgets and then fixes the table's height to suit the rows. The catalogue is
 * passed on each call and not kept.
 */
#include "steps_card.h"

#include "l10n/step_texts.h"
#include "ui/export/steps_table.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <algorithm>

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corvane {

StepsCard::StepsCard(QWidget* parent)
    : SectionCard(parent), m_table(new QTableWidget(this)), m_notes(new QLabel(this))
{
    // The table is for reading only: no editing, no selection and no stop for the Tab key.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setFont(ThemeFonts::text(12.5));
    m_table->horizontalHeader()->setFont(ThemeFonts::text(11.5, QFont::DemiBold));
    // %1 is the cell text colour, %2 the header's and %3 the line colour, used under both the
    // cells and the header.
    m_table->setStyleSheet(
        QStringLiteral("QTableWidget { background: transparent; border: none; color: %1; }"
                       "QTableWidget::item { padding: 2px 8px; border-bottom: 1px solid %3; }"
                       "QHeaderView::section { background: transparent; color: %2; border: none;"
                       " border-bottom: 1px solid %3; padding: 4px 8px; }")
            .arg(ThemeColors::textBright().name(), ThemeColors::textMuted().name(),
                 ThemeColors::border().name()));
    body()->addWidget(m_table);
    m_notes->setWordWrap(true);
    m_notes->setFont(ThemeFonts::text(12));
    setTextColour(*m_notes, ThemeColors::textMuted());
    body()->addWidget(m_notes);
}

void StepsCard::setSteps(const S& s, const SteadySteps& steps,
                         const PropellerCoefficients& coefficients)
{
    m_steps = steps;
    m_coefficients = coefficients;
    fill(s);
}

void StepsCard::setCatalogue(const S& s)
{
    fill(s);
}

void StepsCard::setUnits(const S& s, const DisplayUnits& units)
{
    m_units = units;
    fill(s);
}

void StepsCard::fill(const S& s)
{
    setTitle(stepText(s, StepText::settledSteps));
    setSubtitle(stepText(s, StepText::settledNote));
    const StepsTable table = StepsTable::of(s, m_steps, m_coefficients, m_units);
    // One note per line; with no notes the label is hidden, so it leaves no empty strip under the
    // table.
    QStringList notes(table.notes.begin(), table.notes.end());
    m_notes->setText(notes.join(QLatin1Char('\n')));
    m_notes->setVisible(!notes.isEmpty());
    // clear() drops the cells and header texts but keeps the row and column counts, so both are
    // set anew. The column count has to come before the labels, which only reach columns that
    // exist.
    m_table->clear();
    m_table->setColumnCount(int(table.header.size()));
    m_table->setRowCount(int(table.rows.size()));
    m_table->setHorizontalHeaderLabels(table.header);
    for (int row = 0; row < int(table.rows.size()); ++row) {
        const QStringList& cells = table.rows[size_t(row)];
        for (int column = 0; column < int(cells.size()); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table owns the item from here on and deletes it at the next clear().
            m_table->setItem(row, column, item);
        }
    }
    m_table->resizeColumnsToContents();
    // The rows take their final heights here, before the sum below reads them.
    m_table->resizeRowsToContents();
    // The page scrolls, not the table, up to a dozen rows.
    const int shown = std::min(int(table.rows.size()), visibleRows);
    // With a header of 30, a frame of 1, rows of 24 and a scroll bar of 14, three rows give 30 + 2
    // + 72 + 14 = 118. Forty rows count as twelve and give 30 + 2 + 288 + 14 = 334; the rest is
    // reached by scrolling.
    int height = m_table->horizontalHeader()->sizeHint().height() + 2 * m_table->frameWidth();
    for (int row = 0; row < shown; ++row)
        height += m_table->rowHeight(row);
    // Counted even while the bar is not showing, so that it does not cover the last row once a
    // narrow window brings it up.
    height += m_table->horizontalScrollBar()->sizeHint().height();
    m_table->setFixedHeight(height);
}

} // namespace corvane
