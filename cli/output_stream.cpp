/*
 * Writes the buffer to the C stream; one failed write makes every later flush drop its text.
 */
#include "cli/output_stream.h"

namespace tallyvane::cli {

bool OutputStream::flush() {
    if (!buffer_.empty() && !failed_) {
        failed_ = std::fwrite(buffer_.data(), 1, buffer_.size(), stream_) != buffer_.size();
    }
    buffer_.clear();
    if (!failed_ && std::fflush(stream_) != 0) failed_ = true;
    return !failed_;
}

}  // namespace tallyvane::cli
