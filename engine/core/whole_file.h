#pragma once
// Writing a whole file in place, for outputs that are not saves (a report, a screenshot): every
// write and the close are checked, so a full disk or a device that takes nothing is an error, not
// a silent empty file. Saves go through Storage, which replaces files atomically instead.

#include <string>
#include <string_view>

namespace zd {

// Creates or truncates `path` and writes `bytes` to it; false with `reason` (strerror's text)
// when any part fails.
bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& reason);

}  // namespace zd
