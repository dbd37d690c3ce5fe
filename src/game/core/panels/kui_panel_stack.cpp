/*
 * Remembers the panels of each level in order of creation, with a second map from name to level so
 * that removal need not be told the level.
 */
#include "game/core/panels/kui_panel_stack.h"

#include "engine/core/log.h"

namespace game::inline Kelpra {

KUIPanelStack::KUIPanelStack() {
    Log("KUIPanelStack init");
}

void KUIPanelStack::OnCreatUI(UILevel uilevel, UIPanel& ui, const std::string& uiBehaviourName) {
    // A panel already on that level's stack is not pushed again, and its record is left alone.
    if (Push(uilevel, ui)) mAllUIStackSite[uiBehaviourName] = uilevel;
}

bool KUIPanelStack::Push(UILevel uilevel, UIPanel& ui) {
    auto& panels = mAllStack[uilevel];
    if (std::find(panels.begin(), panels.end(), Handle(ui)) != panels.end()) return false;
    panels.push_back(ui);
    return true;
}

void KUIPanelStack::RemoveUI(const std::string& uiName, UIPanel& ui) {
    const auto panels = mAllStack.find(GetUILevel(uiName));
    if (panels == mAllStack.end()) return;
    std::erase(panels->second, Handle(ui));
    mAllUIStackSite.erase(uiName);
}

void KUIPanelStack::ClearStack() {
    mAllStack.clear();
    mAllUIStackSite.clear();
}

UILevel KUIPanelStack::GetUILevel(const std::string& uiName) const {
    const auto site = mAllUIStackSite.find(uiName);
    return site == mAllUIStackSite.end() ? kNoLevel : site->second;
}

// Last means created last: showing a panel again does not move it, and hidden ones count.
Handle<UIPanel> KUIPanelStack::GetLastUI(UILevel uilevel) const {
    // Unlike operator[], find adds no empty list for a level without panels.
    const auto panels = mAllStack.find(uilevel);
    return panels == mAllStack.end() || panels->second.empty() ? nullptr : panels->second.back();
}

void KUIPanelStack::CloseLastUI(UILevel uilevel) {
    if (const auto last = GetLastUI(uilevel)) last->CloseSelf();
}

}  // namespace game::inline Kelpra
