#pragma once
// BattleOutcome: how the battle ends, and its figures. From its first frame it holds what the
// battle started with (coins, sapphires, the bar's items, the buildings standing). The battle is
// won when the clock shows the victory object at 360 s (the results panel there tells it), and
// lost at once when the last building falls; a battle with no building at all is never lost.
// Either end freezes the field under the results, scores the stars (3 with every building
// standing, 2 with at least half, 1 with fewer, 0 for a defeat) and keeps the zone's best in the
// battle records. A victory pays a completion reward of kCompletionCoinsPerStar a star through
// the ledger (ZoneReward), once; a defeat pays none. In the endless mode PlayOn hides the results
// and plays on until the last building falls; the time held is the mode's record. It hears the
// battle's events: the paid kills, the buildings destroyed; a defeat raises battleEnded, as does
// the last fall after playing on, and PlayOn raises battleResumed. Hooks: onFirstFrame, onDestroy.

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "game/field/battle_clock.h"
#include "game/field/battle_speed.h"
#include "game/field/obstacle.h"
#include "game/item_bar/item_bar.h"

namespace zd {

class BattleOutcome : public Component {
 public:
  enum class Result { Playing, Victory, Defeat };
  // A few items' worth for the next battle: small beside what breaking the boxes pays.
  static constexpr int kCompletionCoinsPerStar = 50;

  Ref<BattleSpeed> speed;   // freezes the field under the results
  Ref<Goods> bar;           // the battle's item bar: the items used
  Ref<Timebar> clock;       // its victory object is the results panel
  bool endless = false;     // the victory plays on, and the time held is the record

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  void onDestroy() override;

  // The clock has shown the victory object: the battle is won, unless it is already decided.
  void Victory();
  // Hides the results and plays on (the endless mode's 继续坚守).
  void PlayOn();

  // Stars for a won battle with `standing` of `atStart` buildings left.
  static int starsFor(int standing, int atStart);

  Result result() const { return result_; }
  bool playingOn() const { return playingOn_; }
  int stars() const { return stars_; }
  int bestStars() const { return bestStars_; }
  int bestSeconds() const { return bestSeconds_; }
  int defeatSecond() const { return defeatSecond_; }  // -1 unless the last building fell
  int kills() const { return kills_; }
  int coinsGained() const;
  int sapphiresGained() const;
  // Units of each item kind used so far, in the bar's order, kinds not used left out.
  std::vector<std::pair<std::string, int>> itemsUsed() const;

 private:
  int standing() const;
  void buildingFell(Entity& building);
  void end(Result result);
  void keepRecord();

  Result result_ = Result::Playing;
  bool playingOn_ = false;
  int stars_ = 0;
  int bestStars_ = 0;
  int bestSeconds_ = 0;
  int defeatSecond_ = -1;
  int kills_ = 0;
  int coinsAtStart_ = 0;
  int sapphiresAtStart_ = 0;
  std::map<std::string, int> itemsAtStart_;
  std::vector<Ref<Obstacle>> buildings_;  // those standing at the first frame
  int fallen_ = 0;                        // of those, destroyed since
  Ref<Entity> results_;                   // the clock's victory object: the results panel
  Subscription paidKills_;
  Subscription falls_;
};

}  // namespace zd
