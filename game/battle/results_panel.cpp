/*
 * Fills the battle's results display from the outcome component and works out whether the next
 * zone can be entered. Enabling the panel settles the result first, then sets the texts and
 * buttons that depend on it, and starts the count-up at zero. Each frame adds real time to that
 * count and rewrites the figures. The next-zone button and the action behind it share one check,
 * which combines the zone table, the saved progress and the wallet.
 */
#include "game/battle/results_panel.h"

#include <algorithm>
#include <string>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/economy/wallet.h"
#include "game/economy/zone_unlock.h"
#include "game/item_bar/item_slot.h"
#include "game/zones/zone_definition.h"

namespace zd {

namespace {

std::string starRow(int stars) {
  std::string row;
  // Three glyphs come out whatever the count: 0 or less gives three hollow stars, 3 or more three
  // full ones.
  for (int i = 0; i < 3; ++i) row += i < stars ? "★" : "☆";
  return row;
}

constexpr glm::vec4 kVictoryColour{1.0f, 0.835f, 0.31f, 1.0f};  // gold
constexpr glm::vec4 kDefeatColour{1.0f, 0.42f, 0.36f, 1.0f};   // red

// `value` counted up to by the fraction `t` of the count, truncated.
int countedUp(int value, float t) { return static_cast<int>(static_cast<float>(value) * std::min(t, 1.0f)); }

}  // namespace

void ResultsPanel::fields(FieldVisitor& v) {
  field(v, "outcome", outcome, kRequired);
  field(v, "title", title);
  field(v, "starsText", starsText);
  field(v, "bestText", bestText);
  field(v, "killsText", killsText);
  field(v, "coinsText", coinsText);
  field(v, "sapphiresText", sapphiresText);
  field(v, "itemsText", itemsText);
  field(v, "zoneReward", zoneReward);
  field(v, "summary", summary);
  field(v, "playOnButton", playOnButton);
  field(v, "nextButton", nextButton);
  field(v, "scenes", scenes);
}

void ResultsPanel::onEnable() {
  if (!outcome) return;
  // Must come before the reads below: the result, the stars and the bests are taken from the
  // outcome only after this call.
  outcome->Victory();
  const bool defeat = outcome->result() == BattleOutcome::Result::Defeat;
  // A second of 0 still counts as a fall; a negative value means there was none. Kept apart from
  // `defeat` because an endless run that fell has its own title and no play-on button.
  const bool fell = outcome->defeatSecond() >= 0;
  if (defeat && zoneReward) zoneReward->setActive(false);
  if (defeat && summary) summary->setActive(true);
  if (playOnButton) playOnButton->setActive(outcome->endless && !fell);
  if (nextButton) nextButton->setActive(!openNextZone().empty());
  const int held = static_cast<int>(Timebar::Currentduration);
  if (title) {
    title->color = defeat ? kDefeatColour : kVictoryColour;
    if (defeat) title->text = "防线失守";
    else if (outcome->endless && fell) title->text = "已坚持 " + std::to_string(held) + " 秒";
    else title->text = "胜利!";
  }
  if (starsText) starsText->text = starRow(outcome->stars());
  if (bestText)
    bestText->text = outcome->endless ? "最久坚持 " + std::to_string(outcome->bestSeconds()) + " 秒"
                                      : "最佳 " + starRow(outcome->bestStars());
  counted_ = 0.0f;
  // Draws the figures at zero now, so the texts do not wait for the next frame to lose their
  // former content.
  showFigures();
}

SaveSystem* ResultsPanel::saveStore() {
  Entity* store = scene().find(ActivateTtem::kSaveStoreName);
  return store ? store->getComponent<SaveSystem>() : nullptr;
}

std::string ResultsPanel::openNextZone() {
  const ZoneTable& zones = ZoneTable::of(scene());
  const ZoneDefinition* here = zones.find(scene().name());
  // A scene that is not in the zone table, or a zone without a successor, gives the empty string,
  // which callers take as no next zone.
  if (!here || here->next.empty()) return "";
  SaveSystem* store = saveStore();
  // Without a store the check still runs, with default progress and the boss counted as unbeaten.
  const ZoneProgress opened = store ? store->zones : ZoneProgress{};
  const bool bossBeaten = store && store->allocation.isB_boos;
  return zoneOpen(zones, here->next, opened, 货币::Currency, bossBeaten) ? here->next : "";
}

void ResultsPanel::NextZone() {
  // The check runs again at the press, so the action does not rely on the button's visibility, set
  // when the panel was enabled.
  const std::string next = openNextZone();
  if (next.empty() || !scenes) return;
  // The bar's items are saved before the scene is opened. A missing store skips the saving but not
  // the move.
  if (SaveSystem* store = saveStore()) {
    store->ChoiceGoods();
    store->SaveUpdateGoods();
  }
  scenes->open(next);
}

void ResultsPanel::onFrame() {
  counted_ += Time::unscaledDelta();
  showFigures();
}

void ResultsPanel::showFigures() {
  if (!outcome) return;
  // Passes 1 once the count is over, and countedUp caps it there. At 0.6 s t is 0.5, so 25 kills
  // show as 12. The totals are read again each frame, so coins paid after the count-up appear in
  // full at once.
  const float t = counted_ / kCountSeconds;
  if (killsText) killsText->text = "击杀 " + std::to_string(countedUp(outcome->kills(), t));
  if (coinsText) coinsText->text = "金币 +" + std::to_string(countedUp(outcome->coinsGained(), t));
  if (sapphiresText) sapphiresText->text = "蓝宝石 +" + std::to_string(countedUp(outcome->sapphiresGained(), t));
  if (itemsText) {
    std::string used;
    // Items are not counted up: the whole list shows from the start, with two spaces between
    // entries, as in "A×2  B×1".
    for (const auto& [name, n] : outcome->itemsUsed()) used += (used.empty() ? "" : "  ") + name + "×" + std::to_string(n);
    itemsText->text = "使用道具 " + (used.empty() ? std::string("无") : used);
  }
}

}  // namespace zd
