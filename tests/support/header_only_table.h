// A Table with a header and no data rows. The readers never build one (they refuse it), but
// code that takes any Table must cope with it.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "import/table.h"
#include "import/table_data.h"

namespace tallyvane::testing {

inline Table headerOnlyTable(const std::vector<std::string>& keys) {
    auto data = std::make_shared<detail::TableData>();
    data->headerLabels = keys;
    data->headerKeys = keys;
    for (std::size_t i = 0; i < keys.size(); ++i) data->columnByKey[keys[i]] = i;
    data->rowStarts.push_back(0);
    return Table(std::move(data));
}

}  // namespace tallyvane::testing
