#pragma once
// Settings: values that are not scene content (the data directory, platform identifiers, the
// font). Read from a JSON settings file (content/settings.json, or the file named by the
// environment variable ZD_SETTINGS); a missing key gives the caller's default, a missing file is
// an error.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zd {

class Settings {
 public:
  // Loads the file; false with `error` naming the file when it is missing, unreadable or not a
  // JSON object.
  static bool load(const std::string& path, std::string& error);
  static void set(const std::string& key, nlohmann::json value);
  static std::string getString(std::string_view key, const std::string& fallback);
  static int getInt(std::string_view key, int fallback);
  static float getFloat(std::string_view key, float fallback);
  static bool getBool(std::string_view key, bool fallback);
  static const nlohmann::json& all();
};

}  // namespace zd
