// The ledger: every reason that earns or spends moves the balance, writes the wallet file once
// and tells its listeners once; a spend larger than a balance changes nothing.

#include "game/save_store/ledger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/persistence/save_fixture.h"

namespace zd {
namespace {

using test::saveText;

// The stored text is compared character by character, so key order and spacing count as well as
// the numbers.
std::string walletText(int coins, int sapphires) {
  return R"({"存储币":)" + std::to_string(coins) + R"(,"存储蓝宝石":)" + std::to_string(sapphires) + "}";
}
std::string heldText() { return walletText(货币::Currency, 货币::Currency蓝宝石); }

class LedgerTest : public test::GameSceneTest {
 protected:
  LedgerTest() {
    // The listener reads the file at the moment it is told, which lets a test prove that the write
    // came before the notice.
    subscription = Ledger::connect([this](const LedgerChange& c) {
      heard.push_back(c);
      fileWhenTold = saveText(SaveFile::k信息).value_or("");
    });
  }
  // The writes asked for the wallet file while `step` runs, counted as the failures a full disk
  // makes of them (one log line each).
  template <typename Step>
  std::size_t walletWrites(Step step) {
    // With a file size limit of 0 a write fails and logs the file's path, so counting the path
    // counts the attempts. The limit is lifted at the inner brace, before the count. The balances
    // in memory still move, so callers set them again before and after.
    log.clear();
    {
      const test::FileSizeLimit fullDisk(0);
      step();
    }
    return log.count(SaveFile::path(SaveFile::k信息));
  }

  std::vector<LedgerChange> heard;
  std::string fileWhenTold;
  // Members are destroyed in reverse order, so the subscription goes first and the listener cannot
  // run on a destroyed `heard` or `fileWhenTold`.
  Subscription subscription;
};

// The amount is written as a positive number for spending too; `earns` decides the sign. The
// purchase of 20 is therefore expected as 1000 - 20 = 980 and as a delta of -20.
struct Case {
  const char* what;
  LedgerReason reason;
  bool earns;
  Money amount;
};

TEST_F(LedgerTest, EveryReasonMovesTheBalanceWritesTheFileOnceAndTellsOnce) {
  const std::vector<Case> cases = {
      {"kill bounty", LedgerReason::KillBounty, true, {15, 0}},
      {"broken box", LedgerReason::Box, true, {37, 2}},
      {"chest", LedgerReason::Chest, true, {1630, 0}},
      {"video", LedgerReason::Video, true, {443, 3}},
      {"achievement", LedgerReason::Achievement, true, {3000, 1}},
      {"zone reward", LedgerReason::ZoneReward, true, {25709, 0}},
      {"purchase", LedgerReason::Purchase, false, {20, 0}},
      {"unlock", LedgerReason::Unlock, false, {0, 10}},
  };
  for (const Case& c : cases) {
    货币::Currency = 1000;
    货币::Currency蓝宝石 = 10;
    heard.clear();
    const int sign = c.earns ? 1 : -1;
    const Money expected{1000 + sign * c.amount.coins, 10 + sign * c.amount.sapphires};

    if (c.earns) {
      Ledger::earn(c.reason, c.amount);
    } else {
      EXPECT_TRUE(Ledger::spend(c.reason, c.amount)) << c.what;
    }
    EXPECT_EQ(货币::Currency, expected.coins) << c.what;
    EXPECT_EQ(货币::Currency蓝宝石, expected.sapphires) << c.what;
    EXPECT_EQ(saveText(SaveFile::k信息), heldText()) << c.what;
    ASSERT_EQ(heard.size(), 1u) << c.what;
    EXPECT_EQ(heard[0].reason, c.reason) << c.what;
    EXPECT_EQ(heard[0].delta.coins, sign * c.amount.coins) << c.what;
    EXPECT_EQ(heard[0].delta.sapphires, sign * c.amount.sapphires) << c.what;
    EXPECT_EQ(heard[0].balance.coins, expected.coins) << c.what;
    EXPECT_EQ(fileWhenTold, heldText()) << c.what << ": the file is written before listeners hear";

    // The step runs a second time to count its writes, so the balances are put back first. Without
    // this the unlock would find 0 sapphires, be refused and write nothing.
    货币::Currency = 1000;
    货币::Currency蓝宝石 = 10;
    const std::size_t writes = walletWrites([&] {
      if (c.earns) {
        Ledger::earn(c.reason, c.amount);
      } else {
        Ledger::spend(c.reason, c.amount);
      }
    });
    EXPECT_EQ(writes, 1u) << c.what;
  }
}

TEST_F(LedgerTest, ASpendLargerThanABalanceOrANegativeAmountChangesNothing) {
  // In the third case 50 coins are covered but 9 sapphires are not, so both parts must be checked
  // before either is taken.
  const std::vector<std::pair<const char*, Money>> refused = {
      {"one coin too many", {101, 0}},   {"one sapphire too many", {0, 6}}, {"coins enough, sapphires not", {50, 9}},
      {"negative coins", {-20, 0}},      {"negative sapphires", {0, -1}},
  };
  for (const auto& [what, amount] : refused) {
    货币::Currency = 100;
    货币::Currency蓝宝石 = 5;
    // Saving first gives the file a known content to compare with after the refusal.
    Ledger::save();
    const std::string before = *saveText(SaveFile::k信息);
    heard.clear();
    // It starts as true, so the false checked below must have come from spend.
    bool spent = true;
    EXPECT_EQ(walletWrites([&, amount = amount] { spent = Ledger::spend(LedgerReason::Purchase, amount); }), 0u) << what;
    EXPECT_FALSE(spent) << what;
    EXPECT_EQ(货币::Currency, 100) << what;
    EXPECT_EQ(货币::Currency蓝宝石, 5) << what;
    EXPECT_EQ(saveText(SaveFile::k信息), before) << what;
    EXPECT_TRUE(heard.empty()) << what;
  }
  // A balance equal to the amount is enough and leaves 0.
  EXPECT_TRUE(Ledger::spend(LedgerReason::Unlock, Money{100, 5}));
  EXPECT_EQ(saveText(SaveFile::k信息), walletText(0, 0));
}

TEST_F(LedgerTest, EarningNothingOrANegativeAmountWritesAndTellsNothing) {
  // The last amount has a valid coin part, yet its negative sapphires turn down the whole step and
  // no coins are added.
  for (const Money amount : {Money{0, 0}, Money{-5, 0}, Money{10, -1}}) {
    heard.clear();
    EXPECT_EQ(walletWrites([&] { Ledger::earn(LedgerReason::KillBounty, amount); }), 0u);
    EXPECT_EQ(货币::Currency, 0);
    EXPECT_EQ(货币::Currency蓝宝石, 0);
    EXPECT_TRUE(heard.empty());
  }
}

TEST_F(LedgerTest, ABalanceStopsAtTheLargestInt) {
  // The sum would be 2147484000, which is 353 above the largest int, so only 647 of the 1000 coins
  // are credited.
  货币::Currency = 2147483000;
  Ledger::earn(LedgerReason::ZoneReward, Money{1000, 0});
  EXPECT_EQ(货币::Currency, 2147483647);
  EXPECT_EQ(saveText(SaveFile::k信息), walletText(2147483647, 0));
}

TEST_F(LedgerTest, TheFileAfterASequenceOfStepsHoldsWhatMemoryHolds) {
  test::writeSave(SaveFile::k信息, walletText(250, 4));
  Ledger::load();
  // Loading is told to listeners as well, with its own reason, although nothing was earned or
  // spent.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].reason, LedgerReason::Load);
  EXPECT_EQ(货币::Currency, 250);
  // Coins go 250, 265, 65; the spend of 100 is refused at 65. Sapphires go from 4 to 6 and then to
  // 0, and the last spend takes the remaining 65 coins.
  const std::vector<std::pair<bool, Money>> steps = {
      {true, {15, 0}}, {false, {200, 0}}, {false, {100, 0}}, {true, {0, 2}}, {false, {0, 6}}, {false, {65, 0}}};
  for (const auto& [earn, amount] : steps) {
    if (earn) {
      Ledger::earn(LedgerReason::KillBounty, amount);
    } else {
      Ledger::spend(LedgerReason::Purchase, amount);
    }
    EXPECT_EQ(saveText(SaveFile::k信息), heldText());
  }
  EXPECT_EQ(heldText(), walletText(0, 0)) << "the 100 was refused";
}

TEST_F(LedgerTest, ADamagedWalletFileIsMovedAsideAndRecreatedFromTheBalances) {
  货币::Currency = 70;
  // The text is cut off in the middle of a key. The 12 that can still be read in it is not used:
  // the 70 in memory stays and is written to the new file.
  test::writeSave(SaveFile::k信息, R"({"存储币":12,"存储蓝)");
  Ledger::load();
  EXPECT_EQ(test::movedAside(SaveFile::k信息).size(), 1u);
  EXPECT_EQ(saveText(SaveFile::k信息), walletText(70, 0));
}

TEST_F(LedgerTest, AListenerWhoseHandleIsGoneHearsNothing) {
  int told = 0;
  {
    // The handle lives in the inner block, so the listener is disconnected at its end and the
    // second earning reaches the fixture's listener alone: 1 notice here, 2 in `heard`.
    const Subscription listening = Ledger::connect([&](const LedgerChange&) { ++told; });
    Ledger::earn(LedgerReason::Chest, Money{1, 0});
  }
  Ledger::earn(LedgerReason::Chest, Money{1, 0});
  EXPECT_EQ(told, 1);
  EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace zd
