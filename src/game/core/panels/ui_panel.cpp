/*
 * Builds a panel from its template and carries it through its life. Load creates it and gives it
 * its loader, Init hands over the data and wires it, and Close ends it and releases the loader.
 */
#include "game/core/panels/ui_panel.h"

#include "game/core/panels/kui_manager.h"

namespace game::inline Kelpra {

UIPanel& UIPanel::Load(const std::string& panelName, const std::string& assetBundleName) {
    auto loader = std::make_unique<DefaultUIPanelLoader>();
    const std::string path = assetBundleName.empty() ? loader->LoadPanelPrefab(panelName)
                                                     : loader->LoadPanelPrefab(assetBundleName, panelName);
    UIPanel& panel = *Instantiate(path).Get<UIPanel>();
    panel.mUiPanelLoader = std::move(loader);
    return panel;
}

void UIPanel::Init(const IUIData* uiData) {
    InnerInit(uiData);
    RegisterUIEvent();
}

// The data is kept first so that InitUI can already use it; RegisterUIEvent follows once both are
// done.
void UIPanel::InnerInit(const IUIData* uiData) {
    KeepData(uiData);
    InitUI();
}

// Callback and loader are each taken out of their member before use, so a second Close cannot run
// them again.
void UIPanel::Close(bool destroy) {
    OnClose();
    if (destroy) object().Destroy();
    if (const auto onClosed = std::exchange(mOnPanelClosed, nullptr)) onClosed();
    if (const auto loader = std::exchange(mUiPanelLoader, nullptr)) loader->Unload();
}

void UIPanel::CloseSelf() {
    // By now a closed panel's name may belong to a new copy.
    if (!doomed()) KUIManager::Instance().CloseUI(object().name());
}

// A new panel holds kUnsorted, -10, so layer index 0 moves it; a second call with 0 leaves it in
// place, whatever siblingIndex says.
void UIPanel::SetSiblingIndexAndNewLayerIndex(int siblingIndex, int layerIndex) {
    if (std::exchange(mLayerSortIndex, layerIndex) != layerIndex) object().setSiblingIndex(siblingIndex);
}

void UIPanel::SetupMgr() {
    mPrivateMgr = KUIManager::Instance();
}

void UIPanel::OnBeforeDestroy() {
    ClearUIComponents();
    KUIManager::ForgetDestroyed(*this);
}

}  // namespace game::inline Kelpra
