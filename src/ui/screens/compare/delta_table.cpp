/*
 * Fills a column with one row per figure, or with a single message when there are none. The
 * message label stays at index 0 of the layout for the table's whole life, and everything after it
 * is rebuilt on each call.
 */
#include "delta_table.h"

#include "delta_row.h"
#include "l10n/compare_texts.h"
#include "ui/controls/hairline.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

DeltaTable::DeltaTable(QWidget* parent)
    : QWidget(parent), m_layout(new QVBoxLayout(this)), m_empty(new QLabel(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_empty->setFont(ThemeFonts::text(12.5));
    m_empty->setWordWrap(true);
    m_empty->setTextFormat(Qt::PlainText);
    setTextColour(*m_empty, ThemeColors::textMuted());
    m_layout->addWidget(m_empty);
}

void DeltaTable::setDeltas(const S& s, const std::vector<FigureDelta>& deltas,
                           const DisplayUnits& units)
{
    // Everything but the empty text goes: rows and the hairlines between them.
    while (m_layout->count() > 1) {
        // Index 1 is always the next one to go, as the rest moves up. A layout item does not own
        // its widget, so both are deleted.
        QLayoutItem* item = m_layout->takeAt(1);
        delete item->widget();
        delete item;
    }
    m_rows.clear();
    for (const FigureDelta& delta : deltas) {
        // Goes before every row but the first: three rows get two lines.
        if (!m_rows.empty())
            m_layout->addWidget(new Hairline(Qt::Horizontal, this));
        m_rows.push_back(new DeltaRow(s, units, delta, this));
        m_layout->addWidget(m_rows.back());
    }
    m_empty->setText(compareNoFigures(s));
    m_empty->setVisible(m_rows.empty());
}

QString DeltaTable::emptyText() const
{
    // Judged by the rows and not by the label's visibility, so it also holds before the table is
    // shown.
    return m_rows.empty() ? m_empty->text() : QString();
}

} // namespace corvane
