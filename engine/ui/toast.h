#pragma once
// Toasts: short messages for the player, such as "金币不够" or "购买成功". Anything may post one;
// the ToastBoard of the active scene shows the newest for `seconds` of real time (pauses and
// the time scale do not hold it up), then hides it. The last two messages posted before the
// board's next frame show together, one per line; they wait for a board while none runs.
//
// ToastBoard shows `panel` (an opaque pill with a Text inside) while a message is up.
// Hook: onFrame.

#include <optional>
#include <string>

#include "engine/core/component.h"

namespace zd {

class Toasts {
 public:
  static void post(const std::string& message) {
    pending_ = previous_.empty() ? message : previous_ + "\n" + message;
    previous_ = message;
  }
  // The message waiting for a board, if any, and forget it.
  static std::optional<std::string> take();

 private:
  static inline std::optional<std::string> pending_;
  static inline std::string previous_;  // the last message posted since the last take
};

class ToastBoard : public Component {
 public:
  Ref<Entity> panel;     // shown while a message is up
  float seconds = 2.5f;  // how long a message stays

  void fields(FieldVisitor& v) override {
    field(v, "panel", panel, kRequired);
    field(v, "seconds", seconds);
  }
  void onFrame() override;
  // A message from content (a locked control's click).
  void Post(const std::string& message) { Toasts::post(message); }

  // The message shown now, "" when none is.
  const std::string& shown() const { return shown_; }

 private:
  std::string shown_;
  float left_ = 0.0f;
};

}  // namespace zd
