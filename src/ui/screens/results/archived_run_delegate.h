#pragma once

#include <functional>
#include <optional>

#include <QFont>
#include <QStyledItemDelegate>

namespace corvane {

// Paints one archived run as a row of fixed height: its title, and below it the device,
// bench, start and span, each line elided to the width. Rows all share one height, so the
// list lays out ten thousand of them without measuring any. While runs are picked for a
// comparison, each row ends in the pick mark.
class ArchivedRunDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int rowHeight = 56;

    // The pick of an archived run by its archive ID: 0 for "A", none when not picked.
    using PickOf = std::function<std::optional<int>(qint64 id)>;

    explicit ArchivedRunDelegate(QObject* parent = nullptr);

    // While picking, rows end in the pick mark.
    void setPicking(bool picking, PickOf pickOf);
    bool isPicking() const { return m_picking; }
    // "A", "B", or empty; empty too when not picking.
    QString pickTextOf(const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::optional<int> pickOf(const QModelIndex& index) const;

    QFont m_titleFont;
    QFont m_detailFont;
    bool m_picking = false;
    PickOf m_pickOf;
};

} // namespace corvane
