#pragma once
// Achievement: the achievement list ("\新手成就信息.json"), the four achievements in order. A new
// record leaves the list empty (absent); the achievements component supplies exactly four.

#include <array>
#include <vector>

#include "engine/core/fields.h"
#include "game/persistence/achievement_value.h"

namespace zd {

struct Achievement {
  // The four achievements in order; their names are also their reward operations' names.
  static constexpr std::array<const char*, 4> kNames = {"新人奖励", "青铜奖励", "白银奖励", "黄金奖励"};

  std::vector<AchievementValue> achievementValue;

  Achievement() = default;
  void fields(FieldVisitor& v);
};

}  // namespace zd
