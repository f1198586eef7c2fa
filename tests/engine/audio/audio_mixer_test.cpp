/*
 * Checks AudioMixer with no audio device: the tests pull frames themselves through render,
 * renderS16 or advance, so positions, fades and voice ends can be checked to the exact frame.
 * Constant clips show what gain was applied, and rising clips show which sample is being played.
 * Each test that plays voices builds its own mixer, so no level, voice or limiter state passes
 * from one to the next. Within a test the order of calls matters, because every rendered or
 * advanced frame moves the voices on.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/audio/clip_synth.h"

namespace zd {
namespace {

// Every sample has the same value, so an output sample shows the gain directly, wherever the voice
// stands in the clip. With zero samples it makes the empty clip that play must refuse.
std::shared_ptr<const AudioClip> steady(float level, std::size_t samples) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "steady";
  clip->samples.assign(samples, level);
  return clip;
}

// Sample i holds (i + 1) / samples, so each value names its own position. Starting above zero
// keeps the first sample distinct from silence: ramp(100) runs from 0.01 to 1.0.
std::shared_ptr<const AudioClip> ramp(std::size_t samples) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "ramp";
  for (std::size_t i = 0; i < samples; ++i) clip->samples.push_back(static_cast<float>(i + 1) / samples);
  return clip;
}

// The buffer starts at -2, outside full scale, so a frame that the mixer failed to write would
// show up in the checks. Each call moves the mixer's voices on by `frames`.
std::vector<float> render(AudioMixer& mixer, int frames) {
  std::vector<float> out(frames, -2.0f);
  mixer.render(out.data(), frames);
  return out;
}

TEST(AudioMixer, DecibelsBecomeLinearGain) {
  struct Case {
    float dB;
    float gain;
  };
  // The gain is 10^(dB / 20), so -40 dB gives 10^-2 = 0.01. Above 20 dB it stays at 10, which is
  // why 35 gives the same as 20. From -80 dB down it is zero instead of the 0.0001 that the
  // formula would give.
  for (const Case c : {Case{0.0f, 1.0f}, Case{-40.0f, 0.01f}, Case{-20.0f, 0.1f}, Case{1.0f, 1.12202f},
                       Case{20.0f, 10.0f}, Case{35.0f, 10.0f}, Case{-80.0f, 0.0f}, Case{-200.0f, 0.0f}}) {
    // The tolerance is a share of the expected gain, so where that is zero the result must be
    // exactly zero.
    EXPECT_NEAR(AudioMixer::decibelsToGain(c.dB), c.gain, c.gain * 1e-4f) << c.dB << " dB";
  }
}

TEST(AudioMixer, ExposesOnlyTheMasterLevelAndClampsIt) {
  AudioMixer mixer;
  // Starts at a value that is no valid level, so reading 0 proves that getFloat wrote to it.
  float dB = 123.0f;
  ASSERT_TRUE(mixer.getFloat(AudioMixer::kMasterParameter, dB));
  EXPECT_EQ(dB, 0.0f);

  struct Case {
    const char* name;
    float set;
    bool accepted;
    float stored;  // the master level afterwards
  };
  // The cases share one mixer and run in order, so `stored` carries over. -500 is clamped to -80,
  // and the three refused calls after it must leave that -80 in place. NaN needs a refusal of its
  // own, since it compares false with both ends of a range.
  for (const Case c :
       {Case{"主声音", -40.0f, true, -40.0f}, Case{"主声音", 1.0f, true, 1.0f}, Case{"主声音", 50.0f, true, 20.0f},
        Case{"主声音", -500.0f, true, -80.0f}, Case{"主声音", std::numeric_limits<float>::quiet_NaN(), false, -80.0f},
        Case{"Master", 5.0f, false, -80.0f}, Case{"", 5.0f, false, -80.0f}}) {
    EXPECT_EQ(mixer.setFloat(c.name, c.set), c.accepted) << c.name << " " << c.set;
    ASSERT_TRUE(mixer.getFloat("主声音", dB));
    EXPECT_EQ(dB, c.stored) << c.name << " " << c.set;
  }
  dB = 7.0f;
  EXPECT_FALSE(mixer.getFloat("Master", dB));
  EXPECT_EQ(dB, 7.0f);  // untouched
}

TEST(AudioMixer, MasterLevelScalesTheWholeMix) {
  struct Case {
    float dB;
    float expected;
  };
  // The two voices sum to 0.5 before the master gain. At -6 dB the gain is 10^-0.3 = 0.50119,
  // which gives 0.25059.
  for (const Case c : {Case{0.0f, 0.5f}, Case{-40.0f, 0.005f}, Case{-6.0f, 0.25059f}, Case{-80.0f, 0.0f}}) {
    AudioMixer mixer;
    mixer.play(steady(0.3f, 100), 1.0f, false);
    mixer.play(steady(0.2f, 100), 1.0f, false);
    mixer.setFloat(AudioMixer::kMasterParameter, c.dB);
    const auto out = render(mixer, 10);
    for (float s : out) EXPECT_NEAR(s, c.expected, 1e-5f) << c.dB << " dB";
  }
}

TEST(AudioMixer, AClipPlaysOnceThenEndsUnlessItLoops) {
  AudioMixer mixer;
  const auto clip = ramp(100);
  const auto once = mixer.play(clip, 0.5f, false);  // under the limiter's level

  EXPECT_NE(once, 0u);
  EXPECT_TRUE(mixer.isPlaying(once));
  // Asks for more frames than the clip has, so the end falls inside one call and the remaining 50
  // frames must be filled with silence.
  const auto out = render(mixer, 150);
  for (int i = 0; i < 100; ++i) EXPECT_FLOAT_EQ(out[i], 0.5f * clip->samples[i]) << i;
  for (int i = 100; i < 150; ++i) EXPECT_EQ(out[i], 0.0f) << i;
  EXPECT_FALSE(mixer.isPlaying(once));
  EXPECT_EQ(mixer.playingCount(), 0u);

  const auto looped = mixer.play(clip, 0.5f, true);
  const auto again = render(mixer, 250);
  // The position wraps at 100: frame 100 is sample 0 again, and frame 249 is sample 249 - 200 =
  // 49.
  EXPECT_FLOAT_EQ(again[100], 0.5f * clip->samples[0]);
  EXPECT_FLOAT_EQ(again[249], 0.5f * clip->samples[49]);
  EXPECT_TRUE(mixer.isPlaying(looped));
}

TEST(AudioMixer, StopSilencesOnlyThatVoice) {
  AudioMixer mixer;
  const auto a = mixer.play(steady(0.25f, 1000), 1.0f, true);
  const auto b = mixer.play(steady(0.5f, 1000), 1.0f, true);
  mixer.stop(b);
  EXPECT_FALSE(mixer.isPlaying(b));
  EXPECT_TRUE(mixer.isPlaying(a));
  for (float s : render(mixer, 20)) EXPECT_FLOAT_EQ(s, 0.25f);
  mixer.stop(a);
  mixer.stop(a);  // a second stop, or one of an ended voice, does nothing
  for (float s : render(mixer, 20)) EXPECT_EQ(s, 0.0f);
}

TEST(AudioMixer, AFadedVoiceFallsSteadilyToSilenceThenEndsRenderedOrAdvanced) {
  for (const bool rendered : {true, false}) {
    SCOPED_TRACE(rendered ? "rendered" : "advanced");
    AudioMixer mixer;
    const auto faded = mixer.play(steady(0.5f, 100000), 1.0f, true);
    const auto other = mixer.play(steady(0.25f, 100000), 1.0f, true);
    // fadeOut takes seconds, so the frame count is divided by the sample rate to make the fade end
    // after 1000 frames.
    const float seconds = 1000.0f / AudioClip::kSampleRate;  // 1000 samples
    mixer.fadeOut(faded, seconds);
    mixer.fadeOut(faded, 10.0f * seconds);  // a later, longer fade keeps the sooner end
    if (rendered) {
      const auto out = render(mixer, 1000);
      EXPECT_FLOAT_EQ(out[0], 0.75f);
      // Half way through, the faded voice gives 0.5 * 0.5 = 0.25, on top of the other voice's
      // steady 0.25.
      EXPECT_NEAR(out[500], 0.25f + 0.25f, 1e-3f) << "half way, half as loud";
      for (int i = 1; i < 1000; ++i) EXPECT_LE(out[i], out[i - 1]) << i;
    } else {
      // No samples are produced on this path, yet the fade must still count down and end the
      // voice.
      mixer.advance(1000);
    }
    EXPECT_FALSE(mixer.isPlaying(faded)) << "it ends at silence, looped or not";
    EXPECT_TRUE(mixer.isPlaying(other));
    for (float s : render(mixer, 20)) EXPECT_FLOAT_EQ(s, 0.25f);
  }
}

TEST(AudioMixer, VolumeScalesAVoiceAlsoWhilePlaying) {
  AudioMixer mixer;
  const auto v = mixer.play(steady(0.8f, 1000), 0.5f, false);
  EXPECT_FLOAT_EQ(render(mixer, 1)[0], 0.4f);
  mixer.setVolume(v, 0.25f);
  EXPECT_FLOAT_EQ(render(mixer, 1)[0], 0.2f);
  // A negative volume counts as zero; used as it stands, it would turn the wave over and give
  // -0.8.
  mixer.setVolume(v, -1.0f);
  EXPECT_EQ(render(mixer, 1)[0], 0.0f);
}

TEST(AudioMixer, ALoudMixIsHeldAtTheLimitInFloatAndIn16BitsAndRecoversAfter) {
  AudioMixer mixer;
  mixer.play(steady(0.8f, 1000), 1.0f, false);
  mixer.play(steady(0.8f, 1000), 1.0f, false);
  mixer.play(steady(-0.8f, 1000), 1.0f, false);
  mixer.play(steady(0.9f, 1000), 1.0f, false);  // sum 1.7
  mixer.setFloat(AudioMixer::kMasterParameter, 1.0f);
  // The 1 dB master gain lifts the sum of 1.7 to about 1.9. All eight frames must already sit at
  // the limit, so the limiter may not let the first ones through while it reacts.
  for (float s : render(mixer, 8)) EXPECT_NEAR(s, AudioMixer::kLimitLevel, 1e-6f);

  std::vector<std::int16_t> stereo(16);
  mixer.renderS16(stereo.data(), 8, 2);
  const auto limit16 = static_cast<std::int16_t>(std::lround(AudioMixer::kLimitLevel * 32767.0f));
  for (auto s : stereo) EXPECT_NEAR(s, limit16, 1);

  // The same check for a negative sum: the limiter must work on the magnitude and keep the sign.
  AudioMixer quiet;
  quiet.play(steady(-3.0f, 1000), 1.0f, false);
  quiet.play(steady(0.5f, 1000), 1.0f, false);  // sum -2.5
  quiet.renderS16(stereo.data(), 8, 2);
  for (auto s : stereo) EXPECT_NEAR(s, -limit16, 1);

  // Once the loud voices end, a quiet one comes back to its own level within the release time.
  quiet.play(steady(0.2f, 100000), 1.0f, false);
  // The loud clips have 992 of their 1000 samples left, so these frames play them out and leave
  // only the quiet voice.
  render(quiet, 1000);
  const auto recovered = static_cast<int>(3 * AudioMixer::kLimiterRelease * AudioClip::kSampleRate);
  EXPECT_NEAR(render(quiet, recovered).back(), 0.2f, 1e-3f);
}

TEST(AudioMixer, ManyExplosionsAtOnceNeverPassFullScaleAndStayLoud) {
  const auto blast = std::make_shared<const AudioClip>(*synthesiseClip("explosion"));
  AudioMixer mixer;
  mixer.setFloat(AudioMixer::kMasterParameter, 1.0f);  // the level with the sound toggle off
  // A volley: every voice the mixer holds, a few milliseconds apart, as a wave of grenades lands.
  std::vector<float> out;
  for (std::size_t i = 0; i < AudioMixer::kMaxVoices; ++i) {
    mixer.play(blast, 1.0f, false);
    // Rendering between the plays staggers the voices by 200 frames, so their peaks do not all
    // line up as they would if started together.
    const auto chunk = render(mixer, 200);
    out.insert(out.end(), chunk.begin(), chunk.end());
  }
  const auto tail = render(mixer, AudioClip::kSampleRate);
  out.insert(out.end(), tail.begin(), tail.end());
  float peak = 0.0f;
  for (float s : out) peak = std::max(peak, std::abs(s));
  // No tolerance here: not one sample may overshoot the limit.
  EXPECT_LE(peak, AudioMixer::kLimitLevel);
  EXPECT_GT(peak, 0.8f) << "the limiter holds the volley near full scale, not far under it";
}

TEST(AudioMixer, SixteenBitOutputCopiesTheMixToEveryChannelAcrossChunks) {
  AudioMixer mixer;
  const auto clip = ramp(1000);
  mixer.play(clip, 1.0f, false);
  std::vector<std::int16_t> out(2 * 600);  // longer than one internal chunk
  mixer.renderS16(out.data(), 600, 2);
  // Looks at the first frame, both sides of frame 256 and the last frame, where a slip between
  // chunks would show. Frame 255 holds 0.256, which becomes 8388 in 16 bits. Channels are
  // interleaved, so frame i fills out[2 * i] and out[2 * i + 1].
  for (int i : {0, 255, 256, 599}) {
    const auto expected = static_cast<std::int16_t>(std::lround(clip->samples[i] * 32767.0f));
    EXPECT_EQ(out[2 * i], expected) << i;
    EXPECT_EQ(out[2 * i + 1], expected) << i;
  }
}

TEST(AudioMixer, ANewVoiceBeyondTheLimitReplacesTheOldest) {
  AudioMixer mixer;
  std::vector<AudioMixer::VoiceId> ids;
  // The `<=` plays one voice more than the mixer holds, so exactly the first must give way and the
  // second must survive.
  for (std::size_t i = 0; i <= AudioMixer::kMaxVoices; ++i) ids.push_back(mixer.play(steady(0.01f, 10), 1.0f, true));
  EXPECT_EQ(mixer.playingCount(), AudioMixer::kMaxVoices);
  EXPECT_FALSE(mixer.isPlaying(ids.front()));
  EXPECT_TRUE(mixer.isPlaying(ids[1]));
  EXPECT_TRUE(mixer.isPlaying(ids.back()));
}

TEST(AudioMixer, EmptyClipsAreNotPlayed) {
  AudioMixer mixer;
  EXPECT_EQ(mixer.play(nullptr, 1.0f, true), 0u);
  // Asked to loop, a clip without samples would have no position to wrap to, so play returns 0,
  // the id that stands for no voice.
  EXPECT_EQ(mixer.play(steady(1.0f, 0), 1.0f, true), 0u);
  EXPECT_EQ(mixer.playingCount(), 0u);
  EXPECT_FALSE(mixer.isPlaying(0));
}

TEST(AudioMixer, AdvancingWithoutOutputMovesVoicesAsRenderingDoes) {
  AudioMixer mixer;
  const auto clip = ramp(100);
  const auto v = mixer.play(clip, 1.0f, false);
  mixer.advance(60);
  EXPECT_TRUE(mixer.isPlaying(v));
  EXPECT_FLOAT_EQ(render(mixer, 1)[0], clip->samples[60]);
  // 60 advanced, 1 rendered and 39 advanced make 100, so the voice ends exactly on the clip's last
  // sample.
  mixer.advance(39);
  EXPECT_FALSE(mixer.isPlaying(v));

  const auto looped = mixer.play(clip, 1.0f, true);
  mixer.advance(250);
  EXPECT_TRUE(mixer.isPlaying(looped));
  // 250 frames are two full passes and 50 more, so sample 50 comes next.
  EXPECT_FLOAT_EQ(render(mixer, 1)[0], clip->samples[50]);
}

}  // namespace
}  // namespace zd
