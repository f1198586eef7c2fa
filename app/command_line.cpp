/*
 * Turns the argument list into a CommandLine in one pass from left to right, then checks the
 * options that exclude one another. The first problem ends the parse with a message in `error` and
 * no result, so a caller never gets a half-filled set. An option given twice keeps its last value:
 * --seed 1 --seed 2 gives 2.
 */
#include "app/command_line.h"
#include "engine/core/number_parse.h"

#include <cmath>

namespace zd {

// The limits are written out here and again in the error messages, apart from kMaxSeconds,
// kMaxFrames and the window's bounds in the parser: a changed limit has to be changed in each
// place.
const char* const kUsage =
    "usage: zone-defence [--headless] [--content DIR] [--scene NAME] [--seconds S | --frames N]\n"
    "                    [--seed N] [--data-dir DIR] [--screenshot FILE] [--script FILE]\n"
    "                    [--autoplay] [--report FILE] [--window WIDTHxHEIGHT] [--help]\n"
    "\n"
    "  --headless         run without a window or sound, at 60 frames a simulated second\n"
    "  --content DIR      the content folder (scenes/, templates/, settings.json)\n"
    "  --scene NAME       the first scene instead of the setting \"firstScene\"\n"
    "  --seconds S        stop after S seconds (0 to 1000000; default 10 when headless)\n"
    "  --frames N         stop after N frames (0 to 60000000)\n"
    "  --seed N           seed the random numbers (0 to 4294967295)\n"
    "  --data-dir DIR     keep the save files in and beside DIR instead of the default\n"
    "  --screenshot FILE  write a PNG of the last frame at the end of a windowed run\n"
    "  --script FILE      play the timed input steps of FILE (see docs/script.md)\n"
    "  --autoplay         let a stand-in player move, pick items and drop them in battles\n"
    "  --report FILE      write a JSON summary of the run's last battle to FILE\n"
    "  --window WxH       open the window at W by H pixels (default 1280x720)\n"
    "  --help             print this text and exit\n"
    "\n"
    "The environment variable ZD_SETTINGS names a settings file to use instead of\n"
    "DIR/settings.json.\n";

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps `i` onto the value, so the loop does not read it as an option. The value is taken
    // whatever it looks like: --scene --headless names a scene "--headless" and leaves headless
    // off. `a` still refers to the option itself, which the message needs.
    auto next = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so an unknown option later in the list still fails the whole
      // parse.
      cl.help = true;
    } else if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--content") {
      if (!next(cl.contentDir)) return std::nullopt;
    } else if (a == "--scene") {
      if (!next(cl.scene)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!next(cl.dataDir)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!next(cl.screenshot)) return std::nullopt;
    } else if (a == "--script") {
      if (!next(cl.script)) return std::nullopt;
    } else if (a == "--autoplay") {
      cl.autoplay = true;
    } else if (a == "--report") {
      if (!next(cl.report)) return std::nullopt;
    } else if (a == "--window") {
      if (!next(v)) return std::nullopt;
      // Splits at the first x: "1280x720" has it at index 4, giving "1280" and "720". The test for
      // a missing x has to stay first, since npos + 1 wraps to 0 and the whole text would be read
      // as the height.
      const auto x = v.find('x');
      int w = 0, h = 0;
      if (x == std::string::npos || !parseWholeNumber(v.substr(0, x), w) || !parseWholeNumber(v.substr(x + 1), h) || w < 64 ||
          h < 64 || w > 8192 || h > 8192) {
        error = "--window takes WIDTHxHEIGHT in pixels, each from 64 to 8192, not \"" + v + "\"";
        return std::nullopt;
      }
      cl.windowSize = glm::ivec2(w, h);
    } else if (a == "--seconds") {
      // NaN compares false with both bounds, so the range tests alone would let it through.
      double s = 0;
      if (!next(v)) return std::nullopt;
      // from_chars reads "nan" and "inf" as numbers: neither is a length of time.
      if (!parseWholeNumber(v, s) || !std::isfinite(s) || s < 0 || s > kMaxSeconds) {
        error = "--seconds takes a number of seconds from 0 to 1000000, not \"" + v + "\"";
        return std::nullopt;
      }
      cl.seconds = s;
    } else if (a == "--frames") {
      long long f = 0;
      if (!next(v)) return std::nullopt;
      if (!parseWholeNumber(v, f) || f < 0 || f > kMaxFrames) {
        error = "--frames takes a whole number from 0 to 60000000, not \"" + v + "\"";
        return std::nullopt;
      }
      cl.frames = f;
    } else if (a == "--seed") {
      unsigned s = 0;
      if (!next(v)) return std::nullopt;
      if (!parseWholeNumber(v, s)) {
        error = "--seed takes a whole number, not \"" + v + "\"";
        return std::nullopt;
      }
      // The optional tells a seed of 0 from no seed at all.
      cl.seed = s;
    } else {
      error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
  }
  // Checked after the loop, so the order in which the two options were given does not matter.
  if (cl.headless && !cl.screenshot.empty()) {
    error = "--screenshot needs the window: run without --headless (under xvfb-run where there is no display)";
    return std::nullopt;
  }
  // Tests whether both were given, not their values: --seconds 0 with --frames 0 is refused too.
  if (cl.seconds && cl.frames) {
    error = "--seconds and --frames cannot be combined";
    return std::nullopt;
  }
  return cl;
}

}  // namespace zd
