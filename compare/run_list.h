// Lists sized once per comparison run, with an element for every row or employee.
#pragma once

#include <cstddef>
#include <vector>

#include "import/large_buffer.h"

namespace tallyvane {

// A large run's lists are large memory blocks (on huge pages where the system has them).
template <typename T>
using RunList = std::vector<T, LargeAllocator<T>>;

// Room for at least `count` elements, and for as many more as cost nothing extra: a list of a
// quarter MiB takes one huge page rather than many small ones where the platform maps them.
template <typename T>
void reserveRunList(RunList<T>& list, std::size_t count) {
    list.reserve(memory::generousSize(count * sizeof(T)) / sizeof(T));
}

}  // namespace tallyvane
