// Immutable bytes with shared ownership: a file's bytes, kept alive by every Table whose cells
// view them, however long the reader that loaded them lives.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace tallyvane {

class LargeBuffer;

class SharedBytes {
public:
    SharedBytes() = default;
    // The first `size` bytes of the buffer, which they now own.
    SharedBytes(LargeBuffer&& buffer, std::size_t size);
    explicit SharedBytes(std::string&& text);
    // A copy of the bytes, in a large memory block.
    [[nodiscard]] static SharedBytes copyOf(std::string_view bytes);

    [[nodiscard]] std::string_view view() const { return view_; }
    [[nodiscard]] std::size_t size() const { return view_.size(); }
    // Some of the bytes, sharing their owner.
    [[nodiscard]] SharedBytes slice(std::size_t offset, std::size_t length) const;

private:
    std::shared_ptr<const void> owner_;
    std::string_view view_;
};

}  // namespace tallyvane
