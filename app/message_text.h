#pragma once
// Words of a script or of the content quoted in a message, cut so that one line stays readable
// whatever the input holds.

#include <cstddef>
#include <string>
#include <string_view>

namespace zd {

// Longer words keep this many bytes (fewer where a UTF-8 character would be split) and "…".
constexpr std::size_t kMaxQuotedBytes = 80;

// `text` in double quotes, cut to kMaxQuotedBytes.
std::string quoted(std::string_view text);
// The same for a string: without it, a file that sees <iomanip> would call std::quoted instead
// (found through the argument's namespace, and a closer match than the string_view).
inline std::string quoted(const std::string& text) { return quoted(std::string_view(text)); }

}  // namespace zd
