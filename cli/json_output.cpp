/*
 * Streams a loaded table or a check result through a JsonWriter in one pass, member by member in a
 * fixed order. Both functions only read their input and match every begin call with its end call,
 * because the writer places commas by the brackets still open. Neither adds a line feed after the
 * document; that is left to the caller.
 */
#include "cli/json_output.h"

#include <optional>

namespace tallyvane::cli {

void writeTableJson(JsonWriter& json, const Table& table) {
    json.beginObject();
    json.member("sourceName", table.sourceName());
    json.key("sheetName");
    // A table without a sheet name keeps the member and gives it null, so the set of keys is the
    // same for each table.
    if (table.sheetName()) {
        json.value(*table.sheetName());
    } else {
        json.null();
    }
    json.member("headerLabels", table.headerLabels());
    json.member("headerKeys", table.headerKeys());

    // Each key's column looked up once; a row's cell under a key is the cell of that column.
    std::vector<std::optional<std::size_t>> columns;
    columns.reserve(table.headerKeys().size());
    for (const std::string& key : table.headerKeys()) columns.push_back(table.columnOf(key));

    json.key("rows");
    json.beginArray();
    for (std::size_t r = 0; r < table.rowCount(); ++r) {
        const TableRow row = table.row(r);
        json.beginArray();
        // A key without a column yields an empty string instead of being skipped: with three
        // header keys each row has three entries, and position n belongs to header key n.
        for (const auto& column : columns) json.value(column ? row.cell(*column) : std::string_view());
        json.endArray();
    }
    json.endArray();
    json.endObject();
}

void writeResultJson(JsonWriter& json, const ResultRecord& result) {
    json.beginObject();
    json.key("metrics");
    json.beginArray();
    for (const Metric& metric : result.metrics) {
        json.beginObject();
        json.member("label", metric.label);
        json.member("value", metric.value);
        json.member("tone", toneName(metric.tone));
        json.endObject();
    }
    json.endArray();

    json.member("summary", result.summary);
    // Only when there are any, so that a result without them reads as it always has.
    if (!result.notices.empty()) {
        json.key("notices");
        json.beginArray();
        for (const Notice& notice : result.notices) json.value(notice.text.english());
        json.endArray();
    }

    json.key("findings");
    json.beginArray();
    for (const Finding& finding : result.findings) {
        json.beginObject();
        json.member("severity", severityName(finding.severity));
        json.member("title", finding.title);
        json.member("detail", finding.detail);
        json.endObject();
    }
    json.endArray();

    json.key("tables");
    json.beginArray();
    for (const ResultTable& table : result.tables) {
        json.beginObject();
        json.member("title", table.title);
        json.member("columns", table.columns);
        json.key("rows");
        json.beginArray();
        // Cells go out as JSON strings, numbers included, so their text reaches the reader as the
        // result holds it.
        for (const auto& row : table.rows) json.array(row);
        json.endArray();
        json.key("rowSeverities");
        json.beginArray();
        for (const auto& severity : table.rowSeverities) {
            // A missing severity still takes a place: skipping it would shift the later entries to
            // a lower index.
            if (severity) {
                json.value(severityName(*severity));
            } else {
                json.null();
            }
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

}  // namespace tallyvane::cli
