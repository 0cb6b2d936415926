/*
 * A line one pixel thick: the side across its orientation is fixed, the other is left to the
 * layout.
 */
#include "hairline.h"

#include "ui/theme/theme_colors.h"
#include "ui/theme/widget_colours.h"

namespace corvane {

Hairline::Hairline(Qt::Orientation orientation, QWidget* parent) : QWidget(parent)
{
    setGroundColour(*this, ThemeColors::border());
    if (orientation == Qt::Vertical)
        setFixedWidth(1);
    else
        setFixedHeight(1);
}

} // namespace corvane
