// The common ground of the list models that QML views show: a `count` property and two
// ways of moving to new content that tell views only what changed, so a view keeps its
// scroll position and its delegates wherever the data allow.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace tallyvane {

// Subclasses name it, and each other, with the namespace (public tallyvane::ListModelBase):
// Qt 6.4's type registrar finds a base class only by its full name, and without it the QML
// tooling knows none of the base's properties.
class ListModelBase : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    // The number of rows, for QML (a model does not expose it by itself).
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit ListModelBase(QObject* parent = nullptr);

    [[nodiscard]] int count() const { return rowCount(); }

signals:
    void countChanged();

protected:
    // Moves to `next`. Same length: only the rows that differ are announced as changed, and
    // equal content announces nothing; another length: the model resets.
    template <class Item>
    void replaceItems(std::vector<Item>& items, std::vector<Item> next);

    // Moves from one ascending list of keys (positions in a source that stays the same) to
    // another: keys that left are removed and keys that came are inserted, in runs, so
    // the rows that stay are never disturbed. A narrower search only removes rows, a wider
    // one only inserts; the same keys announce nothing.
    template <class Key>
    void moveToKeys(std::vector<Key>& keys, const std::vector<Key>& next);

    // Replaces the content wholesale inside one reset: for a new source.
    template <class Change>
    void resetWith(Change change) {
        beginResetModel();
        change();
        endResetModel();
    }
};

template <class Item>
void ListModelBase::replaceItems(std::vector<Item>& items, std::vector<Item> next) {
    if (items.size() != next.size()) {
        resetWith([&] { items = std::move(next); });
        return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == next[i]) continue;
        items[i] = std::move(next[i]);
        const QModelIndex changed = index(static_cast<int>(i));
        emit dataChanged(changed, changed);
    }
}

template <class Key>
void ListModelBase::moveToKeys(std::vector<Key>& keys, const std::vector<Key>& next) {
    const auto inNext = [&next](const Key& key) { return std::binary_search(next.begin(), next.end(), key); };
    // Removals, the last run first, so the row numbers of the runs before stay valid.
    for (int last = static_cast<int>(keys.size()) - 1; last >= 0;) {
        if (inNext(keys[static_cast<std::size_t>(last)])) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && !inNext(keys[static_cast<std::size_t>(first - 1)])) --first;
        beginRemoveRows({}, first, last);
        keys.erase(keys.begin() + first, keys.begin() + last + 1);
        endRemoveRows();
        last = first - 1;
    }
    // The keys left are in `next`, in the same order; what `next` holds in between is inserted.
    for (std::size_t at = 0; at < next.size();) {
        if (at < keys.size() && keys[at] == next[at]) {
            ++at;
            continue;
        }
        std::size_t end = at + 1;
        while (end < next.size() && (at >= keys.size() || next[end] != keys[at])) ++end;
        beginInsertRows({}, static_cast<int>(at), static_cast<int>(end) - 1);
        keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(at), next.begin() + static_cast<std::ptrdiff_t>(at),
                    next.begin() + static_cast<std::ptrdiff_t>(end));
        endInsertRows();
        at = end;
    }
}

}  // namespace tallyvane
