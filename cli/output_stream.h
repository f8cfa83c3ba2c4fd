// Buffered text output to a C stream that remembers whether every write succeeded.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace tallyvane::cli {

class OutputStream {
public:
    explicit OutputStream(std::FILE* stream) : stream_(stream) { buffer_.reserve(kFlushSize + 4096); }
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;
    ~OutputStream() { (void)flush(); }

    OutputStream& operator<<(std::string_view text) {
        buffer_ += text;
        if (buffer_.size() >= kFlushSize) (void)flush();
        return *this;
    }
    OutputStream& operator<<(char c) {
        buffer_ += c;
        return *this;
    }
    // The buffer itself, for writers that append piece by piece; call spill() now and then.
    [[nodiscard]] std::string& buffer() { return buffer_; }
    void spill() {
        if (buffer_.size() >= kFlushSize) (void)flush();
    }

    // Writes out what is buffered; false once any write has failed.
    [[nodiscard]] bool flush();

private:
    // Written out in pieces of 64 KiB: a larger buffer costs more to fault in than the writes
    // it would save.
    static constexpr std::size_t kFlushSize = 1 << 16;
    std::FILE* stream_;
    std::string buffer_;
    bool failed_ = false;
};

}  // namespace tallyvane::cli
