// Memory for the large stores of one file being read or one comparison being run: blocks of
// up to tens of megabytes that are filled once and dropped whole.
//
// One implementation is built, chosen by CMake: POSIX maps large blocks of their own, on huge
// pages where the system allows, since faulting in fresh memory one 4 KiB page at a time costs
// more than filling it; the portable one takes every block from the ordinary heap.
#pragma once

#include <cstddef>

namespace tallyvane::memory {

// A block of `bytes` bytes (more than 0), aligned for any type; std::bad_alloc when there is
// no room. Its content is unspecified: the owner writes every byte before reading it.
[[nodiscard]] void* allocate(std::size_t bytes);

// The same, with every byte zero. On POSIX a large block is a fresh mapping, which the kernel
// hands out zero-filled, so no byte is touched here.
[[nodiscard]] void* allocateZeroed(std::size_t bytes);

// Gives back a block of allocate or allocateZeroed, with the size it was asked for.
void release(void* block, std::size_t bytes) noexcept;

// What to ask for when `bytes` are needed and more would be used if it comes free: a size
// that costs no more than `bytes` itself (POSIX: whole huge pages once a block is large).
// Never less than `bytes`.
[[nodiscard]] std::size_t generousSize(std::size_t bytes);

// For a process that builds tens of thousands of small texts in one go (the command line's
// check): asks the heap of small blocks to grow in large steps on huge pages, so that filling it
// costs a few page faults instead of one per 4 KiB. Call it once, at the start of main, before
// any thread starts. Does nothing where the platform offers no such thing.
void preferLargePagesForTheHeap();

}  // namespace tallyvane::memory
