/*
 * Draws a rounded pill with an icon and a short text, the kind choosing the glyph and colour. The
 * drawing and measuring are static, so the widget and a caller without one get the same picture:
 * pillSize() gives the room and paint() fills it, both built on the same constants and on
 * pillFont(). The widget only holds the text and kind and passes them on.
 */
#include "completed_mark.h"

#include "l10n/control_texts.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {

constexpr int pillHeight = 24;
constexpr int iconSize = 14;
constexpr int sidePadding = 10;
constexpr int gap = 5;

IconGlyph markGlyphOf(CompletedMark::Kind kind)
{
    return kind == CompletedMark::Kind::completed ? IconGlyph::check : IconGlyph::shield;
}

QColor markColourOf(CompletedMark::Kind kind)
{
    return kind == CompletedMark::Kind::completed ? ThemeColors::success() : ThemeColors::danger();
}

} // namespace

CompletedMark::CompletedMark(const S& s, QWidget* parent)
    : CompletedMark(QString(), Kind::completed, parent)
{
    // The empty text passed above is replaced here, so the words and tooltip are set in one place,
    // at creation and on a change of language.
    setCatalogue(s);
}

CompletedMark::CompletedMark(QString text, Kind kind, QWidget* parent)
    : QWidget(parent), m_text(std::move(text)), m_kind(kind)
{
    // sizeHint() measures with the widget's font while paint() sets pillFont() itself; the two
    // must be the same or the text would not fit its pill.
    setFont(pillFont());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(m_text);
}

CompletedMark* CompletedMark::stopped(const QString& why, QWidget* parent)
{
    return new CompletedMark(why, Kind::stopped, parent);
}

void CompletedMark::setCatalogue(const S& s)
{
    m_text = completedMarkText(s);
    setToolTip(completedMarkTooltip(s));
    setAccessibleName(m_text);
    // Reads the tooltip back, so it has to follow setToolTip().
    setAccessibleDescription(toolTip());
    // The width follows the text, so the parent layout has to ask for the size again.
    updateGeometry();
    update();
}

QSize CompletedMark::sizeHint() const
{
    return pillSize(fontMetrics(), m_text);
}

QFont CompletedMark::pillFont()
{
    return ThemeFonts::text(12, QFont::DemiBold);
}

QSize CompletedMark::pillSize(const QFontMetrics& metrics, const QString& text)
{
    // Padding, icon and gap take 20 + 14 + 5 = 39 px, so a text 60 px wide makes a pill of 99 by
    // 24.
    return {sidePadding * 2 + iconSize + gap + metrics.horizontalAdvance(text), pillHeight};
}

void CompletedMark::paint(QPainter& painter, const QRectF& bounds, const QString& text, Kind kind)
{
    const QColor colour = markColourOf(kind);
    // The painter may belong to a caller that goes on drawing, so its pen, font and hints are put
    // back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pill = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    // A radius of half the height makes both ends full half circles.
    path.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.fillPath(path, ThemeColors::wash(colour));
    painter.setPen(QPen(ThemeColors::washBorder(colour), 1.0));
    painter.drawPath(path);

    // Placed by pillHeight, not by the height of bounds: (24 - 14) / 2 puts the icon 5 px below
    // the top. Taller bounds would leave the icon and text near the top.
    const QRectF icon(bounds.left() + sidePadding, bounds.top() + (pillHeight - iconSize) / 2.0,
                      iconSize, iconSize);
    IconProvider::paint(painter, icon, markGlyphOf(kind), colour);
    painter.setPen(colour);
    painter.setFont(pillFont());
    // The text's box runs to the pill's right edge, so the side padding there is spare room if the
    // text comes out slightly wider than measured.
    painter.drawText(
        QRectF(icon.right() + gap, bounds.top(), bounds.right() - icon.right() - gap, pillHeight),
        Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.restore();
}

void CompletedMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QRectF(rect()), m_text, m_kind);
}

} // namespace corvane
