/*
 * Joins several parts into one flat list whose rows run through the parts in order. A part's entry
 * count is kept as last announced to views, and its offset is the sum of the counts before it, so
 * a count may change only between a begin and an end call. Nothing is announced until
 * componentComplete; after that, source signals and changes to a part become inserts, removals and
 * data changes at the part's offset. Reads go the other way, from page row to part to source row.
 */
#include "results/qt/page_list_model.h"

namespace tallyvane {

void PagePart::setKind(const QString& kind) {
    if (kind == kind_) return;
    kind_ = kind;
    emit kindChanged();
}

void PagePart::setSource(QAbstractItemModel* source) {
    if (source == source_) return;
    source_ = source;
    emit sourceChanged();
}

void PagePart::setShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    emit shownChanged();
}

int PagePart::entryCount() const {
    if (!shown_) return 0;
    // A source without rows gives 0, not 1: the single entry is only for a part with no source.
    return source_ ? source_->rowCount() : 1;
}

PageListModel::PageListModel(QObject* parent) : QAbstractListModel(parent) {
    roleNames_ = {{KindRole, "kind"}, {IndexInPartRole, "indexInPart"}};
}

QQmlListProperty<PagePart> PageListModel::parts() {
    // No clear function is given, so QML can append parts but not empty the list, which keeps the
    // positions captured by the handlers valid.
    return {this, nullptr, &PageListModel::appendPart, &PageListModel::partCount, &PageListModel::partAtIndex, nullptr};
}

void PageListModel::appendPart(QQmlListProperty<PagePart>* list, PagePart* part) {
    static_cast<PageListModel*>(list->object)->addPart(part);
}

qsizetype PageListModel::partCount(QQmlListProperty<PagePart>* list) {
    return static_cast<qsizetype>(static_cast<PageListModel*>(list->object)->parts_.size());
}

PagePart* PageListModel::partAtIndex(QQmlListProperty<PagePart>* list, qsizetype index) {
    return static_cast<PageListModel*>(list->object)->parts_[static_cast<std::size_t>(index)].part;
}

void PageListModel::addPart(PagePart* part) {
    if (!part) return;
    const std::size_t at = parts_.size();
    Part added;
    added.part = part;
    parts_.push_back(std::move(added));
    // A part's place never changes, so its position in parts_ names it in the handlers.
    connect(part, &PagePart::shownChanged, this, [this, at] { refresh(at); });
    connect(part, &PagePart::sourceChanged, this, [this, at] {
        // The part already holds the new source here, so the old one is let go through the stored
        // connections.
        unlink(at);
        link(at);
        refresh(at);
    });
    connect(part, &PagePart::kindChanged, this, [this, at] {
        const int entries = parts_[at].entries;
        // An empty part has no row to report: at offset 4 the range would run from 4 to 3.
        if (entries == 0) return;
        const int offset = offsetOf(at);
        emit dataChanged(index(offset), index(offset + entries - 1), {KindRole});
    });
    link(at);
    if (complete_) refresh(at);
}

void PageListModel::componentComplete() {
    beginResetModel();
    // Counts the parts inside one reset, since nothing was announced before; complete_ then lets
    // refresh and the source handlers through.
    for (Part& part : parts_) part.entries = part.part->entryCount();
    complete_ = true;
    endResetModel();
}

void PageListModel::addRoleNames(const QAbstractItemModel& source) {
    const QHash<int, QByteArray> names = source.roleNames();
    for (auto name = names.begin(); name != names.end(); ++name) {
        // Sources that share a role name share one page role. A source role named like one of the
        // page's own is hidden by it, as data answers those first.
        if (roleNames_.key(name.value(), -1) != -1) continue;
        // The hash starts with the page's own two names, so the first new name gets
        // FirstSourceRole + 2 - 2 and the next FirstSourceRole + 1.
        roleNames_.insert(FirstSourceRole + static_cast<int>(roleNames_.size()) - 2, name.value());
    }
}

void PageListModel::link(std::size_t at) {
    Part& part = parts_[at];
    part.roleMap.clear();
    QAbstractItemModel* source = part.part->source();
    if (!source) return;
    // Views read the role names once, when they take the model: the sources given by then
    // name every role a view can ask for.
    addRoleNames(*source);
    const QHash<int, QByteArray> names = source->roleNames();
    for (auto name = names.begin(); name != names.end(); ++name)
        part.roleMap.insert(roleNames_.key(name.value()), name.key());

    part.links = {
        connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this, at](const QModelIndex&, int first, int last) {
                    if (!follows(at)) return;
                    const int offset = offsetOf(at);
                    // With 1 entry before the part, source rows 3 to 4 become page rows 4 to 5.
                    beginInsertRows({}, offset + first, offset + last);
                }),
        connect(source, &QAbstractItemModel::rowsInserted, this,
                [this, at](const QModelIndex&, int first, int last) {
                    if (!follows(at)) return;
                    // Raised only now, because rowCount must still give the old number when
                    // beginInsertRows is called. Rows 3 to 4 add 4 - 3 + 1 = 2.
                    parts_[at].entries += last - first + 1;
                    endInsertRows();
                }),
        connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this, at](const QModelIndex&, int first, int last) {
                    if (!follows(at)) return;
                    const int offset = offsetOf(at);
                    beginRemoveRows({}, offset + first, offset + last);
                }),
        connect(source, &QAbstractItemModel::rowsRemoved, this,
                [this, at](const QModelIndex&, int first, int last) {
                    if (!follows(at)) return;
                    parts_[at].entries -= last - first + 1;
                    endRemoveRows();
                }),
        connect(source, &QAbstractItemModel::dataChanged, this,
                [this, at](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                    if (!follows(at)) return;
                    const int offset = offsetOf(at);
                    // Passes no role list, which tells views that any role may have changed; the
                    // source's role numbers would not fit the page's.
                    emit dataChanged(index(offset + topLeft.row()), index(offset + bottomRight.row()));
                }),
        connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this, at] { beginRemovingAll(at); }),
        connect(source, &QAbstractItemModel::modelReset, this, [this, at] { endRemovingAll(at); }),
        connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, [this, at] { beginRemovingAll(at); }),
        connect(source, &QAbstractItemModel::layoutChanged, this, [this, at] { endRemovingAll(at); }),
        connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this, [this, at] { beginRemovingAll(at); }),
        connect(source, &QAbstractItemModel::rowsMoved, this, [this, at] { endRemovingAll(at); }),
    };
}

// A hidden part counts 0 entries and nothing is announced before completion, so source changes are
// dropped in both cases; the source is counted afresh when the part enters the page.
bool PageListModel::follows(std::size_t at) const { return complete_ && parts_[at].part->shown(); }

void PageListModel::unlink(std::size_t at) {
    for (const QMetaObject::Connection& link : parts_[at].links) disconnect(link);
    parts_[at].links.clear();
}

void PageListModel::beginRemovingAll(std::size_t at) {
    Part& part = parts_[at];
    if (!complete_ || part.entries == 0) return;
    const int offset = offsetOf(at);
    beginRemoveRows({}, offset, offset + part.entries - 1);
    part.removing = true;
}

void PageListModel::endRemovingAll(std::size_t at) {
    Part& part = parts_[at];
    if (part.removing) {
        part.removing = false;
        // The count drops only now, when the source has finished, and refresh then finds no old
        // rows to remove again.
        part.entries = 0;
        endRemoveRows();
    }
    refresh(at);
}

void PageListModel::refresh(std::size_t at) {
    if (!complete_) return;
    Part& part = parts_[at];
    const int offset = offsetOf(at);
    if (part.entries > 0) {
        beginRemoveRows({}, offset, offset + part.entries - 1);
        part.entries = 0;
        endRemoveRows();
    }
    const int entries = part.part->entryCount();
    if (entries > 0) {
        beginInsertRows({}, offset, offset + entries - 1);
        part.entries = entries;
        endInsertRows();
    }
}

int PageListModel::offsetOf(std::size_t at) const {
    int offset = 0;
    for (std::size_t i = 0; i < at; ++i) offset += parts_[i].entries;
    return offset;
}

std::size_t PageListModel::partAt(int row) const {
    std::size_t at = 0;
    // With entries 1, 0 and 3, row 2 becomes 1 after the first part, passes the empty one and
    // stops in the third, giving 2. A row past the end gives parts_.size(), so callers check the
    // range first.
    for (; at < parts_.size() && row >= parts_[at].entries; ++at) row -= parts_[at].entries;
    return at;
}

int PageListModel::indexOfKind(const QString& kind) const {
    int offset = 0;
    for (const Part& part : parts_) {
        // The first part of this kind decides: if it is empty the answer is -1, even when a later
        // part of the same kind has entries.
        if (part.part->kind() == kind) return part.entries > 0 ? offset : -1;
        offset += part.entries;
    }
    return -1;
}

int PageListModel::countOfKind(const QString& kind) const {
    for (const Part& part : parts_) {
        if (part.part->kind() == kind) return part.entries;
    }
    return 0;
}

QString PageListModel::kindAt(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    return parts_[partAt(row)].part->kind();
}

int PageListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : offsetOf(parts_.size()); }

QVariant PageListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const std::size_t at = partAt(index.row());
    const Part& part = parts_[at];
    const int indexInPart = index.row() - offsetOf(at);
    if (role == KindRole) return part.part->kind();
    if (role == IndexInPartRole) return indexInPart;
    QAbstractItemModel* source = part.part->source();
    const auto sourceRole = part.roleMap.constFind(role);
    // A single entry has only the page's own roles, and a role known only from another part's
    // source gives an empty value here.
    if (!source || sourceRole == part.roleMap.cend()) return {};
    return source->data(source->index(indexInPart, 0), sourceRole.value());
}

QHash<int, QByteArray> PageListModel::roleNames() const { return roleNames_; }

}  // namespace tallyvane
