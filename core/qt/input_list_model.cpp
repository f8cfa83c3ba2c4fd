/*
 * Describes each input slot of the tool as a row for QML, filled from the table that the slot
 * holds, if any. show looks up every slot's table, copies the few facts a card needs and passes
 * the new rows to replaceItems; data reads those copies. Since no pointer to a table is kept, the
 * table map may change or vanish between two calls of show. The slot descriptors are only pointed
 * to and have to stay in place.
 */
#include "core/qt/input_list_model.h"

#include "shell/qt/base/qml_templated_text.h"
#include "shell/qt/base/qt_text.h"
#include "shell/screen_texts.h"

namespace tallyvane {
namespace {

// "sample-prev.csv · 5 rows", with " · " and the sheet name after the file name when there is one.
[[nodiscard]] TemplatedText fileSummary(const std::string& fileName, const std::string& sheetName, std::size_t rows) {
    // The count goes in as plain digits, without grouping: 12000 rows give "12000".
    const std::string count = std::to_string(rows);
    // The result is a template key with its values, not a finished sentence, so the wording stays
    // with the template. Each key has to be paired with exactly the placeholders its template
    // uses, hence the two separate lists.
    if (sheetName.empty()) return {kFileSummary.key, {{"file", fileName}, {"rows", count}}};
    return {kFileSheetSummary.key, {{"file", fileName}, {"sheet", sheetName}, {"rows", count}}};
}

}  // namespace

// `tool` is held by reference and must outlive the model.
InputListModel::InputListModel(const ToolDescriptor& tool, QObject* parent) : ListModelBase(parent), tool_(tool) {}

void InputListModel::show(const TableMap& tables) {
    std::vector<Slot> next;
    next.reserve(tool_.inputs.size());
    for (const InputSlot& slot : tool_.inputs) {
        Slot shown;
        shown.slot = &slot;
        // A slot without a table still gets its row; it keeps the defaults of Slot, that is not
        // loaded, empty texts and 0 rows.
        if (const auto found = tables.find(slot.id); found != tables.end()) {
            const Table& table = found->second;
            shown.loaded = true;
            shown.fileName = table.sourceName();
            // A table without a sheet name gives the empty text, which fileSummary takes as its
            // sign to leave the sheet out.
            shown.sheetName = table.sheetName().value_or(std::string());
            shown.rowCount = table.rowCount();
            shown.headerKeys = table.headerKeys();
        }
        next.push_back(std::move(shown));
    }
    // Rows are compared by the copied facts alone. A reloaded table with the same name, sheet, row
    // count and headers gives an equal row, even if its cells differ.
    replaceItems(slots_, std::move(next));
}

int InputListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(slots_.size());
}

QVariant InputListModel::data(const QModelIndex& index, int role) const {
    // Guards the access below against an invalid or outdated index.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const Slot& shown = slots_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case SlotIdRole: return toQString(shown.slot->id);
        case LabelRole: return toQString(shown.slot->label);
        case HintRole: return toQString(shown.slot->hint);
        case LoadedRole: return shown.loaded;
        case FileNameRole: return toQString(shown.fileName);
        case SheetNameRole: return toQString(shown.sheetName);
        // The wide signed type avoids narrowing the std::size_t count to int.
        case RowCountRole: return static_cast<qlonglong>(shown.rowCount);
        case FileSummaryRole:
            // The empty map tells the card that there is no summary.
            return shown.loaded ? toQml(fileSummary(shown.fileName, shown.sheetName, shown.rowCount)) : QVariantMap();
        case HeaderKeysRole: return toQStringList(shown.headerKeys);
        default: return {};
    }
}

QHash<int, QByteArray> InputListModel::roleNames() const {
    return {{SlotIdRole, "slotId"},
            {LabelRole, "label"},
            {HintRole, "hint"},
            {LoadedRole, "loaded"},
            {FileNameRole, "fileName"},
            {SheetNameRole, "sheetName"},
            {RowCountRole, "rowCount"},
            {FileSummaryRole, "fileSummary"},
            {HeaderKeysRole, "headerKeys"}};
}

}  // namespace tallyvane
