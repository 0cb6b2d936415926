#pragma once

#include <QColor>

namespace corvane::ReportPalette {

inline const QColor ink{0x1F2933};   // values and titles
inline const QColor slate{0x3C4753}; // running head, table labels, sub-titles
inline const QColor muted{0x7A8794}; // footer, notes, axis titles, the fitted line
inline const QColor rule{0xBFC7D0};  // rules and table lines
inline const QColor grid{0xE3E7EC};  // chart grid
inline const QColor warningFill{0xFDF3E3};
inline const QColor warningBorder{0xE0A44A};
inline const QColor warningText{0x7A4E08};

} // namespace corvane::ReportPalette
