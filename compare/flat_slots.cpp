// Sizing of the comparison's open-addressing tables.
#include "compare/flat_slots.h"

#include <cstring>
#include <stdexcept>

namespace tallyvane {

FlatSlots::FlatSlots(std::size_t maxPositions) : maxPositions_(maxPositions) {
    if (maxPositions > std::size_t{0xFFFFFFFE}) throw std::length_error("too many keys for a lookup table");
    // At most four fifths full: the tags keep the longer runs of linear probing cheap, and a
    // smaller table spares memory that would have to be faulted in and cached.
    std::size_t capacity = 16;
    while (capacity < maxPositions + maxPositions / 4) capacity *= 2;
    const std::size_t bytes = capacity * sizeof(Slot);
    memory_ = LargeBuffer(bytes);
    // A buffer large enough to be mapped is a fresh anonymous mapping, which the kernel hands
    // out zero-filled: clearing it again would fault in every page up front. Heap memory is not.
    if (bytes < LargeBuffer::kMappedFrom) std::memset(memory_.data(), 0, bytes);
    mask_ = capacity - 1;
}

void FlatSlots::throwFull() { throw std::length_error("more keys than the lookup table was sized for"); }

}  // namespace tallyvane
