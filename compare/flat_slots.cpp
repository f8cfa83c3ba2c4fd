// Sizing of the comparison's open-addressing tables.
#include "compare/flat_slots.h"

#include <stdexcept>

namespace tallyvane {

FlatSlots::FlatSlots(std::size_t maxPositions) : maxPositions_(maxPositions) {
    if (maxPositions > std::size_t{0xFFFFFFFE}) throw std::length_error("too many keys for a lookup table");
    // At most four fifths full: the tags keep the longer runs of linear probing cheap, and a
    // smaller table spares memory that would have to be faulted in and cached.
    std::size_t capacity = 16;
    while (capacity < maxPositions + maxPositions / 4) capacity *= 2;
    // Every slot empty. Cleared by the platform, which does it for free where it can (a fresh
    // mapping): a pass over a large table here would fault in all of its pages up front.
    memory_ = LargeBuffer::zeroed(capacity * sizeof(Slot));
    mask_ = capacity - 1;
}

void FlatSlots::throwFull() { throw std::length_error("more keys than the lookup table was sized for"); }

}  // namespace tallyvane
