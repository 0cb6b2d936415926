/*
 * A wrapping layout in which one routine, arrange(), both measures and places. heightForWidth()
 * runs it without moving anything and setGeometry() runs it for real, so the height promised for a
 * width is the height used at that width. The layout owns its items from addItem() until takeAt()
 * hands them out.
 */
#include "chip_flow.h"

#include <algorithm>

#include <QWidget>

namespace corvane {

ChipFlow::ChipFlow(QWidget* parent, int gap) : QLayout(parent), m_gap(gap)
{
    setContentsMargins(0, 0, 0, 0);
}

ChipFlow::~ChipFlow()
{
    // takeAt(0) gives null once the list is empty, which ends the loop. Deleting a layout item
    // leaves its widget alone.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void ChipFlow::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

QLayoutItem* ChipFlow::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* ChipFlow::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int ChipFlow::heightForWidth(int width) const
{
    // The zero height does no harm, as arrange() reads only the position and width of the
    // rectangle.
    return arrange(QRect(0, 0, width, 0), true);
}

QSize ChipFlow::sizeHint() const
{
    // One line of everything; the height for the real width comes from heightForWidth().
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        // The gap counts only between items: widths 40 and 30 with a gap of 6 give 76.
        width += (width > 0 ? m_gap : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

QSize ChipFlow::minimumSize() const
{
    QSize size;
    // The largest single item is enough, since the others can wrap onto lines of their own.
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void ChipFlow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, false);
}

int ChipFlow::arrange(const QRect& rect, bool measureOnly) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        // An item wider than the whole line is cut to the line's width instead of running past the
        // edge.
        const QSize size = item->sizeHint().boundedTo(QSize(area.width(), QWIDGETSIZE_MAX));
        // The first test keeps an item at the start of a line from wrapping again and leaving an
        // empty line. In a width of 100 with gap 6, items of 40, 40 and 30 start at 0, 46 and 92;
        // the third would end at 122, so it moves down.
        if (x > area.x() && x + size.width() > area.x() + area.width()) {
            x = area.x();
            y += lineHeight + m_gap;
            lineHeight = 0;
        }
        if (!measureOnly)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + m_gap;
        lineHeight = std::max(lineHeight, size.height());
    }
    const QMargins margins = contentsMargins();
    // y already includes the top margin, so only the bottom one is added; subtracting rect.y()
    // makes the result a height rather than a position.
    return y + lineHeight - rect.y() + margins.bottom();
}

} // namespace corvane
