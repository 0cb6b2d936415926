#include "focus_order.h"

#include <map>

#include <QAbstractScrollArea>
#include <QWidget>

namespace corvane {

namespace {

// The controls of each block in their present tab order, found in one pass over the window's
// chain: a screen reorders its lists while the window lives, and the chain is long.
std::map<const QWidget*, QList<QWidget*>> focusableIn(const QList<QWidget*>& blocks)
{
    std::map<const QWidget*, QList<QWidget*>> found;
    for (const QWidget* block : blocks)
        found[block];
    QWidget* const start = blocks.front()->window();
    QWidget* widget = start;
    do {
        if (widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy()) {
            for (const QWidget* up = widget; up; up = up->parentWidget()) {
                if (const auto block = found.find(up); block != found.end()) {
                    block->second.append(widget);
                    break;
                }
            }
        }
        widget = widget->nextInFocusChain();
    } while (widget && widget != start);
    return found;
}

} // namespace

void setReadingOrder(const QList<QWidget*>& blocks)
{
    QList<QWidget*> present;
    for (QWidget* block : blocks)
        if (block)
            present.append(block);
    if (present.isEmpty())
        return;
    const std::map<const QWidget*, QList<QWidget*>> controls = focusableIn(present);

    QList<QWidget*> order;
    for (QWidget* block : present) {
        // A scrolling column that takes the focus reads just before the first block in it.
        QList<QWidget*> columns;
        for (QWidget* up = block->parentWidget(); up; up = up->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(up) && up->focusPolicy() != Qt::NoFocus &&
                !order.contains(up))
                columns.prepend(up);
        order += columns;
        order += controls.at(block);
    }
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
        // Qt 6.4 leaves the order as it was when the control to move is the first after its
        // window; moved once behind the first control, it then goes where it is asked to.
        if (order[i - 1]->nextInFocusChain() != order[i]) {
            QWidget::setTabOrder(order.front(), order[i]);
            QWidget::setTabOrder(order[i - 1], order[i]);
        }
    }
}

} // namespace corvane
