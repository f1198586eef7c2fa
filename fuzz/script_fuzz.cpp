// Fuzz target: the text of a --script file. Whatever the text, reading gives a script whose
// times, points and stick values are all within their ranges, or one line of error of a bounded
// length, never a crash.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "app/script.h"

namespace {

bool within(double v, double low, double high) { return std::isfinite(v) && v >= low && v <= high; }

bool pointWithin(const zd::ScriptPoint& p) {
  return !p.element.empty() || (within(p.fraction.x, 0.0, 1.0) && within(p.fraction.y, 0.0, 1.0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto script = zd::parseScript(text, "fuzz.txt", error);
  if (!script) {
    if (error.empty() || error.size() > 512 || error.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  for (const zd::ScriptStep& step : script->steps) {
    if (!within(step.seconds, 0.0, zd::kMaxSeconds) || !pointWithin(step.at) || !pointWithin(step.to) ||
        !within(step.stick.x, -1.0, 1.0) || !within(step.stick.y, -1.0, 1.0))
      std::abort();
  }
  return 0;
}
