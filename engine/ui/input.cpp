/*
 * Keeps one bit per key, set and cleared by key events, and works out an axis from those bits
 * whenever it is read.
 */
#include "engine/ui/input.h"

namespace zd {

namespace {

float pair(Key negative, Key negativeAlt, Key positive, Key positiveAlt) {
  const bool neg = Input::keyHeld(negative) || Input::keyHeld(negativeAlt);
  const bool pos = Input::keyHeld(positive) || Input::keyHeld(positiveAlt);
  // A and Left together still give -1, as each side counts once; A and D give 1 - 1 = 0.
  return static_cast<float>(pos) - static_cast<float>(neg);
}

// Count and values outside the enum have no bit, and the bitset would throw on them.
bool valid(Key key) { return key >= Key::A && key < Key::Count; }

}  // namespace

void Input::keyDown(Key key) {
  if (valid(key)) held_.set(static_cast<std::size_t>(key));
}

void Input::keyUp(Key key) {
  if (valid(key)) held_.reset(static_cast<std::size_t>(key));
}

bool Input::keyHeld(Key key) { return valid(key) && held_.test(static_cast<std::size_t>(key)); }

float Input::axis(std::string_view name) {
  if (name == "Horizontal") return pair(Key::A, Key::Left, Key::D, Key::Right);
  if (name == "Vertical") return pair(Key::S, Key::Down, Key::W, Key::Up);
  return 0.0f;
}

}  // namespace zd
