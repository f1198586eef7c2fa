#include "engine/audio/audio_device.h"

#include <SDL.h>

#include <cstdint>

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"

namespace zd {
namespace {

constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;  // ~23 ms: the latency between a play call and the sound

SDL_AudioDeviceID device = 0;  // 0: closed

// Runs on SDL's audio thread; the mixer locks itself.
void fillBuffer(void* user, Uint8* stream, int bytes) {
  auto* mixer = static_cast<AudioMixer*>(user);
  const int frames = bytes / static_cast<int>(sizeof(std::int16_t) * kChannels);
  mixer->renderS16(reinterpret_cast<std::int16_t*>(stream), frames, kChannels);
}

}  // namespace

bool AudioDevice::open() {
  if (device != 0) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
    Log::write("audio: no audio ({0}); running silent", SDL_GetError());
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = AudioClip::kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = kChannels;
  want.samples = kBufferFrames;
  want.callback = fillBuffer;
  want.userdata = &AudioMixer::main();
  // No allowed changes: SDL converts our format to the device's.
  device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device == 0) {
    Log::write("audio: no audio device ({0}); running silent", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  AudioMixer::main().setHasDevice(true);
  SDL_PauseAudioDevice(device, 0);
  return true;
}

void AudioDevice::close() {
  if (device == 0) return;
  SDL_CloseAudioDevice(device);  // waits for the callback to return
  device = 0;
  AudioMixer::main().setHasDevice(false);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::isOpen() { return device != 0; }

void AudioDevice::setPaused(bool paused) {
  if (device != 0) SDL_PauseAudioDevice(device, paused ? 1 : 0);
}

}  // namespace zd
