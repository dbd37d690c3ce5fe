#pragma once

#include "engine/host/folder.h"

namespace playtest {

/// The real data folder, on a disk that can be made full: then every write and append fails, as on a full disk, and
/// what is on the disk stays as it was.
class SwitchedFolder final : public engine::Folder {
public:
    explicit SwitchedFolder(engine::Folder& real) : real_(real) {}

    void setFull(bool full) { full_ = full; }

    std::optional<std::string> Read(const std::string& name) const override { return real_.Read(name); }
    bool Has(const std::string& name) const override { return real_.Has(name); }
    std::vector<std::string> List(const std::string& subfolder) const override { return real_.List(subfolder); }
    void Write(const std::string& name, std::string_view bytes) override;
    std::size_t Append(const std::string& name, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override { real_.Rename(from, to); }

private:
    void CheckRoom(const std::string& name) const;

    engine::Folder& real_;
    bool full_ = false;
};

}  // namespace playtest
