/*
 * Sorts panels under four parent objects and deals draw indices from one counter per layer or
 * common level. A newly added panel takes the next index and so lands on top; hiding moves it to
 * the hidden layer, and showing it again deals a fresh index. SortAllUIPanel renumbers from the
 * bases, following the order of the old indices. InitLayer has to run before a panel is added,
 * since LayerOf dereferences the layer handles.
 */
#include "game/core/panels/k_layer_logic.h"

#include "engine/core/log.h"
#include "engine/ui/ui_rect.h"
#include "game/core/panels/kui_manager.h"

namespace game::inline Kelpra {
namespace {

AutoLayerTag TagOf(UILevel level) {
    if (level == UILevel::AlwayTop) return AutoLayerTag::Top;
    return level == UILevel::AlwayBottom ? AutoLayerTag::Bottom : AutoLayerTag::Comm;
}

}  // namespace

void KLayerLogic::InitLayer(Object& LayerParent) {
    int siblingIndex = 0;
    const auto addLayer = [&](const char* name) -> Object& {
        Object& layer = LayerParent.CreateChild(name);
        layer.setSiblingIndex(siblingIndex++);
        InitailRectTrans(layer);
        return layer;
    };
    mHideLayer = addLayer("HideLayer");
    mAlwayBottomLayer = addLayer("BottomLayer");
    mCommLayer = addLayer("CommLayer");
    mAlwayTopLayer = addLayer("TopLayer");
    mHideLayer->setShown(false);
    ResetCounters();
}

void KLayerLogic::InitailRectTrans(Object& RectTrans) {
    UiRect::Of(RectTrans).Stretch();
}

void KLayerLogic::ClearUILayerMap() {
    mUILayerMap.clear();
    ResetCounters();
}

void KLayerLogic::ResetCounters() {
    mBottomOrder = BOTTOM_INDEX;
    mTopOrder = TOP_INDEX;
    for (int slot = 0; slot < std::ssize(mCommOrder); ++slot) {
        // Bands lie 10000 * 10 = 100000 apart: slot 0 starts at 100010 and slot 7 at 800010, below
        // the top layer's 1000010.
        mCommOrder[slot] = COMM_INDEX + slot * mLayerMaxPanelNum * mNormalPadding;
    }
}

int* KLayerLogic::CommCounterOf(UILevel uiLevel) {
    const int slot = static_cast<int>(uiLevel) + diffValue;
    return slot >= 0 && slot < std::ssize(mCommOrder) ? &mCommOrder[slot] : nullptr;
}

Object& KLayerLogic::LayerOf(AutoLayerTag tag) const {
    // Follows the order of AutoLayerTag, not the order in which InitLayer creates the layers.
    return *std::array{mAlwayBottomLayer, mCommLayer, mAlwayTopLayer, mHideLayer}[static_cast<int>(tag)];
}

void KLayerLogic::SetLayer(UILevel uiLevel, UIPanel& ui) {
    ui.setUILayerType(uiLevel);
    switch (const AutoLayerTag tag = TagOf(uiLevel)) {
        // The counter moves before use, so the first panel gets base + 10, here 1000020.
        case AutoLayerTag::Top: return AddUIPanel(tag, ui, mTopOrder += mNormalPadding);
        case AutoLayerTag::Bottom: return AddUIPanel(tag, ui, mBottomOrder += mNormalPadding);
        default: return AddCommUIPanel(uiLevel, ui);
    }
}

void KLayerLogic::AddCommUIPanel(UILevel uiLevel, UIPanel& ui) {
    int* counter = CommCounterOf(uiLevel);
    if (counter) *counter += mNormalPadding;
    // A level with no slot gets HIDE_INDEX, so the next sort hides the panel through
    // CheckLayerList.
    AddUIPanel(AutoLayerTag::Comm, ui, counter ? *counter : HIDE_INDEX);
}

void KLayerLogic::AddUIPanel(AutoLayerTag tag, UIPanel& ui, int sortIndex) {
    mUILayerMap[tag].push_back(ui);
    ui.setLayerSortIndex(sortIndex);
    ui.Transform().setParent(LayerOf(tag));
    InitailRectTrans(ui.Transform());
}

void KLayerLogic::RemoveUILayer(UIPanel& ui, UILevel uiLevel) {
    const AutoLayerTag tag = TagOf(uiLevel == kNoLevel ? ui.UILayerType() : uiLevel);
    if (RemoveUIPanel(tag, ui) && tag == AutoLayerTag::Comm) Log("{}", ui.object().name());
}

bool KLayerLogic::RemoveUIPanel(AutoLayerTag tag, UIPanel& ui) {
    return std::erase(mUILayerMap[tag], Handle(ui)) > 0;
}

void KLayerLogic::OnUIPanelShow(UIPanel& ui) {
    // The level is still the one from before hiding, because hiding bypasses SetLayer.
    if (RemoveUIPanel(AutoLayerTag::Hide, ui)) SetLayer(ui.UILayerType(), ui);
}

void KLayerLogic::OnUIPanelHide(UIPanel& ui) {
    // Clearing both lists first keeps a panel that is hidden twice from being listed twice.
    OnUIPanelClose(ui);
    AddUIPanel(AutoLayerTag::Hide, ui, HIDE_INDEX);
}

void KLayerLogic::OnUIPanelClose(UIPanel& ui) {
    RemoveUILayer(ui);
    RemoveUIPanel(AutoLayerTag::Hide, ui);
}

void KLayerLogic::SortAllUIPanel() {
    Log("Sortting");
    // Hiding comes before renumbering, so panels that leave take no index.
    CheckLayerMap();
    ResetCounters();
    ReSetLayerList(mUILayerMap[AutoLayerTag::Bottom], mBottomOrder);
    ReSetLayerList(mUILayerMap[AutoLayerTag::Top], mTopOrder);
    ReSetCommLaterList();
}

void KLayerLogic::CheckLayerMap() {
    for (const auto tag : {AutoLayerTag::Bottom, AutoLayerTag::Top, AutoLayerTag::Comm})
        CheckLayerList(mUILayerMap[tag]);
}

void KLayerLogic::CheckLayerList(const PanelList& list) {
    // HideUI erases from the very list being read, so the names are gathered first.
    std::vector<std::string> ToHideList;
    for (const auto& panel : list) {
        if (panel->LayerSortIndex() == HIDE_INDEX) ToHideList.push_back(panel->object().name());
    }
    for (const std::string& name : ToHideList) KUIManager::Instance().HideUI(name);
}

bool KLayerLogic::SortCompare(const Handle<UIPanel>& a, const Handle<UIPanel>& b) {
    return a->LayerSortIndex() < b->LayerSortIndex();
}

// `order` is the layer's own counter, so the next panel added continues after the last one
// renumbered.
void KLayerLogic::ReSetLayerList(PanelList& list, int& order) {
    std::sort(list.begin(), list.end(), SortCompare);
    for (int place = 0; place < std::ssize(list); ++place) {
        list[place]->SetSiblingIndexAndNewLayerIndex(place, order += mNormalPadding);
    }
}

// One list holds all common levels, and sorting by index groups them because higher levels have
// higher bands. Places run through the whole list while indices count per level: two panels of
// level value 0 and one of value 1 get 300020, 300030 and 400020 at places 0, 1 and 2.
void KLayerLogic::ReSetCommLaterList() {
    PanelList& list = mUILayerMap[AutoLayerTag::Comm];
    std::sort(list.begin(), list.end(), SortCompare);
    for (int place = 0; place < std::ssize(list); ++place) {
        int* counter = CommCounterOf(list[place]->UILayerType());
        if (!counter) continue;
        list[place]->SetSiblingIndexAndNewLayerIndex(place, *counter += mNormalPadding);
    }
}

}  // namespace game::inline Kelpra
