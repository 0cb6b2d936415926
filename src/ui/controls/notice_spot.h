#pragma once

#include <array>

#include <QList>
#include <QRect>

namespace corvane {

// Where the stack of notices lies over a page. Notices are never in the way of a click (the
// cards let every click through), but they are put where they hide none of the page's
// controls when such a place exists: the first spot, in the order of `preferred`, whose
// rectangle meets none of `controls`; the first spot of all when every one meets some.
class NoticeSpot {
public:
    enum class Spot { topCentre, topRight, topLeft, bottomCentre, bottomRight, bottomLeft };
    static constexpr std::array<Spot, 6> preferred{Spot::topCentre,   Spot::topRight,
                                                   Spot::topLeft,     Spot::bottomCentre,
                                                   Spot::bottomRight, Spot::bottomLeft};

    // A stack of `size` at `spot`, `margin` inside `area`'s edges.
    static QRect rect(Spot spot, const QRect& area, QSize size, int margin);
    static Spot choose(const QRect& area, QSize size, const QList<QRect>& controls, int margin);
};

} // namespace corvane
