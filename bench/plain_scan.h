// The yardstick for the delimited reader: the least work any reader of the format must do.
#pragma once

#include <cstddef>
#include <string_view>

namespace tallyvane::bench {

struct ScanCounts {
    std::size_t fields = 0;
    std::size_t rows = 0;  // line feeds outside quotes, plus a last line without one
};

// One pass over the bytes that splits delimited text into fields by the reader's quoting
// rules (a doubled quote inside quotes is a quote; only line feeds end rows), counting the
// fields and rows instead of storing them: no decoding, no trimming, no allocation.
[[nodiscard]] ScanCounts scanFields(std::string_view text, char delimiter);

}  // namespace tallyvane::bench
