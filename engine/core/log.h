#pragma once
// Log: the debug log. Lines go to stderr unless a sink is set (tests capture them).
// Log::format fills "{0}", "{1}", ... with its arguments; an argument is inserted as it is and is
// never read as a format. "{{" and "}}" stand for single braces; a placeholder with no argument
// stays as written.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/number_text.h"

namespace zd {

class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  static void write(std::string_view line);
  template <typename... Args>
  static void write(std::string_view format, const Args&... args) {
    write(Log::format(format, args...));
  }
  // Replaces the sink; returns the previous one. An empty sink restores stderr.
  static Sink setSink(Sink sink);

  template <typename... Args>
  static std::string format(std::string_view format, const Args&... args) {
    std::vector<std::string> texts{toText(args)...};
    return fill(format, texts);
  }

 private:
  static std::string fill(std::string_view format, const std::vector<std::string>& args);
  template <typename T>
  static std::string toText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, float>) {
      return floatText(value);
    } else {
      std::ostringstream out;
      out << value;
      return out.str();
    }
  }
};

}  // namespace zd
