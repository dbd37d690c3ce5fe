/*
 * Synthesises the short sounds of menus and races from tones and filtered noise, without recorded
 * samples. Each function is one chain: sources are mixed with With (signal, gain, start in
 * seconds), shaped, and scaled by a closing Peak that sets the loudness relative to the other
 * effects. EffectRecipes pairs the functions with clip names and does not call them, so listing
 * the recipes costs no synthesis.
 */
#include <initializer_list>

#include "content/sound/instruments.h"
#include "content/sound/recipes.h"

namespace content::synth {
namespace {

Signal Click() {
    return Tone(Wave::Sine, {{0, 620}, {0.03f, 1150}}, 0.09f)
        .Decay(0.02f)
        .With(Noise(0.02f).BandPass(3800, 1.2f).Decay(0.004f), 0.6f)
        .Peak(0.4f);
}

Signal Slide() {
    return Noise(0.3f).BandPass({{0, 2800}, {0.3f, 600}}, 2).Fade(0.08f, 0.2f).Peak(0.35f);
}

/// A light on the starting gantry.
Signal Beep(int note, float seconds) {
    // The cutoff follows the pitch: at 3.5 times the note it keeps the square wave's fundamental
    // and third harmonic and dulls the fifth and higher ones, so beeps of different pitch share
    // one colour.
    return Tone(Wave::Square, Hertz(note), seconds)
        .LowPass(Hertz(note) * 3.5f)
        .Fade(0.005f, seconds / 2)
        .Reverb(0.3f, 0.2f)
        .Peak(0.4f);
}

Signal CountBeep() {
    return Beep(74, 0.24f);
}

Signal GoBeep() {
    // Key 86 is one octave (12 keys) above CountBeep's 74, which sounds along at half strength.
    // Peak runs again because the mix has a new maximum.
    return Beep(86, 0.7f).With(Beep(74, 0.7f), 0.5f).Peak(0.5f);
}

Signal Ticking() {
    const auto tick = [](float hertz) {
        return Tone(Wave::Sine, hertz, 0.1f).Decay(0.022f).With(Noise(0.03f).BandPass(hertz * 2.3f, 3).Decay(0.005f));
    };
    // The two ticks start at 0 and 0.5 s of a one-second signal, so the beat stays even when it
    // repeats.
    return tick(1500).With(tick(1120), 0.85f, 0.5f).Wrap(1).Peak(0.55f);
}

/// Plays the notes one after another, `gap` seconds apart.
Signal Run(Instrument instrument, std::initializer_list<int> notes, float gap, float seconds) {
    Signal run;
    float at = 0;
    for (int note : notes) {
        // A note may last longer than the gap; it then overlaps the next one. Chord relies on this
        // with a gap of 0.
        run.Add(instrument(note, seconds), 1, at);
        at += gap;
    }
    return run;
}

Signal Chord(Instrument instrument, std::initializer_list<int> notes, float seconds) {
    return Run(instrument, notes, 0, seconds);
}

/// Small bright things landing within `seconds`, ever more quietly: coins or glass.
Signal Scatter(int count, float lowHertz, float highHertz, float seconds) {
    Signal scatter;
    // Seeded with the count, so a given call makes the same sound each time.
    Dice dice(static_cast<std::uint32_t>(count));
    for (int i = 0; i < count; ++i) {
        // The rolls are separate statements because C++ leaves the evaluation order of arguments
        // open, and swapped rolls would change the sound.
        const float lateness = dice.Between(0, 1);
        const float hertz = dice.Between(lowHertz, highHertz);
        // Squaring crowds the landings towards the start: a lateness of 0.5 lands at a quarter of
        // `seconds` with gain 0.575, a lateness of 1 at `seconds` with gain 0.15.
        scatter.Add(Tone(Wave::Sine, hertz, 0.09f).Decay(0.02f), 1 - 0.85f * lateness, lateness * lateness * seconds);
    }
    return scatter;
}

Signal Purchase() {
    return Noise(0.07f)
        .BandPass(1800, 1.5f)
        .Decay(0.02f)
        .With(Run(Bell, {88, 93}, 0.09f, 0.7f), 0.6f, 0.05f)
        .With(Scatter(14, 4200, 7500, 0.45f), 0.12f, 0.12f)
        .Peak(0.55f);
}

Signal Success() {
    return Run(Bell, {72, 76, 79, 84, 88}, 0.085f, 0.6f).Reverb(0.5f, 0.3f).Peak(0.55f);
}

Signal Victory() {
    return Run(Brass, {67, 72, 76, 79}, 0.13f, 0.15f)
        .With(Chord(Brass, {65, 69, 77}, 0.2f), 0.6f, 0.65f)
        .With(Chord(Brass, {67, 71, 79}, 0.2f), 0.6f, 0.85f)
        .With(Chord(Brass, {60, 76, 79, 84}, 0.9f), 0.55f, 1.05f)
        .With(Cymbal(0.9f), 0.4f, 1.05f)
        .Reverb(0.5f, 0.3f)
        .Peak(0.7f);
}

Signal Defeat() {
    // The run's notes start at 0, 0.3 and 0.6 s, so the chord at 0.9 falls on the next beat, and
    // the filter closes while it sounds.
    return Run(Brass, {64, 63, 62}, 0.3f, 0.3f)
        .With(Chord(Brass, {45, 57, 60}, 1), 0.6f, 0.9f)
        .LowPass({{0.9f, 2200}, {1.9f, 500}})
        .Reverb(0.5f, 0.3f)
        .Peak(0.6f);
}

/// A struck sheet of metal: overtones that are in no key, the higher ones dying first.
Signal Clang(float hertz, float seconds) {
    Signal clang;
    for (float overtone : {1.0f, 1.59f, 2.33f, 3.41f, 4.87f, 6.73f}) {
        // The lowest overtone rings for the full `seconds`, as 0.7 + 0.3 = 1; the highest for
        // about 0.37 of it.
        const float ring = seconds / (0.7f + 0.3f * overtone);
        clang.Add(Tone(Wave::Sine, hertz * overtone, ring).Decay(ring / 4));
    }
    return std::move(clang).Peak(1);
}

Signal Thump(float seconds) {
    return Tone(Wave::Sine, {{0, 150}, {seconds / 4, 58}, {seconds, 38}}, seconds).Decay(seconds / 3.5f);
}

Signal Bump() {
    return Thump(0.22f)
        .With(Clang(390, 0.4f), 0.9f)
        .With(Noise(0.25f).BandPass({{0, 2600}, {0.25f, 1300}}, 1).Tremolo(47, 0.6f).Decay(0.06f), 1.6f)
        .Drive(2)
        .Peak(0.65f);
}

Signal Crash() {
    const Signal crumple = Noise(0.9f).LowPass({{0, 6000}, {0.25f, 1800}, {0.9f, 500}}).Tremolo(31, 0.6f).Decay(0.24f);
    // The scatter is mixed in after Drive, so its small tones stay out of the distortion that
    // thickens the impact.
    return Thump(0.7f)
        .With(crumple, 1.7f)
        .With(Clang(170, 0.7f), 0.7f)
        .With(Clang(263, 0.45f), 0.45f, 0.11f)
        .With(Clang(520, 0.3f), 0.15f, 0.43f)
        .Drive(3.5f)
        .With(Scatter(46, 3200, 9000, 1), 0.11f, 0.04f)
        .Reverb(0.4f, 0.2f)
        .Peak(0.8f);
}

/// Wind and engine drop in pitch as the other car goes by.
Signal PassBy() {
    const Signal engine = Tone(Wave::Saw, {{0.08f, 190}, {0.26f, 118}, {0.7f, 108}}, 0.7f).LowPass(800);
    return Noise(0.7f)
        .BandPass({{0, 1100}, {0.12f, 1400}, {0.3f, 550}, {0.7f, 300}}, 1.5f)
        .With(engine, 0.14f)
        .Gain({{0, 0}, {0.07f, 0.35f}, {0.14f, 1}, {0.3f, 0.4f}, {0.5f, 0.1f}, {0.7f, 0}})
        .Drive(2)
        .Peak(0.5f);
}

Signal NitroIgnition() {
    return Noise(0.8f)
        .BandPass({{0, 500}, {0.25f, 3200}, {0.8f, 2000}}, 1)
        .Fade(0.05f, 0.6f)
        .With(Thump(0.35f), 0.6f)
        .With(Tone(Wave::Sine, {{0, 500}, {0.6f, 2300}}, 0.6f).Fade(0.25f, 0.3f), 0.07f)
        .Peak(0.65f);
}

Signal NitroFlame() {
    // Loop uses up the lead-in, which leaves two seconds. The tremolo rates are whole numbers and
    // so complete their swings in that time: 46 at 23 hertz, 12 at 6.
    constexpr float kSeconds = 2 + kLeadInSeconds;
    return Noise(kSeconds, 2)
        .LowPass(420, 1.2f)
        .Tremolo(23, 0.4f)
        .With(Noise(kSeconds, 3).BandPass(2600, 0.9f), 0.3f)
        .With(Tone(Wave::Sine, 2300, kSeconds).Tremolo(6, 0.5f), 0.012f)
        .Loop()
        .Peak(0.5f);
}

/// The valve flutters as it lets the pressure go.
Signal NitroRelease() {
    return Noise(0.55f).BandPass({{0, 5200}, {0.55f, 1700}}, 2).Tremolo(21, 0.65f).Decay(0.18f).Peak(0.45f);
}

}  // namespace

std::vector<Recipe> EffectRecipes() {
    return {
        {"box_hub_button_press_2", Click},
        {"UI_SquarePanel_slide_off", Slide},
        {"6528", Purchase},
        {"shengli", Success},
        {"victory", Victory},
        {"defeat", Defeat},
        {"sfx_countdown_3", CountBeep},
        {"3", CountBeep},   // Heard at "2".
        {"go", CountBeep},  // Heard at "1".
        {"sfx_countdown_go", GoBeep},
        {"daojishi", Ticking},
        {"sfx_passby_oncoming_car_01", PassBy},
        {"sfx_hit_metal_sign", Bump},
        {"sfx_hit_beam_concrete", Crash},
        {"danqiStart", NitroIgnition},
        {"danqi", NitroFlame},
        {"danqiEnd", NitroRelease},
    };
}

}  // namespace content::synth
