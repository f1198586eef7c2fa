// The wallet display, the bounty and the end-of-battle coin label.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/economy/balance_label.h"
#include "game/economy/bounty.h"
#include "game/events/battle_events.h"
#include "tests/game/persistence/save_fixture.h"

namespace zd {
namespace {

using test::saveText;

// Checks how the static coin and sapphire balances reach the labels, the sound, the save and the
// end-of-battle count. A change to the balance is picked up by the display on the next frame, not
// at the moment it happens. The display also keeps, in shown, the coins gained and spent in its
// scene, and BalanceGame counts up to that number, not to the balance. The fixture's pointers
// refer to the scene built last, so they must not be used once another scene replaces it.
class WalletTest : public test::GameSceneTest {
 protected:
  // A scene with a store and a wallet display on an object of the given name.
  货币& walletNamed(const std::string& name, Scene& s) {
    // The starting balance comes from the save, so a test that needs one has to write the file
    // before calling this.
    makeStore(s);
    sapphires = &s.createEntity("蓝宝石Text").addComponent<Text>();
    Entity& e = s.createEntity(name);
    // The object stays inactive while it is put together, so the display does not start before its
    // sapphire label is set.
    e.setActive(false);
    coins = &e.addComponent<Text>();
    // Serves as a marker: as long as this text is there, the display has not written the coin
    // label.
    coins->text = "金币";
    sound = &e.addComponent<AudioSource>();
    sound->clip = "coin";
    货币& wallet = e.addComponent<货币>();
    wallet.text蓝宝石 = sapphires;
    e.setActive(true);
    return wallet;
  }
  货币& wallet(Scene& s) { return walletNamed("大厅金钱Text ", s); }

  Text* coins = nullptr;
  Text* sapphires = nullptr;
  AudioSource* sound = nullptr;
};

TEST_F(WalletTest, NoDisplayWritesTheWalletWhateverItsName) {
  for (const std::string name : {"大厅金钱Text ", "大厅金钱Text", "金钱Text "}) {
    test::TempDataDir dir;
    // The balances are static and still hold 70 and 3 from the previous pass.
    货币::Currency = 0;
    货币::Currency蓝宝石 = 0;
    walletNamed(name, newScene("大厅"));
    runFrames(1);
    货币::Currency = 70;
    货币::Currency蓝宝石 = 3;
    runFrames(1);
    EXPECT_EQ(coins->text, ":70") << '"' << name << '"';
    // The label has moved to 70 but the file keeps its zeros: showing a balance does not save it.
    EXPECT_EQ(saveText(SaveFile::k信息), R"({"存储币":0,"存储蓝宝石":0})") << '"' << name << '"';
  }
}

TEST_F(WalletTest, TheFirstFrameShowsTheBalanceWithoutCountingItOrPlaying) {
  test::writeSave(SaveFile::k信息, R"({"存储币":-35,"存储蓝宝石":12})");
  货币& w = wallet(newScene("大厅"));
  runFrames(1);
  EXPECT_EQ(coins->text, ":-35");
  EXPECT_EQ(sapphires->text, ":12");
  // Coins loaded from the save are not gains of this scene, so the count starts at 0 even though
  // the label shows -35.
  EXPECT_EQ(w.shown->currncy当局的币, 0);
  EXPECT_FALSE(sound->isPlaying());
}

TEST_F(WalletTest, WithNoCoinsTheCoinLabelKeepsTheScenesText) {
  wallet(newScene("大厅"));
  runFrames(3);
  // The coin label is left alone while the balance stays at 0 from the start, whereas the sapphire
  // label is written even for 0.
  EXPECT_EQ(coins->text, "金币");
  EXPECT_EQ(sapphires->text, ":0");
}

TEST_F(WalletTest, ABountyPaysAtTheMonstersDeathAndTheDisplayShowsItNextFrame) {
  Scene& s = newScene("A区");
  货币& w = wallet(s);
  Entity& monster = s.createEntity("怪物");
  monster.addComponent<MoneyEmeny>().moneyValue = 15;
  Entity& removed = s.createEntity("怪物");
  removed.addComponent<MoneyEmeny>().moneyValue = 40;
  runFrames(1);

  s.destroy(removed);
  runFrames(1);
  EXPECT_EQ(货币::Currency, 0) << "a removal without a death pays nothing";
  // The bounty is paid inside the raise. No frame has run when the balance is read, which is also
  // why the label and the sound are still unchanged below.
  BattleEvents::of(s).monsterDied.raise({monster, nullptr, HitKind::Prop});
  EXPECT_EQ(货币::Currency, 15);
  BattleEvents::of(s).monsterDied.raise({monster, nullptr, HitKind::Prop});
  EXPECT_EQ(货币::Currency, 15) << "paid once";
  EXPECT_EQ(coins->text, "金币");
  EXPECT_FALSE(sound->isPlaying());

  runFrames(1);
  EXPECT_EQ(coins->text, ":15");
  EXPECT_EQ(w.shown->currncy当局的币, 15);
  EXPECT_TRUE(sound->isPlaying());
  // Unlike the direct assignment in the first test, a bounty does reach the save.
  EXPECT_EQ(saveText(SaveFile::k信息), R"({"存储币":15,"存储蓝宝石":0})");

  s.destroy(monster);
  runFrames(1);
  EXPECT_EQ(货币::Currency, 15) << "and not again at the destruction";
  // Silences the first sound; if it starts again in the next frames, the display has reacted twice
  // to one change.
  sound->stop();
  runFrames(2);
  EXPECT_FALSE(sound->isPlaying()) << "one change, one sound";
}

TEST_F(WalletTest, AScenesBeingReplacedPaysNoBounty) {
  Scene& battle = newScene("A区");
  wallet(battle);
  for (int i = 0; i < 3; ++i) battle.createEntity("怪物").addComponent<MoneyEmeny>().moneyValue = 15;
  runFrames(1);
  // Replaces the battle while three monsters are alive. If their removal counted as death, the
  // balance would be 45.
  newScene("大厅");
  EXPECT_EQ(货币::Currency, 0);
  EXPECT_EQ(saveText(SaveFile::k信息), R"({"存储币":0,"存储蓝宝石":0})");
}

// Content sets only the sapphire label; what the display has shown and counted is its own, and
// a copy of a running display starts counting afresh.
TEST_F(WalletTest, ContentSetsOnlyTheLabelAndACopyStartsFresh) {
  Scene& s = newScene("A区");
  货币& w = wallet(s);
  runFrames(1);
  货币::Currency = 250;
  runFrames(1);
  ASSERT_EQ(w.shown->currncy当局的币, 250);
  const auto authored = fieldsToJson([&](FieldVisitor& v) { w.fields(v); });
  EXPECT_EQ(authored.size(), 1u);
  EXPECT_TRUE(authored.contains("text蓝宝石"));

  // The copy is read before any frame runs, so it has no coin label yet and its counters are 0.
  // The sapphire label belongs to another object, so the copy still refers to the original one.
  货币& copy = *s.instantiate(w.entity()).getComponent<货币>();
  EXPECT_EQ(copy.shown->currncy当局的币, 0);
  EXPECT_EQ(copy.shown->存储币, 0);
  EXPECT_FALSE(copy.shown->text币);
  EXPECT_EQ(copy.text蓝宝石.get(), sapphires);
}

TEST_F(WalletTest, SpendingCountsAgainstTheCoinsOfThisScene) {
  货币& w = wallet(newScene("大厅"));
  runFrames(1);
  货币::Currency += 300;
  runFrames(1);
  货币::Currency -= 100;
  runFrames(1);
  EXPECT_EQ(w.shown->currncy当局的币, 200);
  EXPECT_EQ(coins->text, ":200");
  // The count may go below zero: 300 gained, 100 and then 250 spent, gives -50.
  货币::Currency -= 250;
  runFrames(1);
  EXPECT_EQ(w.shown->currncy当局的币, -50);
  EXPECT_EQ(coins->text, ":-50");
}

TEST_F(WalletTest, TheBattleLabelCountsUpInTenStepsAndStops) {
  Scene& s = newScene("A区");
  货币& w = wallet(s);
  runFrames(1);
  货币::Currency = 250;
  runFrames(1);
  ASSERT_EQ(w.shown->currncy当局的币, 250);

  Entity& e = s.createEntity("结算");
  e.setActive(false);
  Text& label = e.addComponent<Text>();
  e.addComponent<BalanceGame>().Getcurrency当局的币 = &w;
  e.setActive(true);

  std::vector<std::string> shown;
  for (int i = 0; i < 300; ++i) {
    runFrames(1);
    // Records a text only when it changes, so the list holds the steps however many frames each
    // one lasts.
    if (shown.empty() || shown.back() != label.text) shown.push_back(label.text);
  }
  // Each step adds a tenth of the scene's coins, 250 / 10 = 25. The loop goes on after the last
  // step, so a label that kept counting would add entries.
  const std::vector<std::string> expected = {":0",   ":25",  ":50",  ":75",  ":100", ":125",
                                             ":150", ":175", ":200", ":225", ":250"};
  EXPECT_EQ(shown, expected);
}

TEST_F(WalletTest, TheBattleLabelRunsExactlyTenSteps) {
  // 1000 coins make every step visible: an eleventh step would show :1100.
  Scene& s = newScene("A区");
  货币& w = wallet(s);
  // Sets the scene's count directly and leaves the balance at 0, so the label can reach 1000 only
  // by reading this count.
  w.shown->currncy当局的币 = 1000;
  Entity& e = s.createEntity("结算");
  e.setActive(false);
  Text& label = e.addComponent<Text>();
  e.addComponent<BalanceGame>().Getcurrency当局的币 = &w;
  e.setActive(true);
  int steps = 0;
  std::string last = "";
  for (int i = 0; i < 600; ++i) {
    // 600 frames of 0.05 s make 30 seconds, ample time for an extra step to appear.
    runFrames(1, 0.05f);
    // The change from no text to the first one is not a step, so the eleven texts from :0 to :1000
    // count as ten.
    if (label.text != last && !last.empty()) ++steps;
    last = label.text;
  }
  EXPECT_EQ(steps, 10);
  EXPECT_EQ(label.text, ":1000");
}

}  // namespace
}  // namespace zd
