#pragma once

#include <QList>
#include <QWidget>

namespace corvane {

class CentredColumn;

// The page of a running activity. At least 900 px wide: a 400 px scrolling column of cards on
// the left and the chart filling the rest; narrower: one scrolling column of the cards and then
// the chart, 280 px high. The dock is pinned at the bottom either way.
class RunLayout : public QWidget {
    Q_OBJECT

public:
    static constexpr int breakpoint = 900;
    static constexpr int cardsWidth = 400;
    static constexpr int stackedChartHeight = 280;

    RunLayout(const QList<QWidget*>& cards, QWidget* chart, QWidget* dock,
              QWidget* parent = nullptr);

    bool isSideBySide() const { return m_sideBySide; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool sideBySide);

    QList<QWidget*> m_cards;
    QWidget* m_chart;
    QWidget* m_dock;
    QWidget* m_body = nullptr;
    CentredColumn* m_column = nullptr;
    bool m_sideBySide = false;
};

} // namespace corvane
