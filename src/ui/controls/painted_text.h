#pragma once

#include <QStaticText>

class QFont;
class QString;

namespace corvane {

// Text that live views paint again on every frame — axis labels, readings, units — laid out
// once per string and font instead of on every paint. For the window's own thread only.
const QStaticText& paintedText(const QString& text, const QFont& font);

} // namespace corvane
