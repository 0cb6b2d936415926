/*
 * Picks where a stack of notices lies over a page. A place is scored by the pixels of controls it
 * would cover; choose() returns the first place that scores zero, trying every spot at one width
 * before the next width, and otherwise settles for the lowest score at the first width. Everything
 * is computed from the arguments, with no state kept between calls.
 */
#include "notice_spot.h"

#include <algorithm>
#include <limits>

namespace corvane {

namespace {

// How much of the controls a place hides, in square pixels.
qint64 hidden(const QRect& place, const QList<QRect>& controls)
{
    // Controls that overlap each other count once each, so a shared patch weighs double. A control
    // clear of the place adds nothing, as its intersection is a null rectangle of size 0 by 0.
    qint64 area = 0;
    for (const QRect& control : controls) {
        const QRect covered = control.intersected(place);
        area += qint64(covered.width()) * covered.height();
    }
    return area;
}

} // namespace

QRect NoticeSpot::rect(Spot spot, const QRect& area, QSize size, int margin)
{
    // QRect::right() and bottom() name the last pixel inside, hence the + 1. An area 800 wide from
    // x 0, margin 12 and a stack 560 wide give left 12, centre 120 and right 800 - 12 - 560 = 228.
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

NoticeSpot::Placement NoticeSpot::choose(const QRect& area, const QList<int>& widths,
                                         const std::function<int(int)>& stackHeight,
                                         const QList<QRect>& controls, int margin)
{
    if (widths.isEmpty())
        return {};
    for (const int width : widths) {
        const QSize size(width, stackHeight(width));
        for (const Spot spot : preferred) {
            if (hidden(rect(spot, area, size, margin), controls) == 0)
                return {spot, width};
        }
    }
    const QSize widest(widths.front(), stackHeight(widths.front()));
    Placement least{preferred.front(), widths.front()};
    qint64 leastHidden = std::numeric_limits<qint64>::max();
    for (const Spot spot : preferred) {
        const qint64 covered = hidden(rect(spot, area, widest, margin), controls);
        // Strictly less, so on a tie the spot earlier in the preferred order stays.
        if (covered < leastHidden) {
            leastHidden = covered;
            least.spot = spot;
        }
    }
    return least;
}

} // namespace corvane
