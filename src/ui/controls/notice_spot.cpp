#include "notice_spot.h"

#include <algorithm>

namespace corvane {

QRect NoticeSpot::rect(Spot spot, const QRect& area, QSize size, int margin)
{
    const int left = area.left() + margin;
    const int right = area.right() + 1 - margin - size.width();
    const int centre = area.left() + (area.width() - size.width()) / 2;
    const int top = area.top() + margin;
    const int bottom = area.bottom() + 1 - margin - size.height();
    switch (spot) {
    case Spot::topCentre:
        return {QPoint(centre, top), size};
    case Spot::topRight:
        return {QPoint(right, top), size};
    case Spot::topLeft:
        return {QPoint(left, top), size};
    case Spot::bottomCentre:
        return {QPoint(centre, bottom), size};
    case Spot::bottomRight:
        return {QPoint(right, bottom), size};
    case Spot::bottomLeft:
        return {QPoint(left, bottom), size};
    }
    Q_UNREACHABLE();
}

NoticeSpot::Spot NoticeSpot::choose(const QRect& area, QSize size, const QList<QRect>& controls,
                                    int margin)
{
    const auto free = std::find_if(preferred.begin(), preferred.end(), [&](Spot spot) {
        const QRect place = rect(spot, area, size, margin);
        return std::none_of(controls.begin(), controls.end(),
                            [&](const QRect& control) { return control.intersects(place); });
    });
    return free == preferred.end() ? preferred.front() : *free;
}

} // namespace corvane
