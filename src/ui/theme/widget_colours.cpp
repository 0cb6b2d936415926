/*
 * Each setter copies the widget's palette, changes one role and sets the copy back, so the other
 * roles keep the values they had.
 */
#include "widget_colours.h"

#include <QWidget>

namespace corvane {

void setTextColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
}

void setGroundColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    // Without this a plain child widget does not paint its Window colour and the parent shows
    // through.
    widget.setAutoFillBackground(true);
}

} // namespace corvane
