#pragma once

#include <QList>
#include <QWidget>

class QBoxLayout;

namespace corvane {

// One dock row: a primary element (a status line, a slider, a progress bar) and a set of
// actions. At least `breakpoint` wide it is one line, the primary element 36 px high taking the
// free width and the actions after it 12 px apart; narrower, the primary element (28 px high)
// sits above the actions, which are told to take their stacked form.
class DockRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int actionGap = 12;
    static constexpr int wideHeight = 36;
    static constexpr int stackedHeight = 28;

    DockRow(int breakpoint, QWidget* primary, const QList<QWidget*>& actions,
            QWidget* parent = nullptr);

    bool isStacked() const { return m_stacked; }
    int breakpoint() const { return m_breakpoint; }

signals:
    // The row changed between its single-line and its stacked form.
    void stackedChanged(bool stacked);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool stacked);

    int m_breakpoint;
    QWidget* m_primary;
    QList<QWidget*> m_actions;
    bool m_stacked = false;
    bool m_arranged = false;
};

} // namespace corvane
