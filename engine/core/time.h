#pragma once
// Time: the clock of the running frame loop. delta() is the frame's scaled delta, and the fixed
// step inside fixed-step and contact callbacks. The Runtime writes it; game code only reads it
// (and may change the scale).

namespace zd {

class Time {
 public:
  static constexpr float kFixedStep = 0.02f;  // seconds of scaled time per fixed step

  static float delta() { return inFixedStep_ ? kFixedStep : delta_; }
  static float fixedDelta() { return kFixedStep; }
  static float unscaledDelta() { return unscaledDelta_; }
  static float scale() { return scale_; }
  static void setScale(float scale) { scale_ = scale < 0.0f ? 0.0f : scale; }
  static double time() { return time_; }  // scaled seconds since the loop started

 private:
  friend class Runtime;
  static inline float delta_ = 0.0f;
  static inline float unscaledDelta_ = 0.0f;
  static inline float scale_ = 1.0f;
  static inline double time_ = 0.0;
  static inline bool inFixedStep_ = false;
};

}  // namespace zd
