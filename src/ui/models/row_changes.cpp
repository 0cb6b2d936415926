/*
 * Compares two lists of keys and describes the move from one to the other as ranges of rows, or
 * asks for a reset when ranges can't express it. It marks the keys missing from the other side,
 * checks that the shared ones kept their order, then has runsWhere join the marks into ranges.
 */
#include "row_changes.h"

#include <algorithm>

#include <QSet>

namespace corvane {

namespace {

// Inclusive ranges of the positions where `wanted` holds, in ascending order.
std::vector<std::pair<int, int>> runsWhere(const std::vector<bool>& wanted)
{
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < int(wanted.size()); ++i) {
        if (!wanted[size_t(i)])
            continue;
        if (!runs.empty() && runs.back().second == i - 1)
            runs.back().second = i;
        else
            runs.emplace_back(i, i);
    }
    return runs;
}

} // namespace

RowChanges RowChanges::between(const QStringList& oldKeys, const QStringList& newKeys)
{
    const QSet<QString> oldSet(oldKeys.cbegin(), oldKeys.cend());
    const QSet<QString> newSet(newKeys.cbegin(), newKeys.cend());
    RowChanges changes;
    // A set smaller than its list means a key occurs twice, so rows can't be matched by key.
    if (oldSet.size() != oldKeys.size() || newSet.size() != newKeys.size()) {
        changes.reset = true;
        return changes;
    }

    std::vector<bool> gone(size_t(oldKeys.size()));
    QStringList keptInOldOrder;
    for (qsizetype i = 0; i < oldKeys.size(); ++i) {
        gone[size_t(i)] = !newSet.contains(oldKeys[i]);
        if (!gone[size_t(i)])
            keptInOldOrder.append(oldKeys[i]);
    }
    std::vector<bool> fresh(size_t(newKeys.size()));
    QStringList keptInNewOrder;
    for (qsizetype i = 0; i < newKeys.size(); ++i) {
        fresh[size_t(i)] = !oldSet.contains(newKeys[i]);
        if (!fresh[size_t(i)])
            keptInNewOrder.append(newKeys[i]);
    }
    if (keptInOldOrder != keptInNewOrder) {
        changes.reset = true;
        return changes;
    }

    // Old A B C D and new A X C E give removals (3,3), (1,1) and insertions (1,1), (3,3): A C
    // remains, then X goes in at 1 and E at 3.
    changes.removals = runsWhere(gone);
    std::reverse(changes.removals.begin(), changes.removals.end());
    changes.insertions = runsWhere(fresh);
    return changes;
}

} // namespace corvane
