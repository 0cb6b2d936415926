#pragma once

#include <QStackedWidget>

namespace corvane {

// The window's pages: the shell at the bottom, and full pages pushed over it (the diagnostics,
// a report, a comparison), each with its way back. Only the top one shows.
class PageStack : public QStackedWidget {
    Q_OBJECT

public:
    using QStackedWidget::QStackedWidget;

    // Shows `page` over the others; the stack takes it over.
    void push(QWidget* page);
    // Removes the top page unless it is the bottom one; it is deleted once its events are done.
    void pop();
    // Removes every page over the bottom one.
    void popToBottom();
    int depth() const { return count(); }
    QWidget* top() const { return currentWidget(); }
};

} // namespace corvane
