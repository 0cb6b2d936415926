/*
 * Collects the theme's colours and fonts with one-pixel lines into a chart look, reading the theme
 * afresh on each call, so the result is a snapshot and does not follow later changes.
 */
#include "screen_chart_look.h"

#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

namespace corvane {

ChartLook screenChartLook()
{
    ChartLook look;
    look.grid = ThemeColors::withAlpha(ThemeColors::border(), 0.7);
    look.labels = ThemeColors::textMuted();
    look.titles = ThemeColors::textMuted();
    look.labelFont = ThemeFonts::text(11);
    look.titleFont = ThemeFonts::text(11, QFont::Medium);
    look.gridWidth = 1;
    look.lineWidth = 1;
    look.fitWidth = 1;
    return look;
}

} // namespace corvane
