#pragma once
// Reads a WAV file (any format SDL reads: PCM 8/16/32-bit, float, mono or stereo, any rate)
// into an AudioClip at the mixer's rate, channels averaged to mono.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"

namespace zd {

// The clip, named `name`; nothing with `error` set (naming the file) when the file is missing
// or is not a WAV file SDL can convert.
std::optional<AudioClip> loadWavClip(const std::filesystem::path& path, const std::string& name, std::string& error);

}  // namespace zd
