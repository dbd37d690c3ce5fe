/*
 * Lights three lamps one after another above a large label, then turns them all to the start
 * colour on the last call. One pose function works out the whole picture from the time alone and
 * keeps no state between frames. The Animator on the root runs it and fires cues on the GOManager
 * at the same beats.
 */
#include <array>

#include "content/hud/pieces.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "game/racing/flow/go_manager.h"

namespace content::hud {

using namespace engine;

namespace {

constexpr std::array kCalls{"3", "2", "1", "GO!"};
// The last call has no lamp of its own, so index kLamps picks it.
constexpr int kLamps = kCalls.size() - 1;
constexpr float kBeatSeconds = 0.8f;
// 3 * 0.8 + 0.6 = 3 seconds: the last call starts at 2.4 and stays for 0.6.
constexpr float kSeconds = kLamps * kBeatSeconds + 0.6f;
constexpr Color kUnlit = Rgb(0x2a3260), kStop = Rgb(0xff3b4e), kStart = Rgb(0x3dea7c);

struct Lamp {
    Handle<Image> bulb, glow;
};

std::vector<Lamp> AddStartLights(Object& root) {
    Image& housing = AddPlate(root, "Lights", at::Centre({420, 156}, {0, 330}), Plate::Window);
    std::vector<Lamp> lamps;
    for (int i = 0; i < kLamps; ++i) {
        // Subtracting 1 centres a row of three, at x = -124, 0 and 124; another count needs
        // another offset.
        const vec2 middle((i - 1) * 124, 4);
        lamps.push_back({AddPicture(housing, "Lamp", at::Centre({104, 104}, middle), "plates/knob"),
                         AddPicture(housing, "Glow", at::Centre({230, 230}, middle), "plates/glow")});
    }
    return lamps;
}

}  // namespace

void BuildCountdown(Object& root) {
    PlaceAt(root, at::Fill());
    const std::vector<Lamp> lamps = AddStartLights(root);
    Text& call = AddRimmedLabel(root, "Call", at::Centre({700, 260}, {0, 110}), {}, 240);

    // The vector is copied because it dies with this function, while the pose lives on in the
    // Animator.
    const auto pose = [lamps, &call](float time) {
        // At 1.7 seconds, 1.7 / 0.8 gives beat 2, the third call; the cap keeps later times inside
        // kCalls.
        const int beat = std::min(static_cast<int>(time / kBeatSeconds), kLamps);
        const Color lit = beat == kLamps ? kStart : kStop;
        for (int i = 0; i < kLamps; ++i) {
            lamps[i].bulb->setColor(i <= beat ? lit : kUnlit);
            lamps[i].glow->setColor(lit.WithAlpha(i <= beat ? 0.6f : 0));
        }
        call.setText(kCalls[beat]);
        call.setColor(beat == kLamps ? kStart : kWhite);
        call.object().setLocalScale(vec3(Mix(1.3f, 1.0f, EaseOut(Clamp01((time - beat * kBeatSeconds) / 0.2f)))));
    };
    auto& go = root.Add<game::GOManager>();
    // The cue times must follow the pose's beats, or the GOManager's calls drift from the label.
    root.Add<Animator>(Animation{.seconds = kSeconds,
                                 .pose = pose,
                                 .cues = {{0, [&go] { go.PlayDaoshu3(); }},
                                          {kBeatSeconds, [&go] { go.PlayDaoshu2(); }},
                                          {2 * kBeatSeconds, [&go] { go.PlayDaoshu1(); }},
                                          {3 * kBeatSeconds, [&go] { go.PlayGo(); }},
                                          {kSeconds, [&go] { go.EndGo(); }}}});
}

}  // namespace content::hud
