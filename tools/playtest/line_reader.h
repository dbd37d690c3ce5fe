#pragma once

#include <optional>
#include <string>

namespace playtest {

/// Reads lines from a file descriptor without having to wait for them.
class LineReader {
public:
    explicit LineReader(int descriptor) : descriptor_(descriptor) {}

    /// The next line, or none if it has not come within about that many seconds, or the input has ended.
    std::optional<std::string> Next(double seconds);
    bool ended() const { return closed_ && buffer_.empty(); }

private:
    int descriptor_;
    std::string buffer_;
    bool closed_ = false;
};

}  // namespace playtest
