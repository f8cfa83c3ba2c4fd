/*
 * Gathers bytes in one growing buffer whose size never passes a fixed limit. Bytes arrive through
 * append, or are written straight into the span from writableSpace and then accepted by commit;
 * take hands the result over. The filled size sits in the buffer but the capacity in the sink, so
 * take has to reset both.
 */
#include "import/bounded_sink.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace tallyvane {

ByteBuffer::ByteBuffer(std::string_view copyOf) : bytes_(copyOf.size()), size_(copyOf.size()) {
    if (size_ > 0) std::memcpy(bytes_.data(), copyOf.data(), size_);
}

BoundedSink::BoundedSink(std::size_t limit, std::size_t initialCapacity) : limit_(limit) {
    if (initialCapacity > 0) reserve(std::min(initialCapacity, limit));
}

void BoundedSink::checkRoom(std::size_t adding) const {
    // Subtracting cannot wrap, as the size never passes the limit, whereas size plus adding could
    // overflow.
    if (adding > limit_ - buffer_.size_) throw SinkLimitExceeded();
}

void BoundedSink::reserve(std::size_t wanted) {
    if (wanted <= capacity_) return;
    // With a limit of 10000 and a capacity of 4096, wanting 5000 gives 8192, then wanting 9000
    // gives 10000.
    const std::size_t grown = std::min(limit_, std::max({wanted, capacity_ * 2, std::size_t{4096}}));
    LargeBuffer larger(grown);
    if (buffer_.size_ > 0) std::memcpy(larger.data(), buffer_.bytes_.data(), buffer_.size_);
    buffer_.bytes_ = std::move(larger);
    capacity_ = grown;
}

void BoundedSink::append(char byte) { append(std::string_view(&byte, 1)); }

void BoundedSink::append(std::string_view run) {
    checkRoom(run.size());
    if (run.empty()) return;
    reserve(buffer_.size_ + run.size());
    std::memcpy(buffer_.bytes_.data() + buffer_.size_, run.data(), run.size());
    buffer_.size_ += run.size();
}

std::span<char> BoundedSink::writableSpace(std::size_t wanted) {
    const std::size_t room = std::min(wanted, limit_ - buffer_.size_);
    if (room == 0) return {};
    reserve(buffer_.size_ + room);
    return {buffer_.bytes_.data() + buffer_.size_, std::min(room, capacity_ - buffer_.size_)};
}

void BoundedSink::commit(std::size_t written) {
    checkRoom(written);
    if (written > capacity_ - buffer_.size_) throw std::out_of_range("commit past the writable space");
    buffer_.size_ += written;
}

ByteBuffer BoundedSink::take() {
    capacity_ = 0;
    // Moving a ByteBuffer leaves its old size behind, so a fresh one takes its place.
    return std::exchange(buffer_, ByteBuffer());
}

}  // namespace tallyvane
