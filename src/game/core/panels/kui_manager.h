#pragma once

#include <map>
#include <typeinfo>

#include "game/core/panels/ui_panel.h"

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
class Raycaster;
}  // namespace engine

namespace game::inline Kelpra {

class KLayerLogic;
class KUIPanelStack;

/// Owns the open panels, under one canvas that survives scene loads. A panel's key is the short name of its class,
/// which also names its object and its template. Game code goes through UIMgr.
class KUIManager : public KMgrBehaviour {
public:
    /// Made from the template "UIRoot" unless a scene holds one.
    static KUIManager& Instance();
    /// For a panel whose object is destroyed without having been closed.
    static void ForgetDestroyed(UIPanel& panel);

    Handle<Camera> mUICamera;
    Handle<Canvas> mCanvas;
    Handle<CanvasScaler> mCanvasScaler;
    Handle<Raycaster> mGraphicRaycaster;

    Handle<Canvas> RootCanvas() const { return mCanvas; }
    Handle<Camera> UICamera() const { return mUICamera; }
    Handle<Camera> GetUICamera() const { return mUICamera; }
    Handle<Raycaster> GlobalGraphicRaycaster() const { return mGraphicRaycaster; }
    void SetResolution(int width, int height);
    void SetMatchOnWidthOrHeight(float heightPercent);

    template <class T>
    const std::string& GetUIBehaviourName() {
        return KeyOf(typeid(T));
    }

    /// Creates the panel unless it is open, and shows it. An open panel keeps its data, its level and its place.
    template <class T>
    Handle<T> OpenUI(UILevel canvasLevel, const IUIData* uiData = nullptr, const std::string& assetBundleName = {},
                     const std::string& prefabName = {}) {
        const std::string& key = prefabName.empty() ? GetUIBehaviourName<T>() : prefabName;
        return dynamic_cast<T*>(OpenWithData(key, canvasLevel, uiData, assetBundleName).get());
    }

    /// By key a panel is opened without data, and a hidden one stays under the hidden layer.
    Handle<UIPanel> OpenUI(const std::string& uiBehaviourName, UILevel canvasLevel, const std::string& assetBundleName);
    Handle<UIPanel> OpenUI(const std::string& uiBehaviourName, UILevel canvasLevel);

    /// A copy of T's template on top of everything. The manager does not track it: it has to remove itself.
    template <class T>
    Handle<T> OpenMoreUI() {
        return AddUntrackedCopy(GetUIBehaviourName<T>()).template Get<T>();
    }

    UIPanel& CreateUI(const std::string& uiBehaviourName, UILevel level, const IUIData* uiData = nullptr,
                      const std::string& assetBundleName = {});
    Object& CreateUIObj(const std::string& uiBehaviourName, UILevel uiLevel, const std::string& assetBundleName = {});

    // Each of these does nothing for a panel that is not open.
    Handle<UIPanel> GetUI(const std::string& uiBehaviourName) const;
    void ShowUI(const std::string& uiBehaviourName);
    void HideUI(const std::string& uiBehaviourName);
    void CloseUI(std::string behaviourName);

    template <class T>
    Handle<T> GetUI() {
        return dynamic_cast<T*>(GetUI(GetUIBehaviourName<T>()).get());
    }
    template <class T>
    void ShowUI() {
        ShowUI(GetUIBehaviourName<T>());
    }
    template <class T>
    void HideUI() {
        HideUI(GetUIBehaviourName<T>());
    }
    template <class T>
    void CloseUI() {
        CloseUI(GetUIBehaviourName<T>());
    }

    /// Destroys every open panel without calling its OnClose.
    void CloseAllUI();
    std::vector<std::string> openKeys() const;

    void ReSetLayerIndexDirty() { mReSetLayerIndexDirty = true; }
    void ReSortUILayer();

protected:
    void SetupMgrId() override { mMgrId = 3000; }
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override { OnFrame(); }

private:
    const std::string& KeyOf(const std::type_info& type);
    Handle<UIPanel> OpenWithData(const std::string& key, UILevel level, const IUIData* data, const std::string& bundle);
    Object& AddUntrackedCopy(const std::string& key);
    void Unregister(const std::string& key, UIPanel& panel);

    static inline Handle<KUIManager> mInstance;

    std::map<std::string, Handle<UIPanel>> mAllUI;
    std::map<std::string_view, std::string> mFullname4UIBehaviourName;
    Handle<KLayerLogic> mLayerLogic;
    KUIPanelStack* mUIPanelStack = nullptr;
    bool mReSetLayerIndexDirty = false;
};

}  // namespace game::inline Kelpra
