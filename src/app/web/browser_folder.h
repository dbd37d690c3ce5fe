#pragma once

#include "engine/host/folder.h"

namespace app {

/// Text files in the browser's storage, where each write is whole or not at all. Files that are appended to last only
/// as long as the tab, so that a growing log can never take the room that the saved game needs.
class BrowserFolder final : public engine::Folder {
public:
    std::optional<std::string> Read(const std::string& name) const override;
    bool Has(const std::string& name) const override { return Read(name).has_value(); }
    /// The data folder is flat.
    std::vector<std::string> List(const std::string&) const override { return {}; }
    void Write(const std::string& name, std::string_view bytes) override;
    std::size_t Append(const std::string& name, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
};

}  // namespace app
