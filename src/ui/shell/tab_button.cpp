#include "tab_button.h"

#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {

constexpr int railSide = 62;
constexpr int barHeight = 62;
constexpr int railIcon = 24;
constexpr int barIcon = 22;
constexpr int labelSize = 11;
constexpr int minLabelSize = 8;

} // namespace

TabButton::TabButton(AppTab tab, Shape shape, QWidget* parent)
    : QAbstractButton(parent), m_tab(tab), m_shape(shape)
{
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void TabButton::setState(const S& s, bool selected, std::optional<TabShut> lock)
{
    m_selected = selected;
    m_lock = lock;
    m_shortLabel = tabShortLabel(s, m_tab);
    const QString label = tabLabel(s, m_tab);
    setToolTip(lock ? tabShutReason(s, *lock) : label);
    setAccessibleName(label);
    setAccessibleDescription(lock ? tabShutReason(s, *lock) : QString());
    setCursor(lock ? Qt::ForbiddenCursor : Qt::PointingHandCursor);
    update();
}

QSize TabButton::sizeHint() const
{
    return m_shape == Shape::rail ? QSize(railSide, railSide - 6) : QSize(railSide, barHeight);
}

QSize TabButton::minimumSizeHint() const
{
    return m_shape == Shape::rail ? sizeHint() : QSize(36, barHeight);
}

void TabButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TabButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void TabButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ground = m_shape == Shape::rail ? QRectF(rect()).adjusted(9, 4, -9, -4)
                                                 : QRectF(rect()).adjusted(3, 5, -3, -5);
    const QColor accent = ThemeColors::accentText();
    if (m_selected) {
        painter.setPen(QPen(ThemeColors::washBorder(accent), 1));
        painter.setBrush(ThemeColors::wash(accent));
        painter.drawRoundedRect(ground.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    } else if (m_hovered && !m_lock) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ThemeColors::wash(ThemeColors::textMuted()));
        painter.drawRoundedRect(ground, 10, 10);
    }
    if (hasFocus()) {
        painter.setPen(QPen(accent, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(ground.adjusted(1, 1, -1, -1), 9, 9);
    }

    const QColor colour = m_selected ? accent
                          : m_lock   ? ThemeColors::withAlpha(ThemeColors::textDimmed(), 0.55)
                                     : ThemeColors::textMuted();
    const IconGlyph glyph = m_selected ? tabSelectedIcon(m_tab) : tabIcon(m_tab);
    if (m_shape == Shape::rail) {
        const QRectF box(ground.center().x() - railIcon / 2.0, ground.center().y() - railIcon / 2.0,
                         railIcon, railIcon);
        IconProvider::paint(painter, box, glyph, colour);
        return;
    }
    const QRectF icon(ground.center().x() - barIcon / 2.0, ground.top() + 6, barIcon, barIcon);
    IconProvider::paint(painter, icon, glyph, colour);
    // One line, shrunk until it fits the share of the bar.
    QFont font = ThemeFonts::text(labelSize, m_selected ? QFont::Medium : QFont::Normal);
    const QRectF line(ground.left() + 2, icon.bottom() + 2, ground.width() - 4, 16);
    for (int size = labelSize; size >= minLabelSize; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(m_shortLabel) <= line.width())
            break;
    }
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop,
                     QFontMetricsF(font).elidedText(m_shortLabel, Qt::ElideRight, line.width()));
}

} // namespace corvane
