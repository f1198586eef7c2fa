#pragma once
// Writes a little-endian 16-bit PCM WAV file, for tests that hand sound to the engine's reader
// or keep a rendered mix to measure.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zd::test {

void writeWav(const std::filesystem::path& path, int rate, int channels, const std::vector<std::int16_t>& samples);

}  // namespace zd::test
