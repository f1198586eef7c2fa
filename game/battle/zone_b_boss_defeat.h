#pragma once
// B区taskss: on the zone B boss. When the boss is destroyed after its health ran out, the first
// such defeat is recorded in the settings (isB_boos) and the settings file is written; later
// defeats change nothing. A boss destroyed alive (the battle left while it was awake) records
// nothing, so no zone opens for a boss nobody beat. Hook: onDestroy.

#include "engine/core/component.h"
#include "game/save_store/save_system.h"

namespace zd {

class B区taskss : public Component {
 public:
  Ref<zd::SaveSystem> SaveSystem;  // the scene's save store

  void fields(FieldVisitor& v) override { field(v, "SaveSystem", SaveSystem, kRequired); }
  void onDestroy() override;
};

}  // namespace zd
