/*
 * Generates sound in memory: Tone and Noise fill a signal with samples, and the Signal methods
 * shape it step by step. Those marked && take over the samples and move them on to the next call,
 * so a chain does not copy the buffer at each step. Pitch, gain and filter cutoffs can follow a
 * curve, which is read at a sample's time from the start of the signal. Reverb lengthens a signal,
 * while Loop and Wrap bring it to the length that repeats.
 */
#include "content/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace content::synth {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kStrikeSeconds = 0.001f;
constexpr float kSeamSeconds = 0.05f;
constexpr std::size_t kSamplesPerFilterUpdate = 32;

// Keeps what dies away in a feedback path out of the denormal range, where arithmetic is many times slower.
constexpr float kNoiseFloor = 1e-18f;

// Rounding, not truncating, lets a count survive the trip through TimeOf and back. Tremolo and
// Reverb size a second signal that way and index both alike, so a count one short would read past
// the end.
std::size_t SamplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

/// One period of a sine for a phase in [0, 1), good to a thousandth and far cheaper than std::sin.
float Sine(float phase) {
    // Phase 0.25 gives x = 0.5, a parabola of 1 and a result of 1; phase 0.5 gives 0.
    const float x = 1 - 2 * phase;
    const float parabola = 4 * x * (1 - std::abs(x));
    return parabola * (0.775f + 0.225f * std::abs(parabola));
}

/// The jump is rounded over the samples on either side of it, or high notes would alias.
float Saw(float phase, float step) {
    // A step is the phase covered by one sample, so the corrections act only within a sample of
    // the jump. Phase 0 gives -1 + 1 = 0, halfway up it.
    const float afterJump = std::max(0.0f, 1 - phase / step);
    const float beforeJump = std::max(0.0f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
}

float Oscillate(Wave wave, float phase, float step) {
    switch (wave) {
        case Wave::Sine: return Sine(phase);
        case Wave::Saw: return Saw(phase, step);
        // Subtracting a saw half a period away cancels the ramps and leaves two levels: phase 0.25
        // gives -0.5 - 0.5 = -1, phase 0.75 gives 0.5 + 0.5 = 1.
        case Wave::Square: return Saw(phase, step) - Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
    }
    return 0;
}

/// How much of each output of the state-variable filter is heard.
struct Response {
    float low = 0;
    float band = 0;
    float high = 0;
};

void Filter(std::vector<float>& samples, const Curve& hertz, float q, Response response) {
    const float damping = 1 / q;
    // Both states carry over from block to block. Resetting them with the coefficients would click
    // at every block's edge.
    float bandState = 0;
    float lowState = 0;
    for (std::size_t start = 0; start < samples.size(); start += kSamplesPerFilterUpdate) {
        // The tangent is costly, so it is taken once per 32 samples, or 1 ms. It runs to infinity
        // at half the sample rate, so the cutoff is held to 0.45 of the rate, 14400 Hz.
        const float g = std::tan(kPi * std::min(hertz.At(TimeOf(start)) / kSampleRate, 0.45f));
        const float scale = 1 / (1 + g * (g + damping));
        const std::size_t end = std::min(start + kSamplesPerFilterUpdate, samples.size());
        for (std::size_t i = start; i < end; ++i) {
            const float high = (samples[i] + kNoiseFloor - (g + damping) * bandState - lowState) * scale;
            const float band = g * high + bandState;
            const float low = g * band + lowState;
            bandState = g * high + band;
            lowState = g * band + low;
            samples[i] = response.low * low + response.band * damping * band + response.high * high;
        }
    }
}

/// Smears echoes in time without colouring them.
void Diffuse(std::vector<float>& samples, std::size_t delay) {
    // An all-pass filter; the line starts with `delay` zeros. A single 1 comes out as -0.6 at
    // once, 0.64 after one delay and 0.384 after two.
    std::vector<float> line(samples.size() + delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        line[i + delay] = samples[i] + 0.6f * line[i] + kNoiseFloor;
        samples[i] = line[i] - 0.6f * line[i + delay];
    }
}

float Dot(const float* a, const float* b, std::size_t count) {
    return std::inner_product(a, a + count, b, 0.0f);
}

}  // namespace

float Curve::At(float time) const {
    // There must be at least one point, and points must be in order of time. Two points at the
    // same time make a jump: the test in the loop passes over their empty segment, so it does not
    // divide by zero.
    if (time <= points_.front().time) return points_.front().value;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Point& from = points_[i - 1];
        const Point& to = points_[i];
        if (time < to.time) return from.value + (to.value - from.value) * (time - from.time) / (to.time - from.time);
    }
    return points_.back().value;
}

Signal::Signal(float seconds) : samples(SamplesIn(seconds)) {}

float Signal::peak() const {
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

void Signal::Add(const Signal& other, float gain, float at) {
    const std::size_t start = SamplesIn(at);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += gain * other.samples[i];
}

Signal Signal::With(const Signal& other, float gain, float at) && {
    Add(other, gain, at);
    return std::move(*this);
}

Signal Signal::Gain(const Curve& gain) && {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= gain.At(TimeOf(i));
    return std::move(*this);
}

Signal Signal::Decay(float seconds) && {
    // The level is kept in double because the factor is so close to 1, 0.99969 for 0.1 s, that
    // rounding errors would build up over thousands of multiplications.
    const double fall = std::exp(-1.0 / (seconds * kSampleRate));
    double level = 1;
    for (float& sample : samples) {
        sample *= static_cast<float>(level);
        level *= fall;
    }
    // An exponential does not reach zero by itself, so the last quarter is faded out. The 1 ms
    // rise keeps the start from clicking.
    return std::move(*this).Fade(kStrikeSeconds, TimeOf(samples.size()) / 4);
}

Signal Signal::Fade(float attack, float release) && {
    // Both spans are capped at the signal's length. A span of 0 skips its loop, and with it the
    // division by TimeOf(0).
    const std::size_t rise = std::min(SamplesIn(attack), samples.size());
    const std::size_t fall = std::min(SamplesIn(release), samples.size());
    for (std::size_t i = 0; i < rise; ++i) samples[i] *= TimeOf(i) / TimeOf(rise);
    for (std::size_t i = 0; i < fall; ++i) samples[samples.size() - 1 - i] *= TimeOf(i) / TimeOf(fall);
    return std::move(*this);
}

Signal Signal::Tremolo(float hertz, float depth) && {
    const Signal swing = Tone(Wave::Sine, hertz, TimeOf(samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= 1 - depth * (swing.samples[i] + 1) / 2;
    return std::move(*this);
}

Signal Signal::Peak(float level) && {
    // The floor keeps a silent signal silent; dividing by its peak of 0 would turn it into NaN.
    const float gain = level / std::max(peak(), kNoiseFloor);
    for (float& sample : samples) sample *= gain;
    return std::move(*this);
}

Signal Signal::Drive(float amount) && {
    // Levelling first makes an amount bend quiet and loud input alike. A peak of 1 ends at 0.71
    // and a peak of 5 at 0.98.
    Signal driven = std::move(*this).Peak(amount);
    for (float& sample : driven.samples) sample /= std::sqrt(1 + sample * sample);
    return driven;
}

Signal Signal::LowPass(const Curve& hertz, float q) && {
    Filter(samples, hertz, q, {.low = 1});
    return std::move(*this);
}

Signal Signal::HighPass(const Curve& hertz, float q) && {
    Filter(samples, hertz, q, {.high = 1});
    return std::move(*this);
}

Signal Signal::BandPass(const Curve& hertz, float q) && {
    Filter(samples, hertz, q, {.band = 1});
    return std::move(*this);
}

Signal Signal::Reverb(float seconds, float wet) && {
    samples.resize(samples.size() + SamplesIn(seconds));
    Signal room;
    for (float wallSeconds : {0.0297f, 0.0371f, 0.0411f, 0.0437f}) {
        const std::size_t delay = SamplesIn(wallSeconds);
        // Each trip round the loop multiplies by this, so the echoes are down to a thousandth
        // after `seconds`. For 1 s and a delay of 0.0297 s it is about 0.81.
        const float feedback = std::pow(0.001f, wallSeconds / seconds);
        Signal echoes(TimeOf(samples.size()));
        for (std::size_t i = delay; i < samples.size(); ++i) {
            echoes.samples[i] = samples[i - delay] + feedback * echoes.samples[i - delay] + kNoiseFloor;
        }
        room.Add(echoes, 0.25f);
    }
    Diffuse(room.samples, SamplesIn(0.005));
    Diffuse(room.samples, SamplesIn(0.0017));
    // The room is mixed in last because all four echo loops read the dry samples.
    return std::move(*this).With(room, wet).Fade(0, seconds / 4);
}

Signal Signal::Loop() && {
    const std::size_t leadIn = SamplesIn(kLeadInSeconds);
    const std::size_t seam = SamplesIn(kSeamSeconds);
    // The signal must hold at least the lead-in and the seam, 4800 + 1600 samples. The approach is
    // the stretch just before the loop starts, so an ending that turns into it runs on into the
    // first sample kept.
    float* const ending = samples.data() + samples.size() - seam;
    const float* const approach = samples.data() + leadIn - seam;

    // Blending keeps the level of like signals but thins out unlike ones, so the gain depends on their likeness.
    const float energy = std::sqrt(Dot(ending, ending, seam) * Dot(approach, approach, seam));
    // A negative likeness could bring the divisor below to 0 in mid-seam, so it stops at 0. There,
    // with in = out = 0.5, the divisor is 1 for like signals and 0.71 for unlike ones.
    const float likeness = std::max(0.0f, Dot(ending, approach, seam) / std::max(energy, kNoiseFloor));
    for (std::size_t i = 0; i < seam; ++i) {
        const float in = TimeOf(i + 1) / TimeOf(seam);
        const float out = 1 - in;
        ending[i] = (out * ending[i] + in * approach[i]) / std::sqrt(out * out + in * in + 2 * out * in * likeness);
    }
    // The lead-in can go only now, since the blend reads its end. An input of 2.15 s leaves a loop
    // of 2 s.
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(leadIn));
    return std::move(*this);
}

Signal Signal::Wrap(float seconds) && {
    const std::size_t length = SamplesIn(seconds);
    // The remainder folds even a tail longer than the loop: with a length of 4, sample 9 lands on
    // 1.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
    return std::move(*this);
}

Signal Tone(Wave wave, const Curve& hertz, float seconds) {
    Signal tone(seconds);
    float phase = 0;
    for (std::size_t i = 0; i < tone.samples.size(); ++i) {
        const float step = hertz.At(TimeOf(i)) / kSampleRate;
        tone.samples[i] = Oscillate(wave, phase, step);
        // Adding up steps keeps the wave unbroken while the pitch changes. One subtraction is
        // enough as long as the pitch stays below the sample rate.
        phase += step;
        if (phase >= 1) phase -= 1;
    }
    return tone;
}

Signal Noise(float seconds, std::uint32_t seed) {
    Signal noise(seconds);
    Dice dice(seed);
    for (float& sample : noise.samples) sample = dice.Roll();
    return noise;
}

float Hertz(int note) {
    // Twelve notes double the frequency: 69 gives 440 and 60 gives about 261.6.
    return 440 * std::exp2(static_cast<float>(note - 69) / 12);
}

}  // namespace content::synth
