#pragma once
// Inline colour markup of UI texts: "<color=#RRGGBB>…</color>" and "<color=#RRGGBBAA>…</color>",
// nestable. A pure function turns a text and its default colour into coloured runs for drawing.
//
// Rules: a tag's colour replaces red, green and blue; its alpha (FF without one) is multiplied by
// the default colour's alpha, so fading a text fades its coloured parts too. A tag that does not
// parse, and a closing tag with nothing open, stay in the text as written. A tag left open runs to
// the end of the text. Adjacent runs of the same colour are merged; empty runs are dropped.

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace zd {

struct TextRun {
  std::string text;  // UTF-8, without markup
  glm::vec4 colour{1.0f};

  bool operator==(const TextRun&) const = default;
};

std::vector<TextRun> parseColourMarkup(std::string_view text, const glm::vec4& defaultColour);

}  // namespace zd
