#pragma once

#include <string>

namespace game::inline Kelpra {

class IUIPanelLoader {
public:
    virtual ~IUIPanelLoader() = default;

    /// The path of the panel's template.
    virtual std::string LoadPanelPrefab(const std::string& panelName) = 0;
    virtual void Unload() = 0;
};

/// Finds templates under "UI/". They are code, so there is nothing to read in and nothing to release.
class DefaultUIPanelLoader : public IUIPanelLoader {
public:
    std::string LoadPanelPrefab(const std::string& panelName) override { return "UI/" + panelName; }
    std::string LoadPanelPrefab(const std::string& assetBundleName, const std::string& panelName) {
        return assetBundleName + "/" + LoadPanelPrefab(panelName);
    }
    void Unload() override {}
};

}  // namespace game::inline Kelpra
