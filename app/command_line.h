#pragma once
// The executable's options.

#include <optional>

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace zd {

// The longest run the options allow: about eleven and a half days, at 60 frames a second.
constexpr double kMaxSeconds = 1e6;
constexpr long long kMaxFrames = 60'000'000;

struct CommandLine {
  bool help = false;  // print the usage text and exit
  bool headless = false;
  std::string contentDir;  // empty: the built-in default (the settings file lives inside it)
  std::string scene;       // empty: the setting "firstScene"
  std::optional<double> seconds;
  std::optional<long long> frames;
  std::optional<unsigned> seed;
  std::string dataDir;
  std::string screenshot;
  std::string script;                    // timed input steps to play (docs/script.md)
  bool autoplay = false;                 // a stand-in player drops items through the controls
  std::string report;                    // where to write the JSON summary of the run's battle
  std::optional<glm::ivec2> windowSize;  // window pixels (pictures at a phone's shape)
};

// Parses argv; returns nothing and sets `error` for an unknown or malformed option.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error);

extern const char* const kUsage;

}  // namespace zd
