#pragma once
// InitializeGame: fills the battle's item bar at its first frame from the chosen items in the
// save store. It runs before the bar's own first frame (a lower execution order), so the bar
// preselects the first slot when the battle begins. Hook: onFirstFrame.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "game/item_bar/player_goods.h"
#include "game/save_store/save_system.h"

namespace zd {

class InitializeGame : public Component {
 public:
  static constexpr int kExecutionOrder = -100;  // before the bar's preselection

  // One record per item kind usable in battle (template and icon set in the scene); the counts
  // are overwritten at battle start.
  std::vector<std::shared_ptr<PlayerGoods>> playerGoods;
  Ref<SaveSystem> saveSystem;

  void fields(FieldVisitor& v) override {
    field(v, "playerGoods", playerGoods);
    field(v, "saveSystem", saveSystem);
  }
  void onFirstFrame() override;
};

}  // namespace zd
