#include "tab_button.h"

#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {

constexpr int railSide = 62;
constexpr int barHeight = 62;
constexpr int railIcon = 24;
constexpr int barIcon = 22;
constexpr int barInset = 2;
constexpr int lockBadge = 11;

} // namespace

TabButton::TabButton(AppTab tab, Shape shape, QWidget* parent)
    : QAbstractButton(parent), m_tab(tab), m_shape(shape)
{
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    // In the bottom bar a cell may shrink below its comfortable width down to its label's,
    // so the eight tabs fit the narrowest window.
    if (m_shape == Shape::bottom)
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TabButton::setState(const S& s, bool selected, std::optional<TabShut> lock)
{
    m_selected = selected;
    m_lock = lock;
    const QString shortLabel = tabShortLabel(s, m_tab);
    if (shortLabel != m_shortLabel) {
        m_shortLabel = shortLabel;
        updateGeometry();
    }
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
    if (m_shape == Shape::rail)
        return sizeHint();
    // A cell never gets narrower than its label at the smallest size, so a long word such as
    // "Настройки" takes its room from the shorter labels beside it instead of being cut.
    const QFont smallest = ThemeFonts::text(smallestLabelSize, QFont::Medium);
    const int label = int(std::ceil(QFontMetricsF(smallest).horizontalAdvance(m_shortLabel)));
    return QSize(std::max(36, label), barHeight);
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
    const QRectF ground = m_shape == Shape::rail
                              ? QRectF(rect()).adjusted(9, 4, -9, -4)
                              : QRectF(rect()).adjusted(barInset, 5, -barInset, -5);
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
        // On the selected tab's accent tint the ring is bright, as on the accent button.
        painter.setPen(QPen(m_selected ? ThemeColors::textBright() : accent, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(ground.adjusted(1, 1, -1, -1), 9, 9);
    }

    const QColor colour = m_selected ? accent
                          : m_lock   ? ThemeColors::withAlpha(ThemeColors::textDimmed(), 0.6)
                                     : ThemeColors::textMuted();
    const IconGlyph glyph = m_selected ? tabSelectedIcon(m_tab) : tabIcon(m_tab);
    if (m_shape == Shape::rail) {
        const QRectF box(ground.center().x() - railIcon / 2.0, ground.center().y() - railIcon / 2.0,
                         railIcon, railIcon);
        IconProvider::paint(painter, box, glyph, colour);
        if (m_lock)
            paintLockBadge(painter, box);
        return;
    }
    const QRectF icon(ground.center().x() - barIcon / 2.0, ground.top() + 6, barIcon, barIcon);
    IconProvider::paint(painter, icon, glyph, colour);
    if (m_lock)
        paintLockBadge(painter, icon);
    const QFont font =
        ThemeFonts::text(m_labelPixelSize, m_selected ? QFont::Medium : QFont::Normal);
    // The caption may use the whole cell: in a narrow bar a long word needs the inset too.
    const QRectF line(0, icon.bottom() + 2, width(), 16);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop,
                     QFontMetricsF(font).elidedText(m_shortLabel, Qt::ElideRight, line.width()));
}

void TabButton::paintLockBadge(QPainter& painter, const QRectF& icon) const
{
    // With a side of 11 the badge reaches 6 px past the icon's right edge and 2 px below it.
    const QRectF badge(icon.right() - 5, icon.bottom() - 9, lockBadge, lockBadge);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemeColors::surface());
    // A slightly larger disc in the surface colour keeps the padlock apart from the icon's
    // strokes.
    painter.drawEllipse(badge.adjusted(-1.5, -1.5, 1.5, 1.5));
    IconProvider::paint(painter, badge, IconGlyph::lock, ThemeColors::textMuted());
}

int TabButton::labelWidth() const
{
    return width();
}

int TabButton::fittingLabelSize(const QString& label, int width)
{
    // Sizes 11 and 10 are measured; 9 is returned unmeasured as the last resort. The measure uses
    // the medium weight of a selected label, so selecting a tab calls for no new fitting.
    for (int size = largestLabelSize; size > smallestLabelSize; --size)
        if (QFontMetricsF(ThemeFonts::text(size, QFont::Medium)).horizontalAdvance(label) <= width)
            return size;
    return smallestLabelSize;
}

void TabButton::setLabelPixelSize(int size)
{
    if (size == m_labelPixelSize)
        return;
    m_labelPixelSize = size;
    update();
}

} // namespace corvane
