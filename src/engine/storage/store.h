#pragma once

#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/host/folder.h"

namespace engine {

/// The player's ints, floats and texts by key, kept in store.json. A value of another type reads as missing.
///
/// What one frame changes reaches the disk together or not at all, so a purchase is never half saved. A file that
/// cannot be read is set aside, and the copy that every save leaves beside it is used.
class Store {
public:
    explicit Store(Folder& folder);
    ~Store();

    int GetInt(const std::string& key, int missing = 0) const;
    float GetFloat(const std::string& key, float missing = 0) const;
    std::string GetText(const std::string& key, const std::string& missing = "") const;
    /// The value as JSON, "null" when there is none.
    std::string Dump(const std::string& key) const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetText(const std::string& key, const std::string& value);

    /// Has this frame's changes written before the frame is shown. Other changes are written within a second.
    void Flush() { flushRequested_ = true; }

    void EndFrame(double realTime);
    /// Writes any changes now. After a failure, which is logged, they stay due.
    bool Save();

private:
    void Set(const std::string& key, nlohmann::json value);
    bool Restore(const std::string& fileName);
    void SetAsideDamagedFile();

    Folder& folder_;
    std::unique_ptr<nlohmann::json> values_;
    bool changed_ = false;
    bool flushRequested_ = false;
    bool damaged_ = false;
    double lastSaved_ = 0;
};

/// The running engine's store.
Store& store();

}  // namespace engine
