#include "import/zip_inflate.h"

#include <libdeflate.h>

#include <algorithm>
#include <memory>
#include <new>

namespace tallyvane {
namespace {

struct FreeDecompressor {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

}  // namespace

ByteBuffer inflateRaw(std::string_view compressed, std::size_t sizeHint, std::size_t limit) {
    const std::unique_ptr<libdeflate_decompressor, FreeDecompressor> decompressor(libdeflate_alloc_decompressor());
    if (!decompressor) throw std::bad_alloc();

    // libdeflate decompresses a whole stream into a buffer of known size: start from the
    // guess and double it while the output does not fit, never past the limit.
    std::size_t capacity = std::clamp<std::size_t>(sizeHint, std::min<std::size_t>(4096, limit), limit);
    for (;;) {
        BoundedSink sink(limit, capacity);
        const std::span<char> room = sink.writableSpace(capacity);
        std::size_t written = 0;
        const libdeflate_result result =
            libdeflate_deflate_decompress_ex(decompressor.get(), compressed.data(), compressed.size(), room.data(),
                                             room.size(), nullptr, &written);
        if (result == LIBDEFLATE_SUCCESS) {
            sink.commit(written);
            return sink.take();
        }
        if (result != LIBDEFLATE_INSUFFICIENT_SPACE) throw DeflateDataError();
        if (room.size() == sink.limit()) {
            // The stream holds more than the limit: its next byte is one the sink refuses.
            sink.commit(room.size());
            sink.append('\0');
        }
        capacity = std::min(limit, capacity * 2);
    }
}

}  // namespace tallyvane
