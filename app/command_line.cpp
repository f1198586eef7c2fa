#include "app/command_line.h"

#include <charconv>

namespace zd {

const char* const kUsage =
    "usage: zone-defence [--headless] [--content DIR] [--scene NAME] [--seconds S | --frames N]\n"
    "                    [--seed N] [--data-dir DIR] [--screenshot FILE]\n";

namespace {
template <typename T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}
}  // namespace

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto next = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--content") {
      if (!next(cl.contentDir)) return std::nullopt;
    } else if (a == "--scene") {
      if (!next(cl.scene)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!next(cl.dataDir)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!next(cl.screenshot)) return std::nullopt;
    } else if (a == "--seconds") {
      double s = 0;
      if (!next(v)) return std::nullopt;
      if (!parseNumber(v, s) || s < 0) {
        error = "--seconds takes a number of seconds, not \"" + v + "\"";
        return std::nullopt;
      }
      cl.seconds = s;
    } else if (a == "--frames") {
      long long f = 0;
      if (!next(v)) return std::nullopt;
      if (!parseNumber(v, f) || f < 0) {
        error = "--frames takes a whole number, not \"" + v + "\"";
        return std::nullopt;
      }
      cl.frames = f;
    } else if (a == "--seed") {
      unsigned s = 0;
      if (!next(v)) return std::nullopt;
      if (!parseNumber(v, s)) {
        error = "--seed takes a whole number, not \"" + v + "\"";
        return std::nullopt;
      }
      cl.seed = s;
    } else {
      error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
  }
  if (cl.headless && !cl.screenshot.empty()) {
    error = "--screenshot needs the window: run without --headless (under xvfb-run where there is no display)";
    return std::nullopt;
  }
  if (cl.seconds && cl.frames) {
    error = "--seconds and --frames cannot be combined";
    return std::nullopt;
  }
  return cl;
}

}  // namespace zd
