#include <cmath>
#include <utility>

#include "content/sound/recipes.h"

namespace content::synth {
namespace {

/// The race plays the main loop at this pitch at top speed and in proportion below it. Recording the loop that far
/// above the red line makes top speed sound like the red line and a crawl like the idle.
constexpr float kTopSpeedPitch = 0.7f;

constexpr float kIdleRpm = 950;
constexpr float kRpmPerCycleHertz = 120;  // A four-stroke cycle is two turns.
constexpr float kLoopSeconds = 2;
constexpr float kTakeSeconds = kLoopSeconds + kLeadInSeconds;

/// What makes one engine sound unlike another.
struct Voice {
    const char* name;
    std::vector<float> cylinders;  ///< How loud each is, in firing order. Unequal ones make the engine burble.
    float limp;                    ///< How late every second cylinder fires, as a share of the gap between two.
    float redLineRpm;
    float pipeHertz;  ///< The exhaust's lowest resonance.
    float rasp;       ///< Noise in each firing.
    float drive;
};

const std::vector<Voice>& Voices() {
    static const std::vector<Voice> voices = {
        {"inline3", {1, 0.72f, 0.86f}, 0, 6000, 330, 0.55f, 1.6f},
        {"inline4", {1, 0.84f, 0.94f, 0.76f}, 0.02f, 6800, 420, 0.6f, 2},
        {"boxer4", {1, 0.95f, 0.5f, 0.58f}, 0.16f, 6400, 270, 0.5f, 2.4f},
        {"v6", {1, 0.7f, 0.92f, 0.66f, 0.96f, 0.76f}, 0.06f, 6600, 380, 0.5f, 2.2f},
        {"v8", {1, 0.45f, 0.95f, 1, 0.5f, 0.9f, 0.42f, 0.55f}, 0.1f, 5800, 210, 0.55f, 3},
        {"flat6", {1, 0.82f, 0.97f, 0.8f, 0.93f, 0.85f}, 0.03f, 7800, 560, 0.75f, 2.6f},
        {"v10", {1, 0.45f, 0.85f, 0.6f, 0.7f, 0.4f, 1, 0.55f, 0.75f, 0.6f}, 0.22f, 8200, 500, 0.45f, 2.8f},
        {"v12", {1, 0.5f, 0.8f, 0.4f, 0.95f, 0.6f, 1, 0.45f, 0.7f, 0.55f, 0.9f, 0.35f}, 0.18f, 7600, 430, 0.4f, 3},
    };
    return voices;
}

/// The engine of the loops that all cars share. It has little pitch of its own, so it clashes with none of them.
const Voice& PlainVoice() {
    static const Voice voice = {"shared", {1, 0.7f, 0.9f, 0.6f}, 0.08f, 6000, 150, 0.9f, 1.8f};
    return voice;
}

/// The nearest speed at which whole cycles fill a loop.
float LoopRpm(float rpm) {
    return std::round(rpm / kRpmPerCycleHertz * kLoopSeconds) / kLoopSeconds * kRpmPerCycleHertz;
}

/// The pressure at the exhaust ports: a noisy puff for every firing, no two quite alike.
Signal Firings(const Voice& voice, const Curve& rpm, float seconds) {
    constexpr float kPuffDecay = 3.5f;  // Time constants between one puff and the next.
    constexpr float kUnevenness = 0.14f;
    const std::size_t count = voice.cylinders.size();

    Signal ports(seconds);
    Dice dice(static_cast<std::uint32_t>(voice.pipeHertz));
    std::size_t fired = 0;
    double gaps = 0;
    float pressure = 0;
    for (std::size_t i = 0; i < ports.samples.size(); ++i) {
        const float step = rpm.At(TimeOf(i)) / kRpmPerCycleHertz * static_cast<float>(count) / kSampleRate;
        gaps += step;
        pressure *= 1 - kPuffDecay * step;
        float heard = pressure;
        const double overdue = gaps - static_cast<double>(fired) - (fired % count % 2 == 1 ? voice.limp : 0);
        if (overdue >= 0) {
            const float puff = voice.cylinders[fired++ % count] * (1 + kUnevenness * dice.Roll());
            pressure += puff;
            heard += puff * static_cast<float>(overdue) / step;  // A firing falls between two samples.
        }
        ports.samples[i] = heard * (1 + voice.rasp * dice.Roll());
    }
    return ports;
}

/// The firings as they leave a pipe whose resonances are `scale` times the voice's own.
Signal Exhaust(const Voice& voice, const Curve& rpm, float seconds, float scale = 1) {
    const float pipe = voice.pipeHertz * scale;
    const Signal ports = Firings(voice, rpm, seconds).HighPass(35);
    return ports.Copy()
        .LowPass(pipe, 1.3f)
        .With(ports.Copy().BandPass(pipe * 2.7f, 3), 2)
        .With(ports.Copy().BandPass(pipe * 5.9f, 2), 1.3f)
        .Drive(voice.drive)
        .HighPass(30);
}

Signal MainLoop(const Voice& voice) {
    const float rpm = LoopRpm(voice.redLineRpm / kTopSpeedPitch);
    return Exhaust(voice, rpm, kTakeSeconds, 1 / kTopSpeedPitch).Loop().Peak(0.5f);
}

/// The intake's roar in the low gears. Its pitch does not keep step with the main loop's, so it is mostly breath.
Signal IntakeLoop(Voice voice) {
    voice.rasp = 5;
    voice.drive = 1.2f;
    return Exhaust(voice, LoopRpm(voice.redLineRpm * 0.8f), kTakeSeconds, 1.3f).LowPass(3200).Loop().Peak(0.45f);
}

/// A blip of the throttle and then a proper rev, for the garage.
Signal Rev(const Voice& voice) {
    constexpr float kSeconds = 2.4f;
    const float top = voice.redLineRpm;
    const Curve rpm = {{0.12f, kIdleRpm}, {0.36f, top * 0.58f}, {0.68f, top * 0.3f}, {1.05f, top * 0.93f},
                       {1.25f, top},      {1.65f, top * 0.42f}, {2.2f, kIdleRpm}};
    const Curve throttle = {{0.1f, 0.4f}, {0.3f, 0.9f},  {0.62f, 0.5f}, {0.9f, 1},
                            {1.25f, 1},   {1.5f, 0.55f}, {2.2f, 0.35f}};
    return Exhaust(voice, rpm, kSeconds).Gain(throttle).Fade(0.05f, 0.35f).Peak(0.6f);
}

/// The starter turns the engine over, it catches and flares.
Signal Ignition() {
    Voice voice = PlainVoice();
    voice.cylinders = {1, 0.6f, 0.9f, 0.95f, 0.55f, 0.8f};
    voice.pipeHertz = 280;
    const Curve rpm = {{0, 500}, {0.32f, 4300}, {0.5f, 3900}, {1.2f, 1300}};
    return Tone(Wave::Saw, {{0, 95}, {0.1f, 150}, {0.5f, 175}}, 0.5f)
        .With(Noise(0.5f), 0.4f)
        .BandPass(900, 1)
        .Tremolo(10, 0.85f)
        .Fade(0.01f, 0.08f)
        .Peak(0.55f)
        .With(Exhaust(voice, rpm, 1.3f).Fade(0.06f, 0.75f), 1, 0.4f)
        .Peak(0.6f);
}

/// The rumble under a car that pulls away; the race raises it by up to an octave.
Signal PullingLoop() {
    return Exhaust(PlainVoice(), LoopRpm(1300), kTakeSeconds).LowPass(900).Loop().Peak(0.36f);
}

Signal IdleLoop() {
    return Exhaust(PlainVoice(), LoopRpm(kIdleRpm), kTakeSeconds, 1.2f).LowPass(1100).Loop().Peak(0.32f);
}

/// Off the throttle: tyre roar and a little gear whine.
Signal OverrunLoop() {
    return Noise(kTakeSeconds)
        .BandPass(520, 0.8f)
        .Tremolo(17, 0.35f)
        .With(Tone(Wave::Sine, 1240, kTakeSeconds).Tremolo(5, 0.4f), 0.02f)
        .Loop()
        .Peak(0.2f);
}

Signal SkidLoop() {
    const Signal rubber = Noise(kTakeSeconds, 4);
    return rubber.Copy()
        .BandPass(1050, 45)
        .With(rubber.Copy().BandPass(1190, 40), 0.7f)
        .With(rubber.Copy().BandPass(2130, 50), 0.5f)
        .Drive(3)
        .Tremolo(13, 0.25f)
        .Loop()
        .Peak(0.35f);
}

Signal ScrapeLoop() {
    const Signal grit = Noise(kTakeSeconds, 5).Tremolo(37, 0.7f).Tremolo(11, 0.4f);
    return grit.Copy()
        .BandPass(2900, 9)
        .With(grit.Copy().BandPass(4700, 14), 0.8f)
        .With(grit.Copy().BandPass(640, 3), 0.9f)
        .Drive(3)
        .Loop()
        .Peak(0.35f);
}

}  // namespace

std::vector<Recipe> EngineRecipes() {
    std::vector<Recipe> recipes = {
        {"startSound", Ignition},
        {"CarEngine/shared/lowAccel", PullingLoop},
        {"CarEngine/shared/lowDecel", IdleLoop},
        {"CarEngine/shared/highDecel", OverrunLoop},
        {"CarEngine/shared/piaoyi", SkidLoop},
        {"CarEngine/shared/grind", ScrapeLoop},
    };
    for (const Voice& voice : Voices()) {
        const std::string folder = std::string("CarEngine/") + voice.name;
        recipes.push_back({folder + "/1/sound_001", [&voice] { return Rev(voice); }});
        recipes.push_back({folder + "/2/sound_001", [&voice] { return IntakeLoop(voice); }});
        recipes.push_back({folder + "/2/sound_002", [&voice] { return MainLoop(voice); }});
    }
    return recipes;
}

}  // namespace content::synth
