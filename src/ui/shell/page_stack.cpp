#include "page_stack.h"

namespace corvane {

void PageStack::push(QWidget* page)
{
    addWidget(page);
    setCurrentWidget(page);
    page->setFocus();
}

void PageStack::pop()
{
    if (count() < 2)
        return;
    QWidget* page = widget(count() - 1);
    removeWidget(page);
    setCurrentIndex(count() - 1);
    // A back button on the page may be the caller.
    page->deleteLater();
}

void PageStack::popToBottom()
{
    while (count() > 1)
        pop();
}

} // namespace corvane
