#pragma once

#include <QList>
#include <QWidget>

class QScrollArea;

namespace corvane {

class CentredColumn;

// A scrolling column of children, each centred and at most 1500 px wide, over a dock pinned at
// the bottom that never scrolls with them.
class DockedPane : public QWidget {
    Q_OBJECT

public:
    static constexpr int maxChildWidth = 1500;
    static constexpr int padding = 16;
    static constexpr int spacing = 12;

    DockedPane(const QList<QWidget*>& children, QWidget* dock, QWidget* parent = nullptr);

    QScrollArea* scrollArea() const { return m_scroll; }

private:
    QScrollArea* m_scroll;
};

} // namespace corvane
