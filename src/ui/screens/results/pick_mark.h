#pragma once

#include <optional>

#include <QRectF>
#include <QString>

class QPainter;

namespace corvane {

// A circle at the end of a run's row while runs are picked for a comparison: empty when the
// run is not picked, filled and holding "A" or "B" when it is the first or second pick.
struct PickMark {
    static constexpr int diameter = 24;

    // "A", "B", or empty when not picked; `position` 0 is the first pick.
    static QString text(std::optional<int> position);
    static void paint(QPainter& painter, const QRectF& square, std::optional<int> position);
};

} // namespace corvane
