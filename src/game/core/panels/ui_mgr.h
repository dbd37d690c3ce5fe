/*
 * Static shortcuts to the one KUIManager instance, so that callers need not fetch it. Nothing is
 * stored here: a panel opened by one call can be found or closed by another because each call
 * reaches the same manager. Panels are named either by their type or by a string.
 */
#pragma once

#include "game/core/panels/kui_manager.h"

namespace game::inline Kelpra {

/// Opens, finds and closes panels. See KUIManager for what each does.
struct UIMgr {
    template <class T>
    static Handle<T> OpenPanel(UILevel canvasLevel = UILevel::Common, const IUIData* uiData = nullptr,
                               const std::string& assetBundleName = {}, const std::string& prefabName = {}) {
        return KUIManager::Instance().OpenUI<T>(canvasLevel, uiData, assetBundleName, prefabName);
    }

    // Takes no uiData, so through this struct a panel that needs data from its opener has to be
    // opened by type.
    static Handle<UIPanel> OpenPanel(const std::string& panelName, UILevel canvasLevel = UILevel::Common,
                                     const std::string& assetBundleName = {}) {
        return KUIManager::Instance().OpenUI(panelName, canvasLevel, assetBundleName);
    }

    template <class T>
    static Handle<T> OpenMorePanel() {
        return KUIManager::Instance().OpenMoreUI<T>();
    }

    /// None unless the panel is open.
    template <class T>
    static Handle<T> GetPanel() {
        return KUIManager::Instance().GetUI<T>();
    }
    static Handle<UIPanel> GetPanel(const std::string& panelName) { return KUIManager::Instance().GetUI(panelName); }

    template <class T>
    static void ClosePanel() {
        KUIManager::Instance().CloseUI<T>();
    }
    static void ClosePanel(const std::string& panelName) { KUIManager::Instance().CloseUI(panelName); }

    // Sets the size first and then the width-or-height match, which the manager takes as two
    // separate calls.
    static void SetResolution(int width, int height, float matchOnWidthOrHeight) {
        KUIManager::Instance().SetResolution(width, height);
        KUIManager::Instance().SetMatchOnWidthOrHeight(matchOnWidthOrHeight);
    }
};

}  // namespace game::inline Kelpra
