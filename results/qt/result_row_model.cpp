/*
 * Serves the matching rows of one result table to a view, keeping positions into the table and
 * reading cells when they are asked for. show() swaps the table and the positions together;
 * title(), data() and widestCells() then read through table(). shownRows() is a separate path for
 * the search: its caller matches against the text it returns and hands the positions found back to
 * show(). Both paths convert cells with shown(), so the search sees the same text as the screen.
 */
#include "results/qt/result_row_model.h"

#include <QFontMetricsF>
#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "results/results_view_texts.h"
#include "shell/qt/base/qml_enums.h"
#include "shell/qt/base/qt_text.h"

namespace tallyvane {

ResultRowModel::ResultRowModel(QObject* parent) : CappedListModel(&rowCountLine, parent) {}

QString ResultRowModel::shown(const std::string& stored) const {
    QString cell = toQString(stored);
    return shownCell_ ? shownCell_(cell) : cell;
}

const std::vector<std::vector<std::string>>& ResultRowModel::shownRows(
    const std::shared_ptr<const ResultRecord>& result, std::size_t tableIndex, const std::string& language) {
    // `result` must not be null, and at() throws for an index past the last table. The returned
    // reference into the cache holds until the rows are made again or setShownCell() drops them.
    const ResultTable& stored = result->tables.at(tableIndex);
    if (!shownCell_) return stored.rows;
    // Records are compared by address. The cache shares ownership of its record, so a new one
    // cannot turn up at the same address and pass for it.
    if (shownRows_.result != result || shownRows_.tableIndex != tableIndex || shownRows_.language != language) {
        // Many cells repeat ("New on payroll", an amount): each different one is shown once.
        std::unordered_map<std::string_view, std::string> seen;
        std::vector<std::vector<std::string>> rows;
        rows.reserve(stored.rows.size());
        for (const std::vector<std::string>& cells : stored.rows) {
            std::vector<std::string>& shownCells = rows.emplace_back();
            shownCells.reserve(cells.size());
            for (const std::string& cell : cells) {
                // The keys are views into the stored cells, which `result` keeps alive. For cells
                // A, B, A the conversion runs twice and the third cell copies the text made for
                // the first.
                auto [found, added] = seen.try_emplace(cell);
                if (added) found->second = shown(cell).toStdString();
                shownCells.push_back(found->second);
            }
        }
        shownRows_ = ShownRows{result, tableIndex, language, std::move(rows)};
    }
    return shownRows_.rows;
}

void ResultRowModel::cellsChanged() {
    // With no rows there is no valid index to announce. Position and severity do not depend on the
    // language, so the cells role is enough.
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1), {CellsRole});
}

const ResultTable* ResultRowModel::table() const {
    if (!result_ || !tableIndex_ || *tableIndex_ >= result_->tables.size()) return nullptr;
    return &result_->tables[*tableIndex_];
}

void ResultRowModel::show(std::shared_ptr<const ResultRecord> result, std::optional<std::size_t> tableIndex,
                          const std::vector<std::size_t>& matching) {
    // Dropping the index makes two calls without a result compare as the same table.
    if (!result) tableIndex.reset();
    // With 201 matches the first 200 positions are kept, while the full count of 201 still goes to
    // showPositions().
    const auto shownEnd = matching.begin() + static_cast<std::ptrdiff_t>(std::min(matching.size(), kShownRowLimit));
    // Must be worked out before the callback below, which moves `result` away and overwrites both
    // members.
    const bool sameTable = result == result_ && tableIndex == tableIndex_;
    showPositions(sameTable, std::vector<std::size_t>(matching.begin(), shownEnd), matching.size(), [&] {
        result_ = std::move(result);
        tableIndex_ = tableIndex;
        const ResultTable* shownTable = table();
        columns_ = shownTable ? toQStringList(shownTable->columns) : QStringList();
    });
    if (!sameTable) emit tableChanged();
}

QList<qreal> ResultRowModel::widestCells(const QFont& font, int first, int last) const {
    // Shaping every cell's text costs milliseconds on the interface thread; the widest line
    // of a column is among its longest ones, so only the longest few of each are measured.
    constexpr std::size_t kMeasuredPerColumn = 8;
    std::vector<std::vector<QString>> longest(static_cast<std::size_t>(columns_.size()));
    const auto longer = [](const QString& a, const QString& b) { return a.size() > b.size(); };
    for (int row = std::max(first, 0); row <= last && row < rowCount(); ++row) {
        // A shown row implies a table, so show() must get no positions when there is none; data()
        // relies on this too.
        const std::vector<std::string>& cells = table()->rows[positionAt(index(row))];
        for (std::size_t column = 0; column < cells.size() && column < longest.size(); ++column) {
            for (QString& line : shown(cells[column]).split(QLatin1Char('\n'))) {
                std::vector<QString>& kept = longest[column];
                // `kept` runs from longest to shortest. Once it holds eight lines, the shortest of
                // 12 characters, another line of 12 is skipped, while one of 13 goes in and pushes
                // the last out.
                if (kept.size() == kMeasuredPerColumn && kept.back().size() >= line.size()) continue;
                kept.insert(std::upper_bound(kept.begin(), kept.end(), line, longer), std::move(line));
                if (kept.size() > kMeasuredPerColumn) kept.pop_back();
            }
        }
    }
    const QFontMetricsF metrics(font);
    QList<qreal> widest(columns_.size(), 0);
    for (std::size_t column = 0; column < longest.size(); ++column) {
        for (const QString& line : longest[column]) {
            qreal& width = widest[static_cast<qsizetype>(column)];
            width = std::max(width, metrics.horizontalAdvance(line));
        }
    }
    return widest;
}

QString ResultRowModel::title() const {
    const ResultTable* shownTable = table();
    return shownTable ? toQString(shownTable->title) : QString();
}

QVariant ResultRowModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const ResultTable& shownTable = *table();
    // The view's row is not the table's row: with matches at 4, 9 and 30, view row 2 is position
    // 30.
    const std::size_t position = positionAt(index);
    switch (role) {
        case PositionRole: return static_cast<qlonglong>(position);
        case CellsRole: {
            QStringList cells;
            for (const std::string& cell : shownTable.rows[position]) cells.append(shown(cell));
            return cells;
        }
        case SeverityRole:
            // The severities may be fewer than the rows; a row beyond their end counts as
            // untinted.
            return static_cast<int>(toQml(position < shownTable.rowSeverities.size()
                                              ? shownTable.rowSeverities[position]
                                              : std::nullopt));
        default: return {};
    }
}

QHash<int, QByteArray> ResultRowModel::roleNames() const {
    return {{PositionRole, "position"}, {CellsRole, "cells"}, {SeverityRole, "severity"}};
}

}  // namespace tallyvane
