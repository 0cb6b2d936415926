#pragma once

#include <QList>
#include <QScrollArea>

namespace corvane {

class CentredColumn;

// A frameless area scrolling `content` up and down only, as every page of the window does.
QScrollArea* verticalScroll(QWidget* content);

// The plain page: a scrolling column with 16 px padding and 12 px between children, each
// centred and at most 840 px wide.
class ContentPane : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int maxChildWidth = 840;
    static constexpr int padding = 16;
    static constexpr int spacing = 12;

    explicit ContentPane(const QList<QWidget*>& children, QWidget* parent = nullptr);

    CentredColumn* column() const { return m_column; }

private:
    CentredColumn* m_column;
};

} // namespace corvane
