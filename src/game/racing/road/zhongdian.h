#pragma once

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine {
class Pool;
}

namespace game {

/// A gate, which rides on its road section. Reaching the car, a checkpoint adds time and the finish ends the race.
class Zhongdian : public engine::Component {
public:
    static constexpr const char* kPoolName = "ZhongdianPool";
    static constexpr const char* kTemplateName = "zhongdian";

    /// This gate's own material, in the checkpoints' colour. Set by the template.
    engine::MaterialRef material;

    /// Turns the gate white.
    void MakeFinish();

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Handle<engine::Pool> zhangaiSpawnPool;
    bool isZhongdian = false;
};

}  // namespace game
