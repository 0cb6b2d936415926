#pragma once

#include <QColor>

class QWidget;

namespace corvane {

// A widget's own colour for its text, or for its ground (which it then fills), taken from the
// theme by the caller; the rest of its palette stays the application's.
void setTextColour(QWidget& widget, const QColor& colour);
void setGroundColour(QWidget& widget, const QColor& colour);

} // namespace corvane
