#pragma once

#include "content/sound/synth.h"

/// The band that plays the tunes and jingles. Notes are keys of the keyboard (60 is middle C). Every instrument
/// begins and ends in silence and peaks near 1.
namespace content::synth {

/// Plays one note, held for `seconds`; it may ring on after that.
using Instrument = Signal (*)(int note, float seconds);

Signal Bass(int note, float seconds);
Signal Bell(int note, float seconds);
Signal Brass(int note, float seconds);
Signal Lead(int note, float seconds);
Signal Pad(int note, float seconds);
Signal Pluck(int note, float seconds);

Signal Kick();
Signal Snare();
Signal Cymbal(float seconds);

}  // namespace content::synth
