/*
 * Lays legend entries out from left to right and starts a new line when the next one does not fit.
 * arrange() does both the measuring and the placing, so the size hints and the real geometry
 * follow the same wrapping rule.
 */
#include "legend_row.h"

#include "legend_dot.h"

#include <algorithm>

namespace corvane {

LegendRow::LegendRow(QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void LegendRow::setEntries(std::vector<LegendDot*> entries)
{
    // The old entries go first, so the new list must not hold a pointer the row already owns.
    for (LegendDot* entry : m_entries)
        delete entry;
    m_entries = std::move(entries);
    for (LegendDot* entry : m_entries) {
        entry->setParent(this);
        entry->show();
    }
    relayout();
}

void LegendRow::relayout()
{
    updateGeometry();
    arrange(width(), true);
}

int LegendRow::arrange(int width, bool apply) const
{
    int left = 0, top = 0, lineHeight = 0;
    for (LegendDot* entry : m_entries) {
        const QSize size = entry->sizeHint();
        // The first entry of a line stays there even when it is too wide. With a width of 100,
        // entries of 50 and 40 wrap: 50 + 16 + 40 = 106.
        if (left > 0 && left + size.width() > width) {
            left = 0;
            top += lineHeight + lineGap;
            lineHeight = 0;
        }
        if (apply)
            entry->setGeometry(left, top, std::min(size.width(), std::max(width, 1)),
                               size.height());
        left += size.width() + spacing;
        lineHeight = std::max(lineHeight, size.height());
    }
    return m_entries.empty() ? 0 : top + lineHeight;
}

int LegendRow::heightForWidth(int width) const
{
    return arrange(width, false);
}

QSize LegendRow::sizeHint() const
{
    int width = 0;
    for (LegendDot* entry : m_entries)
        width += entry->sizeHint().width() + spacing;
    // The loop adds one spacing too many; without entries the result would be -16, hence the floor
    // at 0.
    return {std::max(0, width - spacing), arrange(width, false)};
}

QSize LegendRow::minimumSizeHint() const
{
    int widest = 0;
    for (LegendDot* entry : m_entries)
        widest = std::max(widest, entry->sizeHint().width());
    return {std::min(widest, 120), arrange(widest, false)};
}

void LegendRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange(width(), true);
}

} // namespace corvane
