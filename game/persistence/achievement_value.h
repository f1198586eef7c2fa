#pragma once
// AchievementValue: one achievement's state; its name is also the name of its reward operation.

#include <cstdint>
#include <string>

#include "engine/core/fields.h"

namespace zd {

struct AchievementValue {
  std::uint8_t value = 0;  // 0 not reached, 1 reached and waiting to be claimed, 2 claimed
  std::string name;        // "新人奖励", "青铜奖励", "白银奖励" or "黄金奖励"

  AchievementValue() = default;
  AchievementValue(std::uint8_t value, std::string name);
  void fields(FieldVisitor& v);
};

}  // namespace zd
