#pragma once
// Behavior树: a tree of the field. It only writes "on" to the debug log when something solid
// runs into it. Hook: onCollisionEnter.

#include "engine/core/component.h"

namespace zd {

class Behavior树 : public Component {
 public:
  void onCollisionEnter(const Contact& contact) override;
};

}  // namespace zd
