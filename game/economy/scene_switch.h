#pragma once
// switchScene: buttons that replace the current scene by a battle zone, the endless mode, the
// training ground or the lobby, or start the running scene afresh, at the end of the frame. Nothing is saved and the time scale is left as it is. A scene
// that does not exist is logged by the scene manager and the current scene goes on. No hooks.

#include <string_view>

#include "engine/core/component.h"

namespace zd {

class switchScene : public Component {
 public:
  void OnA区() { open("A区"); }
  void OnB区() { open("B区"); }
  void OnC区() { open("C区"); }
  void OnS区() { open("S区"); }
  void OnClickasd() { open("无尽模式"); }
  void Hall() { open("大厅"); }
  void On训练场() { open("训练场"); }
  void Restart();
  void open(std::string_view sceneName);
};

}  // namespace zd
