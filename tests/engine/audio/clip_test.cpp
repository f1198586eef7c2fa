/*
 * Checks the two places clips come from: synthesiseClip, which computes the built-in ones, and
 * ClipLibrary, which finds a clip by name. The library tries a WAV file in the sound directory
 * first, then the built-in clip, and otherwise gives null and logs it. It keeps what it found, so
 * tests write their files before the first find of that name. The library is shared by the whole
 * process, and the fixture points it at a fresh directory for each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/clip_library.h"
#include "engine/audio/clip_synth.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/wav_writer.h"

namespace zd {
namespace {

namespace fs = std::filesystem;
using test::writeWav;

TEST(ClipSynth, BuiltInClipsAreAudibleBoundedAndTheSameEveryTime) {
  struct Case {
    const char* name;
    double minSeconds;
    double maxSeconds;
    bool endsQuiet;  // a clip that loops keeps its level to the last sample
  };
  for (const Case c : {Case{"explosion", 0.8, 1.5, true}, Case{"coin", 0.2, 0.6, true}, Case{"click", 0.01, 0.1, true},
                       Case{"fuse", 0.5, 2.0, false}, Case{"firecrackers", 1.0, 2.0, true},
                       Case{"frost", 0.8, 1.5, true}, Case{"gas", 1.5, 2.5, true}, Case{"whoosh", 0.3, 0.8, true},
                       Case{"lobby-music", 15.0, 30.0, false}, Case{"battle-music", 10.0, 20.0, false},
                       Case{"wave-start", 1.5, 3.0, true}, Case{"boss", 2.5, 5.0, true},
                       Case{"building-down", 1.5, 3.0, true}, Case{"victory", 2.5, 5.0, true},
                       Case{"defeat", 3.5, 6.0, true}}) {
    const auto clip = synthesiseClip(c.name);
    ASSERT_TRUE(clip) << c.name;
    EXPECT_EQ(clip->name, c.name);
    EXPECT_GE(clip->seconds(), c.minSeconds) << c.name;
    EXPECT_LE(clip->seconds(), c.maxSeconds) << c.name;
    float peak = 0.0f;
    double energy = 0.0;
    for (float s : clip->samples) {
      // Checked sample by sample, because std::max(peak, NaN) returns peak and would hide a NaN
      // from the peak check.
      ASSERT_TRUE(std::isfinite(s)) << c.name;
      peak = std::max(peak, std::abs(s));
      energy += static_cast<double>(s) * s;
    }
    EXPECT_GT(peak, 0.1f) << c.name;
    EXPECT_LE(peak, 1.0f) << c.name;
    // The root mean square catches a clip that is a single spike in near silence, which would pass
    // the peak check.
    EXPECT_GT(std::sqrt(energy / clip->samples.size()), 0.01) << c.name << " is too quiet";
    if (c.endsQuiet) {
      EXPECT_LT(std::abs(clip->samples.back()), 0.01f) << c.name;
    } else {
      // In a loop the last sample is followed by the first, so a large step between them would be
      // heard as a click on every pass.
      EXPECT_LT(std::abs(clip->samples.back() - clip->samples.front()), 0.1f) << c.name << " loops with a jump";
    }
    // Every sample must match exactly, so any noise in a clip has to come from a repeatable
    // sequence.
    EXPECT_EQ(synthesiseClip(c.name)->samples, clip->samples) << c.name;
  }
  EXPECT_FALSE(synthesiseClip("trumpet"));
  EXPECT_FALSE(synthesiseClip(""));
}

class ClipLibraryTest : public ::testing::Test {
 protected:
  ClipLibraryTest() {
    fs::create_directories(sounds);
    library.setSoundDirectory(sounds);
  }
  // Runs before the members are destroyed, so the library lets go of the directory while `data`
  // still exists.
  ~ClipLibraryTest() override { library.setSoundDirectory({}); }

  test::LogCapture log;
  test::TempDataDir data;
  // Must stay below `data`, since members are initialised in order of declaration and this one
  // calls data.path().
  fs::path sounds = fs::path(data.path()) / "sounds";
  ClipLibrary& library = ClipLibrary::instance();
};

TEST_F(ClipLibraryTest, FindsBuiltInClipsOnceAndKeepsThem) {
  const auto coin = library.find("coin");
  ASSERT_TRUE(coin);
  // Compares pointers, not samples: the second lookup must return the very same clip.
  EXPECT_EQ(library.find("coin"), coin);
  EXPECT_EQ(coin->samples, synthesiseClip("coin")->samples);
}

TEST_F(ClipLibraryTest, AnUnknownNameLogsOnceAndFindsNothing) {
  EXPECT_FALSE(library.find("trumpet"));
  EXPECT_FALSE(library.find("trumpet"));
  EXPECT_EQ(log.count("no sound named 'trumpet'"), 1u);
}

TEST_F(ClipLibraryTest, AWavFileIsLoadedAndReplacesTheBuiltInClip) {
  // 16-bit samples are divided by 32768, so 16384 becomes 0.5 and 32767 falls just short of 1.
  writeWav(sounds / "coin.wav", 44100, 1, {16384, -16384, 0, 32767});
  // Four values in two channels make two frames; the first averages to 8192 / 32768 = 0.25.
  writeWav(sounds / "horn.wav", 44100, 2, {8192, 8192, -8192, -8192});
  const auto coin = library.find("coin");
  ASSERT_TRUE(coin);
  ASSERT_EQ(coin->samples.size(), 4u);
  EXPECT_NEAR(coin->samples[0], 0.5f, 1e-4f);
  EXPECT_NEAR(coin->samples[1], -0.5f, 1e-4f);
  EXPECT_NEAR(coin->samples[3], 1.0f, 1e-4f);

  const auto horn = library.find("horn");  // stereo, averaged to mono
  ASSERT_TRUE(horn);
  ASSERT_EQ(horn->samples.size(), 2u);
  EXPECT_NEAR(horn->samples[0], 0.25f, 1e-3f);
  EXPECT_NEAR(horn->samples[1], -0.25f, 1e-3f);
}

TEST_F(ClipLibraryTest, AWavFileAtAnotherRateIsResampled) {
  // One second of a constant level: the length shows whether the rate was converted, and the level
  // must survive interpolation unchanged.
  writeWav(sounds / "hum.wav", 22050, 1, std::vector<std::int16_t>(22050, 10000));
  const auto hum = library.find("hum");
  ASSERT_TRUE(hum);
  EXPECT_NEAR(hum->seconds(), 1.0, 0.01);
  EXPECT_NEAR(hum->samples[hum->samples.size() / 2], 10000.0f / 32768.0f, 1e-3f);
}

TEST_F(ClipLibraryTest, ADamagedWavFileIsLoggedAndTheBuiltInClipServes) {
  std::ofstream(sounds / "explosion.wav") << "not a sound";
  // Begins like a WAV file but stops after four bytes. No built-in clip has this name, so unlike
  // "explosion" there is nothing to fall back on.
  std::ofstream(sounds / "broken.wav") << "RIFF";
  const auto explosion = library.find("explosion");
  ASSERT_TRUE(explosion);
  EXPECT_EQ(explosion->samples, synthesiseClip("explosion")->samples);
  EXPECT_FALSE(library.find("broken"));
  EXPECT_TRUE(log.contains("explosion.wav"));
  EXPECT_TRUE(log.contains("broken.wav"));
}

TEST_F(ClipLibraryTest, NamesThatLeaveTheSoundDirectoryNeverReachTheFiles) {
  writeWav(fs::path(data.path()) / "outside.wav", 44100, 1, {1000});
  fs::create_directories(sounds / "sub");
  writeWav(sounds / "sub" / "inner.wav", 44100, 1, {1000});
  // Valid WAV files lie at the first two paths, so finding nothing there means the name was turned
  // down, not that the file was absent.
  for (const char* name : {"../outside", "sub/inner", "sub\\inner", ".."}) EXPECT_FALSE(library.find(name)) << name;
}

}  // namespace
}  // namespace zd
