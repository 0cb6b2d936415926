#pragma once

#include <QRectF>

class QPainter;

namespace corvane {

// The 2 px accent ring a focused custom-painted control draws just inside `frame`, the
// rounded outline it already paints with corner radius `radius`.
void paintFocusRing(QPainter& painter, const QRectF& frame, double radius);

} // namespace corvane
