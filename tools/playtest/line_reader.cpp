/*
 * Buffers bytes from a descriptor and hands them out by lines, polling before each read so that
 * the read itself need not block.
 */
#include "playtest/line_reader.h"

#include <algorithm>

#include <poll.h>
#include <unistd.h>

namespace playtest {

std::optional<std::string> LineReader::Next(double seconds) {
    while (!closed_ && buffer_.find('\n') == buffer_.npos) {
        pollfd waiting{descriptor_, POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(std::max(seconds, 0.0) * 1000)) <= 0) return std::nullopt;
        char block[4096];
        const ssize_t count = read(descriptor_, block, sizeof block);
        closed_ = count <= 0;
        if (!closed_) buffer_.append(block, count);
    }
    if (buffer_.empty()) return std::nullopt;
    // At the end of input, a last line without a newline is still returned whole.
    std::string line = buffer_.substr(0, buffer_.find('\n'));
    buffer_.erase(0, line.size() + 1);
    return line;
}

}  // namespace playtest
