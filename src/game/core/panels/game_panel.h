#pragma once

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/core/panels/ui_mgr.h"
#include "game/core/sound_manager.h"

namespace game {

/// Wires a menu button: the click sound, then the action. The handler dies with `owner`.
void WireButton(Component& owner, Handle<Button> button, std::function<void()> action);

}  // namespace game

namespace game::inline Kelpra::inline Example {

/// What every panel of the game has in common. A panel also declares NAME, its class name, which is its key in the
/// manager and names its template under "UI/".
template <class Data>
class GamePanel : public UIPanel {
public:
    /// What the open that created the panel handed over, or the defaults.
    Data mData;

protected:
    void OnClick(Handle<Button> button, std::function<void()> action) { WireButton(*this, button, std::move(action)); }
    void CloseOnClick(Handle<Button> button) {
        OnClick(button, [this] { CloseSelf(); });
    }

    void ShowLog(const std::string& content) const { Log("[ {}:]{}", object().name(), content); }

    void ProcessMsg(int, const KMsg&) override { throw std::logic_error("panels do not take messages"); }

private:
    void KeepData(const IUIData* uiData) final {
        if (const auto* data = dynamic_cast<const Data*>(uiData)) mData = *data;
    }
};

}  // namespace game::inline Kelpra::inline Example
