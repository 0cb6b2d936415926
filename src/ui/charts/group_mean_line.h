#pragma once

#include <cstddef>
#include <vector>

#include <QPointF>

namespace corvane {

// A line whose points come one at a time, in time order, and that is drawn thinned: up to
// `maxPoints` points as they are; beyond, each run of ceil(n / maxPoints) consecutive points
// becomes one at their mean time and mean value. The group size changes as the line grows,
// so the line keeps running sums of its points rather than groups: a group's sum is the
// difference of two of them, and drawing costs the thinned line's length whatever the
// number of points.
class GroupMeanLine {
public:
    explicit GroupMeanLine(size_t maxPoints);

    void add(const QPointF& point);

    size_t count() const { return m_timeSums.size() - 1; }
    const QPointF& last() const { return m_last; }
    std::vector<QPointF> points() const;

private:
    // The sum of points [begin, end) in both coordinates.
    QPointF sumOf(size_t begin, size_t end) const;

    size_t m_maxPoints;
    // The first `maxPoints` points as they came: the line until it needs thinning.
    std::vector<QPointF> m_first;
    // Entry i: the sum of the finite coordinates of the first i points.
    std::vector<double> m_timeSums{0.0};
    std::vector<double> m_valueSums{0.0};
    // Points with a coordinate that is not finite, by index: a NaN or an infinity makes its
    // own group's mean what a plain sum would, and leaves the running sums of the others alone.
    std::vector<std::pair<size_t, QPointF>> m_nonFinite;
    QPointF m_last;
};

} // namespace corvane
