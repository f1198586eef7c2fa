#pragma once
// Feature飞龙: a flying monster takes off 5 to 9 whole seconds after its creation by setting its
// animator's float "飞行" to 9. Hook: onCreate; "Flight" is called by name.

#include "engine/core/component.h"

namespace zd {

class Feature飞龙 : public Component {
 public:
  static constexpr int kFirstSecond = 5;
  static constexpr int kLastSecond = 9;
  static constexpr float kFlying = 9.0f;

  void onCreate() override;
  void Flight();
};

}  // namespace zd
