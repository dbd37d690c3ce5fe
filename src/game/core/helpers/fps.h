#pragma once

#include "engine/ui/text.h"
#include "game/core/game_inst.h"

namespace game {

/// Shows the frame rate, and holds it to 30 from the moment it is created. No scene carries one unless you add it.
class Fps : public Component {
public:
    static Handle<Fps> Instance() { return mfps; }

    Handle<Text> text;
    float updateInterval = 0.5f;  ///< Seconds between measurements.

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    static inline Handle<Fps> mfps;

    double lastInterval = 0;
    int frames = 0;
    float fps = 0;
};

}  // namespace game
