// The rows of the shown result table that match the search, at most the first
// kShownRowLimit (200), with the table's title and column headings; countLine reads
// "Showing 200 of 201 rows. Export the CSV for all of them." when more match.
//
// Rows refer to the shown table by position and their cells are read on demand, so a
// search through a large table builds nothing per row. On the same table a narrower search
// removes rows and a wider one inserts them, so a view keeps its place; another table or
// result resets.
#pragma once

#include <QFont>

#include <QStringList>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "results/qt/capped_list_model.h"

namespace tallyvane {

// Roles: position (the row's position in the whole table), cells (its cells as the screen
// shows them, see setShownCell), severity (a Severity value; Severity.None for an untinted row).
// totalCount: every row that matches the search.
class ResultRowModel : public tallyvane::CappedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read it from Results.rows")

    // The shown table's title and column headings (both to be translated); empty without one.
    Q_PROPERTY(QString title READ title NOTIFY tableChanged)
    Q_PROPERTY(QStringList columns READ columns NOTIFY tableChanged)

public:
    enum Role { PositionRole = Qt::UserRole + 1, CellsRole, SeverityRole };

    // A stored cell as the screen shows it in the language in use: the Change column's English
    // sentence translated, an amount in the language's number format.
    using ShownCell = std::function<QString(const QString& stored)>;

    explicit ResultRowModel(QObject* parent = nullptr);

    // How cells are shown; without it they are shown as they stand. The rows shownRows made
    // with the one before are dropped.
    void setShownCell(ShownCell shownCell) {
        shownCell_ = std::move(shownCell);
        shownRows_ = {};
    }

    // Every row of the table at `tableIndex` of `result`, its cells as shown in `language`, for
    // the search to match what the screen shows. Made at the first call for a table and language
    // and kept until another is asked for; the table's own rows when cells are shown as stored.
    [[nodiscard]] const std::vector<std::vector<std::string>>& shownRows(
        const std::shared_ptr<const ResultRecord>& result, std::size_t tableIndex, const std::string& language);
    // Tells the views that every cell may read differently (the language changed).
    void cellsChanged();

    // Shows the rows at `matching` (ascending positions) of the table at `tableIndex` of
    // `result`; nothing when the result is null or there is no table index.
    void show(std::shared_ptr<const ResultRecord> result, std::optional<std::size_t> tableIndex,
              const std::vector<std::size_t>& matching);

    // For each column, the advance in `font` of the widest among the longest lines of its
    // cells in the shown rows from `first` to `last`: for sizing columns without building
    // the rows.
    Q_INVOKABLE [[nodiscard]] QList<qreal> widestCells(const QFont& font, int first, int last) const;

    [[nodiscard]] QString title() const;
    [[nodiscard]] QStringList columns() const { return columns_; }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void tableChanged();

private:
    [[nodiscard]] const ResultTable* table() const;
    [[nodiscard]] QString shown(const std::string& stored) const;

    // The rows that shownRows made last, and for which table and language.
    struct ShownRows {
        std::shared_ptr<const ResultRecord> result;
        std::size_t tableIndex = 0;
        std::string language;
        std::vector<std::vector<std::string>> rows;
    };

    std::shared_ptr<const ResultRecord> result_;
    std::optional<std::size_t> tableIndex_;
    QStringList columns_;
    ShownCell shownCell_;
    ShownRows shownRows_;
};

}  // namespace tallyvane
