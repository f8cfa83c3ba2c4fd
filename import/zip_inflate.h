// Raw DEFLATE decompression (no zlib or gzip wrapper) within a fixed output limit.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "import/bounded_sink.h"

namespace tallyvane {

// The compressed data is not a complete DEFLATE stream: bad codes, or it ends before its
// final block.
class DeflateDataError : public std::runtime_error {
public:
    DeflateDataError() : std::runtime_error("damaged DEFLATE stream") {}
};

// Decompresses one raw DEFLATE stream, up to the end of its final block, into a BoundedSink
// with `limit` and returns what the sink holds. `sizeHint` is only a first guess at the output
// size (a lying one costs time, never memory past the limit). Raises SinkLimitExceeded when the
// output would pass the limit, DeflateDataError for a damaged or truncated stream.
[[nodiscard]] ByteBuffer inflateRaw(std::string_view compressed, std::size_t sizeHint,
                                    std::size_t limit = kEntryExpansionLimit);

}  // namespace tallyvane
