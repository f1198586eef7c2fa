/*
 * Holds an item's prices and owned count, and links them to the image, text and template around
 * the tile. A missing image or template yields an empty string, and a missing text means nothing
 * is written.
 */
#include "game/economy/price_value.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/item_bar/item_summary.h"

namespace zd {

void PriceValue::fields(FieldVisitor& v) {
  field(v, "Currency蓝宝石", Currency蓝宝石);
  field(v, "currency", currency);
  field(v, "goods", goods);
  field(v, "Value", Value);
}

std::string PriceValue::icon() const {
  const Image* image = entity().getComponent<Image>();
  return image ? image->sprite : std::string();
}

std::string PriceValue::summary() const { return goods ? itemSummaryOf(*goods) : std::string(); }

void PriceValue::showValue() const {
  if (Text* text = entity().getComponentInChildren<Text>(true)) text->text = std::to_string(Value);
}

}  // namespace zd
