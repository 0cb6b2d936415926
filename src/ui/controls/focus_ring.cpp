#include "focus_ring.h"

#include "ui/theme/theme_colors.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

namespace corvane {

void paintFocusRing(QPainter& painter, const QRectF& frame, double radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ThemeColors::accentText(), 2.0));
    painter.setBrush(Qt::NoBrush);
    const double inset = 2.0;
    const double corner = std::max(0.0, radius - inset);
    // Centred on whole pixels, the 2 px line covers two pixels fully instead of smearing
    // over three.
    const QRectF inner = frame.adjusted(inset, inset, -inset, -inset);
    const QRectF ring(QPointF(std::round(inner.left()), std::round(inner.top())),
                      QPointF(std::round(inner.right()), std::round(inner.bottom())));
    painter.drawRoundedRect(ring, corner, corner);
    painter.restore();
}

} // namespace corvane
