#pragma once

#include "layout_size.h"

class QWidget;

namespace corvane {

// The window widths, in logical pixels, at which the layout changes.
class Breakpoints {
public:
    static constexpr int medium = 720;
    static constexpr int expanded = 1120;

    static LayoutSize of(int width);
    // By the width of the window `widget` sits in (the widget itself when it is a window).
    static LayoutSize of(const QWidget& widget);
};

} // namespace corvane
