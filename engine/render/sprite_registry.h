#pragma once
// SpriteRegistry: the sprites UI images name, drawn procedurally as vector art, sharp at any
// size: a base shape in a colour, then its layers in order, then an optional glyph (a character
// or two) on top. Read from the content's sprites.json:
//   {"coin": {"shape": "circle", "color": "#F2C230", "glyph": "币", "glyphColor": "#6A4400"},
//    "grenade": {"color": "#00000000", "layers": [
//        {"shape": "circle", "color": "#4E7A3A", "rect": [0.15, 0.05, 0.7, 0.7]},
//        {"shape": "rect", "color": "#2F2F2F", "rect": [0.42, 0.72, 0.16, 0.14], "rotation": 15}]}}
// A layer's rect is x, y, width, height as fractions of the image (y up from the bottom); its
// rotation, in degrees counter-clockwise, turns it about its centre. Shapes: "rect",
// "roundedRect", "circle", "diamond", "triangle" (apex at the top). A missing file means no
// sprites.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/fields.h"

namespace zd {

enum class SpriteShape { Rect, RoundedRect, Circle, Diamond, Triangle };

struct SpriteLayer {
  std::string shape = "rect";
  glm::vec4 color{1.0f};
  glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height in fractions of the image
  float rotation = 0.0f;                   // degrees, counter-clockwise about the rect's centre

  void fields(FieldVisitor& v) {
    field(v, "shape", shape);
    field(v, "color", color);
    field(v, "rect", rect);
    field(v, "rotation", rotation);
  }
  SpriteShape shapeKind() const;
};

struct Sprite {
  std::string shape = "rect";
  glm::vec4 color{1.0f};
  std::string glyph;                 // UTF-8, drawn centred; "" for none
  glm::vec4 glyphColor{1.0f};
  std::vector<SpriteLayer> layers;   // drawn over the base shape, in order

  void fields(FieldVisitor& v) {
    field(v, "shape", shape);
    field(v, "color", color);
    field(v, "glyph", glyph);
    field(v, "glyphColor", glyphColor);
    field(v, "layers", layers);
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
