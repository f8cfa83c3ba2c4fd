/*
 * The constructors here move the bytes into a shared heap object and view them there; slices share
 * that owner, so the bytes live until the last holder is gone.
 */
#include "import/shared_bytes.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include "import/large_buffer.h"

namespace tallyvane {

SharedBytes::SharedBytes(LargeBuffer&& buffer, std::size_t size) {
    if (size > buffer.capacity()) throw std::out_of_range("shared bytes past the buffer's end");
    auto owner = std::make_shared<const LargeBuffer>(std::move(buffer));
    view_ = std::string_view(owner->data(), size);
    owner_ = std::move(owner);
}

SharedBytes::SharedBytes(std::string&& text) {
    auto owner = std::make_shared<const std::string>(std::move(text));
    // Viewed only after the move: a short string may keep its characters inside the object, where
    // a view of `text` would dangle.
    view_ = *owner;
    owner_ = std::move(owner);
}

SharedBytes SharedBytes::copyOf(std::string_view bytes) {
    LargeBuffer buffer(bytes.size());
    if (!bytes.empty()) std::memcpy(buffer.data(), bytes.data(), bytes.size());
    return SharedBytes(std::move(buffer), bytes.size());
}

SharedBytes SharedBytes::slice(std::size_t offset, std::size_t length) const {
    // Subtracting avoids a sum that could wrap: of 10 bytes, offset 4 leaves 6, so length 7
    // throws.
    if (offset > view_.size() || length > view_.size() - offset) throw std::out_of_range("slice past the shared bytes");
    SharedBytes part;
    part.owner_ = owner_;
    part.view_ = view_.substr(offset, length);
    return part;
}

}  // namespace tallyvane
