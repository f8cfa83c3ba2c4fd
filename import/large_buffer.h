// Uninitialised byte buffers for the large stores of a file being read.
//
// A buffer of 1 MiB or more is its own anonymous mapping, rounded up to whole 2 MiB and
// advised to use huge pages, so filling it costs a few page faults instead of one per 4 KiB.
// Smaller buffers come from the ordinary heap. Neither is zero-filled: the owner writes
// every byte it later reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

#include <sys/mman.h>

namespace tallyvane {

class LargeBuffer {
public:
    static constexpr std::size_t kHugePageSize = std::size_t{2} << 20;
    static constexpr std::size_t kMappedFrom = kHugePageSize / 2;  // rounding up wastes at most half

    LargeBuffer() = default;
    explicit LargeBuffer(std::size_t capacity) : capacity_(capacity) {
        if (capacity == 0) return;
        if (capacity >= kMappedFrom) {
            data_ = mapAligned((capacity + kHugePageSize - 1) & ~(kHugePageSize - 1));
        } else {
            data_ = static_cast<char*>(std::malloc(capacity));
            if (data_ == nullptr) throw std::bad_alloc();
        }
    }
    LargeBuffer(LargeBuffer&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)),
          capacity_(std::exchange(other.capacity_, 0)) {}
    LargeBuffer& operator=(LargeBuffer&& other) noexcept {
        if (this != &other) {
            releaseMemory();
            data_ = std::exchange(other.data_, nullptr);
            capacity_ = std::exchange(other.capacity_, 0);
        }
        return *this;
    }
    LargeBuffer(const LargeBuffer&) = delete;
    LargeBuffer& operator=(const LargeBuffer&) = delete;
    ~LargeBuffer() { releaseMemory(); }

    [[nodiscard]] char* data() { return data_; }
    [[nodiscard]] const char* data() const { return data_; }
    [[nodiscard]] std::size_t capacity() const { return capacity_; }

    // Gives up ownership of the memory; free() with the same capacity returns it.
    [[nodiscard]] char* release() noexcept {
        capacity_ = 0;
        return std::exchange(data_, nullptr);
    }
    static void free(char* data, std::size_t capacity) noexcept {
        if (data == nullptr) return;
        if (capacity >= kMappedFrom) {
            ::munmap(data, (capacity + kHugePageSize - 1) & ~(kHugePageSize - 1));
        } else {
            std::free(data);
        }
    }

private:
    // Huge pages need a 2 MiB aligned range: map one huge page more and trim both ends.
    [[nodiscard]] static char* mapAligned(std::size_t bytes) {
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

    void releaseMemory() noexcept {
        free(data_, capacity_);
        data_ = nullptr;
    }

    char* data_ = nullptr;
    std::size_t capacity_ = 0;
};

// An allocator for vectors that grow large: each allocation is a LargeBuffer's memory, so
// the last few growth steps of a large vector land on huge pages.
template <typename T>
class LargeAllocator {
public:
    using value_type = T;

    LargeAllocator() = default;
    template <typename U>
    LargeAllocator(const LargeAllocator<U>&) noexcept {}

    [[nodiscard]] T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
        LargeBuffer buffer(count * sizeof(T));
        return reinterpret_cast<T*>(buffer.release());
    }
    void deallocate(T* cells, std::size_t count) noexcept {
        LargeBuffer::free(reinterpret_cast<char*>(cells), count * sizeof(T));
    }

    template <typename U>
    bool operator==(const LargeAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace tallyvane
