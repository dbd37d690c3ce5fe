#pragma once

#include "engine/core/component.h"

namespace game {

/// On a 3-2-1 countdown, whose animation calls it in the order below.
class GOManager : public engine::Component {
public:
    static constexpr const char* kTemplate = "UI/321";

    /// Plays a countdown at whose end the paused or revived race goes on.
    static void ResumeRace();

    /// It resumes a race, so the mission is not shown again.
    bool isPauseEnd = false;

    void PlayDaoshu3();
    void PlayDaoshu2();
    void PlayDaoshu1();
    void PlayGo();
    void EndGo();
};

}  // namespace game
