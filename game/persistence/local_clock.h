#pragma once
// LocalClock: the current local date and time, as the save store and the chest read it. Tests pin
// it to a fixed moment; an empty source restores the system's local time.

#include <functional>

#include "game/persistence/system_time.h"

namespace zd {

class LocalClock {
 public:
  using Source = std::function<SystemTime()>;

  static SystemTime now();
  // Replaces the source; returns the previous one.
  static Source set(Source source);
};

}  // namespace zd
