/*
 * Keeps running sums as points arrive and takes group means from them on request. `add` appends
 * one entry to each sum list, and `points` has `sumOf` subtract two entries for each group.
 * Coordinates that are not finite count as 0 in the sums, and `sumOf` adds them back.
 */
#include "group_mean_line.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

double finitePart(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

GroupMeanLine::GroupMeanLine(size_t maxPoints) : m_maxPoints(std::max<size_t>(maxPoints, 1))
{
    m_first.reserve(m_maxPoints);
}

void GroupMeanLine::add(const QPointF& point)
{
    if (m_first.size() < m_maxPoints)
        m_first.push_back(point);
    // Has to come before the sums grow: `count()` is derived from them and is still this point's
    // index here.
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        m_nonFinite.emplace_back(count(), point);
    m_timeSums.push_back(m_timeSums.back() + finitePart(point.x()));
    m_valueSums.push_back(m_valueSums.back() + finitePart(point.y()));
    m_last = point;
}

QPointF GroupMeanLine::sumOf(size_t begin, size_t end) const
{
    double time = m_timeSums[end] - m_timeSums[begin];
    double value = m_valueSums[end] - m_valueSums[begin];
    // `add` appends these entries in index order, which the binary search relies on.
    const auto from =
        std::lower_bound(m_nonFinite.begin(), m_nonFinite.end(), begin,
                         [](const auto& entry, size_t at) { return entry.first < at; });
    for (auto it = from; it != m_nonFinite.end() && it->first < end; ++it) {
        if (!std::isfinite(it->second.x()))
            time += it->second.x();
        if (!std::isfinite(it->second.y()))
            value += it->second.y();
    }
    return {time, value};
}

std::vector<QPointF> GroupMeanLine::points() const
{
    const size_t total = count();
    if (total <= m_maxPoints)
        return m_first;
    // Rounded up so that the limit holds: 10 points with a limit of 4 give groups of 3, 3, 3 and
    // 1.
    const size_t group = (total + m_maxPoints - 1) / m_maxPoints;
    std::vector<QPointF> kept;
    kept.reserve((total + group - 1) / group);
    for (size_t begin = 0; begin < total; begin += group) {
        const size_t end = std::min(total, begin + group);
        kept.push_back(sumOf(begin, end) / double(end - begin));
    }
    return kept;
}

} // namespace corvane
