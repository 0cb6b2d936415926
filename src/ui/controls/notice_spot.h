#pragma once

#include <array>
#include <functional>

#include <QList>
#include <QRect>

namespace corvane {

// Where the stack of notices lies over a page, and how wide its cards are. Notices are never
// in the way of a click (the cards let every click through), but they are put where they
// hide none of the page's controls when such a place exists: the first spot, in the order of
// `preferred`, whose rectangle meets none of the controls, at the widest of the widths
// offered that leaves one free; where none does, the spot that hides the least of them at
// the widest width.
class NoticeSpot {
public:
    enum class Spot { topCentre, topRight, topLeft, bottomCentre, bottomRight, bottomLeft };
    static constexpr std::array<Spot, 6> preferred{Spot::topCentre,   Spot::topRight,
                                                   Spot::topLeft,     Spot::bottomCentre,
                                                   Spot::bottomRight, Spot::bottomLeft};

    struct Placement {
        Spot spot = Spot::topCentre;
        int width = 0;
        bool operator==(const Placement&) const = default;
    };

    // A stack of `size` at `spot`, `margin` inside `area`'s edges.
    static QRect rect(Spot spot, const QRect& area, QSize size, int margin);
    // `widths` widest first; `stackHeight` gives the stack's height at a width.
    static Placement choose(const QRect& area, const QList<int>& widths,
                            const std::function<int(int)>& stackHeight,
                            const QList<QRect>& controls, int margin);
};

} // namespace corvane
