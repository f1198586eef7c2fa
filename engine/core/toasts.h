#pragma once
// Toasts: short messages for the player, such as "金币不够" or "购买成功". Anything may post one,
// the engine too (a scene that cannot be loaded); the ToastBoard of the active scene
// (engine/ui/toast.h) shows the newest. The last two messages posted before the board's next
// frame show together, one per line; they wait for a board while none runs.

#include <optional>
#include <string>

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

}  // namespace zd
