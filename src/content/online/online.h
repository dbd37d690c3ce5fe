#pragma once

namespace engine {
class Object;
}

namespace game {
class LoadingManager;
}

namespace content {

/// Defines the templates of online play: the spinner, the lobby, the waiting rooms and the world room's windows.
void DefineOnline();

/// Makes a player's car one that can be streamed, with its owner's name and place floating over it.
void AddRemoteCarParts(engine::Object& car);

/// The ping readout and the hidden log line, on the play context's canvas.
void AddConnectionReadout(engine::Object& canvas, game::LoadingManager& context);

}  // namespace content
