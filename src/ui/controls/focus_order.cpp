#include "focus_order.h"

#include <QAbstractScrollArea>
#include <QWidget>

namespace corvane {

namespace {

// The block's controls in their present tab order.
QList<QWidget*> focusableIn(QWidget* block)
{
    QList<QWidget*> found;
    QWidget* const start = block->window();
    QWidget* widget = start;
    do {
        if ((widget == block || block->isAncestorOf(widget)) &&
            widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy())
            found.append(widget);
        widget = widget->nextInFocusChain();
    } while (widget && widget != start);
    return found;
}

} // namespace

void setReadingOrder(const QList<QWidget*>& blocks)
{
    QList<QWidget*> order;
    for (QWidget* block : blocks) {
        if (!block)
            continue;
        // A scrolling column that takes the focus reads just before the first block in it.
        QList<QWidget*> columns;
        for (QWidget* up = block->parentWidget(); up; up = up->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(up) && up->focusPolicy() != Qt::NoFocus &&
                !order.contains(up))
                columns.prepend(up);
        order += columns;
        order += focusableIn(block);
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
