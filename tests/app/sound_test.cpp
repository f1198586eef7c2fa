// The game's sound on its shipped scenes: a music loop in the lobby and in every battle, a sting
// on each battle event, the sound toggle "音效" lowering all of it, and a battle's mix, volley of
// blasts included, rendered to a WAV file and measured: under full scale and never long silent.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/wav_file.h"
#include "engine/ui/back_key.h"
#include "game/battle/battle_sound.h"
#include "game/battle/zone_b_boss_task.h"
#include "game/events/battle_events.h"
#include "game/field/battle_clock.h"
#include "game/field/obstacle.h"
#include "game/game_types.h"
#include "tests/game/persistence/save_fixture.h"
#include "tests/support/wav_writer.h"

namespace zd::test {
namespace {

constexpr int kSamplesPerFrame = AudioClip::kSampleRate / 60;  // one frame of kFrame

class SoundTest : public GameSceneTest {
 protected:
  SoundTest() {
    registerGameTypes();
    AudioMixer::main().setFloat(AudioMixer::kMasterParameter, 0.0f);
    AudioMixer::main().advance(60 * AudioClip::kSampleRate);  // what earlier tests left sounding ends
  }
  // The mixer is shared by the whole process, so the level and the device flag that a test changes
  // are put back here.
  ~SoundTest() override {
    AudioMixer::main().setFloat(AudioMixer::kMasterParameter, 0.0f);
    AudioMixer::main().setHasDevice(false);
  }

  // The same three grenades are written as the chosen bar and as the stock, before the scene
  // loads, so a battle starts with items that agree with each other. The two frames afterwards let
  // the scene start its music.
  void enter(const std::string& scene) {
    const std::string chosen = R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":3}]})";
    writeSave(SaveFile::k选择物品信息, chosen);
    writeSave(SaveFile::k物品信息, chosen);
    loadScene(scene);
    runFrames(2);
  }
  // Counts every sounding copy of the clip, so a check for exactly 1 also fails when a sound was
  // started twice.
  static int playing(const std::string& clip) {
    const auto names = AudioMixer::main().playingClips();
    return static_cast<int>(std::count(names.begin(), names.end(), clip));
  }
  // The loudest sample of the next `seconds` of the game's mix.
  static float peakOf(double seconds) {
    // Rendering moves the mix forward, so two calls in a row measure two successive stretches, not
    // the same one.
    std::vector<float> out(static_cast<std::size_t>(seconds * AudioClip::kSampleRate));
    AudioMixer::main().render(out.data(), static_cast<int>(out.size()));
    float peak = 0.0f;
    for (float s : out) peak = std::max(peak, std::abs(s));
    return peak;
  }
  // This sets the hit points below zero and nothing more; the buildings fall as the next frames
  // run, so callers run frames before they check.
  void everyBuildingFalls() {
    for (Entity* root : scene().roots())
      for (Obstacle* building : root->getComponentsInChildren<Obstacle>()) building->obstacleHp = -1.0f;
  }
};

TEST_F(SoundTest, TheLobbyAndEveryBattlePlayTheirOwnMusicLoopAndLeavingStopsIt) {
  struct Case {
    const char* scene;
    const char* music;
    const char* other;
  };
  // The lobby comes first and last so that both directions are covered, into battle and back out.
  // Between battles the clip has the same name, so the count of 1 shows that the old loop ended
  // when the new one began.
  for (const Case c : {Case{"大厅", "lobby-music", "battle-music"}, Case{"训练场", "battle-music", "lobby-music"},
                       Case{"C区", "battle-music", "lobby-music"}, Case{"B区", "battle-music", "lobby-music"},
                       Case{"A区", "battle-music", "lobby-music"}, Case{"S区", "battle-music", "lobby-music"},
                       Case{"无尽模式", "battle-music", "lobby-music"}, Case{"大厅", "lobby-music", "battle-music"}}) {
    enter(c.scene);
    EXPECT_EQ(playing(c.music), 1) << c.scene;
    EXPECT_EQ(playing(c.other), 0) << c.scene << ": the last scene's music stops with it";
    runSeconds(30.0);  // longer than either loop
    EXPECT_EQ(playing(c.music), 1) << c.scene << ": the music loops";
  }
}

TEST_F(SoundTest, EachBattleEventPlaysItsStingOnce) {
  enter("B区");
  EXPECT_EQ(playing(BattleSound::kWaveSting), 1) << "the first wave starts at second 0";
  // Moves the sound on by ten seconds without running the battle, so the first sting ends while
  // the game stays where it was.
  AudioMixer::main().advance(10 * AudioClip::kSampleRate);
  EXPECT_EQ(playing(BattleSound::kWaveSting), 0);

  // Setting the counter to its threshold stands for the kills themselves. It stays there during
  // the ten frames below, which must not start the sting again.
  B区tasks::enemyDeatkValue = B区tasks::kKillsToWake;  // the tenth paid kill wakes the boss
  runFrames(2);
  EXPECT_EQ(playing(BattleSound::kBossSting), 1);
  runFrames(10);
  EXPECT_EQ(playing(BattleSound::kBossSting), 1) << "the boss wakes once";

  Entity* house = nullptr;
  for (Entity* root : scene().roots())
    if (auto buildings = root->getComponentsInChildren<Obstacle>(); !buildings.empty()) house = &buildings.front()->entity();
  // Guards the dereference below. Any building will do, so the loop simply keeps the first one of
  // the last root that has some.
  ASSERT_TRUE(house);
  house->getComponent<Obstacle>()->obstacleHp = -1.0f;
  runFrames(2);
  EXPECT_EQ(playing(BattleSound::kBuildingSting), 1);
  EXPECT_EQ(playing("battle-music"), 1) << "one building down does not end the battle";

  everyBuildingFalls();  // the rest at once: one crash, then the defeat
  runFrames(2);
  // Still 1, although several buildings fell together and the first crash began only a few frames
  // ago: crashes do not pile up.
  EXPECT_EQ(playing(BattleSound::kBuildingSting), 1);
  EXPECT_EQ(playing(BattleSound::kDefeatSting), 1);
  EXPECT_EQ(playing(BattleSound::kVictorySting), 0);
  EXPECT_EQ(playing("battle-music"), 0) << "the defeat ends the music";

  // Lets the defeat sting run out, so that the zero expected for it after the victory is not
  // spoiled by the battle before.
  AudioMixer::main().advance(10 * AudioClip::kSampleRate);
  enter("C区");
  // Puts the battle clock one second before victory; running 1.5 s passes that point with half a
  // second to spare.
  Timebar::Currentduration = Timebar::kVictorySecond - 1.0f;
  runSeconds(1.5);
  EXPECT_EQ(playing(BattleSound::kVictorySting), 1);
  EXPECT_EQ(playing(BattleSound::kDefeatSting), 0);
  EXPECT_EQ(playing("battle-music"), 0) << "the victory ends the music";
}

TEST_F(SoundTest, LeavingABattleFadesItsStingsSoNoneSoundsOnInTheLobby) {
  enter("C区");
  Timebar::Currentduration = Timebar::kVictorySecond - 1.0f;
  runSeconds(1.5);
  ASSERT_EQ(playing(BattleSound::kVictorySting), 1);
  // The event is raised by hand, so no boss is needed; the first root merely serves as the entity
  // it is raised with. This gives two stings sounding at the moment the battle is left.
  BattleEvents::of(scene()).bossWoke.raise(*scene().roots().front());
  ASSERT_EQ(playing(BattleSound::kBossSting), 1);
  click("/Canvas/胜利/面板/返回大厅");
  runFrames(2);
  ASSERT_EQ(scene().name(), "大厅");
  runSeconds(BattleSound::kLeaveFade + 0.1);
  EXPECT_EQ(playing(BattleSound::kVictorySting), 0) << "the fanfare fades with the battle";
  EXPECT_EQ(playing(BattleSound::kBossSting), 0);
  EXPECT_EQ(playing("battle-music"), 0);
  EXPECT_EQ(playing("lobby-music"), 1);
  // Guards against a fade that reaches too far: the stings must go while the music of the new
  // scene stays at its level.
  EXPECT_GT(peakOf(1.0), 0.1f) << "the lobby's own music is heard";
}

TEST_F(SoundTest, PlayingOnInTheEndlessModeBringsTheBattleMusicBackUntilTheLastFall) {
  enter("无尽模式");
  Timebar::Currentduration = Timebar::kVictorySecond - 1.0f;
  runSeconds(1.5);
  ASSERT_EQ(playing("battle-music"), 0) << "the victory ends the music";
  AudioMixer::main().advance(10 * AudioClip::kSampleRate);  // the fanfare ends
  click("/Canvas/胜利/面板/继续坚守");
  runFrames(2);
  EXPECT_EQ(playing("battle-music"), 1) << "playing on brings the music back";
  runSeconds(30.0);
  EXPECT_EQ(playing("battle-music"), 1) << "and it loops";

  // The fanfare of the first victory was run out above, so the one counted after this fall has
  // been played anew.
  everyBuildingFalls();
  runFrames(2);
  EXPECT_EQ(playing("battle-music"), 0) << "the last fall ends it again";
  EXPECT_EQ(playing(BattleSound::kVictorySting), 1) << "the time held stands as the victory";
}

TEST_F(SoundTest, TheSoundToggleLowersMusicAndStingsAlikeInTheLobbyAndThePauseMenu) {
  enter("大厅");
  const float loud = peakOf(2.0);
  EXPECT_GT(loud, 0.1f) << "the lobby music is heard";
  click("/Canvas/顶栏/音效");
  // 40 dB down is a hundredth of the amplitude. The bound of a fiftieth leaves a factor of two,
  // since the two measurements cover different passages of the music: a peak of 0.5 should drop to
  // about 0.005 and has to stay under 0.01.
  EXPECT_LT(peakOf(2.0), loud / 50.0f) << "音效 lowers the lobby music by 40 dB";
  click("/Canvas/顶栏/音效");
  EXPECT_GT(peakOf(2.0), 0.1f);

  enter("C区");
  ASSERT_TRUE(handleBackKey(scene()));  // the pause menu
  click("/Canvas/暂停面板/面板/音效");
  BattleEvents::of(scene()).bossWoke.raise(*scene().roots().front());
  EXPECT_EQ(playing(BattleSound::kBossSting), 1);
  // Music and stings together reach about full scale; 40 dB down they stay under 2 %.
  EXPECT_LT(peakOf(2.0), 0.02f) << "music and sting lie 40 dB down";
  click("/Canvas/暂停面板/面板/音效");
  EXPECT_GT(peakOf(1.0), 0.1f);
}

TEST_F(SoundTest, ABattlesMixWithAVolleyOfBlastsStaysUnderFullScaleAndIsNeverLongSilent) {
  AudioMixer& mixer = AudioMixer::main();
  mixer.setFloat(AudioMixer::kMasterParameter, 1.0f);  // as with the sound toggle off
  mixer.setHasDevice(true);                            // the test renders the mix as a device would
  enter("A区");
  std::vector<std::int16_t> mix;
  std::vector<std::int16_t> frame(kSamplesPerFrame);
  const auto blast = ClipLibrary::instance().find("explosion");
  for (int f = 0; f < 12 * 60; ++f) {
    // Frames 240 to 263 each start another blast, 24 within 0.4 s, so they overlap and push the
    // mix against its limit.
    if (f >= 4 * 60 && f < 4 * 60 + 24) mixer.play(blast, 1.0f, false);  // a grenade a frame for 24 frames
    // At second 8 the whole zone falls, which puts the crash, the defeat sting and the end of the
    // music into the recording too.
    if (f == 8 * 60) everyBuildingFalls();
    runFrames(1);
    // One frame of samples for each frame of the game keeps the recording in step with the battle.
    mixer.renderS16(frame.data(), kSamplesPerFrame, 1);
    mix.insert(mix.end(), frame.begin(), frame.end());
  }
  const auto file = std::filesystem::path(data.path()) / "battle_mix.wav";
  writeWav(file, AudioClip::kSampleRate, 1, mix);
  std::string error;
  // Reading the file back means the samples measured below have been through the 16-bit conversion
  // and the game's own loader.
  const auto heard = loadWavClip(file, "battle mix", error);
  ASSERT_TRUE(heard) << error;

  float peak = 0.0f;
  std::size_t quietRun = 0, longestQuiet = 0;
  for (float s : heard->samples) {
    peak = std::max(peak, std::abs(s));
    // A single loud sample resets the run, so a wave passing through zero does not count as
    // silence; an unbroken stretch below 0.003 does.
    quietRun = std::abs(s) < 0.003f ? quietRun + 1 : 0;
    longestQuiet = std::max(longestQuiet, quietRun);
  }
  // The small allowance covers rounding to 16 bits, where one step is about 0.00003.
  EXPECT_LE(peak, AudioMixer::kLimitLevel + 1e-4f);
  // Without a lower bound, a recording that was almost silent throughout would pass the limit
  // check.
  EXPECT_GT(peak, 0.5f);
  EXPECT_LT(static_cast<double>(longestQuiet) / AudioClip::kSampleRate, 0.25) << "a stretch of silence";
}

}  // namespace
}  // namespace zd::test
