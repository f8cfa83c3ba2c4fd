// The option editors: one row per option field of the tool, in descriptor order, whether
// or not the editor is shown at present.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tool_descriptor.h"
#include "shell/qt/base/list_model_base.h"

namespace tallyvane {

// Roles:
//   fieldId      the field's identifier ("id", "gross", "bank", "name", "change")
//   label        the editor's label (to be translated)
//   kind         an OptionKind value: which editor the field gets
//   input        for a column field, the slot whose table lists the columns; else empty
//   optional     a column field that may be left unset (its first entry is "(none)")
//   defaultValue the value at start and after "Start over"
//   value        the present value
//   shown        whether the editor is on screen: not a column field, or its slot has a table
//   entryKeys    what setValue takes for each entry of a drop-down list: the column
//                editor's keys ("" for "(none)") or the choice field's options; else empty
//   entryTexts   what each entry shows, in the same order (as it stands)
//   chosenIndex  the entry shown as chosen; -1 for none
//   editorKey    the identity of a number box: the field id, "-" and the number of loaded
//                tables; when it changes the box starts again from `value`
class FieldListModel : public tallyvane::ListModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read it from Review.fields")

public:
    enum Role {
        FieldIdRole = Qt::UserRole + 1,
        LabelRole,
        KindRole,
        InputRole,
        OptionalRole,
        DefaultValueRole,
        ValueRole,
        ShownRole,
        EntryKeysRole,
        EntryTextsRole,
        ChosenIndexRole,
        EditorKeyRole,
    };

    explicit FieldListModel(const ToolDescriptor& tool, QObject* parent = nullptr);

    // Shows the fields for these tables and values; only the fields that changed are announced.
    void show(const TableMap& tables, const ValueMap& values);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    struct Field {
        const FieldDescriptor* field = nullptr;
        std::string value;
        bool shown = false;
        std::vector<std::string> entryKeys;
        std::vector<std::string> entryTexts;
        std::optional<std::size_t> chosen;
        std::size_t tableCount = 0;
        friend bool operator==(const Field&, const Field&) = default;
    };

    const ToolDescriptor& tool_;
    std::vector<Field> fields_;
};

}  // namespace tallyvane
