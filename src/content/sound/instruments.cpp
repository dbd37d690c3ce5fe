/*
 * Renders single notes and drum strokes for the tunes and jingles. Pitched instruments start from
 * saws, squares or sines, and the filter and fade times give each its character. Each chain ends
 * in Peak(1), so the gains a caller mixes with are comparable between instruments.
 */
#include "content/sound/instruments.h"

namespace content::synth {
namespace {

/// Two saws, each `spread` (a share of the pitch) away from the note, so that they beat against each other.
Signal DetunedSaws(int note, float seconds, float spread) {
    // For a note of 440 hertz and a spread of 0.004 the saws run at 438.24 and 441.76 hertz and
    // beat about 3.5 times a second.
    return Tone(Wave::Saw, Hertz(note) * (1 - spread), seconds)
        .With(Tone(Wave::Saw, Hertz(note) * (1 + spread), seconds), 0.7f);
}

}  // namespace

Signal Bass(int note, float seconds) {
    return Tone(Wave::Saw, Hertz(note), seconds)
        .LowPass({{0, 1500}, {0.14f, 380}}, 1.3f)
        .With(Tone(Wave::Sine, Hertz(note), seconds), -0.5f)
        .Fade(0.004f, seconds / 3)
        .Peak(1);
}

Signal Bell(int note, float seconds) {
    const float hertz = Hertz(note);
    // The partial at 4.2 times the pitch is no whole multiple, which gives the metallic strike;
    // the higher a partial, the sooner it dies.
    return Tone(Wave::Sine, hertz, seconds)
        .Decay(seconds / 3.5f)
        .With(Tone(Wave::Sine, hertz * 2, seconds / 2).Decay(seconds / 7), 0.35f)
        .With(Tone(Wave::Sine, hertz * 4.2f, seconds / 4).Decay(seconds / 20), 0.2f)
        .Peak(1);
}

Signal Brass(int note, float seconds) {
    const float hertz = Hertz(note);
    return DetunedSaws(note, seconds, 0.002f)
        .LowPass({{0, hertz * 1.5f}, {0.05f, hertz * 8}, {0.5f, hertz * 4}}, 1.1f)
        .Fade(0.015f, seconds / 2.5f)
        .Peak(1);
}

Signal Lead(int note, float seconds) {
    const float hertz = Hertz(note);
    // The extra 0.08 s lets the fade-out run past the written length, so successive notes join up.
    const float length = seconds + 0.08f;
    return Tone(Wave::Square, {{0, hertz * 0.985f}, {0.04f, hertz}}, length)
        .With(Tone(Wave::Saw, hertz * 1.004f, length), 0.6f)
        .LowPass({{0, 3600}, {0.35f, 1700}})
        .Gain({{0, 1}, {0.25f, 0.7f}})
        .Fade(0.012f, 0.16f)
        .Peak(1);
}

Signal Pad(int note, float seconds) {
    // Rings 0.35 s past its length while fading, so one chord melts into the next.
    return DetunedSaws(note, seconds + 0.35f, 0.004f).LowPass(1300).Fade(0.25f, 0.5f).Peak(1);
}

Signal Pluck(int note, float seconds) {
    return Tone(Wave::Saw, Hertz(note), seconds * 2)
        .LowPass({{0, 4800}, {0.1f, 900}}, 1.5f)
        .Decay(seconds * 0.7f)
        .Peak(1);
}

Signal Kick() {
    return Tone(Wave::Sine, {{0, 190}, {0.03f, 75}, {0.12f, 48}}, 0.26f).Decay(0.09f).Drive(1.6f).Peak(1);
}

Signal Snare() {
    return Noise(0.24f)
        .BandPass(2400, 0.6f)
        .Decay(0.06f)
        .With(Tone(Wave::Sine, {{0, 240}, {0.05f, 175}}, 0.12f).Decay(0.035f), 0.5f)
        .Reverb(0.5f, 0.4f)
        .Peak(1);
}

Signal Cymbal(float seconds) {
    return Noise(seconds, 7).HighPass(6500).Decay(seconds / 4).Peak(1);
}

}  // namespace content::synth
