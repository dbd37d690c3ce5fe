#pragma once

#include "engine/host/folder.h"

namespace engine {

/// A folder of the file system, made when it is first written to. Any thread may use it.
class DiskFolder : public Folder {
public:
    explicit DiskFolder(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    std::optional<std::string> Read(const std::string& name) const override;
    bool Has(const std::string& name) const override;
    std::vector<std::string> List(const std::string& subfolder) const override;
    void Write(const std::string& name, std::string_view bytes) override;
    std::size_t Append(const std::string& name, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;

private:
    std::string PathOf(const std::string& name) const { return path_ + "/" + name; }

    std::string path_;
};

}  // namespace engine
