#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {

struct Animation {
    struct Cue {
        float time;
        std::function<void()> call;
    };

    float seconds = 0;
    bool loops = false;
    /// Puts the animated objects as they are that many seconds in.
    std::function<void(float time)> pose;
    /// In order of time. None is skipped, however long a frame takes.
    std::vector<Cue> cues;
};

/// Plays `animation` from its start whenever it is enabled or shown, or another one while a parameter is set.
class Animator : public Component {
public:
    explicit Animator(Animation animation = {}) : animation(std::move(animation)) {}

    Animation animation;

    /// Declares a bool parameter, and what plays while it is true.
    void AddParameter(std::string name, Animation whileSet);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    struct Parameter {
        std::string name;
        Animation animation;
        bool value = false;
    };

    const Animation& current() const;
    void Restart();

    std::vector<Parameter> parameters_;
    float time_ = 0;
    std::size_t nextCue_ = 0;
    bool ended_ = false;
};

}  // namespace engine
