/*
 * Passes log lines to one process-wide sink, or to stderr while none is set, and fills numbered
 * placeholders from arguments already turned into text.
 */
#include "engine/core/log.h"

#include <cctype>
#include <iostream>

namespace zd {

namespace {
// Built on first use, so logging works even during static initialisation.
Log::Sink& sink() {
  static Log::Sink s;
  return s;
}
}  // namespace

void Log::write(std::string_view line) {
  if (sink()) {
    sink()(line);
  } else {
    std::cerr << line << '\n';
  }
}

Log::Sink Log::setSink(Sink s) {
  Sink old = std::move(sink());
  sink() = std::move(s);
  return old;
}

std::string Log::fill(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char ch = format[i];
    // Doubled braces are taken first, so "{{0}}" gives "{0}" and not an argument.
    if ((ch == '{' || ch == '}') && i + 1 < format.size() && format[i + 1] == ch) {
      out += ch;
      ++i;
      continue;
    }
    if (ch == '{') {
      std::size_t j = i + 1;
      std::size_t index = 0;
      while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j]))) index = index * 10 + (format[j++] - '0');
      // "{}", "{x}" or an index past the arguments fails here, and the brace is copied as it
      // stands.
      if (j > i + 1 && j < format.size() && format[j] == '}' && index < args.size()) {
        out += args[index];
        i = j;
        continue;
      }
    }
    out += ch;
  }
  return out;
}

}  // namespace zd
