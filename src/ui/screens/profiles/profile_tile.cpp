/*
 * Draws one profile as a clickable tile with its name, a summary line and, when active, a pill at
 * the right. set() copies in all that is shown and asks for a repaint, and paintEvent() works from
 * those copies alone. sizeHint() and paintEvent() share the same fonts and spacings, so a change
 * to the arrangement has to be made in both. Mouse and keyboard both end in QAbstractButton's
 * clicked().
 */
#include "profile_tile.h"

#include "l10n/profiles_screen_texts.h"
#include "ui/controls/focus_ring.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {

constexpr int padding = 12;
constexpr int lineGap = 4;
constexpr int pillHeight = 20;
constexpr int pillPadding = 8;

QFont nameFont()
{
    return ThemeFonts::text(14, QFont::DemiBold);
}

QFont summaryFont()
{
    return ThemeFonts::text(12);
}

QFont pillFont()
{
    return ThemeFonts::text(10.5, QFont::Bold);
}

} // namespace

ProfileTile::ProfileTile(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Repainted as the pointer comes and goes, for the hover tint.
    setAttribute(Qt::WA_Hover);
    // The height is held to that of sizeHint(), which is just enough for the two lines, while the
    // width follows the column.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ProfileTile::set(const S& s, const MotorProfile& profile, bool active, bool open)
{
    m_profile = profile;
    // The summary and the pill's word are stored already translated, as painting has no access to
    // the texts.
    m_summary = profileTileSummary(s, profile);
    m_pill = profilesText(s, ProfilesText::active);
    m_active = active;
    m_open = open;
    setText(profile.name);
    setAccessibleName(profile.name);
    // The pill is only painted, so a screen reader learns of the active state from this
    // description.
    setAccessibleDescription(active ? m_summary + QStringLiteral(" · ") + m_pill : m_summary);
    setToolTip(profile.name + QLatin1Char('\n') + m_summary);
    update();
}

QSize ProfileTile::sizeHint() const
{
    // With line heights of 18 and 15, for example, this gives 24 + 18 + 4 + 15 = 61.
    const int height = padding * 2 + QFontMetrics(nameFont()).height() + lineGap +
                       QFontMetrics(summaryFont()).height();
    return {240, height};
}

QSize ProfileTile::minimumSizeHint() const
{
    return {120, sizeHint().height()};
}

void ProfileTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side puts a 1 px outline on whole pixels and keeps it inside the
    // widget: a width of 240 is drawn from 0.5 to 239.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor ground = ThemeColors::field();
    // For the ground, open comes before hover, and active only changes the colour of an open tile.
    // For the edge below, active comes before open, so a tile that is both keeps the success
    // outline.
    if (m_open)
        ground = ThemeColors::blend(
            ThemeColors::field(),
            ThemeColors::wash(m_active ? ThemeColors::success() : ThemeColors::accentText()));
    else if (underMouse())
        ground = ThemeColors::blend(ThemeColors::field(),
                                    ThemeColors::withAlpha(ThemeColors::accentText(), 0.06));
    QColor edge = ThemeColors::border();
    if (m_active)
        edge = ThemeColors::success();
    else if (m_open)
        edge = ThemeColors::washBorder(ThemeColors::accentText());
    painter.setBrush(ground);
    painter.setPen(QPen(edge, m_active ? 1.5 : 1));
    painter.drawRoundedRect(box, 8, 8);
    if (hasFocus())
        paintFocusRing(painter, box, 8);

    // The right end of the room for the name, which the pill moves inwards. At a width of 240 it
    // starts at 228; a pill of 50 begins at 178, the end moves to 170, and the name gets 170 - 12
    // = 158.
    int right = width() - padding;
    const QFontMetrics nameMetrics(nameFont());
    if (m_active) {
        const QFontMetrics pillMetrics(pillFont());
        const int pillWidth = pillPadding * 2 + pillMetrics.horizontalAdvance(m_pill);
        // Centred on the name's line. The pill may be taller than that line: with a line of 18 it
        // starts at 11, one pixel above the text.
        const QRectF pill(right - pillWidth, padding + (nameMetrics.height() - pillHeight) / 2.0,
                          pillWidth, pillHeight);
        QPainterPath path;
        path.addRoundedRect(pill, pillHeight / 2.0, pillHeight / 2.0);
        painter.fillPath(path, ThemeColors::wash(ThemeColors::success()));
        painter.setPen(QPen(ThemeColors::washBorder(ThemeColors::success()), 1));
        painter.drawPath(path);
        painter.setFont(pillFont());
        painter.setPen(ThemeColors::success());
        painter.drawText(pill, Qt::AlignCenter, m_pill);
        right = int(pill.left()) - 8;
    }
    painter.setFont(nameFont());
    painter.setPen(ThemeColors::textBright());
    // On a very narrow tile the pill can leave less than nothing, so the width stops at zero.
    const int nameWidth = std::max(0, right - padding);
    painter.drawText(QRect(padding, padding, nameWidth, nameMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     nameMetrics.elidedText(m_profile.name, Qt::ElideRight, nameWidth));
    const QFontMetrics summaryMetrics(summaryFont());
    // The summary lies below the pill and may use the full width between the paddings.
    const int summaryWidth = std::max(0, width() - padding * 2);
    painter.setFont(summaryFont());
    painter.setPen(ThemeColors::textMuted());
    painter.drawText(QRect(padding, padding + nameMetrics.height() + lineGap, summaryWidth,
                           summaryMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     summaryMetrics.elidedText(m_summary, Qt::ElideRight, summaryWidth));
}

void ProfileTile::keyPressEvent(QKeyEvent* event)
{
    // Return and the keypad's Enter press the tile at once; other keys, Space among them, are left
    // to QAbstractButton.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace corvane
