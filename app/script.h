#pragma once
// A script of timed input steps for --script FILE: one step a line, '#' starts a comment, words
// are separated by spaces and a word with spaces is written in double quotes. docs/script.md
// describes every step; parseScript checks them all before the run starts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/input.h"

namespace zd {

// Where a pointer goes: the centre of a UI element, or a point of the screen given as fractions
// of its width and height from the top-left corner.
struct ScriptPoint {
  std::string element;              // empty for a screen point
  glm::vec2 fraction{0.0f};         // used when element is empty
};

struct ScriptStep {
  enum class Kind { Wait, WaitFor, Click, KeyDown, KeyUp, Hold, Back, Joystick, Drag, Screenshot, Quit };
  Kind kind = Kind::Wait;
  int line = 0;
  ScriptPoint at;             // Click, Drag (from)
  ScriptPoint to;             // Drag
  std::string element;        // WaitFor
  Key key = Key::A;           // KeyDown, KeyUp, Hold
  glm::vec2 stick{0.0f};      // Joystick: horizontal and vertical, each in [-1, 1]
  double seconds = 0.0;       // Wait, Hold, Joystick, Drag: how long; WaitFor: the time-out
  std::string file;           // Screenshot
};

struct Script {
  std::string file;  // for messages: "file:line: ..."
  std::vector<ScriptStep> steps;
};

// A script file larger than this is refused: a hand-written script is a few KB.
constexpr std::size_t kMaxScriptBytes = 1u << 20;

// Nothing, with `error` naming the file and line, for a step that cannot be read. A UTF-8
// byte-order mark at the start is skipped; times are from 0 to 1000000 s.
std::optional<Script> parseScript(std::string_view text, const std::string& file, std::string& error);
// Reads a regular file of at most kMaxScriptBytes and parses it; nothing, with `error` naming the
// file and the reason, for anything else (a directory, a pipe, a device, an unreadable file).
std::optional<Script> loadScript(const std::string& path, std::string& error);

}  // namespace zd
