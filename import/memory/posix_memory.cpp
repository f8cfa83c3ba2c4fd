// Large blocks on POSIX: a block of 1 MiB or more is an anonymous mapping of its own, rounded
// up to whole 2 MiB and advised to use huge pages, so filling it costs a few page faults
// instead of one per 4 KiB. Smaller blocks come from the heap.
#include <cstdint>
#include <cstdlib>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "import/memory/large_memory.h"

namespace tallyvane::memory {
namespace {

constexpr std::size_t kHugePageSize = std::size_t{2} << 20;
constexpr std::size_t kMappedFrom = kHugePageSize / 2;  // rounding up wastes at most half
// From here on a block is worth a mapping when the caller can use the room: one huge page
// costs less to fault in than the 64 or more small pages it replaces.
constexpr std::size_t kGenerousFrom = kMappedFrom / 4;

constexpr std::size_t wholeHugePages(std::size_t bytes) { return (bytes + kHugePageSize - 1) & ~(kHugePageSize - 1); }

// Huge pages need a 2 MiB aligned range: map one huge page more and trim both ends.
void* mapAligned(std::size_t bytes) {
    const std::size_t padded = bytes + kHugePageSize;
    void* mapped = ::mmap(nullptr, padded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    char* const start = static_cast<char*>(mapped);
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(start);
    char* const aligned = start + (((address + kHugePageSize - 1) & ~(kHugePageSize - 1)) - address);
    if (aligned != start) ::munmap(start, static_cast<std::size_t>(aligned - start));
    char* const end = aligned + bytes;
    if (end != start + padded) ::munmap(end, static_cast<std::size_t>(start + padded - end));
    (void)::madvise(aligned, bytes, MADV_HUGEPAGE);  // only advice: fine when refused
    return aligned;
}

void* fromHeap(void* block) {
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

}  // namespace

void* allocate(std::size_t bytes) {
    return bytes >= kMappedFrom ? mapAligned(wholeHugePages(bytes)) : fromHeap(std::malloc(bytes));
}

void* allocateZeroed(std::size_t bytes) {
    // A fresh anonymous mapping reads as zeros until it is written.
    return bytes >= kMappedFrom ? mapAligned(wholeHugePages(bytes)) : fromHeap(std::calloc(1, bytes));
}

void release(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) return;
    if (bytes >= kMappedFrom) {
        ::munmap(block, wholeHugePages(bytes));
    } else {
        std::free(block);
    }
}

void preferLargePagesForTheHeap() {
#if defined(__GLIBC__)
    // The heap grows a step at a time and keeps what it has; blocks below the step come from it
    // too, not from mappings of their own. Then one growth makes the first step, which is advised
    // to use huge pages. (glibc offers the same as the tunable glibc.malloc.hugetlb.)
    constexpr std::size_t kStep = std::size_t{32} << 20;  // glibc's largest threshold for mappings
    if (mallopt(M_MMAP_THRESHOLD, static_cast<int>(kStep)) == 0 || mallopt(M_TOP_PAD, static_cast<int>(kStep)) == 0 ||
        mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kStep)) == 0) {
        return;
    }
    char* const top = static_cast<char*>(::sbrk(0));
    // More than the heap has left, so it grows by a step (volatile: the block is not used, and
    // the compiler would drop an unused allocation).
    void* volatile growth = std::malloc(kHugePageSize);
    char* const grown = static_cast<char*>(::sbrk(0));
    std::free(growth);
    if (top == reinterpret_cast<char*>(-1) || grown <= top) return;
    char* const start = reinterpret_cast<char*>(wholeHugePages(reinterpret_cast<std::uintptr_t>(top)));
    if (grown > start) (void)::madvise(start, static_cast<std::size_t>(grown - start), MADV_HUGEPAGE);
#endif
}

std::size_t generousSize(std::size_t bytes) {
    if (bytes < kGenerousFrom) return bytes;
    return wholeHugePages(bytes < kMappedFrom ? kMappedFrom : bytes);
}

}  // namespace tallyvane::memory
