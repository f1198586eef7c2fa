/*
 * Keeps the rank label in step with the coins: the first frame copies kTitles into the threshold
 * list and the title map, which a fixed step reads once the balance has changed.
 */
#include "game/economy/wealth_rank.h"

#include <utility>

#include "engine/core/entity.h"
#include "game/economy/wallet.h"

namespace zd {

namespace {

// Must stay ascending, because the lookup keeps the last threshold it finds reached.
const std::pair<int, const char*> kTitles[] = {
    {0, "<color=#805623>不如青铜</color>"},        {80, "<color=#805623>低级青铜</color>"},
    {200, "<color=#805623>青铜</color>"},          {500, "<color=#805623>高级青铜</color>"},
    {1000, "<color=#B0B0B0>小小白银</color>"},     {5000, "<color=#B0B0B0>白银</color>"},
    {8000, "<color=#B0B0B0>勉强高级白银</color>"}, {10000, "<color=#B0B0B0>高级白银</color>"},
    {20000, "<color=#FFFF00>步入黄金</color>"},    {50000, "<color=#FFFF00>黄金</color>"},
    {100000, "<color=#FFFF00>黄金高手</color>"},
};

}  // namespace

void 财富段位::fields(FieldVisitor& v) {
  field(v, "text财富等级", text财富等级);
  field(v, "财富value对比", 财富value对比);
  field(v, "存储币", 存储币);
}

void 财富段位::onFirstFrame() {
  text财富等级 = entity().getComponent<Text>();
  初始财富字();
}

void 财富段位::初始财富字() {
  for (const auto& [threshold, title] : kTitles) {
    财富等级[threshold] = title;
    财富value对比.push_back(threshold);
  }
}

// With 6000 coins the thresholds 0 to 5000 match in turn and "白银" remains; with -1 none matches
// and the plain title is returned.
std::string 财富段位::string财富等级() {
  std::string result = "不如青铜";
  // No early exit: the last threshold reached, the largest one, decides.
  for (int threshold : 财富value对比)
    if (货币::Currency >= threshold) result = 财富等级[threshold];
  return result;
}

void 财富段位::onFixedStep() {
  if (货币::Currency == 存储币) return;
  if (text财富等级) text财富等级->text = "财富等级：" + string财富等级();
  存储币 = 货币::Currency;
}

}  // namespace zd
