/*
 * Builds a checkable push button whose text and frame colours come from a style sheet, while its
 * icon is coloured in code. A style sheet cannot recolour the pixmap, so applyIcon has to pick the
 * same accent or muted colour that the sheet gives the text in each state.
 */
#include "filter_chip.h"

#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

namespace corvane {

namespace {

QString rgba(const QColor& colour)
{
    // Spelled out with alpha on a 0 to 255 scale, because QColor::name() would drop the
    // transparency of the washes.
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

const QString& chipStyle()
{
    // Built on the first call and shared by the chips from then on, so later changes to the theme
    // colours would not reach it.
    static const QString style = [] {
        const QColor accent = ThemeColors::accentText();
        return QStringLiteral(
                   "QPushButton { min-height: 28px; padding: 0 12px; border-radius: 14px;"
                   " color: %1; }"
                   "QPushButton:checked { background: %2; border-color: %3; color: %4; }"
                   "QPushButton:checked:focus { border-color: %5; }")
            .arg(rgba(ThemeColors::textMuted()), rgba(ThemeColors::wash(accent)),
                 rgba(ThemeColors::washBorder(accent)), rgba(accent),
                 // On the accent's tint the focus ring is bright, as on the accent button.
                 rgba(ThemeColors::textBright()));
    }();
    return style;
}

} // namespace

FilterChip::FilterChip(std::optional<IconGlyph> glyph, QWidget* parent)
    : QPushButton(parent), m_glyph(glyph)
{
    setCheckable(true);
    // The row decides what is chosen; a click only asks.
    setAutoExclusive(false);
    setStyleSheet(chipStyle());
    setFont(ThemeFonts::text(12.5));
    setIconSize(QSize(16, 16));
    setCursor(Qt::PointingHandCursor);
    // toggled fires only on a change, so the direct call below gives the unchecked chip its first
    // icon.
    connect(this, &QPushButton::toggled, this, &FilterChip::applyIcon);
    applyIcon();
}

void FilterChip::applyIcon()
{
    if (!m_glyph)
        return;
    setIcon(IconProvider::icon(*m_glyph,
                               isChecked() ? ThemeColors::accentText() : ThemeColors::textMuted()));
}

} // namespace corvane
