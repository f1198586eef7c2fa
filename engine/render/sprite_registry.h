#pragma once
// SpriteRegistry: the sprites UI images name, drawn procedurally: a shape in a colour with an
// optional glyph (a character or two) on top. Read from the content's sprites.json:
//   {"grenade": {"shape": "circle", "color": "#3A7D2C", "glyph": "雷", "glyphColor": "#FFFFFF"}}
// Shapes: "rect", "roundedRect", "circle", "diamond". A missing file means no sprites.

#include <map>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/fields.h"

namespace zd {

enum class SpriteShape { Rect, RoundedRect, Circle, Diamond };

struct Sprite {
  std::string shape = "rect";
  glm::vec4 color{1.0f};
  std::string glyph;                 // UTF-8, drawn centred; "" for none
  glm::vec4 glyphColor{1.0f};

  void fields(FieldVisitor& v) {
    field(v, "shape", shape);
    field(v, "color", color);
    field(v, "glyph", glyph);
    field(v, "glyphColor", glyphColor);
  }
  SpriteShape shapeKind() const;  // Rect for a name checked by load()
};

class SpriteRegistry {
 public:
  // Replaces the sprites with those of `path`. False, with `error` naming the file, the sprite
  // and the field, when the file is damaged; a missing file leaves the registry empty.
  bool load(const std::string& path, std::string& error);
  // The sprite of that name, or null; valid until the next load.
  const Sprite* find(std::string_view name) const;
  std::size_t size() const { return sprites_.size(); }

 private:
  std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace zd
