// The large memory blocks, run against each implementation (see CMakeLists.txt), and the
// buffer and allocator built on them.
#include "import/memory/large_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "import/large_buffer.h"

namespace tallyvane {
namespace {

// Sizes on both sides of where an implementation may change its way of allocating.
const std::size_t kSizes[] = {1, 4096, (256u << 10) - 1, 256u << 10, (1u << 20) - 1, 1u << 20, (3u << 20) + 5};

TEST(LargeMemory, BlocksHoldEveryByteTheyWereAskedFor) {
    for (const std::size_t size : kSizes) {
        auto* const block = static_cast<unsigned char*>(memory::allocate(size));
        // As 7 is odd, the pattern passes through all 256 byte values before it repeats, and
        // neighbouring bytes differ. The whole block is written before any of it is checked.
        for (std::size_t i = 0; i < size; ++i) block[i] = static_cast<unsigned char>(i * 7);
        bool intact = true;
        for (std::size_t i = 0; i < size; ++i) intact = intact && block[i] == static_cast<unsigned char>(i * 7);
        EXPECT_TRUE(intact) << "size " << size;
        memory::release(block, size);
    }
}

TEST(LargeMemory, ZeroedBlocksAreZeroEvenWhereAnEarlierBlockWasFilled) {
    for (const std::size_t size : kSizes) {
        // The first block may be zero just because its memory is fresh. Later rounds may get back
        // memory that the round before filled with 0xA5, and that is where missing zeroing would
        // show.
        for (int round = 0; round < 3; ++round) {
            auto* const block = static_cast<unsigned char*>(memory::allocateZeroed(size));
            EXPECT_TRUE(std::all_of(block, block + size, [](unsigned char byte) { return byte == 0; }))
                << "size " << size << ", round " << round;
            std::memset(block, 0xA5, size);  // what a reused block would otherwise show
            memory::release(block, size);
        }
    }
}

TEST(LargeMemory, AGenerousSizeIsNeverLessAndIsUsableWhole) {
    for (const std::size_t size : kSizes) {
        const std::size_t generous = memory::generousSize(size);
        EXPECT_GE(generous, size);
        void* const block = memory::allocate(generous);
        std::memset(block, 1, generous);
        // release gets the size that was allocated, as in the other tests, not the smaller size
        // first asked for.
        memory::release(block, generous);
    }
}

TEST(LargeMemory, TheHeapServesEveryBlockAfterPreferringLargePages) {
    memory::preferLargePagesForTheHeap();
    std::vector<std::string> texts;
    // Lengths run from 20 to 69 and letters from a to z, so the last text, at i = 99999, is 69
    // times "d".
    for (int i = 0; i < 100000; ++i) texts.push_back(std::string(20 + i % 50, static_cast<char>('a' + i % 26)));
    std::vector<char> large(48u << 20, 'x');  // past the step the heap grows by
    EXPECT_EQ(texts[99999], std::string(20 + 99999 % 50, static_cast<char>('a' + 99999 % 26)));
    EXPECT_EQ(large.back(), 'x');
}

TEST(LargeBuffer, OwnsItsBlockThroughMovesAndRelease) {
    LargeBuffer zeroed = LargeBuffer::zeroed(3u << 20);
    ASSERT_EQ(zeroed.capacity(), 3u << 20);
    EXPECT_EQ(zeroed.data()[(3u << 20) - 1], 0);

    LargeBuffer moved = std::move(zeroed);
    // A moved-from buffer reports no block and no capacity, so its destructor has nothing left to
    // free and the block keeps a single owner.
    EXPECT_EQ(zeroed.data(), nullptr);
    EXPECT_EQ(zeroed.capacity(), 0u);
    moved.data()[0] = 'x';
    // The target owns a block of its own before the move, so this covers assignment over a live
    // buffer and not just an empty one.
    LargeBuffer assigned(16);
    assigned = std::move(moved);
    EXPECT_EQ(assigned.data()[0], 'x');

    // The capacity is read before release(), because afterwards the buffer no longer describes the
    // block, and free needs both pointer and size.
    const std::size_t capacity = assigned.capacity();
    char* const released = assigned.release();
    EXPECT_EQ(assigned.data(), nullptr);
    LargeBuffer::free(released, capacity);
    EXPECT_EQ(LargeBuffer(0).data(), nullptr);
}

TEST(LargeAllocator, AVectorGrowsThroughSmallAndLargeBlocks) {
    std::vector<std::size_t, LargeAllocator<std::size_t>> values;
    for (std::size_t i = 0; i < 400000; ++i) values.push_back(i);
    std::size_t sum = 0;
    for (const std::size_t value : values) sum += value;
    // The sum of 0 to 399999 is 79999800000. A value lost or damaged while the vector moves to a
    // larger block would change it.
    EXPECT_EQ(sum, std::size_t{400000} * 399999 / 2);
}

}  // namespace
}  // namespace tallyvane
