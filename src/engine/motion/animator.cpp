/*
 * Plays one animation at a time: each frame the clock moves on, the pose is set and the cues the
 * clock has reached are called. Setting a parameter restarts playback only if it changes which
 * animation is picked, since the clock, next cue and ended flag are shared by them all.
 */
#include "engine/motion/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

void Animator::AddParameter(std::string name, Animation whileSet) {
    parameters_.push_back({std::move(name), std::move(whileSet)});
}

void Animator::SetBool(const std::string& name, bool value) {
    const Animation* before = &current();
    for (Parameter& parameter : parameters_) {
        if (parameter.name == name) parameter.value = value;
    }
    if (&current() != before && running()) Restart();
}

bool Animator::GetBool(const std::string& name) const {
    return std::any_of(parameters_.begin(), parameters_.end(), [&](auto& p) { return p.name == name && p.value; });
}

// The first parameter in order of declaration that is set wins over later ones.
const Animation& Animator::current() const {
    for (const Parameter& parameter : parameters_) {
        if (parameter.value) return parameter.animation;
    }
    return animation;
}

void Animator::Restart() {
    time_ = 0;
    nextCue_ = 0;
    ended_ = false;
    if (current().pose) current().pose(0);
}

void Animator::OnEnable() {
    Restart();
}

void Animator::OnFrame() {
    if (ended_) return;
    const Animation& playing = current();
    time_ += deltaTime();
    const float time = std::min(time_, playing.seconds);
    if (playing.pose) playing.pose(time);

    while (nextCue_ < playing.cues.size() && playing.cues[nextCue_].time <= time) {
        // nextCue_ moves on before the call, so a restart inside the cue can put it back to 0.
        Guarded(playing.cues[nextCue_++].call);
        if (!running() || &current() != &playing || time_ < time) return;  // The cue stopped or restarted it.
    }
    if (time_ < playing.seconds) return;
    ended_ = !playing.loops || playing.seconds <= 0;
    if (!ended_) {
        // Keeps the excess: 1.1 s into a 1 s loop becomes 0.1 s.
        time_ = std::fmod(time_, playing.seconds);
        nextCue_ = 0;
    }
}

}  // namespace engine
