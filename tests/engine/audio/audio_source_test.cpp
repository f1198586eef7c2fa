/*
 * Plays AudioSource components in a scene and watches what they do to AudioMixer::main(), the
 * mixer shared by the whole process. A source starts through play, through playOnAwake when it
 * becomes active, or through a call by name. The tests then look at isPlaying, the mixer's voice
 * count or the peak of rendered samples. Running scene frames moves the voices on, and so does
 * rendering by hand, so the two add up within a test.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/audio/audio_types.h"
#include "engine/audio/clip_library.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "tests/support/scene_fixture.h"

namespace zd {
namespace {

// Puts the shared mixer's master level back to 0 dB before and after each test, since the mixer
// outlives the fixture and a test that leaves -40 dB would quieten the next one.
class AudioSourceTest : public test::SceneTest {
 protected:
  AudioSourceTest() {
    registerAudioTypes();
    ClipLibrary::instance().setSoundDirectory({});  // built-in clips only, none looked up yet
    mixer.setFloat(AudioMixer::kMasterParameter, 0.0f);
    newScene();
  }
  ~AudioSourceTest() override { mixer.setFloat(AudioMixer::kMasterParameter, 0.0f); }

  // With playOnAwake set, the source is already playing when this returns, because the last
  // setActive is what wakes it.
  AudioSource& source(const std::string& clip, bool playOnAwake = false, Entity* parent = nullptr) {
    // Built inactive so the fields are set before the source first becomes active, as content does.
    Entity& e = scene().createEntity("speaker", parent);
    e.setActive(false);
    auto& s = e.addComponent<AudioSource>();
    s.clip = clip;
    s.playOnAwake = playOnAwake;
    s.loop = clip == "fuse";  // the hiss loops, as a burning fuse does in content
    e.setActive(true);
    return s;
  }
  // Uses up the frames it measures: a second call hears the next stretch of the clip. Tests that
  // compare levels therefore call play again first, to measure the same stretch.
  float peakOfNext(int frames) {
    std::vector<float> out(frames);
    mixer.render(out.data(), frames);
    float peak = 0.0f;
    for (float s : out) peak = std::max(peak, std::abs(s));
    return peak;
  }

  // Initialised before the constructor's body runs, so the body can already use it.
  AudioMixer& mixer = AudioMixer::main();
};

TEST_F(AudioSourceTest, AClipPlaysThroughTheGameMixerAndEndsWithTheFrames) {
  auto& coin = source("coin");  // 0.4 s
  EXPECT_FALSE(coin.isPlaying());
  coin.play();
  EXPECT_TRUE(coin.isPlaying());
  EXPECT_EQ(mixer.playingCount(), 1u);
  runSeconds(0.3);
  EXPECT_TRUE(coin.isPlaying());
  // 0.5 s have now passed in all, beyond the clip's 0.4 s.
  runSeconds(0.2);
  EXPECT_FALSE(coin.isPlaying());
  EXPECT_EQ(mixer.playingCount(), 0u);
}

TEST_F(AudioSourceTest, SoundIgnoresTheTimeScale) {
  auto& coin = source("coin");
  coin.play();
  Time::setScale(0.0f);
  runSeconds(0.5);
  // The scale is global, so it goes back to 1 before the check.
  Time::setScale(1.0f);
  EXPECT_FALSE(coin.isPlaying());
}

TEST_F(AudioSourceTest, TheMasterLevelScalesASource) {
  auto& boom = source("explosion");
  boom.play();
  const float loud = peakOfNext(4410);
  EXPECT_GT(loud, 0.1f);
  mixer.setFloat(AudioMixer::kMasterParameter, -40.0f);
  boom.play();  // from the start again
  // -40 dB is a gain of 0.01, and the tolerance is one hundredth of the expected peak.
  EXPECT_NEAR(peakOfNext(4410), loud * 0.01f, loud * 1e-4f);
}

TEST_F(AudioSourceTest, VolumeScalesASource) {
  auto& boom = source("explosion");
  boom.play();
  const float full = peakOfNext(4410);
  // Set before play, so the new voice starts at half volume. The setVolume further down comes
  // after play and must reach a voice that is already sounding.
  boom.volume = 0.5f;
  boom.play();
  EXPECT_NEAR(peakOfNext(4410), full * 0.5f, 1e-5f);
  boom.play();
  boom.setVolume(0.25f);
  EXPECT_NEAR(peakOfNext(4410), full * 0.25f, 1e-5f);
}

TEST_F(AudioSourceTest, PlayRestartsTheSourceInsteadOfLayering) {
  auto& coin = source("coin");
  coin.play();
  coin.play();
  EXPECT_EQ(mixer.playingCount(), 1u);
}

TEST_F(AudioSourceTest, StoppingDisablingHidingOrDestroyingSilencesTheSource) {
  struct Case {
    const char* how;
    std::function<void(AudioSource&)> silence;
  };
  const std::vector<Case> cases = {
      {"stop", [](AudioSource& s) { s.stop(); }},
      {"disable", [](AudioSource& s) { s.setEnabled(false); }},
      {"hide", [](AudioSource& s) { s.entity().setActive(false); }},
      {"hide parent", [](AudioSource& s) { s.entity().parent()->setActive(false); }},
      {"destroy", [](AudioSource& s) { s.scene().destroy(s.entity()); }},
  };
  for (const auto& c : cases) {
    Entity& holder = scene().createEntity("holder");
    // The source sits under a holder so that the "hide parent" case has a parent to hide.
    auto& fuse = source("fuse", false, &holder);
    fuse.play();
    ASSERT_TRUE(fuse.isPlaying()) << c.how;
    c.silence(fuse);
    // After the destroy case `fuse` may no longer refer to a living component, so the checks from
    // here on ask only the mixer.
    runFrames(1);
    EXPECT_EQ(mixer.playingCount(), 0u) << c.how;
    EXPECT_EQ(peakOfNext(100), 0.0f) << c.how;
    // Clears the holder and its source, so the next case starts with nothing playing.
    scene().destroy(holder);
    runFrames(1);
  }
}

TEST_F(AudioSourceTest, AnInactiveSourceOrAMissingClipPlaysNothing) {
  auto& off = source("coin");
  off.setEnabled(false);
  off.play();
  auto& unknown = source("trumpet");
  unknown.play();
  auto& none = source("");
  none.play();
  EXPECT_FALSE(off.isPlaying());
  EXPECT_FALSE(unknown.isPlaying());
  EXPECT_FALSE(none.isPlaying());
  EXPECT_EQ(mixer.playingCount(), 0u);
  // Only the name that was asked for and not found is counted here; the lookup log starts fresh
  // because the fixture set the sound directory again.
  EXPECT_EQ(log.count("no sound named 'trumpet'"), 1u);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceIsShown) {
  auto& fuse = source("fuse", true);
  // No play call was made: becoming active inside source() started it.
  EXPECT_TRUE(fuse.isPlaying());
  fuse.entity().setActive(false);
  EXPECT_FALSE(fuse.isPlaying());
  fuse.entity().setActive(true);
  EXPECT_TRUE(fuse.isPlaying());
  runSeconds(2.0);  // longer than the clip: it loops
  EXPECT_TRUE(fuse.isPlaying());
  auto& quiet = source("coin", false);
  EXPECT_FALSE(quiet.isPlaying());
}

TEST_F(AudioSourceTest, ACopyOfAPlayingSourceDoesNotShareItsSound) {
  auto& original = source("fuse");
  original.play();
  Entity& copy = scene().instantiate(original.entity());
  auto* copied = copy.getComponent<AudioSource>();
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->clip, "fuse");
  EXPECT_FALSE(copied->isPlaying());
  // Had the copy taken over the original's voice id, this stop would silence the original.
  copied->stop();
  EXPECT_TRUE(original.isPlaying());
}

TEST_F(AudioSourceTest, ContentSetsTheFieldsAndScenesCallPlayByName) {
  const auto dir = std::filesystem::path(data.path()) / "content";
  std::filesystem::create_directories(dir / "scenes");
  // The temporary stream closes at the end of this statement, so the file is complete before
  // loadScene reads it.
  std::ofstream(dir / "scenes" / "sounds.json") << R"({"entities": [
      {"name": "Fuse", "components": [{"type": "AudioSource",
        "fields": {"clip": "fuse", "volume": 0.5, "loop": true, "playOnAwake": true}}]},
      {"name": "Coin", "components": [{"type": "AudioSource", "fields": {"clip": "coin"}}]}]})";
  useContent(dir.string());
  loadScene("sounds");
  auto* fuse = scene().find("Fuse")->getComponent<AudioSource>();
  auto* coin = scene().find("Coin")->getComponent<AudioSource>();
  EXPECT_FLOAT_EQ(fuse->volume, 0.5f);
  EXPECT_TRUE(fuse->loop);
  EXPECT_TRUE(fuse->isPlaying());
  EXPECT_FALSE(coin->isPlaying());
  // Goes through the lookup by method name, as a scene's own calls do, and returns true when the
  // name is found.
  EXPECT_TRUE(coin->call("play"));
  EXPECT_TRUE(coin->isPlaying());
  EXPECT_TRUE(fuse->call("stop"));
  EXPECT_FALSE(fuse->isPlaying());
}

}  // namespace
}  // namespace zd
