#pragma once
// PortraitSwitch: the common part of components that give their entity a second arrangement
// while the screen is taller than wide (a phone held upright). The entity's own arrangement when
// it is created is kept as the landscape one; the arrangement of the screen's orientation is put
// on the entity at creation, when enabled and in the first frame after the screen turns, so on a
// landscape screen nothing is ever written. Hooks: onCreate, onEnable, onFrame.

#include "engine/core/component.h"

namespace zd {

class PortraitSwitch : public Component {
 public:
  void onCreate() override;
  void onEnable() override { follow(); }
  void onFrame() override { follow(); }

 protected:
  // Keeps the entity's landscape arrangement; false when the entity has nothing to arrange.
  virtual bool captureLandscape() = 0;
  // Puts the upright arrangement (true) or the kept landscape one (false) on the entity.
  virtual void show(bool portrait) = 0;

 private:
  void follow();

  bool captured_ = false;
  bool portraitShown_ = false;
};

}  // namespace zd
