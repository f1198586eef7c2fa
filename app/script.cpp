/*
 * Turns script text into a list of checked steps. loadScript reads the file into memory and hands
 * it to parseScript, which cuts it into lines, splits each into words and has parseStep fill one
 * ScriptStep from them. The first bad line rejects the whole script, so a run cannot start on half
 * of one. Helpers report failure by returning false with a message, and parseScript puts the file
 * and line number in front of it.
 */
#include "app/script.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/command_line.h"
#include "app/message_text.h"
#include "engine/core/number_parse.h"

namespace zd {

namespace {

// The time-out of a waitfor that gives no seconds.
constexpr double kDefaultWaitForSeconds = 10.0;

// Names match exactly, case included: "Left" is a key, "left" is refused.
const std::map<std::string, Key, std::less<>> kKeyNames{
    {"A", Key::A},       {"D", Key::D},         {"S", Key::S},       {"W", Key::W},
    {"Left", Key::Left}, {"Right", Key::Right}, {"Down", Key::Down}, {"Up", Key::Up},
};

// Splits a line into words; a word in double quotes may hold spaces. '#' outside quotes ends it.
bool splitWords(std::string_view line, std::vector<std::string>& words, std::string& error) {
  std::string word;
  // inWord is kept apart from the text so that "" yields an empty word instead of nothing. Quotes
  // may also open in mid-word: a"b c"d is the one word ab cd.
  bool inWord = false, quoted = false;
  for (char c : line) {
    if (quoted) {
      if (c == '"') quoted = false;
      else word += c;
      continue;
    }
    // This holds in mid-word too: Play#1 gives the word Play.
    if (c == '#') break;
    if (c == '"') {
      quoted = inWord = true;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) {
    error = "a quoted word is not closed";
    return false;
  }
  if (inWord) words.push_back(word);
  return true;
}

// "40%,90%" is a screen point; anything else names an element.
bool parsePoint(const std::string& text, ScriptPoint& out, std::string& error) {
  const auto comma = text.find(',');
  // Both numbers need their percent sign, so "40,90" is taken as an element name. The test for a
  // comma at 0 must come before text[comma - 1] is read.
  if (comma == std::string::npos || comma == 0 || text.back() != '%' || text[comma - 1] != '%') {
    out.element = text;
    return true;
  }
  // For "40%,90%" the comma is at 3 and the size is 7, so the pieces are substr(0, 2) = "40" and
  // substr(4, 2) = "90". The last character is a percent sign after the comma, so the second
  // length cannot drop below 0.
  double x = 0, y = 0;
  // Written so that nan, which compares false with everything, is refused too.
  if (!parseWholeNumber(text.substr(0, comma - 1), x) || !parseWholeNumber(text.substr(comma + 1, text.size() - comma - 2), y) ||
      !(x >= 0 && x <= 100 && y >= 0 && y <= 100)) {
    error = "a screen point is X%,Y% with both from 0 to 100, not " + quoted(text);
    return false;
  }
  out.fraction = glm::vec2(static_cast<float>(x / 100.0), static_cast<float>(y / 100.0));
  return true;
}

// Reads the arguments of one step by index, where word 0 is the verb. Each method returns false
// with `error` set when it refuses a word, so calls chain with && and the first complaint is the
// one kept. Call count first: the other methods index `words` without checking its size.
struct LineReader {
  const std::vector<std::string>& words;
  std::string& error;

  bool count(std::size_t least, std::size_t most, const char* form) {
    // Needs at least the verb, as size() - 1 would wrap round on an empty list; parseScript skips
    // lines without words.
    if (words.size() - 1 >= least && words.size() - 1 <= most) return true;
    error = quoted(words[0]) + " is written " + form;
    return false;
  }
  bool seconds(std::size_t i, double& out) {
    // A nan fails both comparisons and is refused with the rest.
    if (parseWholeNumber(words[i], out) && out >= 0 && out <= kMaxSeconds) return true;
    error = quoted(words[i]) + " is not a number of seconds from 0 to 1000000";
    return false;
  }
  bool key(std::size_t i, Key& out) {
    auto it = kKeyNames.find(words[i]);
    if (it != kKeyNames.end()) {
      out = it->second;
      return true;
    }
    error = "unknown key " + quoted(words[i]) + " (keys: A D S W Left Right Up Down; press Escape for the back key)";
    return false;
  }
  bool stickValue(std::size_t i, float& out) {
    double v = 0;
    if (parseWholeNumber(words[i], v) && v >= -1 && v <= 1) {
      out = static_cast<float>(v);
      return true;
    }
    error = "a joystick value is a number from -1 to 1, not " + quoted(words[i]);
    return false;
  }
};

bool parseStep(const std::vector<std::string>& words, ScriptStep& step, std::string& error) {
  using K = ScriptStep::Kind;
  LineReader r{words, error};
  const std::string& verb = words[0];
  if (verb == "wait") {
    step.kind = K::Wait;
    return r.count(1, 1, "wait SECONDS") && r.seconds(1, step.seconds);
  }
  if (verb == "waitfor") {
    step.kind = K::WaitFor;
    step.seconds = kDefaultWaitForSeconds;
    if (!r.count(1, 2, "waitfor ELEMENT [SECONDS]")) return false;
    step.element = words[1];
    // With no third word the default time-out set above stays.
    return words.size() < 3 || r.seconds(2, step.seconds);
  }
  if (verb == "click") {
    step.kind = K::Click;
    return r.count(1, 1, "click ELEMENT or click X%,Y%") && parsePoint(words[1], step.at, error);
  }
  // Must come before the general press below, whose key table has no Escape. With extra words the
  // line falls through to that branch and gets its message about the form.
  if (verb == "press" && words.size() == 2 && words[1] == "Escape") {
    step.kind = K::Back;  // the back key is no held key: it acts once, when pressed
    return true;
  }
  if (verb == "keydown" || verb == "keyup" || verb == "press") {
    // A press is a Hold whose seconds stay 0: the key goes down before one frame and comes up
    // before the next.
    step.kind = verb == "keydown" ? K::KeyDown : verb == "keyup" ? K::KeyUp : K::Hold;
    return r.count(1, 1, "with one KEY") && r.key(1, step.key);
  }
  if (verb == "hold") {
    step.kind = K::Hold;
    return r.count(2, 2, "hold KEY SECONDS") && r.key(1, step.key) && r.seconds(2, step.seconds);
  }
  if (verb == "joystick") {
    step.kind = K::Joystick;
    return r.count(3, 3, "joystick X Y SECONDS") && r.stickValue(1, step.stick.x) && r.stickValue(2, step.stick.y) &&
           r.seconds(3, step.seconds);
  }
  if (verb == "drag") {
    step.kind = K::Drag;
    return r.count(3, 3, "drag FROM TO SECONDS") && parsePoint(words[1], step.at, error) &&
           parsePoint(words[2], step.to, error) && r.seconds(3, step.seconds);
  }
  if (verb == "screenshot") {
    step.kind = K::Screenshot;
    if (!r.count(1, 1, "screenshot FILE")) return false;
    step.file = words[1];
    return true;
  }
  if (verb == "quit") {
    step.kind = K::Quit;
    return r.count(0, 0, "quit, alone");
  }
  error = "unknown step " + quoted(verb) + " (steps: wait waitfor click keydown keyup press hold joystick drag screenshot quit)";
  return false;
}

}  // namespace

std::optional<Script> parseScript(std::string_view text, const std::string& file, std::string& error) {
  Script script{file, {}};
  // Editors that save UTF-8 with a byte-order mark put it before the first word.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int lineNumber = 0;
  std::size_t start = 0;
  // With <= the last line is read even without a newline: for "quit", end is 4 and start becomes
  // 5, past the size. An empty text passes as one blank line and gives a script with no steps.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++lineNumber;
    std::vector<std::string> words;
    std::string lineError;
    ScriptStep step;
    step.line = lineNumber;
    if (!splitWords(text.substr(start, end - start), words, lineError) ||
        (!words.empty() && !parseStep(words, step, lineError))) {
      error = file + ":" + std::to_string(lineNumber) + ": " + lineError;
      return std::nullopt;
    }
    // Blank and comment lines add no step but are still counted, so messages match the line
    // numbers in an editor.
    if (!words.empty()) script.steps.push_back(step);
    start = end + 1;
  }
  return script;
}

std::optional<Script> loadScript(const std::string& path, std::string& error) {
  const std::string cannot = "cannot read the script " + path + ": ";
  // Opened without waiting, so a pipe with no writer does not hold the start; only a regular
  // file is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = cannot + std::strerror(errno);
    return std::nullopt;
  }
  std::string text;
  struct stat info {};
  // Asks about the open descriptor, not the path, so the file checked is the file read.
  if (::fstat(fd, &info) != 0) {
    error = cannot + std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    error = cannot + (S_ISDIR(info.st_mode) ? "it is a directory" : "it is not a regular file");
  } else {
    char buffer[8192];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      // A signal can interrupt the read before any data arrives; that is no failure, so it is
      // tried again.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = cannot + std::strerror(errno);
        break;
      }
      if (n == 0) break;
      // Checked against the bytes really read, before they are added, so the limit holds even if
      // the file grows meanwhile. Exactly kMaxScriptBytes is still accepted.
      if (text.size() + static_cast<std::size_t>(n) > kMaxScriptBytes) {
        error = cannot + "it is larger than " + std::to_string(kMaxScriptBytes >> 10) + " KB";
        break;
      }
      text.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  // Failures above leave the block through `error` so that the descriptor is closed on every path.
  // The caller must therefore pass `error` in empty, or a good file is refused.
  if (!error.empty()) return std::nullopt;
  return parseScript(text, path, error);
}

}  // namespace zd
