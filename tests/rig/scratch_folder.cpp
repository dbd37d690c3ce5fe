/*
 * A uniquely named folder is made under the system's temporary directory and deleted with the
 * object, and files in it are written and read whole.
 */
#include "rig/scratch_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace rig {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() : path_(fs::temp_directory_path() / "passlane-XXXXXX") {
    // mkdtemp writes the name it chose over the X's in path_ itself.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw out of the destructor.
    fs::remove_all(path_, ignored);
}

std::string ScratchFolder::Path(std::string_view name) const {
    return fs::path(path_) / name;
}

std::string ScratchFolder::Write(std::string_view name, std::string_view content) const {
    const fs::path file = Path(name);
    fs::create_directories(file.parent_path());
    // The temporary stream closes with this statement, so the content is written out before the
    // path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string ScratchFolder::Read(std::string_view name) const {
    std::ostringstream content;
    content << std::ifstream(Path(name), std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace rig
