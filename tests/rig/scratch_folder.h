#pragma once

#include <string>
#include <string_view>

namespace rig {

/// A new, empty folder that goes away with everything in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string Path(std::string_view name = {}) const;

    /// Makes the folders on the way, too. Returns the file's path.
    std::string Write(std::string_view name, std::string_view content) const;

    /// Empty when there is no such file.
    std::string Read(std::string_view name) const;

private:
    std::string path_;
};

}  // namespace rig
