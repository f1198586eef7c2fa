#include "engine/core/settings.h"

#include <fstream>

namespace zd {

namespace {
nlohmann::json& values() {
  static nlohmann::json v = nlohmann::json::object();
  return v;
}

const nlohmann::json* lookup(std::string_view key) {
  auto it = values().find(key);
  return it == values().end() ? nullptr : &*it;
}
}  // namespace

bool Settings::load(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) return true;  // no file: every value takes its default
  nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    error = path + ": not a JSON object";
    return false;
  }
  for (auto& [k, v] : parsed.items()) values()[k] = v;
  return true;
}

void Settings::set(const std::string& key, nlohmann::json value) { values()[key] = std::move(value); }

std::string Settings::getString(std::string_view key, const std::string& fallback) {
  const auto* v = lookup(key);
  return v && v->is_string() ? v->get<std::string>() : fallback;
}

int Settings::getInt(std::string_view key, int fallback) {
  const auto* v = lookup(key);
  return v && v->is_number_integer() ? v->get<int>() : fallback;
}

float Settings::getFloat(std::string_view key, float fallback) {
  const auto* v = lookup(key);
  return v && v->is_number() ? v->get<float>() : fallback;
}

bool Settings::getBool(std::string_view key, bool fallback) {
  const auto* v = lookup(key);
  return v && v->is_boolean() ? v->get<bool>() : fallback;
}

const nlohmann::json& Settings::all() { return values(); }

}  // namespace zd
