/*
 * Keeps one process-wide JSON object that load() and set() write into and the typed getters read.
 * A file's text comes through Storage, is parsed and then merged into that object, where a later
 * value replaces an earlier one under the same key. A getter gives its fallback when the key is
 * missing or the value's type does not suit it.
 */
#include "engine/core/settings.h"

#include <cstdint>
#include <limits>

#include "engine/core/storage.h"

namespace zd {

namespace {
nlohmann::json& values() {
  static nlohmann::json v = nlohmann::json::object();
  return v;
}

// The pointer leads into the shared object and holds only while that entry stays; the getters copy
// the value out at once.
const nlohmann::json* lookup(std::string_view key) {
  auto it = values().find(key);
  return it == values().end() ? nullptr : &*it;
}
}  // namespace

bool Settings::load(const std::string& path, std::string& error) {
  if (!Storage::exists(path)) {
    error = "settings file " + path + " is missing (or is not a file)";
    return false;
  }
  const std::optional<std::string> text = Storage::readText(path);
  if (!text) {
    error = "settings file " + path + " cannot be read";
    return false;
  }
  // The false turns parse exceptions off: bad text, an empty file included, comes back as a
  // discarded value.
  nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    error = "settings file " + path + ": not a JSON object";
    return false;
  }
  // Merges top-level keys only, so a nested object replaces the earlier one whole. A load that
  // failed above has changed nothing.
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
  if (!v || !v->is_number_integer()) return fallback;
  // A number that does not fit an int is not the setting's value.
  if (v->is_number_unsigned()) {
    // Compared as unsigned: 18446744073709551615 read as signed would become -1 and pass the range
    // check below.
    const auto u = v->get<std::uint64_t>();
    return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u) : fallback;
  }
  const auto i = v->get<std::int64_t>();
  return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max() ? static_cast<int>(i) : fallback;
}

// Integers are accepted too, so 2 reads as 2.0, while getInt refuses 2.0.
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
