#pragma once

#include <QFont>
#include <QStyledItemDelegate>

namespace corvane {

// Paints one archived run as a row of fixed height: its title, and below it the device,
// bench, start and span, each line elided to the width. Rows all share one height, so the
// list lays out ten thousand of them without measuring any.
class ArchivedRunDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int rowHeight = 56;

    explicit ArchivedRunDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QFont m_titleFont;
    QFont m_detailFont;
};

} // namespace corvane
