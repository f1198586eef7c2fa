#pragma once
// The game's music and stings, written as notes (note_score.h) and rendered when first asked for,
// so the game has music without any sound files. The same samples on every run.
//
//   "lobby-music"    ~21 s loop  a calm tune in C major over soft chords and a light beat
//   "battle-music"   ~14 s loop  a driving A minor beat with bass, stabs and a lead
//   "wave-start"     ~2.5 s      a rising brass call over a drum roll: a wave comes
//   "boss"           ~4 s        low brass falling a tritone over heavy drums: the boss wakes
//   "building-down"  ~2.5 s      a rumble under a falling brass line: a building is destroyed
//   "victory"        ~3.7 s      a major fanfare ending on a held chord
//   "defeat"         ~5.3 s      a slow chromatic fall onto a minor chord

#include <optional>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace zd {

// The piece of that name, or nothing for a name that is not one of the above.
std::optional<AudioClip> synthesiseMusic(std::string_view name);

}  // namespace zd
