#pragma once
// A区_石头Destroy: the stones of zone A. Their destruction does nothing; the component marks them.
// Hook: onDestroy (empty).

#include "engine/core/component.h"

namespace zd {

class A区_石头Destroy : public Component {
 public:
  void onDestroy() override {}
};

}  // namespace zd
