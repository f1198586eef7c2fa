#include "game/rewards/save_achievement.h"

#include <array>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toast.h"
#include "game/economy/wallet.h"
#include "game/persistence/save_file.h"
#include "game/save_store/ledger.h"

namespace zd {

namespace {
constexpr const auto& kNames = Achievement::kNames;
// The coins held that reach each achievement, in the order of kNames; the newcomer's needs none.
constexpr std::array<int, 4> kCoinsNeeded{0, 200, 5000, 50000};
static_assert(kCoinsNeeded.size() == kNames.size());

bool isAchievementName(const std::string& name) {
  for (const char* n : kNames)
    if (name == n) return true;
  return false;
}

std::string filePath() { return SaveFile::path(SaveFile::k新手成就信息); }
}  // namespace

void SaveAchievement::fields(FieldVisitor& v) { field(v, "button", button, kRequired); }

void SaveAchievement::onFirstFrame() {
  if (auto* b = entity().getComponentInChildren<Button>(true))
    state->textachievement = b->entity().getComponentInChildren<Text>(true);
  state->achievement.achievementValue = std::vector<AchievementValue>(4);
  if (std::optional<Achievement> loaded = liadachievement()) {
    state->achievement = std::move(*loaded);
    return;
  }
  InitializationValue();
  Saveachievement();
}

void SaveAchievement::onFrame() {
  const std::size_t i = state->isupachievement;
  if (i >= state->achievement.achievementValue.size()) {
    showNeeded(i);  // every achievement claimed
    setEnabled(false);
    return;
  }
  const AchievementValue& entry = state->achievement.achievementValue[i];
  // Names come from the save file: only the four achievements' operations are ever run.
  if (!isAchievementName(entry.name)) return;
  switch (entry.value) {
    case 0:
      showNeeded(i);
      schedule(entry.name + "1", 0.0f);
      break;
    case 1:
      state->achievementname = entry.name;
      if (state->textachievement) state->textachievement->text = entry.name;
      setEnabled(false);
      break;
    case 2:
      state->isupachievement = static_cast<std::uint8_t>(i + 1);
      break;
    default:
      break;
  }
}

std::optional<Achievement> SaveAchievement::liadachievement() {
  const std::string path = filePath();
  if (!Storage::exists(path)) {
    // The file is created holding the four achievements, complete from its first write.
    InitializationValue();
    Saveachievement();
    return std::nullopt;
  }
  if (SaveFile::isEmpty(path)) return std::nullopt;  // no record yet: treated as missing
  // A damaged list (cut short, `{}`, not the four achievements) is moved aside: treated as missing.
  return SaveFile::read<Achievement>(path);
}

void SaveAchievement::Saveachievement() { SaveFile::write(filePath(), state->achievement); }  // a failure is logged

void SaveAchievement::OnAchievement() {
  // One claim per shown achievement, however often the button is pressed before it runs.
  if (!isAchievementName(state->achievementname) || isScheduled(state->achievementname)) return;
  schedule(state->achievementname, 0.0f);
}

void SaveAchievement::InitializationValue() {
  state->achievement.achievementValue.resize(kNames.size());
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    state->achievementnames[i] = kNames[i];
    state->achievement.achievementValue[i] = AchievementValue(0, kNames[i]);
  }
}

void SaveAchievement::showNeeded(std::size_t index) {
  if (!state->textachievement) return;
  std::string& label = state->textachievement->text;
  if (index >= kNames.size()) {
    label.clear();
    if (button) button->entity().setActive(false);  // nothing left to claim: no empty slab
  } else if (kCoinsNeeded[index] == 0) {
    label.clear();
  } else {
    label = std::string(kNames[index]) + "\n金币达到 " + std::to_string(kCoinsNeeded[index]);
  }
}

void SaveAchievement::check(std::size_t index, bool reached) {
  if (index >= state->achievement.achievementValue.size() || !reached) return;
  state->achievement.achievementValue[index].value += 1;
  if (button) button->setEnabled(true);
}

void SaveAchievement::reward(std::size_t index, int coins, int sapphires) {
  if (index >= state->achievement.achievementValue.size()) return;
  Ledger::earn(LedgerReason::Achievement, Money{coins, sapphires});
  state->achievement.achievementValue[index].value += 1;
  Toasts::post(std::string(kNames[index]) + "：获得 " + std::to_string(coins) + " 金币" +
               (sapphires > 0 ? "和 " + std::to_string(sapphires) + " 蓝宝石" : ""));
  if (button) button->setEnabled(false);
  showNeeded(index + 1);
  Saveachievement();
}

void SaveAchievement::新人奖励1() {
  if (!state->achievement.achievementValue.empty() && state->achievement.achievementValue[0].value == 0) check(0, true);
}
void SaveAchievement::青铜奖励1() { check(1, 货币::Currency >= kCoinsNeeded[1]); }
void SaveAchievement::白银奖励1() {
  if (货币::Currency >= kCoinsNeeded[2]) Log::write("b");
  check(2, 货币::Currency >= kCoinsNeeded[2]);
}
void SaveAchievement::黄金奖励1() { check(3, 货币::Currency >= kCoinsNeeded[3]); }

void SaveAchievement::新人奖励() { reward(0, 100, 0); }
void SaveAchievement::青铜奖励() { reward(1, 100, 0); }
void SaveAchievement::白银奖励() { reward(2, 3000, 1); }
void SaveAchievement::黄金奖励() { reward(3, 10000, 3); }

}  // namespace zd
