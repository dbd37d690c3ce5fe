/*
 * Composes the game's tunes from bars, each a chord, a groove and an optional melody, and renders
 * them to stereo. Perform sizes a Studio for the number of bars, plays them in order and takes the
 * finished recording out of it. Studio keeps one running position, barStart_, and adds each stroke
 * into two buffers that are a little longer than the tune; at the end that surplus is folded back
 * on to the beginning, so the tune can repeat without a cut.
 */
#include <array>
#include <map>
#include <string_view>
#include <utility>

#include "content/sound/instruments.h"
#include "content/sound/recipes.h"

namespace content::synth {
namespace {

constexpr int kStepsPerBar = 16;
// Room after the last bar for notes still sounding; it has to exceed the longest overhang. The
// menu tune ends with a note at step 14, 6 steps long, whose second echo stops at step 26: 10
// steps past the bar, or about 1.4 s with the lead's own tail.
constexpr float kLongestRingSeconds = 3;

struct Chord {
    int bass;
    std::array<int, 3> notes;
};

// The notes are listed upwards, as the arpeggio counts them, and lie between keys 55 and 65 in
// each chord, so the pads move little from one chord to the next.
constexpr Chord kAm = {45, {57, 60, 64}};
constexpr Chord kF = {41, {57, 60, 65}};
constexpr Chord kC = {48, {55, 60, 64}};
constexpr Chord kG = {43, {55, 59, 62}};
constexpr Chord kDm = {38, {57, 62, 65}};
constexpr Chord kEm = {40, {55, 59, 64}};

struct Note {
    int step;
    int key;
    int steps;
};

/// What the rhythm section plays in a bar, one character to a sixteenth. '.' rests; for the drums and the bass 'x'
/// is a stroke and 'o' an open cymbal or the octave; for the arpeggio a digit counts up the chord.
struct Groove {
    std::string_view kick;
    std::string_view snare;
    std::string_view cymbal;
    std::string_view bass;
    std::string_view arpeggio;
};

// An empty pattern keeps its instrument silent. A pattern longer than kStepsPerBar would run into
// the next bar, as nothing cuts it off.
constexpr Groove kStill = {"", "", "", "x.......x.......", "0...1...2...1..."};
constexpr Groove kCruise = {"x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "x..x..x.x..x..o.",
                            "0.2.1.3.0.2.1.2."};
constexpr Groove kDrive = {"x...x...x...x...", "....x.......x...", "x.o.x.o.x.o.xxo.", "x.x.o.x.x.x.o.x.",
                           "0.12.13.0.12.13."};
constexpr Groove kFill = {"x...x...x...x...", "....x.....x.x.xx", "x.o.x.o.x.......", "x.x.o.x.x.x.o.o.",
                          "0.12.13.0.123.4."};

struct Bar {
    Chord chord;
    Groove groove;
    std::vector<Note> melody;
};

/// Mixes a tune to stereo. A tune repeats few distinct notes, so each is synthesised once.
class Studio {
public:
    // A step is a quarter of a beat, so it lasts 60 / 4 = 15 seconds divided by the tempo: 0.1875
    // s at 80 beats a minute.
    Studio(float beatsPerMinute, std::size_t bars)
        : stepSeconds_(15 / beatsPerMinute),
          seconds_(stepSeconds_ * kStepsPerBar * static_cast<float>(bars)),
          left_(seconds_ + kLongestRingSeconds),
          right_(seconds_ + kLongestRingSeconds) {}

    void Play(const Bar& bar) {
        PlayDrums(bar.groove);
        PlayHarmony(bar.chord, bar.groove);
        for (const Note& note : bar.melody) PlaceWithEchoes(Take(Lead, note.key, note.steps), note.step, 0.15f);
        // Moves on last, because the calls above place their strokes relative to the current bar.
        barStart_ += kStepsPerBar;
    }

    // Empties the buffers, so it is called on a studio that is done with. Wrap adds what rings
    // past the end to the opening.
    Recording Finish() && { return {std::move(left_).Wrap(seconds_), std::move(right_).Wrap(seconds_)}; }

private:
    template <class Stroke>
    static void ForEachStroke(std::string_view pattern, Stroke stroke) {
        for (std::size_t step = 0; step < pattern.size(); ++step) {
            if (pattern[step] != '.') stroke(static_cast<int>(step), pattern[step]);
        }
    }

    void PlayDrums(const Groove& groove) {
        ForEachStroke(groove.kick, [&](int step, char) { Place(kick_, step, 0.27f); });
        // Steps 0, 4, 8 and 12 are the beats. The snare is louder there and the cymbal below
        // softer, which brings out the cymbal's off-beats.
        ForEachStroke(groove.snare, [&](int step, char) { Place(snare_, step, step % 4 == 0 ? 0.2f : 0.13f); });
        ForEachStroke(groove.cymbal, [&](int step, char stroke) {
            Place(stroke == 'o' ? openCymbal_ : closedCymbal_, step, step % 4 == 0 ? 0.04f : 0.06f, 0.3f);
        });
    }

    void PlayHarmony(const Chord& chord, const Groove& groove) {
        ForEachStroke(groove.bass, [&](int step, char stroke) {
            Place(Take(Bass, chord.bass + (stroke == 'o' ? 12 : 0), 2), step, 0.17f);
        });
        ForEachStroke(groove.arpeggio, [&](int step, char digit) {
            const int rung = digit - '0';
            // Past the third note the count starts again an octave up. In kAm, digit 0 gives 57 +
            // 12 = 69 and digit 4 gives 60 + 24 = 84.
            const int key = chord.notes[static_cast<std::size_t>(rung % 3)] + 12 * (1 + rung / 3);
            Place(Take(Pluck, key, 1), step, 0.085f, rung % 2 == 0 ? -0.5f : 0.5f);
        });
        // Spreads the three pad notes over -0.6, 0 and 0.6; a chord with more notes would run past
        // the right edge.
        float pan = -0.6f;
        for (int key : chord.notes) {
            Place(Take(Pad, key, kStepsPerBar), 0, 0.06f, pan);
            pan += 0.6f;
        }
    }

    const Signal& Take(Instrument instrument, int key, int steps) {
        // Inserts an empty signal when the note is new and fills it below. The returned reference
        // survives later calls, because a std::map does not move its elements.
        auto [take, isNew] = takes_[instrument].try_emplace({key, steps});
        if (isNew) take->second = instrument(key, stepSeconds_ * static_cast<float>(steps));
        return take->second;
    }

    /// `pan` runs from -1, hard left, to 1.
    void Place(const Signal& take, int step, float gain, float pan = 0) {
        // Counted from the start of the tune rather than added up step by step, so rounding errors
        // do not pile up.
        const float at = stepSeconds_ * static_cast<float>(barStart_ + step);
        // The two gains add up to twice `gain` wherever the sound sits: a pan of -0.6 gives 1.6 on
        // the left and 0.4 on the right. At a hard edge the silent side is skipped.
        if (pan < 1) left_.Add(take, gain * (1 - pan), at);
        if (pan > -1) right_.Add(take, gain * (1 + pan), at);
    }

    void PlaceWithEchoes(const Signal& take, int step, float gain) {
        Place(take, step, gain);
        // Hard panning doubles the gain on one side, so the echoes reach 0.32 and 0.18 of the
        // note's own level there.
        Place(take, step + 3, gain * 0.16f, -1);
        Place(take, step + 6, gain * 0.09f, 1);
    }

    // Members are initialised in the order declared here: seconds_ needs stepSeconds_, and both
    // buffers need seconds_.
    float stepSeconds_;
    float seconds_;
    int barStart_ = 0;
    Signal left_;
    Signal right_;
    Signal kick_ = Kick();
    Signal snare_ = Snare();
    Signal closedCymbal_ = Cymbal(0.06f);
    Signal openCymbal_ = Cymbal(0.22f);
    std::map<Instrument, std::map<std::pair<int, int>, Signal>> takes_;
};

Recording Perform(float beatsPerMinute, const std::vector<Bar>& bars) {
    Studio studio(beatsPerMinute, bars.size());
    for (const Bar& bar : bars) studio.Play(bar);
    return std::move(studio).Finish();
}

/// An opening without melody gives the ear a rest each time round; then a verse and a chorus.
Recording MenuTune() {
    // Twenty bars at this tempo last about 43 s. The final note is longer than its bar and sounds
    // on into the repeat.
    return Perform(112, {
                            {kAm, kCruise},
                            {kF, kCruise},
                            {kC, kCruise},
                            {kG, kCruise},

                            {kAm, kCruise, {{0, 76, 3}, {3, 74, 3}, {6, 72, 2}, {8, 69, 6}}},
                            {kF, kCruise, {{4, 69, 2}, {6, 72, 2}, {8, 77, 3}, {11, 76, 3}, {14, 72, 2}}},
                            {kC, kCruise, {{0, 76, 3}, {3, 74, 3}, {6, 72, 2}, {8, 67, 6}}},
                            {kG, kCruise, {{4, 67, 2}, {6, 71, 2}, {8, 74, 6}}},
                            {kAm, kCruise, {{0, 76, 3}, {3, 74, 3}, {6, 72, 2}, {8, 69, 6}}},
                            {kF, kCruise, {{4, 69, 2}, {6, 72, 2}, {8, 77, 3}, {11, 79, 3}, {14, 81, 2}}},
                            {kDm, kCruise, {{0, 77, 6}, {6, 76, 2}, {8, 74, 6}}},
                            {kEm, kFill, {{0, 71, 3}, {3, 74, 3}, {6, 76, 2}, {8, 79, 6}}},

                            {kF, kDrive, {{0, 81, 6}, {6, 79, 2}, {8, 77, 3}, {11, 79, 3}, {14, 81, 2}}},
                            {kG, kDrive, {{0, 79, 6}, {6, 74, 6}, {14, 77, 2}}},
                            {kC, kDrive, {{0, 76, 3}, {3, 79, 3}, {6, 84, 2}, {8, 83, 3}, {11, 79, 3}, {14, 76, 2}}},
                            {kAm, kDrive, {{0, 81, 6}, {8, 76, 3}, {11, 79, 3}}},
                            {kF, kDrive, {{0, 81, 6}, {6, 79, 2}, {8, 77, 3}, {11, 79, 3}, {14, 81, 2}}},
                            {kG, kDrive, {{0, 83, 6}, {6, 79, 6}, {14, 74, 2}}},
                            {kEm, kDrive, {{0, 76, 3}, {3, 79, 3}, {6, 76, 2}, {8, 74, 3}, {11, 71, 3}}},
                            {kG, kFill, {{0, 74, 6}, {8, 72, 3}, {11, 71, 3}, {14, 69, 6}}},
                        });
}

Recording RoadTune() {
    // Has no melody, so the chords and the groove carry it; the fill in the eighth bar leads back
    // to the start.
    return Perform(136, {{kAm, kDrive},
                         {kAm, kDrive},
                         {kF, kDrive},
                         {kG, kDrive},
                         {kAm, kDrive},
                         {kC, kDrive},
                         {kDm, kDrive},
                         {kEm, kFill}});
}

Recording WinnerTune() {
    return Perform(124, {
                            {kC, kDrive, {{0, 72, 3}, {3, 76, 3}, {6, 79, 2}, {8, 84, 6}}},
                            {kF, kDrive, {{0, 81, 3}, {3, 77, 3}, {6, 81, 2}, {8, 84, 6}}},
                            {kG, kDrive, {{0, 83, 3}, {3, 79, 3}, {6, 83, 2}, {8, 86, 6}}},
                            {kC, kFill, {{0, 84, 12}}},
                        });
}

Recording LoserTune() {
    // Without drums, and at the slowest tempo here: four bars take 12 s.
    return Perform(80, {
                           {kAm, kStill, {{0, 72, 6}, {8, 69, 6}}},
                           {kDm, kStill, {{0, 69, 6}, {8, 65, 6}}},
                           {kEm, kStill, {{0, 67, 6}, {8, 64, 6}}},
                           {kAm, kStill, {{0, 57, 12}}},
                       });
}

}  // namespace

std::vector<Recipe> MusicRecipes() {
    return {{"BackGroundMusic", MenuTune}, {"xiashuidao", RoadTune}, {"chuanqi", WinnerTune}, {"demo6", LoserTune}};
}

}  // namespace content::synth
