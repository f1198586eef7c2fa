#include "engine/audio/audio_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/clip_library.h"
#include "tests/support/scene_fixture.h"

namespace zd {
namespace {

// SDL reads its driver from the environment at the subsystem's start.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
  ~AudioDriver() {
    AudioDevice::close();
    unsetenv("SDL_AUDIODRIVER");
  }
};

TEST(AudioDevice, WithNoDeviceTheGameRunsSilentAndTheMixerStillWorks) {
  test::LogCapture log;
  AudioDriver driver("no-such-driver");
  EXPECT_FALSE(AudioDevice::open());
  EXPECT_FALSE(AudioDevice::isOpen());
  EXPECT_FALSE(AudioMixer::main().hasDevice());
  EXPECT_EQ(log.count("running silent"), 1u);
  AudioDevice::setPaused(true);  // pausing or closing what never opened does nothing
  AudioDevice::close();

  AudioMixer& mixer = AudioMixer::main();
  EXPECT_TRUE(mixer.setFloat(AudioMixer::kMasterParameter, -40.0f));
  const auto voice = mixer.play(ClipLibrary::instance().find("click"), 1.0f, false);
  EXPECT_TRUE(mixer.isPlaying(voice));
  mixer.stop(voice);
  EXPECT_TRUE(mixer.setFloat(AudioMixer::kMasterParameter, 0.0f));
}

TEST(AudioDevice, ADeviceTakesOverTheMixerUntilClosed) {
  AudioDriver driver("dummy");  // SDL's driver that plays to nowhere, from its own thread
  ASSERT_TRUE(AudioDevice::open());
  EXPECT_TRUE(AudioDevice::open());
  EXPECT_TRUE(AudioMixer::main().hasDevice());
  // The main thread plays and sets levels while the device's thread renders.
  for (int i = 0; i < 200; ++i) {
    const auto v = AudioMixer::main().play(ClipLibrary::instance().find("click"), 1.0f, true);
    AudioMixer::main().setFloat(AudioMixer::kMasterParameter, i % 2 ? -40.0f : 1.0f);
    AudioMixer::main().stop(v);
    if (i == 100) AudioDevice::setPaused(true);
    if (i == 150) AudioDevice::setPaused(false);
  }
  AudioDevice::close();
  EXPECT_FALSE(AudioDevice::isOpen());
  EXPECT_FALSE(AudioMixer::main().hasDevice());
  AudioMixer::main().setFloat(AudioMixer::kMasterParameter, 0.0f);
}

}  // namespace
}  // namespace zd
