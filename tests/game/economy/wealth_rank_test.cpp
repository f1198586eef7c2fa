// The wealth rank label follows the coin balance at the thresholds of its table.

#include "game/economy/wealth_rank.h"

#include <gtest/gtest.h>

#include "tests/game/persistence/save_fixture.h"

namespace zd::test {
namespace {

// Checks that the label shows the title belonging to the coin balance, appended to the text the
// scene gave it. The component reacts to changes of the static balance in a fixed step, so the
// tests let it start at 0, set the coins and run two frames before reading the label.
class WealthRankTest : public GameSceneTest {
 protected:
  Text& makeLabel() {
    Entity& e = newScene("大厅").createEntity("财富");
    Text& label = e.addComponent<Text>();
    label.text = "财富等级：";
    e.addComponent<财富段位>();
    return label;
  }
};

TEST_F(WealthRankTest, TheLabelShowsTheTitleOfTheHighestThresholdReached) {
  struct Case {
    int coins;
    const char* title;
  };
  // Rows on both sides of a threshold fix where a title begins: 79 keeps the first title and 80
  // takes the next. Below zero the title has no colour, and from 100000 upwards it stays the same.
  const std::vector<Case> cases = {
      {-1, "不如青铜"},
      {1, "<color=#805623>不如青铜</color>"},
      {79, "<color=#805623>不如青铜</color>"},
      {80, "<color=#805623>低级青铜</color>"},
      {200, "<color=#805623>青铜</color>"},
      {999, "<color=#805623>高级青铜</color>"},
      {1000, "<color=#B0B0B0>小小白银</color>"},
      {7999, "<color=#B0B0B0>白银</color>"},
      {8000, "<color=#B0B0B0>勉强高级白银</color>"},
      {10000, "<color=#B0B0B0>高级白银</color>"},
      {20000, "<color=#FFFF00>步入黄金</color>"},
      {99999, "<color=#FFFF00>黄金</color>"},
      {100000, "<color=#FFFF00>黄金高手</color>"},
      {2000000000, "<color=#FFFF00>黄金高手</color>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    // The balance of the previous row is static and would otherwise be there when the new label
    // starts.
    货币::Currency = 0;
    Text& label = makeLabel();
    runFrames(1);
    货币::Currency = c.coins;
    runFrames(2);  // at least one fixed step
    EXPECT_EQ(label.text, std::string("财富等级：") + c.title);
  }
}

TEST_F(WealthRankTest, ABalanceOfZeroFromTheStartKeepsTheScenesText) {
  Text& label = makeLabel();
  runFrames(10);
  EXPECT_EQ(label.text, "财富等级：");
  货币::Currency = 80;
  runFrames(2);
  // Zero does get a title once the balance has moved; only a balance that was zero from the start
  // leaves the label alone.
  货币::Currency = 0;
  runFrames(2);
  EXPECT_EQ(label.text, "财富等级：<color=#805623>不如青铜</color>");
}

}  // namespace
}  // namespace zd::test
