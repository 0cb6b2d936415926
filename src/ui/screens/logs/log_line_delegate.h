#pragma once

#include <QStyledItemDelegate>

namespace corvane {

// Paints one session-log line on one row: the time in grey, the level tag in bold and the
// message in the level's colour, in a fixed-pitch face. Every row is the same height, so the
// view can lay out thousands of lines without measuring them.
class LogLineDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr double fontSize = 11;

    explicit LogLineDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QFont m_font;
    QFont m_bold;
};

} // namespace corvane
