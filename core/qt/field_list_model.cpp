/*
 * Turns the tool's option fields, the loaded tables and the present values into rows that QML
 * reads by role. Each call of show builds a complete new list and hands it to replaceItems
 * together with the old one, and data then answers from the stored rows. Texts that never change,
 * such as the label, are read through a pointer to the descriptor, while everything that depends
 * on tables or values is copied into the row. The model is empty until the first show.
 */
#include "core/qt/field_list_model.h"

#include <algorithm>

#include "core/columns.h"
#include "shell/qt/base/qml_enums.h"
#include "shell/qt/base/qt_text.h"

namespace tallyvane {

// The descriptor is kept by reference and must outlive the model.
FieldListModel::FieldListModel(const ToolDescriptor& tool, QObject* parent) : ListModelBase(parent), tool_(tool) {}

void FieldListModel::show(const TableMap& tables, const ValueMap& values) {
    std::vector<Field> next;
    next.reserve(tool_.fields.size());
    for (const FieldDescriptor& field : tool_.fields) {
        Field shown;
        // Rows point into tool_.fields, and the comparison of two rows compares this address. The
        // descriptor's field list must therefore not be changed or moved while the model exists.
        shown.field = &field;
        shown.value = optionValue(values, field.id);
        // The count takes part in the comparison of rows, so loading or dropping a table makes
        // every row differ, even one whose value stayed the same. That is how a new editorKey
        // reaches the views.
        shown.tableCount = tables.size();
        shown.shown = field.kind != OptionKind::column || tables.contains(field.input);
        if (field.kind == OptionKind::column) {
            ColumnEntries columns = columnEntries(field, tables, values);
            for (ColumnEntry& entry : columns.entries) {
                // Keys and texts are filled in step, so one index, `chosen` included, serves both
                // lists. Moving the strings is fine because `columns` is a local copy.
                shown.entryKeys.push_back(std::move(entry.key));
                shown.entryTexts.push_back(std::move(entry.text));
            }
            shown.chosen = columns.chosen;
        } else if (field.kind == OptionKind::choice && !field.options.empty()) {
            shown.entryKeys = field.options;
            shown.entryTexts = field.options;
            // The present value when it is one of the options, else the first option.
            const auto chosen = std::find(field.options.begin(), field.options.end(), shown.value);
            // With the options {"a", "b"}, the value "b" gives 1 and an unknown value gives 0.
            // ValueRole still reports the stored value in that case; only the shown entry falls
            // back.
            shown.chosen = chosen == field.options.end() ? 0 : static_cast<std::size_t>(chosen - field.options.begin());
        }
        next.push_back(std::move(shown));
    }
    replaceItems(fields_, std::move(next));
}

int FieldListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(fields_.size());
}

QVariant FieldListModel::data(const QModelIndex& index, int role) const {
    // Refuses an invalid index, or one beyond the present rows, before it is used to address the
    // vector.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const Field& shown = fields_[static_cast<std::size_t>(index.row())];
    const FieldDescriptor& field = *shown.field;
    switch (role) {
        case FieldIdRole: return toQString(field.id);
        case LabelRole: return toQString(field.label);
        case KindRole: return static_cast<int>(toQml(field.kind));
        case InputRole: return toQString(field.input);
        case OptionalRole: return field.optional;
        case DefaultValueRole: return toQString(field.defaultValue);
        case ValueRole: return toQString(shown.value);
        case ShownRole: return shown.shown;
        case EntryKeysRole: return toQStringList(shown.entryKeys);
        case EntryTextsRole: return toQStringList(shown.entryTexts);
        // An unset choice becomes -1 because QML has no std::optional.
        case ChosenIndexRole: return shown.chosen ? static_cast<int>(*shown.chosen) : -1;
        // The field "gross" with two loaded tables gives "gross-2".
        case EditorKeyRole: return toQString(field.id + "-" + std::to_string(shown.tableCount));
        default: return {};
    }
}

QHash<int, QByteArray> FieldListModel::roleNames() const {
    // QML delegates bind to these names, so renaming one here breaks them without any error from
    // the C++ compiler.
    return {{FieldIdRole, "fieldId"},
            {LabelRole, "label"},
            {KindRole, "kind"},
            {InputRole, "input"},
            {OptionalRole, "optional"},
            {DefaultValueRole, "defaultValue"},
            {ValueRole, "value"},
            {ShownRole, "shown"},
            {EntryKeysRole, "entryKeys"},
            {EntryTextsRole, "entryTexts"},
            {ChosenIndexRole, "chosenIndex"},
            {EditorKeyRole, "editorKey"}};
}

}  // namespace tallyvane
