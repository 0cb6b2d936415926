#include "dock_jump.h"

#include "ui/theme/theme_fonts.h"

namespace corvane {

DockJump::DockJump(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setProperty("flat", true);
    setFont(ThemeFonts::text(12, QFont::DemiBold));
    setFixedHeight(fixedHeight);
    // The theme's button minimum is the standard 36 px; a jump is deliberately smaller.
    setStyleSheet(QStringLiteral("min-height: 0; padding: 0 10px;"));
    setCursor(Qt::PointingHandCursor);
}

} // namespace corvane
