#pragma once
// The clips the engine builds in code, so the game has sound without any sound files.
// Each is the same sample for sample on every run: the noise comes from a fixed-seed generator
// of its own, never from the game's Random, so synthesis does not move the game's sequence.
//
//   "explosion"  ~1.1 s   a low thump under a burst of noise that darkens as it fades
//   "coin"       ~0.4 s   two bright bell tones rising a fourth, for coins gained or spent
//   "click"      ~0.03 s  a short tick for buttons and toggles
//   "fuse"       1 s      a steady crackling hiss that loops without a seam (a burning fuse)
//   "firecrackers" ~1.6 s a string of sharp pops at uneven gaps
//   "frost"      ~1.2 s   a glassy shimmer over a thinning crackle (ice forming)
//   "gas"        ~2 s     a soft hiss that swells and dies (gas escaping)
//   "whoosh"     ~0.5 s   noise rising and falling in pitch (something thrown past)
// and the music and stings of music_synth.h.

#include <optional>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace zd {

// The built-in clip of that name (a sound above or a piece of music), or nothing for a name the
// engine does not synthesise.
std::optional<AudioClip> synthesiseClip(std::string_view name);

}  // namespace zd
