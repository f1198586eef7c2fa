#pragma once
// TrainingStock: the training ground's item bar costs nothing. At its first frame, after the
// battle start-up has filled the bar from the chosen items, it takes the bar from the save store,
// so no count used here is ever written to the chosen items or the inventory; a bar left empty
// (a new player has chosen nothing yet) gets the ground's own `stock`, which no file holds.
// Hook: onFirstFrame.

#include "engine/core/component.h"
#include "game/field/battle_initializer.h"
#include "game/persistence/goods_class_s.h"
#include "game/save_store/save_system.h"

namespace zd {

class TrainingStock : public Component {
 public:
  static constexpr int kExecutionOrder = InitializeGame::kExecutionOrder + 10;  // after the start-up

  Ref<SaveSystem> saveSystem;  // the store whose bar is taken
  Ref<InitializeGame> items;   // the battle's item records (templates and icons)
  GoodsClassS stock;           // names and counts for an empty bar

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
};

}  // namespace zd
