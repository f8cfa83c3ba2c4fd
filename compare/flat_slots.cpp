// Sizing of the comparison's open-addressing tables.
#include "compare/flat_slots.h"

#include <stdexcept>

namespace tallyvane {

FlatSlots::FlatSlots(std::size_t maxPositions) : maxPositions_(maxPositions) {
    if (maxPositions > std::size_t{0xFFFFFFFE}) throw std::length_error("too many keys for a lookup table");
    std::size_t capacity = 16;
    while (capacity < 2 * maxPositions) capacity *= 2;
    slots_.resize(capacity);
    mask_ = capacity - 1;
}

void FlatSlots::throwFull() { throw std::length_error("more keys than the lookup table was sized for"); }

}  // namespace tallyvane
