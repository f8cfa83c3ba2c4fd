/*
 * Words the notices that comparePayrolls appends to its finished result: one when no bank column
 * is chosen, and one for each payroll with unreadable gross cells. Each notice carries a fixed
 * sentence and, apart from it, the values for its placeholders, so the sentence can be translated
 * whole.
 */
#include "compare/check_notices.h"

#include "shell/translatable.h"

namespace tallyvane {

Notice bankNotCheckedNotice() {
    return Notice{NoticeTopic::bankNotChecked, "",
                  TemplatedText{translatable("No bank account column is chosen, so changed bank accounts and bank "
                                             "accounts shared by two people were not checked."),
                                {}}};
}

// Expects a count of at least 1 and firstRows filled from the front of the payroll. Any slot other
// than "prev" is worded as the current payroll. Data rows 0 and 4 with a count of 2 give "rows 2,
// 6".
Notice unreadableGrossNotice(const std::string& slot, std::size_t count, const std::vector<std::size_t>& firstRows) {
    std::string rows;
    for (const std::size_t row : firstRows) {
        if (!rows.empty()) rows += ", ";
        rows += std::to_string(row + 2);  // below the header, which is row 1
    }
    // Whole sentences for each payroll, so that every language can word them its own way.
    const bool previous = slot == "prev";
    const char* key = nullptr;
    if (count == 1) {
        key = previous ? translatable(
                             "The gross pay in row {rows} of the previous payroll could not be read and "
                             "counts as 0.")
                       : translatable(
                             "The gross pay in row {rows} of the current payroll could not be read and "
                             "counts as 0.");
    } else if (count <= firstRows.size()) {
        // Every unreadable row is named here. With at most five rows kept, a count of 3 lists all
        // three, while a count of 8 takes the branch below, which says that the five are only the
        // first.
        key = previous ? translatable(
                             "{count} gross pay cells of the previous payroll could not be read and count "
                             "as 0: rows {rows}.")
                       : translatable(
                             "{count} gross pay cells of the current payroll could not be read and count "
                             "as 0: rows {rows}.");
    } else {
        key = previous ? translatable(
                             "{count} gross pay cells of the previous payroll could not be read and count "
                             "as 0, the first in rows {rows}.")
                       : translatable(
                             "{count} gross pay cells of the current payroll could not be read and count "
                             "as 0, the first in rows {rows}.");
    }
    PlaceholderValues values = {{"rows", std::move(rows)}};
    // The one-cell sentences have no {count} placeholder, so they get the rows alone.
    if (count != 1) values.insert(values.begin(), {"count", std::to_string(count)});
    return Notice{NoticeTopic::unreadableGross, slot, TemplatedText{key, std::move(values)}};
}

}  // namespace tallyvane
