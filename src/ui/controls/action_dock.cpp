/*
 * Lays added rows out in one vertical column and paints the panel behind them, first the surface
 * colour, then a one-pixel line along the top edge.
 */
#include "action_dock.h"

#include "ui/theme/theme_colors.h"

#include <QPainter>
#include <QVBoxLayout>

namespace corvane {

ActionDock::ActionDock(QWidget* parent) : QWidget(parent), m_rows(new QVBoxLayout(this))
{
    // The extra pixel on top makes up for the line painted at y = 0.
    m_rows->setContentsMargins(16, 10 + 1, 16, 10);
    m_rows->setSpacing(rowGap);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void ActionDock::addRow(QWidget* row)
{
    m_rows->addWidget(row);
}

void ActionDock::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ThemeColors::surface());
    painter.fillRect(QRect(0, 0, width(), 1), ThemeColors::border());
}

} // namespace corvane
