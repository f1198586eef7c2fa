/*
 * Turns a float into short text, settling NaN, infinities and zero before snprintf.
 */
#include "engine/core/number_text.h"

#include <cmath>
#include <cstdio>

namespace zd {

std::string floatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0.0f) return "0";  // also -0, which would read "-0"
  char buffer[32];
  // From 1e7 up this switches to an exponent: 12345678 gives "1.234568e+07".
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return buffer;
}

}  // namespace zd
