/*
 * Checks the treasure chest's two-hour countdown, first as a plain value and then inside the
 * lobby. The value tests cover the borrowing between hours, minutes and seconds. The catch-up
 * cases save a countdown and a clock, build the lobby and compare what is left after the time away
 * is taken off. The remaining tests follow the chest from its first claim to the restarted
 * countdown, and through a saved clock that is not a date.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/rewards/lobby_fixture.h"

namespace zd::test {
namespace {

// Numbers are not padded, so two hours read "2:0:0", the same form as the chest's label.
std::string shown(const Treasuretims& t) {
  return std::to_string(t.h) + ":" + std::to_string(t.m) + ":" + std::to_string(t.s);
}

TEST(TreasuretimsTest, ACountdownFromTwoHoursShows7200TimesBeforeItIsReady) {
  Treasuretims t(2, 0, 0);
  std::vector<std::string> texts;
  // The limit of 10000 ends the loop even if the countdown never becomes ready.
  while (!t.ready() && texts.size() < 10000) {
    texts.push_back(shown(t));
    t.Minus(1);
  }
  // 2:0:0 is one text, 1:59:59 down to 1:59:1 are 59, and the 119 minutes below give 60 each: 1 +
  // 59 + 7140 = 7200. After 1:59:1 a minute is borrowed at once, which gives 1:58:60.
  ASSERT_EQ(texts.size(), 7200u);
  EXPECT_EQ(texts.front(), "2:0:0");
  EXPECT_EQ(texts[1], "1:59:59");
  EXPECT_EQ(texts.back(), "0:0:1");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "1:58:60"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "1:59:0"), texts.end());  // seconds run 60 down to 1
  EXPECT_EQ(t.s, Treasuretims::kReady);
}

TEST(TreasuretimsTest, BorrowsFailWithNothingLeftAndChangeNothing) {
  Treasuretims empty(0, 0, 5);
  EXPECT_FALSE(empty.GetTimsSs());
  EXPECT_FALSE(empty.TimesMm());
  EXPECT_EQ(shown(empty), "0:0:5");
  // With no minutes left the hour is broken up first: 1:0:5 becomes 0:60:5, and one of those
  // minutes then becomes 60 seconds, giving 0:59:65.
  Treasuretims hourOnly(1, 0, 5);
  EXPECT_TRUE(hourOnly.GetTimsSs());
  EXPECT_EQ(shown(hourOnly), "0:59:65");
}

struct CatchUp {
  const char* what;
  Treasuretims saved;
  SystemTime clockSaved;  // the wall clock at the last pause
  std::string expected;   // h:m:s, or "ready"
};

class ChestCatchUpTest : public LobbyTest, public ::testing::WithParamInterface<CatchUp> {};

TEST_P(ChestCatchUpTest, TheTimeAwayIsTakenOffAtStartUp) {
  const CatchUp& c = GetParam();
  SystemTime clock = c.clockSaved;
  Treasuretims countdown = c.saved;
  SaveFile::write(SaveFile::path(SaveFile::k时间信息), clock);
  SaveFile::write(SaveFile::path(SaveFile::k宝箱开启信息), countdown);
  buildLobby();
  runFrames(1);
  const Treasuretims& t = chest->treasuretims;
  // In the first case 5420 s less 2750 s away leaves 2670 s, or 0:44:30. A clock set back adds
  // time instead: 10 minutes make 1:0:0 into 1:10:0. For a day and 5 s back, only the 5 s are
  // added.
  EXPECT_EQ(t.ready() ? std::string("ready") : shown(t), c.expected) << c.what;
}

// The clock now reads 2026-06-15 12:00:00.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChestCatchUpTest,
    ::testing::Values(CatchUp{"45:50 away", {1, 30, 20}, {2026, 6, 15, 11, 14, 10}, "0:44:30"},
                      CatchUp{"no time away", {1, 30, 20}, {2026, 6, 15, 12, 0, 0}, "1:30:20"},
                      CatchUp{"12 minutes against 10", {0, 10, 0}, {2026, 6, 15, 11, 48, 0}, "ready"},
                      CatchUp{"2 hours against 1", {1, 0, 0}, {2026, 6, 15, 10, 0, 0}, "ready"},
                      CatchUp{"a whole day", {1, 59, 59}, {2026, 6, 14, 12, 0, 0}, "ready"},
                      CatchUp{"over a month end", {1, 59, 59}, {2026, 5, 31, 23, 0, 0}, "ready"},
                      CatchUp{"clock set back 10 minutes", {1, 0, 0}, {2026, 6, 15, 12, 10, 0}, "1:10:0"},
                      CatchUp{"clock set back a day and 5 s", {1, 0, 0}, {2026, 6, 16, 12, 0, 5}, "1:0:5"}));

TEST_F(LobbyTest, AFirstRunWithoutFilesShowsTheClaimAfterOneSecond) {
  buildLobby();
  runFrames(1);
  EXPECT_FALSE(chestButton->enabled());
  EXPECT_EQ(chestText(), "宝箱");
  // The chest's text changes on a one-second beat, so the wait goes slightly past the first one.
  runSeconds(1.1);
  EXPECT_EQ(chestText(), "领取");
  EXPECT_TRUE(chestButton->enabled());
}

TEST_F(LobbyTest, ClaimingPaysUpTo2000CoinsAndStartsTwoHours) {
  buildLobby();
  runSeconds(1.1);
  ASSERT_TRUE(chestButton->enabled());
  // Starting from 50 shows that the reward is added to the balance and does not replace it.
  货币::Currency = 50;
  chestButton->onPointerClick(PointerEvent{});
  const int paid = 货币::Currency - 50;
  EXPECT_GE(paid, 1);
  EXPECT_LE(paid, 2000);
  EXPECT_FALSE(chestButton->enabled());
  EXPECT_TRUE(popup(Twohourbox::kMoneyPopup).activeSelf());
  EXPECT_EQ(popupText(Twohourbox::kMoneyPopup), ":" + std::to_string(paid));
  EXPECT_FALSE(popup(Twohourbox::kSapphirePopup).activeSelf());
  // The first beat after the claim shows the full 2:0:0 and the next one 1:59:59. The extra 0.1 s
  // keeps both readings clear of the moment of change.
  runSeconds(1.1);
  EXPECT_EQ(chestText(), "2:0:0");
  runSeconds(1.0);
  EXPECT_EQ(chestText(), "1:59:59");
}

TEST_F(LobbyTest, ADamagedClockIsNotCountedAndSaidSo) {
  // Month 13 and day 40 cannot be a date, so no time away is worked out and the saved hour stays
  // whole.
  SystemTime clock{2026, 13, 40, 0, 0, 0};
  Treasuretims countdown(1, 0, 0);
  SaveFile::write(SaveFile::path(SaveFile::k时间信息), clock);
  SaveFile::write(SaveFile::path(SaveFile::k宝箱开启信息), countdown);
  buildLobby();
  runFrames(1);
  EXPECT_EQ(shown(chest->treasuretims), "1:0:0");
  EXPECT_TRUE(log.contains("the saved clock is not a date"));
}

}  // namespace
}  // namespace zd::test
