#pragma once

#include <map>

#include "game/core/panels/ui_panel.h"

namespace game::inline Kelpra {

/// Remembers in which order the open panels were created, level by level.
class KUIPanelStack {
public:
    static KUIPanelStack& Instance() { return Local<KUIPanelStack>(); }
    KUIPanelStack();

    void OnCreatUI(UILevel uilevel, UIPanel& ui, const std::string& uiBehaviourName);
    /// False when the level holds the panel already.
    bool Push(UILevel uilevel, UIPanel& ui);
    void RemoveUI(const std::string& uiName, UIPanel& ui);
    void ClearStack();

    UILevel GetUILevel(const std::string& uiName) const;
    Handle<UIPanel> GetLastUI(UILevel uilevel) const;
    void CloseLastUI(UILevel uilevel);

private:
    std::map<UILevel, std::vector<Handle<UIPanel>>> mAllStack;
    std::map<std::string, UILevel> mAllUIStackSite;
};

}  // namespace game::inline Kelpra
