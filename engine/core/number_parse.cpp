#include "engine/core/number_parse.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace zd {

bool parseWholeNumber(std::string_view text, double& out) {
#ifdef __EMSCRIPTEN__
  // The WebAssembly build's libc++ has no floating-point from_chars: strtod reads the same
  // numbers once the forms it alone takes (leading spaces, '+', hexadecimal) are refused.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+') return false;
  const std::string_view unsigned_part = text.substr(text[0] == '-' ? 1 : 0);
  if (unsigned_part.size() > 1 && unsigned_part[0] == '0' && (unsigned_part[1] == 'x' || unsigned_part[1] == 'X'))
    return false;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  out = std::strtod(copy.c_str(), &end);
  return errno != ERANGE && end == copy.c_str() + copy.size();
#else
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
#endif
}

}  // namespace zd
