#pragma once

#include "game/core/panels/k_mono_behaviour.h"
#include "game/core/panels/ui_level.h"
#include "game/core/panels/ui_panel_loader.h"

namespace game::inline Kelpra {

/// What an opener hands to a panel. The panel copies it, so it need not outlive the call.
struct IUIData {
    virtual ~IUIData() = default;
};

struct UIPanelData : IUIData {};

/// What the panel manager asks of a window.
class IUIBehaviour {
public:
    virtual Object& Transform() const = 0;
    virtual void Init(const IUIData* uiData = nullptr) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Close(bool destroy = true) = 0;
    virtual void OnClosed(std::function<void()> onPanelClosed) = 0;

protected:
    ~IUIBehaviour() = default;
};

/// A window of the panel manager, on the root of its template. The game's own panels derive from GamePanel.
class UIPanel : public KMonoBehaviour, public IUIBehaviour {
public:
    static constexpr int kUnsorted = -10;

    /// Builds the panel's template. Throws when there is none.
    static UIPanel& Load(const std::string& panelName, const std::string& assetBundleName = {});

    Object& Transform() const final { return object(); }
    void Init(const IUIData* uiData = nullptr) final;
    void Show() final { KMonoBehaviour::Show(); }
    void Hide() final { KMonoBehaviour::Hide(); }
    /// For the manager, which also has to forget the panel. Everyone else calls CloseSelf.
    void Close(bool destroy = true) final;
    void OnClosed(std::function<void()> onPanelClosed) final { mOnPanelClosed = std::move(onPanelClosed); }

    void CloseSelf();

    UILevel UILayerType() const { return mUILayerType; }
    void setUILayerType(UILevel level) { mUILayerType = level; }
    int LayerSortIndex() const { return mLayerSortIndex; }
    void setLayerSortIndex(int index) { mLayerSortIndex = index; }
    /// Moves the panel among its siblings only if its sort index changes.
    void SetSiblingIndexAndNewLayerIndex(int siblingIndex, int layerIndex);

protected:
    /// Once, when an open creates the panel: the place to wire its buttons. OnShow then follows every open.
    virtual void InitUI() {}
    virtual void RegisterUIEvent() {}
    /// When it is closed by itself, but not when all panels are closed together.
    virtual void OnClose() {}
    /// Widget fields are handles, which clear themselves; this is for anything else.
    virtual void ClearUIComponents() {}
    virtual void KeepData(const IUIData* /*uiData*/) {}

    void SetupMgr() override;
    void OnBeforeDestroy() override;

private:
    void InnerInit(const IUIData* uiData);

    UILevel mUILayerType = kNoLevel;
    int mLayerSortIndex = kUnsorted;
    std::unique_ptr<IUIPanelLoader> mUiPanelLoader;
    std::function<void()> mOnPanelClosed;
};

}  // namespace game::inline Kelpra
