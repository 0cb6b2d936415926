#pragma once

#include "row_changes.h"

#include <utility>

#include <QAbstractListModel>
#include <QList>

namespace corvane {

// A list model whose rows carry a key: it follows a new list with row removals and
// insertions rather than a reset, so that a view keeps its selection and scroll position.
class KeyedListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

protected:
    // Brings `held` to the rows of `next`, keyed by `keysOf`. Returns true when the keys did
    // not allow it and the model was reset: `held` then is `next`. Otherwise `held` has the
    // keys of `next` in its order, and rows that stayed keep their old contents for the
    // caller to compare.
    template <class Row, class KeysOf>
    bool followRows(QList<Row>& held, QList<Row>& next, KeysOf keysOf)
    {
        const RowChanges changes = RowChanges::between(keysOf(held), keysOf(next));
        if (changes.reset) {
            beginResetModel();
            held = std::move(next);
            endResetModel();
            return true;
        }
        for (const auto& [first, last] : changes.removals) {
            beginRemoveRows({}, first, last);
            held.remove(first, last - first + 1);
            endRemoveRows();
        }
        for (const auto& [first, last] : changes.insertions) {
            beginInsertRows({}, first, last);
            for (int row = first; row <= last; ++row)
                held.insert(row, next[row]);
            endInsertRows();
        }
        return false;
    }
};

} // namespace corvane
