#pragma once

#include <QLayout>
#include <QList>

namespace corvane {

// Lays its items out left to right and starts a new line where the next would not fit, so a
// row of chips wraps on a narrow window instead of widening the page.
class ChipFlow : public QLayout {
public:
    explicit ChipFlow(QWidget* parent = nullptr, int gap = 6);
    ~ChipFlow() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // The height the items take in `rect`; moves them there unless only measuring.
    int arrange(const QRect& rect, bool measureOnly) const;

    QList<QLayoutItem*> m_items;
    int m_gap;
};

} // namespace corvane
