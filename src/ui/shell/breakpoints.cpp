/*
 * Sorts a width into a layout size, testing the larger threshold first: 1120 is expanded, 1119
 * medium, 719 compact.
 */
#include "breakpoints.h"

#include <QWidget>

namespace corvane {

LayoutSize Breakpoints::of(int width)
{
    if (width >= expanded)
        return LayoutSize::expanded;
    if (width >= medium)
        return LayoutSize::medium;
    return LayoutSize::compact;
}

LayoutSize Breakpoints::of(const QWidget& widget)
{
    return of(widget.window()->width());
}

} // namespace corvane
