/*
 * Paints a verdict on a change as a pill whose colour, icon and text all follow from that verdict.
 * setDelta() is the one place where verdict and text change, used by the constructor too, and it
 * asks for both a new layout and a repaint. hasIcon() is consulted in sizing and in painting
 * alike, so the width reserved matches what is drawn.
 */
#include "delta_pill.h"

#include "l10n/control_texts.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {

constexpr int pillHeight = 22;
constexpr int iconSize = 14;
constexpr int sidePadding = 8;
constexpr int gap = 4;

IconGlyph glyphOf(DeltaVerdict verdict)
{
    switch (verdict) {
    case DeltaVerdict::better:
        return IconGlyph::trendingUp;
    case DeltaVerdict::worse:
        return IconGlyph::trendingDown;
    case DeltaVerdict::moved:
        return IconGlyph::unfoldMore;
    // An unchanged figure gets the drag handle glyph below. Unknown shares that return, but
    // hasIcon() is false for it, so paintEvent() never asks for its glyph.
    case DeltaVerdict::same:
    case DeltaVerdict::unknown:
        break;
    }
    return IconGlyph::dragHandle;
}

} // namespace

DeltaPill::DeltaPill(const S& s, DeltaVerdict verdict, const QString& label, QWidget* parent)
    : QWidget(parent), m_verdict(verdict)
{
    // Roboto's figures are of one width, so pills of one column line up digit by digit.
    setFont(ThemeFonts::text(12, QFont::DemiBold));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The text is left to setDelta(), so the rule for unchanged figures holds from the start.
    setDelta(s, verdict, label);
}

void DeltaPill::setDelta(const S& s, DeltaVerdict verdict, const QString& label)
{
    m_verdict = verdict;
    // For an unchanged figure the caller's label is dropped; for an unknown one it is shown as
    // given.
    m_text = verdict == DeltaVerdict::same ? deltaUnchangedText(s) : label;
    setAccessibleName(m_text);
    // A new text, or a verdict gaining or losing its icon, changes the width sizeHint() returns.
    updateGeometry();
    update();
}

QColor DeltaPill::colour() const
{
    switch (m_verdict) {
    case DeltaVerdict::better:
        return ThemeColors::success();
    case DeltaVerdict::worse:
        return ThemeColors::danger();
    case DeltaVerdict::moved:
        return ThemeColors::info();
    case DeltaVerdict::same:
        return ThemeColors::textMuted();
    // Unknown leaves the switch for the dimmed colour, which paintEvent() also takes as the sign
    // to leave the pill unfilled.
    case DeltaVerdict::unknown:
        break;
    }
    return ThemeColors::textDimmed();
}

QSize DeltaPill::sizeHint() const
{
    // With an icon the fixed part is 16 + 14 + 4 = 34 px, without one just the 16 px of padding;
    // the text's width comes on top.
    const int iconPart = hasIcon() ? iconSize + gap : 0;
    return {sidePadding * 2 + iconPart + fontMetrics().horizontalAdvance(m_text), pillHeight};
}

void DeltaPill::paintEvent(QPaintEvent*)
{
    const QColor ink = colour();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half the pen's width, so the outline is not cut off at the widget's edge.
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    // A dimmed pill (nothing to compare) is only outlined: dimmed does not read on its tint.
    if (ink != ThemeColors::textDimmed())
        painter.fillPath(path, ThemeColors::wash(ink));
    painter.setPen(QPen(ThemeColors::washBorder(ink), 1.0));
    painter.drawPath(path);

    // The text starts at the padding, 8 px in, or at 8 + 14 + 4 = 26 px when an icon stands before
    // it.
    qreal textLeft = sidePadding;
    if (hasIcon()) {
        // Centred on the actual height: at 22 px the icon sits 4 px from the top.
        const QRectF icon(sidePadding, (height() - iconSize) / 2.0, iconSize, iconSize);
        IconProvider::paint(painter, icon, glyphOf(m_verdict), ink);
        textLeft = icon.right() + gap;
    }
    painter.setPen(ink);
    painter.drawText(QRectF(textLeft, 0, width() - textLeft, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

} // namespace corvane
