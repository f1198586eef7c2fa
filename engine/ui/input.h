#pragma once
// Input: the keyboard state the window layer feeds and game code reads. Axes are built from the
// held keys: "Horizontal" is -1 with A or Left, +1 with D or Right; "Vertical" is -1 with S or
// Down, +1 with W or Up; 0 with neither or both. Any other axis name reads 0.
//
// Pointers (mouse = kMousePointer, touch fingers = further ids chosen by the window layer) go to
// the UI dispatch of the active scene: scene.system<UiSystem>().pointerDown(id, position) etc.

#include <bitset>
#include <string_view>

namespace zd {

enum class Key : int { A, D, S, W, Left, Right, Down, Up, Count };

class Input {
 public:
  static constexpr int kMousePointer = 0;

  static void keyDown(Key key);
  static void keyUp(Key key);
  // Forgets every held key (focus lost: the key-up events will not come).
  static void releaseAll() { held_.reset(); }
  static bool keyHeld(Key key);
  static float axis(std::string_view name);

 private:
  static inline std::bitset<static_cast<int>(Key::Count)> held_;
};

}  // namespace zd
