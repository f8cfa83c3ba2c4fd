// Destination of decompressed bytes that refuses to grow past a fixed limit.
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>

#include "import/large_buffer.h"

namespace tallyvane {

// The most bytes one archive entry may expand to: 32 MiB.
inline constexpr std::size_t kEntryExpansionLimit = 33554432;

// Raised by a BoundedSink when an append would take it past its limit.
class SinkLimitExceeded : public std::runtime_error {
public:
    SinkLimitExceeded() : std::runtime_error("Sink limit exceeded") {}
};

// An owned, movable run of bytes. Parsers may work on it in place. Large runs sit on huge
// pages, which spares most of the page faults of filling tens of megabytes.
class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::string_view copyOf);

    [[nodiscard]] char* data() { return bytes_.data(); }
    [[nodiscard]] const char* data() const { return bytes_.data(); }
    [[nodiscard]] std::size_t size() const { return size_; }
    [[nodiscard]] std::string_view view() const { return {bytes_.data(), size_}; }

private:
    friend class BoundedSink;
    LargeBuffer bytes_;
    std::size_t size_ = 0;
};

// Holds the bytes received so far. Before every append it checks that the result stays within
// the limit; if not it raises SinkLimitExceeded and appends nothing. Its buffer grows
// geometrically and is never allocated larger than the limit.
class BoundedSink {
public:
    explicit BoundedSink(std::size_t limit = kEntryExpansionLimit, std::size_t initialCapacity = 0);

    void append(char byte);
    void append(std::string_view run);

    // Room to write into directly, at most `wanted` bytes and never past the limit (empty at
    // the limit); `commit` then accepts the bytes written there.
    [[nodiscard]] std::span<char> writableSpace(std::size_t wanted);
    void commit(std::size_t written);

    [[nodiscard]] std::size_t length() const { return buffer_.size_; }
    [[nodiscard]] std::size_t limit() const { return limit_; }

    // Gives up every byte held; the sink is empty afterwards.
    [[nodiscard]] ByteBuffer take();

private:
    void checkRoom(std::size_t adding) const;
    void reserve(std::size_t wanted);

    ByteBuffer buffer_;
    std::size_t capacity_ = 0;
    std::size_t limit_;
};

}  // namespace tallyvane
