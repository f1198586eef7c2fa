#pragma once
// 禁止生成区: a trigger volume of the scene that removes, without reward, every monster tagged
// "enemy" that enters it (landed there at spawn or walked in). Hook: onTriggerEnter.

#include "engine/core/component.h"

namespace zd {

class 禁止生成区 : public Component {
 public:
  void onTriggerEnter(Collider& other) override;
};

}  // namespace zd
