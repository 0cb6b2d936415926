/*
 * Draws a log row from left to right out of the model's roles: time, tag, then message. After each
 * piece the left edge of the box moves by that piece's width, so the next one starts where the
 * last ended. The two fonts are made once and used both to measure and to draw, which keeps the
 * pieces aligned.
 */
#include "log_line_delegate.h"

#include "domain/log_entry.h"
#include "ui/models/log_model.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <QFontMetrics>
#include <QPainter>

namespace corvane {

namespace {

constexpr int padding = 8;

// The level arrives as an int from the model and is cast, so a value outside the enum is possible;
// it falls through to the muted colour.
QColor levelColour(LogLevel level)
{
    switch (level) {
    case LogLevel::info:
        return ThemeColors::textMuted();
    case LogLevel::warning:
        return ThemeColors::warning();
    case LogLevel::error:
        return ThemeColors::danger();
    case LogLevel::rx:
        return ThemeColors::info();
    case LogLevel::tx:
        return ThemeColors::success();
    }
    return ThemeColors::textMuted();
}

} // namespace

// m_bold starts as a copy of m_font, so m_font has to be declared before it.
LogLineDelegate::LogLineDelegate(QObject* parent)
    : QStyledItemDelegate(parent), m_font(ThemeFonts::mono(fontSize)), m_bold(m_font)
{
    m_bold.setBold(true);
}

void LogLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    // The view paints its rows with one painter, so the pens and fonts set here are undone at the
    // end.
    painter->save();
    // The selected line is the one read in full under the list.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, ThemeColors::wash(ThemeColors::accent()));
    else if (option.state & QStyle::State_MouseOver)
        painter->fillRect(option.rect, ThemeColors::wash(ThemeColors::textMuted()));
    // A one-pixel outline is drawn one pixel wider and taller than its rectangle. On a row 100
    // wide it would reach column 100, outside the row; shrunk by one, it ends at column 99.
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(ThemeColors::accentText());
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }

    const QColor colour = levelColour(LogLevel(index.data(LogModel::LevelRole).toInt()));
    const QString time =
        QLatin1Char('[') + index.data(LogModel::ClockRole).toString() + QStringLiteral("] ");
    const QString tag =
        QLatin1Char('[') + index.data(LogModel::TagRole).toString() + QStringLiteral("] ");
    // One line per row: a message with line breaks shows them as spaces.
    QString message = index.data(LogModel::MessageRole).toString();
    message.replace(QLatin1Char('\n'), QLatin1Char(' '));

    QRect box = option.rect.adjusted(padding, 0, -padding, 0);
    const int flags = Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine;

    painter->setFont(m_font);
    // The line under the pointer is tinted, and dimmed would not read on the tint.
    painter->setPen(option.state & QStyle::State_MouseOver ? ThemeColors::textMuted()
                                                           : ThemeColors::textDimmed());
    painter->drawText(box, flags, time);
    // With the box starting at 8 and a time 80 wide, the tag starts at 88. The space at the end of
    // each string is the gap.
    box.setLeft(box.left() + QFontMetrics(m_font).horizontalAdvance(time));

    painter->setFont(m_bold);
    painter->setPen(colour);
    painter->drawText(box, flags, tag);
    box.setLeft(box.left() + QFontMetrics(m_bold).horizontalAdvance(tag));

    painter->setFont(m_font);
    // The message alone is shortened, to the width the time and the tag have left over.
    painter->drawText(box, flags,
                      QFontMetrics(m_font).elidedText(message, Qt::ElideRight, box.width()));
    painter->restore();
}

// The width of 0 asks for no room, as the message is cut to whatever the row gets. The 6 extra
// pixels are split above and below by the vertical centring.
QSize LogLineDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {0, QFontMetrics(m_font).height() + 6};
}

} // namespace corvane
