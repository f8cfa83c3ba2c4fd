// Uninitialised byte buffers for the large stores of a file being read, and an allocator that
// puts a large vector's storage in such blocks. Where the memory comes from is the platform's
// business (import/memory/large_memory.h).
#pragma once

#include <cstddef>
#include <new>
#include <utility>

#include "import/memory/large_memory.h"

namespace tallyvane {

class LargeBuffer {
public:
    LargeBuffer() = default;
    // Not zero-filled: the owner writes every byte it later reads.
    explicit LargeBuffer(std::size_t capacity)
        : LargeBuffer(capacity, capacity == 0 ? nullptr : memory::allocate(capacity)) {}
    // Every byte zero.
    [[nodiscard]] static LargeBuffer zeroed(std::size_t capacity) {
        return LargeBuffer(capacity, capacity == 0 ? nullptr : memory::allocateZeroed(capacity));
    }

    LargeBuffer(LargeBuffer&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), capacity_(std::exchange(other.capacity_, 0)) {}
    LargeBuffer& operator=(LargeBuffer&& other) noexcept {
        if (this != &other) {
            free(data_, capacity_);
            data_ = std::exchange(other.data_, nullptr);
            capacity_ = std::exchange(other.capacity_, 0);
        }
        return *this;
    }
    LargeBuffer(const LargeBuffer&) = delete;
    LargeBuffer& operator=(const LargeBuffer&) = delete;
    ~LargeBuffer() { free(data_, capacity_); }

    [[nodiscard]] char* data() { return data_; }
    [[nodiscard]] const char* data() const { return data_; }
    [[nodiscard]] std::size_t capacity() const { return capacity_; }

    // Gives up ownership of the memory; free() with the same capacity returns it.
    [[nodiscard]] char* release() noexcept {
        capacity_ = 0;
        return std::exchange(data_, nullptr);
    }
    static void free(char* data, std::size_t capacity) noexcept { memory::release(data, capacity); }

private:
    LargeBuffer(std::size_t capacity, void* data) : data_(static_cast<char*>(data)), capacity_(capacity) {}

    char* data_ = nullptr;
    std::size_t capacity_ = 0;
};

// An allocator for vectors that grow large: each allocation is a large memory block, so the
// last few growth steps of a large vector land on huge pages where the system has them.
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
