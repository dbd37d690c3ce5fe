#pragma once

#include <array>
#include <map>

#include "game/core/panels/ui_panel.h"

namespace game::inline Kelpra {

enum class AutoLayerTag { Bottom, Comm, Top, Hide };

/// Keeps the panel manager's panels in their four layers, and in order within each. Every layer, and every level of
/// the common one, deals sort indices from a band of its own; a higher index is drawn later.
class KLayerLogic : public Component {
public:
    static constexpr int mNormalPadding = 10;
    static constexpr int mLayerMaxPanelNum = 10000;
    static constexpr int diffValue = 2;  ///< Added to a level to give its slot in the common layer.
    static constexpr int BOTTOM_INDEX = 10, COMM_INDEX = 100010, TOP_INDEX = 1000010;
    static constexpr int HIDE_INDEX = UIPanel::kUnsorted;

    Handle<Object> mAlwayBottomLayer, mCommLayer, mAlwayTopLayer, mHideLayer;

    void InitLayer(Object& LayerParent);
    void ClearUILayerMap();

    /// Puts the panel on top of its level.
    void SetLayer(UILevel uiLevel, UIPanel& ui);
    /// Takes the panel out of the list of that level, by default its own.
    void RemoveUILayer(UIPanel& ui, UILevel uiLevel = kNoLevel);

    void OnUIPanelShow(UIPanel& ui);
    void OnUIPanelHide(UIPanel& ui);
    void OnUIPanelClose(UIPanel& ui);

    void SortAllUIPanel();

private:
    using PanelList = std::vector<Handle<UIPanel>>;

    static void InitailRectTrans(Object& RectTrans);
    static bool SortCompare(const Handle<UIPanel>& a, const Handle<UIPanel>& b);

    void AddUIPanel(AutoLayerTag tag, UIPanel& ui, int sortIndex);
    void AddCommUIPanel(UILevel uiLevel, UIPanel& ui);
    bool RemoveUIPanel(AutoLayerTag tag, UIPanel& ui);
    Object& LayerOf(AutoLayerTag tag) const;
    /// None for a level that has no slot.
    int* CommCounterOf(UILevel uiLevel);
    void ResetCounters();

    void CheckLayerMap();
    void CheckLayerList(const PanelList& list);
    void ReSetLayerList(PanelList& list, int& order);
    void ReSetCommLaterList();

    int mBottomOrder = BOTTOM_INDEX;
    int mTopOrder = TOP_INDEX;
    std::array<int, 8> mCommOrder{};
    std::map<AutoLayerTag, PanelList> mUILayerMap;
};

}  // namespace game::inline Kelpra
