#pragma once

#include "engine/core/component.h"
#include "services/multiplayer/listener.h"

namespace game {

/// The base of components that take the multiplayer client's callbacks, which they get while they are running.
/// An override of OnEnable or OnDisable must call this class's.
class NetworkCallbacks : public engine::Component, public services::MultiplayerListener {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool listening() const final { return running(); }
};

}  // namespace game
