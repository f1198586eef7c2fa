#pragma once
// SaveAchievement: the lobby's four milestone achievements, watched one after another. Each
// frame it runs the current one's check ("<name>1") until it passes, then shows the name on the
// claim button and switches itself off for the rest of the scene; a click runs the reward
// operation of that name, which pays, marks the achievement claimed and saves the list to
// "\新手成就信息.json". Until an achievement is reached, and after a claim, the switched-off
// button tells what the next one needs ("青铜奖励 / 金币达到 200"); with all four claimed it is
// hidden. Hooks: onFirstFrame, onFrame.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/runtime_state.h"
#include "game/persistence/achievement.h"

namespace zd {

class Button;
class Text;

class SaveAchievement : public Component {
 public:
  Ref<Button> button;  // the claim button; switched off, it ignores clicks

  // What the component works with once it runs; the list comes from the file.
  struct State {
    std::string achievementname;  // the achievement shown: the reward operation a click runs
    Achievement achievement;      // the list in memory; its array is replaced at the first frame
    std::vector<std::string> achievementnames = std::vector<std::string>(4);
    Ref<Text> textachievement;         // the claim button's label
    std::uint8_t isupachievement = 0;  // index of the achievement watched
  };
  RuntimeState<State> state;

 public:
  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  void onFrame() override;

  // The stored list; none when the file is new or holds no record (a missing file is created
  // holding the list as it is now).
  std::optional<Achievement> liadachievement();
  void Saveachievement();
  // The claim button's click: runs the shown achievement's reward operation.
  void OnAchievement();

  // Checks: each moves its achievement from 0 towards 1 and switches the button on.
  void 新人奖励1();
  void 青铜奖励1();
  void 白银奖励1();
  void 黄金奖励1();
  // Rewards: each pays, marks the achievement claimed and saves.
  void 新人奖励();
  void 青铜奖励();
  void 白银奖励();
  void 黄金奖励();

 private:
  void InitializationValue();
  // Moves entry `index` on when `reached`; an entry that a damaged file left out is skipped.
  void check(std::size_t index, bool reached);
  void reward(std::size_t index, int coins, int sapphires);
  // Labels the button with the coins achievement `index` needs; past the last one, hides it.
  void showNeeded(std::size_t index);
};

}  // namespace zd
