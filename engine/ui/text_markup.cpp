/*
 * Splits a text into coloured runs in one pass from left to right. A stack holds the colours of
 * the open tags; a recognised tag first flushes the text before it in the current colour, then
 * pushes or pops. Anything else is stepped over and joins the next flush.
 */
#include "engine/ui/text_markup.h"

#include <optional>

namespace zd {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA" as a colour, the alpha scaled by `opacity`.
std::optional<glm::vec4> parseTagColour(std::string_view s, float opacity) {
  // Checking the length first keeps s[0] in bounds and guarantees that each digit below has its
  // partner.
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
  glm::vec4 c(1.0f);
  for (std::size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
    const int hi = hexDigit(s[i]);
    const int lo = hexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Two digits make one channel: "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
    c[static_cast<int>(k)] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  c.a *= opacity;
  return c;
}

void append(std::vector<TextRun>& runs, std::string_view text, const glm::vec4& colour) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().colour == colour) {
    runs.back().text += text;
  } else {
    runs.push_back({std::string(text), colour});
  }
}

}  // namespace

std::vector<TextRun> parseColourMarkup(std::string_view text, const glm::vec4& defaultColour) {
  std::vector<TextRun> runs;
  // The default colour is never popped, because closing needs more than one entry, so back() stays
  // valid.
  std::vector<glm::vec4> open{defaultColour};
  std::size_t plainStart = 0;  // start of the text not yet added to a run
  std::size_t i = 0;
  while (i < text.size()) {
    const std::string_view rest = text.substr(i);
    std::size_t tagLength = 0;
    if (rest.starts_with(kOpen)) {
      const std::size_t end = rest.find('>');
      if (end != std::string_view::npos) {
        // The alpha is scaled by the default's, not by that of an enclosing tag.
        if (auto c = parseTagColour(rest.substr(kOpen.size(), end - kOpen.size()), defaultColour.a)) {
          append(runs, text.substr(plainStart, i - plainStart), open.back());
          open.push_back(*c);
          tagLength = end + 1;
        }
      }
    } else if (rest.starts_with(kClose) && open.size() > 1) {
      append(runs, text.substr(plainStart, i - plainStart), open.back());
      open.pop_back();
      tagLength = kClose.size();
    }
    if (tagLength > 0) {
      i += tagLength;
      plainStart = i;
    } else {
      // Stepping by bytes suits UTF-8, where '<' never occurs inside a longer character.
      ++i;
    }
  }
  append(runs, text.substr(plainStart), open.back());
  return runs;
}

}  // namespace zd
