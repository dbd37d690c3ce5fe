/*
 * Opens, shows, hides and closes panels by string key, keeping three records in step: the map of
 * open panels, the layer lists and the level stack. Opening loads a panel, places it in its layer,
 * puts it on the stack and registers it, and only then runs Init and Show. Closing a panel clears
 * it from all three. Changes that affect the order merely set a flag, and the next frame callback
 * does the sorting.
 */
#include "game/core/panels/kui_manager.h"

#include <cxxabi.h>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "game/core/panels/k_layer_logic.h"
#include "game/core/panels/kui_panel_stack.h"

namespace game::inline Kelpra {
namespace {

// Gives "Shop" for "game::Shop". Without a colon rfind returns npos, and npos + 1 is 0, so the
// whole name is kept. The demangler allocates with malloc, hence std::free.
std::string ShortNameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> fullName(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = fullName.get();
    return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace

KUIManager& KUIManager::Instance() {
    if (!mInstance) mInstance = FindComponent<KUIManager>();
    if (!mInstance) {
        Object& root = Instantiate("UIRoot");
        root.KeepAcrossScenes();
        mInstance = root.Get<KUIManager>();
        Log("KUIManager Init");
    }
    return *mInstance;
}

void KUIManager::OnCreate() {
    mLayerLogic = object().Get<KLayerLogic>();
    mLayerLogic->InitLayer(mCanvas->object());
    mUIPanelStack = &KUIPanelStack::Instance();
}

void KUIManager::OnFrame() {
    if (mReSetLayerIndexDirty) ReSortUILayer();
}

void KUIManager::ReSortUILayer() {
    // Cleared before sorting because the sort can hide panels, which sets the flag again for the
    // next pass.
    mReSetLayerIndexDirty = false;
    mLayerLogic->SortAllUIPanel();
}

void KUIManager::SetResolution(int width, int height) {
    mCanvasScaler->referenceResolution = vec2(width, height);
}

void KUIManager::SetMatchOnWidthOrHeight(float heightPercent) {
    mCanvasScaler->matchWidthOrHeight = heightPercent;
}

const std::string& KUIManager::KeyOf(const std::type_info& type) {
    // The returned reference stays valid, as std::map nodes do not move when other types are
    // added.
    std::string& key = mFullname4UIBehaviourName[type.name()];
    if (key.empty()) key = ShortNameOf(type);
    return key;
}

Handle<UIPanel> KUIManager::OpenWithData(const std::string& key, UILevel level, const IUIData* data,
                                         const std::string& bundle) {
    // Brings a hidden panel back to its level first; CreateUI then returns that same panel and
    // ignores `data`.
    if (const auto open = GetUI(key)) mLayerLogic->OnUIPanelShow(*open);
    UIPanel& panel = CreateUI(key, level, data, bundle);
    ReSetLayerIndexDirty();
    if (!panel.doomed()) panel.Show();
    return panel;
}

Handle<UIPanel> KUIManager::OpenUI(const std::string& uiBehaviourName, UILevel canvasLevel,
                                   const std::string& assetBundleName) {
    UIPanel& panel = CreateUI(uiBehaviourName, canvasLevel, nullptr, assetBundleName);
    if (!panel.doomed()) panel.Show();
    return panel;
}

Handle<UIPanel> KUIManager::OpenUI(const std::string& uiBehaviourName, UILevel canvasLevel) {
    ReSetLayerIndexDirty();
    return OpenUI(uiBehaviourName, canvasLevel, {});
}

Object& KUIManager::AddUntrackedCopy(const std::string& key) {
    // No map or layer list records the copy, so sorting and CloseAllUI pass it by.
    return Instantiate("UI/" + key, mLayerLogic->mAlwayTopLayer);
}

UIPanel& KUIManager::CreateUI(const std::string& uiBehaviourName, UILevel level, const IUIData* uiData,
                              const std::string& assetBundleName) {
    if (const auto open = GetUI(uiBehaviourName)) return *open;
    UIPanel& panel = *CreateUIObj(uiBehaviourName, level, assetBundleName).Get<UIPanel>();
    // Registered before Init, so code that Init runs can already find the panel by key.
    mAllUI[uiBehaviourName] = panel;
    panel.Init(uiData);
    return panel;
}

Object& KUIManager::CreateUIObj(const std::string& uiBehaviourName, UILevel uiLevel,
                                const std::string& assetBundleName) {
    if (const auto open = GetUI(uiBehaviourName)) {
        LogWarning("{0}: already exist", uiBehaviourName);
        return open->object();
    }
    UIPanel& panel = UIPanel::Load(uiBehaviourName, assetBundleName);
    mLayerLogic->SetLayer(uiLevel, panel);
    mUIPanelStack->OnCreatUI(uiLevel, panel, uiBehaviourName);
    ReSetLayerIndexDirty();
    // CheckLayerList and ForgetDestroyed use the object's name as the key.
    panel.object().setName(uiBehaviourName);
    return panel.object();
}

Handle<UIPanel> KUIManager::GetUI(const std::string& uiBehaviourName) const {
    const auto entry = mAllUI.find(uiBehaviourName);
    return entry == mAllUI.end() ? nullptr : entry->second;
}

void KUIManager::ShowUI(const std::string& uiBehaviourName) {
    const auto panel = GetUI(uiBehaviourName);
    if (!panel) return;
    panel->Show();
    mLayerLogic->OnUIPanelShow(*panel);
    ReSetLayerIndexDirty();
}

void KUIManager::HideUI(const std::string& uiBehaviourName) {
    const auto panel = GetUI(uiBehaviourName);
    if (!panel) return;
    panel->Hide();
    mLayerLogic->OnUIPanelHide(*panel);
    ReSetLayerIndexDirty();
}

// The key is taken by value, so it stays intact even if the caller's string goes away with the
// panel.
void KUIManager::CloseUI(std::string behaviourName) {
    const auto panel = GetUI(behaviourName);
    if (!panel) return;
    panel->Close(true);
    Unregister(behaviourName, *panel);
}

void KUIManager::ForgetDestroyed(UIPanel& panel) {
    const std::string& key = panel.object().name();
    // Testing mInstance directly avoids making a new manager just to forget a panel. Comparing the
    // panels spares a different one registered under the same name.
    if (mInstance && mInstance->GetUI(key) == panel) mInstance->Unregister(key, panel);
}

void KUIManager::Unregister(const std::string& key, UIPanel& panel) {
    mAllUI.erase(key);
    mUIPanelStack->RemoveUI(key, panel);
    mLayerLogic->OnUIPanelClose(panel);
    ReSetLayerIndexDirty();
}

void KUIManager::CloseAllUI() {
    // The map is emptied before the loop, so a ForgetDestroyed call for a dying panel finds no
    // entry and cannot alter what is being iterated.
    for (const auto& [key, panel] : std::exchange(mAllUI, {})) panel->object().Destroy();
    mUIPanelStack->ClearStack();
    mLayerLogic->ClearUILayerMap();
}

// Copies the keys, hidden panels included, so the caller can close panels while going through
// them.
std::vector<std::string> KUIManager::openKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, panel] : mAllUI) keys.push_back(key);
    return keys;
}

}  // namespace game::inline Kelpra
