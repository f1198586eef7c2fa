/*
 * Keeps bools and floats in separate maps behind two shared helpers, so one name can hold a value
 * of each type independently.
 */
#include "engine/anim/animator.h"

namespace zd {

namespace {

template <typename Map, typename V>
void put(Map& map, std::string_view name, V value) {
  // Searching by string_view means only the first set of a name builds a std::string key; later
  // sets overwrite in place.
  auto it = map.find(name);
  if (it == map.end()) {
    map.emplace(std::string(name), value);
  } else {
    it->second = value;
  }
}

template <typename Map>
typename Map::mapped_type get(const Map& map, std::string_view name) {
  auto it = map.find(name);
  return it == map.end() ? typename Map::mapped_type{} : it->second;
}

}  // namespace

void Animator::setBool(std::string_view name, bool value) { put(bools_, name, value); }
bool Animator::getBool(std::string_view name) const { return get(bools_, name); }
void Animator::setFloat(std::string_view name, float value) { put(floats_, name, value); }
float Animator::getFloat(std::string_view name) const { return get(floats_, name); }

}  // namespace zd
