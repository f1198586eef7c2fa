/*
 * Loads a JSON file into a map from sprite name to Sprite and answers lookups from it. Shapes stay
 * strings in the data; one table both checks them during load() and turns them into the enum when
 * shapeKind() is called. A load is all or nothing: the first bad sprite empties the map and ends
 * it, so find() never serves part of a file.
 */
#include "engine/render/sprite_registry.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/json_fields.h"

namespace zd {

namespace {

constexpr std::array<std::pair<std::string_view, SpriteShape>, 5> kShapes{{
    {"rect", SpriteShape::Rect},
    {"roundedRect", SpriteShape::RoundedRect},
    {"circle", SpriteShape::Circle},
    {"diamond", SpriteShape::Diamond},
    {"triangle", SpriteShape::Triangle},
}};

const SpriteShape* shapeNamed(std::string_view name) {
  for (const auto& [n, shape] : kShapes)
    if (n == name) return &shape;
  return nullptr;
}

SpriteShape shapeOf(std::string_view name) {
  const SpriteShape* s = shapeNamed(name);
  // A name outside the table falls back to Rect, so a sprite filled without load() still gets a
  // shape.
  return s ? *s : SpriteShape::Rect;
}

std::string badShape(const std::string& shape) {
  return shapeNamed(shape) ? "" : "shape: \"" + shape + "\" is not rect, roundedRect, circle, diamond or triangle";
}

}  // namespace

SpriteShape SpriteLayer::shapeKind() const { return shapeOf(shape); }

SpriteShape Sprite::shapeKind() const { return shapeOf(shape); }

bool SpriteRegistry::load(const std::string& path, std::string& error) {
  // Cleared before the file is looked at, so pointers from find() are dead even when the load then
  // fails.
  sprites_.clear();
  if (!std::filesystem::exists(path)) return true;
  std::ifstream in(path);
  // With exceptions off, a syntax error yields a discarded value, which the next check catches.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = path + ": not a JSON object of sprites";
    return false;
  }
  for (const auto& [name, value] : j.items()) {
    Sprite sprite;
    std::string bad = value.is_object() ? fromJson(value, sprite, {.rejectUnknownKeys = true}) : "expected an object";
    if (bad.empty()) bad = badShape(sprite.shape);
    // Stops at the first bad layer and counts from 0, so a fault in the second reads "layers[1]:
    // ...".
    for (std::size_t i = 0; bad.empty() && i < sprite.layers.size(); ++i)
      if (std::string b = badShape(sprite.layers[i].shape); !b.empty()) bad = "layers[" + std::to_string(i) + "]: " + b;
    if (!bad.empty()) {
      error = path + ": sprite \"" + name + "\": " + bad;
      sprites_.clear();
      return false;
    }
    sprites_.emplace(name, std::move(sprite));
  }
  return true;
}

const Sprite* SpriteRegistry::find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace zd
