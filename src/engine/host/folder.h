#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Files by relative name. Every operation throws std::runtime_error, naming the file, when it fails.
class Folder {
public:
    virtual ~Folder() = default;

    /// None when there is no such file.
    virtual std::optional<std::string> Read(const std::string& name) const = 0;
    virtual bool Has(const std::string& name) const = 0;
    /// The names of the files directly in `subfolder`, sorted, each beginning with `subfolder` and a slash.
    virtual std::vector<std::string> List(const std::string& subfolder) const = 0;

    /// Replaces the file durably and whole: a failure or a kill leaves the old one.
    virtual void Write(const std::string& name, std::string_view bytes) = 0;
    /// Adds to the file without waiting for the disk, and returns its new size.
    virtual std::size_t Append(const std::string& name, std::string_view bytes) = 0;
    virtual void Rename(const std::string& from, const std::string& to) = 0;
};

}  // namespace engine
