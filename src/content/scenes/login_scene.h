#pragma once

namespace content {

/// The scene "Login", which holds the account window and nothing of the game. Only `--scene` leads there.
void DefineLoginScene();

}  // namespace content
