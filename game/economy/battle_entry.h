#pragma once
// BattleEntry: the lobby's way into a battle. A zone's button enters through it: with nothing on
// the chosen-items bar (出战道具) it refuses, says so and points at the bar for a few seconds, so
// no player starts a battle with nothing to drop; otherwise the zone's scene loads. The zone
// list also shows the endless mode's longest time held (the battle records). A new player, one
// with no battle recorded and nothing on the bar yet, goes from 开始游戏 to the guided first
// battle of the training ground, which brings its own items; that visit is recorded, so later
// starts open the zone list. Hooks: onFirstFrame, onFrame.

#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "game/economy/scene_switch.h"
#include "game/item_bar/item_bar.h"

namespace zd {

class BattleEntry : public Component {
 public:
  Ref<Goods> chosen;             // the lobby's chosen-items bar
  Ref<switchScene> scenes;       // loads the zone
  Ref<Entity> pointer;           // points at the bar while shown
  Ref<Text> endlessBest;         // "最久坚持 123 秒", or none
  float pointerSeconds = 3.0f;   // real seconds the pointer stays

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  void onFrame() override;

  static constexpr const char* kGuideScene = "训练场";

  // Loads the battle scene `sceneName`, unless the bar is empty.
  void Enter(const std::string& sceneName);
  // 开始游戏: a new player's first goes to the guide; any other leaves the zone list to open.
  void StartGame();

 private:
  bool barHoldsAnything() const;

  float pointerLeft_ = 0.0f;
};

}  // namespace zd
