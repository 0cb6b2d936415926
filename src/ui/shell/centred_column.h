#pragma once

#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace corvane {

// A column of widgets, each as wide as the column but never wider than `maxChildWidth`, and
// then centred. The layout helpers put one inside a scroll area.
class CentredColumn : public QWidget {
    Q_OBJECT

public:
    CentredColumn(int maxChildWidth, int padding, int spacing, QWidget* parent = nullptr);

    // The column takes the widget over.
    void addWidget(QWidget* widget);
    void addWidgets(const QList<QWidget*>& widgets);
    // Hands every widget back (unparented, in order) and leaves the column empty.
    QList<QWidget*> takeWidgets();
    int maxChildWidth() const { return m_maxChildWidth; }

private:
    int m_maxChildWidth;
    QVBoxLayout* m_column;
    QList<QWidget*> m_widgets;
};

} // namespace corvane
