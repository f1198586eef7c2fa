#include "app/battle_report.h"

#include <algorithm>

#include "app/battle_lookup.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/whole_file.h"
#include "game/battle/reward_box.h"
#include "game/battle/battle_outcome.h"
#include "game/item_bar/item_bar.h"
#include "game/economy/wallet.h"
#include "game/field/battle_clock.h"
#include "game/events/battle_events.h"
#include "game/field/obstacle.h"
#include "game/monsters/spawn_director.h"

namespace zd {

namespace {

std::map<std::string, int> countsOn(const Goods& bar) {
  std::map<std::string, int> counts;
  for (const auto& record : bar.goodsList)
    if (record) counts[record->name()] += record->goodsValue;
  return counts;
}

// Every T in the scene, inactive ones too.
template <typename T>
std::vector<Ref<T>> allOf(Scene& scene) {
  std::vector<Ref<T>> out;
  for (Entity* root : scene.roots())
    for (T* c : root->getComponentsInChildren<T>(true)) out.emplace_back(c);
  return out;
}

// Still there and active in the scene's hierarchy.
template <typename T>
bool standing(const Ref<T>& c) {
  return c && c->entity().activeInHierarchy();
}

// The victory object of a battle clock is showing.
bool victoryShown(const std::vector<Ref<Timebar>>& clocks) {
  for (const Ref<Timebar>& clock : clocks)
    if (standing(clock) && clock->finish胜利 && clock->finish胜利->activeInHierarchy()) return true;
  return false;
}

double rounded(double v) { return std::round(v * 1000.0) / 1000.0; }

}  // namespace

void BattleReport::afterFrame(Runtime& runtime, double frameWallSeconds) {
  frameTimes_.add(frameWallSeconds * 1000.0);
  fixedSteps_ = runtime.fixedStepsRun();
  fixedStepWall_ = runtime.fixedStepWallSeconds();
  Scene* scene = runtime.scenes().activeScene();
  if (!scene) return;
  if (!bar_) {
    // Outside a battle a scene is searched again only once its entities or components changed:
    // a battle's bar comes with its content.
    if (scene->serial() == searchedScene_ && scene->structureChanges() == searchedStructure_) return;
    searchedScene_ = scene->serial();
    searchedStructure_ = scene->structureChanges();
    Goods* bar = battleBar(*scene);
    if (!bar) return;  // not a battle: the last battle's figures stand
    bar_ = bar;
    beginBattle(*scene);
  }
  battleSeconds_ += Time::delta();
  watchBattle(*scene);
}

void BattleReport::beginBattle(Scene& scene) {
  zone_ = scene.name();
  coinsStart_ = 货币::Currency;
  sapphiresStart_ = 货币::Currency蓝宝石;
  itemsAtStart_.clear();
  itemsSeen_ = false;
  kills_ = livePeak_ = boxPeak_ = 0;
  // A kill is a death that paid its bounty; removals without pay raise no death.
  payments_ = BattleEvents::of(scene).bountyPaid.connect([this](const BountyPaid& paid) {
    if (paid.kill) ++kills_;
  });
  battleSeconds_ = 0.0;
  victorySecond_.reset();
  buildings_ = allOf<Obstacle>(scene);
  clocks_ = allOf<Timebar>(scene);
  const std::vector<Ref<BattleOutcome>> outcomes = allOf<BattleOutcome>(scene);
  outcome_ = outcomes.empty() ? Ref<BattleOutcome>() : outcomes.front();
  result_.clear();
  stars_ = killsAtVictory_ = 0;
  defeatSecond_.reset();
  buildingsAtStart_ = static_cast<int>(std::count_if(buildings_.begin(), buildings_.end(), standing<Obstacle>));
}

void BattleReport::watchBattle(Scene& scene) {
  coinsEnd_ = 货币::Currency;
  sapphiresEnd_ = 货币::Currency蓝宝石;
  // The bar fills at the battle's first frame; what it holds then is what the battle starts with.
  if (!itemsSeen_ && !bar_->goodsList.empty()) {
    itemsAtStart_ = countsOn(*bar_);
    itemsSeen_ = true;
  }
  if (itemsSeen_) itemsLeft_ = countsOn(*bar_);
  clockSeconds_ = static_cast<int>(Timebar::Currentduration);
  // The results of a defeat show on the victory object too: the outcome tells which it is.
  const bool won = outcome_ ? outcome_->result() == BattleOutcome::Result::Victory : victoryShown(clocks_);
  if (!victorySecond_ && won) {
    victorySecond_ = clockSeconds_;
    killsAtVictory_ = kills_;
  }
  if (outcome_ && outcome_->result() != BattleOutcome::Result::Playing) {
    result_ = outcome_->result() == BattleOutcome::Result::Victory ? "victory" : "defeat";
    stars_ = outcome_->stars();
    if (outcome_->defeatSecond() >= 0) defeatSecond_ = outcome_->defeatSecond();
  }
  buildingsLeft_.clear();
  // A fallen building fades out over a few frames: health below zero is down, not standing.
  for (const Ref<Obstacle>& b : buildings_)
    if (standing(b) && b->obstacleHp >= 0.0f) buildingsLeft_.emplace_back(b->entity().name, b->obstacleHp);

  // The live count is the spawn director's, the figure its cap holds; reward boxes carry the
  // same tag and are counted apart.
  const std::vector<Entity*> live = scene.findWithTag("enemy");
  livePeak_ = std::max(livePeak_, 怪物难度::enemyvalue);
  const auto boxes = std::count_if(live.begin(), live.end(), [](Entity* e) { return e->getComponent<GameBox>(); });
  boxPeak_ = std::max(boxPeak_, static_cast<int>(boxes));
}

nlohmann::ordered_json BattleReport::toJson() const {
  nlohmann::ordered_json j;
  j["zone"] = zone_.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(zone_);
  j["seed"] = seed_ ? nlohmann::ordered_json(*seed_) : nlohmann::ordered_json();
  j["battleSeconds"] = rounded(battleSeconds_);
  j["clockSeconds"] = clockSeconds_;
  j["victorySecond"] = victorySecond_ ? nlohmann::ordered_json(*victorySecond_) : nlohmann::ordered_json();
  j["result"] = result_.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(result_);
  j["stars"] = stars_;
  j["defeatSecond"] = defeatSecond_ ? nlohmann::ordered_json(*defeatSecond_) : nlohmann::ordered_json();
  j["kills"] = kills_;
  j["killsAtVictory"] = victorySecond_ ? nlohmann::ordered_json(killsAtVictory_) : nlohmann::ordered_json();
  j["coinsGained"] = coinsEnd_ - coinsStart_;
  j["coinsHeld"] = coinsEnd_;
  j["sapphiresGained"] = sapphiresEnd_ - sapphiresStart_;
  j["sapphiresHeld"] = sapphiresEnd_;
  nlohmann::ordered_json used = nlohmann::ordered_json::object();
  for (const auto& [name, count] : itemsAtStart_) {
    const auto left = itemsLeft_.find(name);
    used[name] = count - (left == itemsLeft_.end() ? 0 : left->second);
  }
  j["itemsUsed"] = used;
  j["livePeak"] = livePeak_;
  j["boxPeak"] = boxPeak_;
  j["buildingsAtStart"] = buildingsAtStart_;
  nlohmann::ordered_json standing = nlohmann::ordered_json::array();
  for (const auto& [name, health] : buildingsLeft_)
    standing.push_back({{"name", name}, {"health", rounded(health)}});
  j["buildings"] = standing;

  nlohmann::ordered_json timing;
  timing["frames"] = frameTimes_.count();
  timing["frameMsMean"] = rounded(frameTimes_.meanMs());
  timing["frameMsP95"] = rounded(frameTimes_.percentileMs(0.95));
  timing["frameMsMax"] = rounded(frameTimes_.maxMs());
  timing["fixedSteps"] = fixedSteps_;
  timing["fixedStepMsMean"] =
      rounded(fixedSteps_ > 0 ? fixedStepWall_ * 1000.0 / static_cast<double>(fixedSteps_) : 0.0);
  j["timing"] = timing;
  return j;
}

bool BattleReport::write(const std::string& file, std::string& error) const {
  std::string reason;
  if (!writeWholeFile(file, toJson().dump(2) + '\n', reason)) {
    error = "cannot write the report " + file + ": " + reason;
    return false;
  }
  return true;
}

}  // namespace zd
