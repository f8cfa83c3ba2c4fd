// Large blocks from the ordinary heap, for systems without the POSIX mapping calls.
#include <cstdlib>
#include <new>

#include "import/memory/large_memory.h"

namespace tallyvane::memory {
namespace {

void* fromHeap(void* block) {
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

}  // namespace

void* allocate(std::size_t bytes) { return fromHeap(std::malloc(bytes)); }

void* allocateZeroed(std::size_t bytes) { return fromHeap(std::calloc(1, bytes)); }

void release(void* block, std::size_t) noexcept { std::free(block); }

std::size_t generousSize(std::size_t bytes) { return bytes; }

void preferLargePagesForTheHeap() {}

}  // namespace tallyvane::memory
