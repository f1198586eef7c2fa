/*
 * Loads a WAV through SDL, converts it to mono float and moves the samples into a clip. SDL owns
 * the loaded buffer, so it is copied for conversion and freed before the result is examined.
 */
#include "engine/audio/wav_file.h"

#include <SDL.h>

#include <cstring>

namespace zd {
namespace {

// Converts SDL's buffer in the given format into mono float at the clip rate.
std::optional<std::vector<float>> toMonoFloat(const SDL_AudioSpec& wavFormat, const Uint8* data, Uint32 length) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, 1, AudioClip::kSampleRate) < 0)
    return std::nullopt;
  // SDL converts in place and a step may grow the data, so the buffer holds len_mult times the
  // input.
  std::vector<Uint8> buffer(static_cast<std::size_t>(length) * cvt.len_mult);
  if (!buffer.empty()) std::memcpy(buffer.data(), data, length);
  cvt.len = static_cast<int>(length);
  cvt.buf = buffer.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return std::nullopt;
  // SDL_ConvertAudio sets len_cvt, so without a conversion the input length counts. 1000 bytes of
  // 16-bit mono at the clip rate become 2000 bytes, or 500 samples.
  const int bytes = cvt.needed ? cvt.len_cvt : cvt.len;
  std::vector<float> samples(static_cast<std::size_t>(bytes) / sizeof(float));
  if (!samples.empty()) std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
  return samples;
}

}  // namespace

std::optional<AudioClip> loadWavClip(const std::filesystem::path& path, const std::string& name, std::string& error) {
  SDL_AudioSpec wavFormat;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.string().c_str(), &wavFormat, &data, &length)) {
    error = path.string() + ": " + SDL_GetError();
    return std::nullopt;
  }
  auto samples = toMonoFloat(wavFormat, data, length);
  SDL_FreeWAV(data);
  if (!samples) {
    error = path.string() + ": cannot convert: " + SDL_GetError();
    return std::nullopt;
  }
  AudioClip clip;
  clip.name = name;
  clip.samples = std::move(*samples);
  return clip;
}

}  // namespace zd
