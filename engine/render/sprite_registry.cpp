#include "engine/render/sprite_registry.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/json_fields.h"

namespace zd {

namespace {

constexpr std::array<std::pair<std::string_view, SpriteShape>, 4> kShapes{{
    {"rect", SpriteShape::Rect},
    {"roundedRect", SpriteShape::RoundedRect},
    {"circle", SpriteShape::Circle},
    {"diamond", SpriteShape::Diamond},
}};

const SpriteShape* shapeNamed(std::string_view name) {
  for (const auto& [n, shape] : kShapes)
    if (n == name) return &shape;
  return nullptr;
}

}  // namespace

SpriteShape Sprite::shapeKind() const {
  const SpriteShape* s = shapeNamed(shape);
  return s ? *s : SpriteShape::Rect;
}

bool SpriteRegistry::load(const std::string& path, std::string& error) {
  sprites_.clear();
  if (!std::filesystem::exists(path)) return true;
  std::ifstream in(path);
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = path + ": not a JSON object of sprites";
    return false;
  }
  for (const auto& [name, value] : j.items()) {
    Sprite sprite;
    std::string bad = value.is_object() ? fromJson(value, sprite, {.rejectUnknownKeys = true}) : "expected an object";
    if (bad.empty() && !shapeNamed(sprite.shape)) bad = "shape: \"" + sprite.shape + "\" is not rect, roundedRect, circle or diamond";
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
