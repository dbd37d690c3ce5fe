#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

/// A small synthesiser. A recipe starts from a source and chains the steps that shape it:
///     Noise(0.4f).BandPass({{0, 3000}, {0.4f, 500}}, 2).Decay(0.1f).Peak(0.5f)
/// Times are in seconds and frequencies in hertz. A recipe gives the same samples on every run.
namespace content::synth {

constexpr int kSampleRate = 32000;

/// How much longer than the loop a signal must be for Signal::Loop: filters settle and the seam is blended in it.
constexpr float kLeadInSeconds = 0.15f;

/// A value over time: straight lines between points, level before the first and after the last.
class Curve {
public:
    struct Point {
        float time;
        float value;
    };

    Curve(float constant) : points_{{0, constant}} {}
    Curve(std::initializer_list<Point> points) : points_(points) {}

    float At(float time) const;

private:
    std::vector<Point> points_;
};

/// Repeatable random numbers in [-1, 1).
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}

    float Roll() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(static_cast<std::int32_t>(state_)) / 2147483648.0f;
    }
    float Between(float low, float high) { return low + (high - low) * (Roll() + 1) / 2; }

private:
    std::uint32_t state_;
};

/// One channel of sound. Each step consumes the signal and returns it changed; Copy keeps the original.
class [[nodiscard]] Signal {
public:
    /// Silence.
    explicit Signal(float seconds = 0);

    std::vector<float> samples;

    Signal Copy() const { return *this; }
    float peak() const;

    /// Mixes the other signal in from the given time on, and grows to hold it.
    void Add(const Signal& other, float gain = 1, float at = 0);
    Signal With(const Signal& other, float gain = 1, float at = 0) &&;

    Signal Gain(const Curve& gain) &&;
    /// Strikes at once and falls to a third in every `seconds`, ending in silence.
    Signal Decay(float seconds) &&;
    /// Rises from silence at the start and returns to it at the end.
    Signal Fade(float attack, float release) &&;
    /// Dips by `depth` (0 to 1) at the given rate.
    Signal Tremolo(float hertz, float depth) &&;
    /// Scales so that the loudest sample has this level.
    Signal Peak(float level) &&;
    /// Saturates: 1 warms the signal, 5 makes it snarl.
    Signal Drive(float amount) &&;

    Signal LowPass(const Curve& hertz, float q = 0.7f) &&;
    Signal HighPass(const Curve& hertz, float q = 0.7f) &&;
    Signal BandPass(const Curve& hertz, float q) &&;

    /// Adds a room whose tail lasts `seconds`.
    Signal Reverb(float seconds, float wet) &&;

    /// Makes a steady sound repeat without a seam, dropping its lead-in. Its tones should fit a whole number of
    /// periods into what is left.
    Signal Loop() &&;
    /// Makes a rhythm repeat without a seam: what rings on past `seconds` is heard at the start.
    Signal Wrap(float seconds) &&;
};

enum class Wave { Sine, Saw, Square };

Signal Tone(Wave wave, const Curve& hertz, float seconds);
Signal Noise(float seconds, std::uint32_t seed = 1);

/// The frequency of a key of the keyboard; 60 is middle C.
float Hertz(int note);

constexpr float TimeOf(std::size_t sample) {
    return static_cast<float>(sample) / kSampleRate;
}

}  // namespace content::synth
