#pragma once
// Text: a UTF-8 label drawn in its entity's rectangle, with inline colour markup (text_markup.h).
// Drawing (fonts, wrapping) is the renderer's; this holds what to draw.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/text_markup.h"

namespace zd {

// Where the lines sit in the rectangle. Stored as int in content: 0 UpperLeft ... 8 LowerRight.
enum class TextAlignment : int {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Component {
 public:
  std::string text;
  glm::vec4 color{0.196f, 0.196f, 0.196f, 1.0f};  // default colour of the runs; alpha is opacity
  int fontSize = 30;                              // reference pixels
  TextAlignment alignment = TextAlignment::UpperLeft;

  void fields(FieldVisitor& v) override;

  // The text split into coloured runs, markup removed.
  std::vector<TextRun> runs() const { return parseColourMarkup(text, color); }
};

}  // namespace zd
