/*
 * Implements Folder with POSIX calls for the contents and std::filesystem for folders and renames.
 * A small File class owns each descriptor and turns failed calls into exceptions that carry the
 * path. Write goes through a draft that is synced and then renamed over the old file, while Append
 * writes in place and does not sync.
 */
#include "engine/host/disk_folder.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class File {
public:
    // path_ must be declared before descriptor_, because open reads it. When Check throws here the
    // destructor does not run, so close never gets a failed descriptor.
    File(std::string path, int flags)
        : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC, 0600)) {
        Check(descriptor_);
    }
    ~File() { close(descriptor_); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    std::string ReadAll() {
        std::string bytes;
        char block[1 << 14];
        while (const std::size_t count = Check(read(descriptor_, block, sizeof block))) bytes.append(block, count);
        return bytes;
    }

    // write may take only a part: if it takes 60 of 100 bytes, the next round offers the other 40.
    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) bytes.remove_prefix(Check(write(descriptor_, bytes.data(), bytes.size())));
    }

    void Sync() {
        // A file system with nothing to sync says so with EINVAL.
        if (fsync(descriptor_) != 0 && errno != EINVAL) Check(-1);
    }

    std::size_t size() { return Check(lseek(descriptor_, 0, SEEK_END)); }

private:
    // Takes the signed results of open, read, write and lseek alike. It must come straight after
    // the call, while errno is still that call's. std::system_error is a std::runtime_error, as
    // Folder promises.
    std::size_t Check(long long result) const {
        if (result < 0) throw std::system_error(errno, std::generic_category(), path_);
        return static_cast<std::size_t>(result);
    }

    std::string path_;
    int descriptor_;
};

}  // namespace

std::optional<std::string> DiskFolder::Read(const std::string& name) const {
    if (!Has(name)) return std::nullopt;
    return File(PathOf(name), O_RDONLY).ReadAll();
}

bool DiskFolder::Has(const std::string& name) const {
    return access(PathOf(name).c_str(), F_OK) == 0;
}

std::vector<std::string> DiskFolder::List(const std::string& subfolder) const {
    std::vector<std::string> names;
    // A missing subfolder gives an empty list, where directory_iterator would throw.
    if (!Has(subfolder)) return names;
    for (const auto& entry : fs::directory_iterator(PathOf(subfolder))) {
        if (entry.is_regular_file()) names.push_back(subfolder + "/" + entry.path().filename().string());
    }
    // directory_iterator promises no order.
    std::sort(names.begin(), names.end());
    return names;
}

void DiskFolder::Write(const std::string& name, std::string_view bytes) {
    fs::create_directories(path_);
    const std::string draft = name + ".tmp";
    {
        // O_TRUNC clears a draft that an interrupted write left behind.
        File file(PathOf(draft), O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        // Synced before the rename, or after a power cut the name could lead to contents that
        // never reached the disk.
        file.Sync();
    }
    Rename(draft, name);
    // The rename changes the folder, not the file, so the folder is synced as well.
    File(path_, O_RDONLY).Sync();
}

std::size_t DiskFolder::Append(const std::string& name, std::string_view bytes) {
    fs::create_directories(path_);
    File file(PathOf(name), O_WRONLY | O_CREAT | O_APPEND);
    file.WriteAll(bytes);
    return file.size();
}

void DiskFolder::Rename(const std::string& from, const std::string& to) {
    fs::rename(PathOf(from), PathOf(to));
}

}  // namespace engine
