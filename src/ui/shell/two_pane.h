#pragma once

#include <QList>
#include <QWidget>

namespace corvane {

class CentredColumn;

// A page of two groups. At least 880 px wide: two scrolling columns side by side, the primary
// one taking 5 parts of the width and the secondary 4, the pair at most 1500 px wide and
// centred, the dock (when given) pinned under the primary column only. Narrower: one scrolling
// column of the primary and then the secondary children, the dock pinned across the bottom.
class TwoPane : public QWidget {
    Q_OBJECT

public:
    static constexpr int breakpoint = 880;
    static constexpr int maxPairWidth = 1500;
    static constexpr int primaryParts = 5;
    static constexpr int secondaryParts = 4;

    TwoPane(const QList<QWidget*>& primary, const QList<QWidget*>& secondary,
            QWidget* dock = nullptr, QWidget* parent = nullptr);
    ~TwoPane() override;

    bool isSideBySide() const { return m_sideBySide; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool sideBySide);

    QList<QWidget*> m_primary;
    QList<QWidget*> m_secondary;
    QWidget* m_dock;
    QWidget* m_body = nullptr;
    QList<CentredColumn*> m_columns;
    bool m_sideBySide = false;
};

} // namespace corvane
