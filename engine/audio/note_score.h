#pragma once
// NoteScore: music written as notes on a beat grid and rendered into a clip by a few simple
// synthesised instruments. A looping score wraps every note's tail round to its start, so the
// clip loops without a seam; any other score gets a second of room for its last notes to ring.

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace zd {

enum class Instrument {
  Bass,    // round low tone, decays while held
  Pluck,   // short bright tone, rings on after its length
  Pad,     // soft swelling chord tone, held
  Brass,   // bright held tone for fanfares
  Kick,    // drum: a falling thump (pitch ignored)
  Snare,   // drum: noise crack over a short tone (pitch ignored)
  Hat,     // drum: a tick of high noise (pitch ignored)
  Rumble,  // low noise that dies away: things falling down (pitch ignored)
};

struct Note {
  double beat;   // start, in beats from the score's start
  double beats;  // length held
  int midi;      // pitch, MIDI number (69 is A4, 440 Hz)
  Instrument instrument;
  float velocity;  // 0 to 1
};

struct NoteScore {
  double bpm;
  double beats;  // length of the piece; a looping score repeats after it
  bool loop;
  std::vector<Note> notes;
};

// The score rendered, scaled so its loudest sample is `peak`. The same samples on every run.
AudioClip renderScore(std::string_view name, const NoteScore& score, float peak);

}  // namespace zd
