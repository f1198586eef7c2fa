#pragma once
// switchScene: buttons that replace the current scene by a battle zone, the endless mode, the
// training ground or the lobby, or start the running scene afresh, at the end of the frame. Each
// zone's button method is named in its zone record (content/zones.json), which gives the scene
// it enters; a scene holding a switchScene fails to load when a zone method has no record.
// Nothing is saved and the time scale is left as it is. A scene that does not exist is logged
// by the scene manager and the current scene goes on. No hooks.

#include <string_view>

#include "engine/core/component.h"

namespace zd {

class switchScene : public Component {
 public:
  void OnA区() { enter("OnA区"); }
  void OnB区() { enter("OnB区"); }
  void OnC区() { enter("OnC区"); }
  void OnS区() { enter("OnS区"); }
  void OnClickasd() { enter("OnClickasd"); }
  void On训练场() { enter("On训练场"); }
  void Hall() { open("大厅"); }
  void Restart();
  void open(std::string_view sceneName);

  // Every method registered for the type, but Hall and Restart, enters a zone of zones.json.
  void checkContent(ContentCheck& check) const override;

 private:
  // Opens the zone whose record names `method` as its button method.
  void enter(std::string_view method);
};

}  // namespace zd
