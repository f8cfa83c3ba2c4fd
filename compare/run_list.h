// Lists sized once per comparison run, with an element for every row or employee.
#pragma once

#include <cstddef>
#include <vector>

#include "import/large_buffer.h"

namespace tallyvane {

// A large run's lists are mapped on huge pages.
template <typename T>
using RunList = std::vector<T, LargeAllocator<T>>;

// Room for `count` elements. A list of a quarter MiB or more gets a mapping of its own even
// below LargeBuffer's threshold: from the heap it would cost a page fault per 4 KiB, mapped it
// costs one huge page.
template <typename T>
void reserveRunList(RunList<T>& list, std::size_t count) {
    constexpr std::size_t mappedCount = (LargeBuffer::kMappedFrom + sizeof(T) - 1) / sizeof(T);
    constexpr std::size_t mappedFromCount = mappedCount / 4;
    list.reserve(count >= mappedFromCount && count < mappedCount ? mappedCount : count);
}

}  // namespace tallyvane
