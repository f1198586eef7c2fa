/*
 * Tests each component in order for the ItemSummary interface, so no concrete prop type is needed.
 */
#include "game/item_bar/item_summary.h"

#include "engine/core/entity.h"

namespace zd {

std::string itemSummaryOf(const Entity& item) {
  for (const auto& component : item.components())
    if (const auto* summary = dynamic_cast<const ItemSummary*>(component.get())) return summary->summary();
  return "";
}

}  // namespace zd
