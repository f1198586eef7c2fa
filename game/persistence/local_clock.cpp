/*
 * Gives the current time from a replaceable source, or from the system clock when none is set.
 */
#include "game/persistence/local_clock.h"

#include <ctime>
#include <utility>

namespace zd {

namespace {

LocalClock::Source& source() {
  static LocalClock::Source s;
  return s;
}

SystemTime systemNow() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // tm counts years from 1900 and months from 0, so tm_year 125 with tm_mon 0 becomes year 2025,
  // month 1.
  return SystemTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace

SystemTime LocalClock::now() { return source() ? source()() : systemNow(); }

// Handing back the old source lets the caller restore it afterwards.
LocalClock::Source LocalClock::set(Source s) { return std::exchange(source(), std::move(s)); }

}  // namespace zd
