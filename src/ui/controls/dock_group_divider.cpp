/*
 * Paints a one-pixel line down the middle of a 9 px strip, leaving 4 px free on either side.
 */
#include "dock_group_divider.h"

#include "ui/theme/theme_colors.h"

#include <QPainter>

namespace corvane {

DockGroupDivider::DockGroupDivider(QWidget* parent) : QWidget(parent)
{
    setFixedSize(9, fixedHeight);
}

void DockGroupDivider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(QRect(width() / 2, 0, 1, fixedHeight), ThemeColors::border());
}

} // namespace corvane
