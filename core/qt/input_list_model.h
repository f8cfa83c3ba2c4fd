// The file cards: one row per input slot of the tool, in descriptor order.
#pragma once

#include <QStringList>
#include <cstddef>
#include <string>
#include <vector>

#include "core/tool_descriptor.h"
#include "shell/qt/base/list_model_base.h"

namespace tallyvane {

// Roles:
//   slotId      the slot's identifier ("prev", "cur")
//   label, hint the card's title and its second line while empty (both to be translated)
//   loaded      whether the slot holds a table
//   fileName    the table's source name; empty while not loaded
//   sheetName   the workbook sheet it came from; empty when none
//   rowCount    the table's data rows; 0 while not loaded
//   fileSummary the card's second line once loaded: "sample-prev.csv · 5 rows" (as it stands)
//   headerKeys  the table's header keys in column order; empty while not loaded
class InputListModel : public tallyvane::ListModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read it from Review.inputs")

public:
    enum Role {
        SlotIdRole = Qt::UserRole + 1,
        LabelRole,
        HintRole,
        LoadedRole,
        FileNameRole,
        SheetNameRole,
        RowCountRole,
        FileSummaryRole,
        HeaderKeysRole,
    };

    explicit InputListModel(const ToolDescriptor& tool, QObject* parent = nullptr);

    // Shows the slots with these tables; only the slots whose table changed are announced.
    void show(const TableMap& tables);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    struct Slot {
        const InputSlot* slot = nullptr;
        bool loaded = false;
        std::string fileName;
        std::string sheetName;
        std::size_t rowCount = 0;
        std::vector<std::string> headerKeys;
        friend bool operator==(const Slot&, const Slot&) = default;
    };

    const ToolDescriptor& tool_;
    std::vector<Slot> slots_;
};

}  // namespace tallyvane
