#pragma once

#include <utility>
#include <vector>

#include <QStringList>

namespace corvane {

// How a keyed list model moves from its rows to a new list: ranges of rows to remove, then
// ranges to insert, so that a view keeps its selection and scroll position. Rows that stay
// must keep their order; when they do not (or a key repeats) the model is reset instead.
struct RowChanges {
    bool reset = false;
    // Inclusive ranges of old rows, last range first, so each removal leaves the next intact.
    std::vector<std::pair<int, int>> removals;
    // Inclusive ranges of rows of the new list, first range first.
    std::vector<std::pair<int, int>> insertions;

    static RowChanges between(const QStringList& oldKeys, const QStringList& newKeys);
};

} // namespace corvane
