#pragma once

#include "engine/core/object.h"
#include "engine/render/material.h"

namespace engine {
class Text;
}

namespace game {

/// On every cockpit: gives it the build's branded or plain look, and names the parts that the driving model moves.
class CarBodyManager : public engine::Component {
public:
    engine::Handle<engine::Object> mirrorCameraManager;
    engine::Handle<engine::Object> fangxiangpang;  ///< The steering wheel, which turns about its y.
    engine::Handle<engine::Object> speedMove;      ///< The speedometer's needle, which turns about its z.
    engine::Handle<engine::Object> upMove;         ///< The rev counter's needle, likewise.
    engine::Handle<engine::Text> speedText;

    engine::MaterialRef mat;
    engine::TextureRef haveTexture;
    engine::TextureRef nonTexture;
    engine::Handle<engine::Object> haveBiao;
    engine::Handle<engine::Object> nonBiao;

private:
    void OnStart() override;
};

}  // namespace game
