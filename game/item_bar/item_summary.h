#pragma once
// ItemSummary: one line of what an item does, from its own values, as the shop shows it under
// the item ("伤害 40，半径 3.5 米"). The prop component on an item's battle template implements
// it; the lobby finds it there without knowing the props.

#include <string>

namespace zd {

class Entity;

class ItemSummary {
 public:
  virtual ~ItemSummary() = default;
  virtual std::string summary() const = 0;
};

// The line of the first component of `item` that has one; empty when none has.
std::string itemSummaryOf(const Entity& item);

}  // namespace zd
