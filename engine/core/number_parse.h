#pragma once
// Reads the whole of a text as a number, as std::from_chars reads it: no leading spaces or '+',
// "nan" and "inf" are numbers; false when the text is empty, out of range or has anything after
// the number.

#include <charconv>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace zd {

bool parseWholeNumber(std::string_view text, double& out);

template <typename T>
  requires std::is_integral_v<T>
bool parseWholeNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace zd
