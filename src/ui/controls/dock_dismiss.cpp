/*
 * Sets up a small flat close button whose tooltip and accessible name both come from the text
 * catalogue.
 */
#include "dock_dismiss.h"

#include "l10n/control_texts.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"

namespace corvane {

DockDismiss::DockDismiss(const S& s, QWidget* parent) : QToolButton(parent)
{
    setFixedSize(buttonSize, buttonSize);
    setIcon(IconProvider::icon(IconGlyph::close, ThemeColors::textMuted()));
    setIconSize(QSize(16, 16));
    // Auto-raise draws the button's frame only while the mouse is over it.
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setCatalogue(s);
}

void DockDismiss::setCatalogue(const S& s)
{
    setToolTip(dismissText(s));
    setAccessibleName(dismissText(s));
}

} // namespace corvane
