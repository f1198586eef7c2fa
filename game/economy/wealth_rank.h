#pragma once
// 财富段位: the wealth rank label. Shows "财富等级：" and the title of the highest threshold
// that the coin balance reaches, in the tier's colour markup (bronze #805623, silver #B0B0B0,
// gold #FFFF00); below the lowest threshold (a negative balance) the plain "不如青铜". The label
// is refreshed every fixed step in which the balance differs from the one last shown, so a scene
// that starts at 0 coins keeps the label's own text. Hooks: onFirstFrame, onFixedStep.

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace zd {

class 财富段位 : public Component {
 public:
  Ref<Text> text财富等级;               // the label on the own object, taken at the first frame
  std::map<int, std::string> 财富等级;  // threshold (coins) -> title
  std::vector<int> 财富value对比;       // the thresholds, ascending
  int 存储币 = 0;                       // the balance last shown

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  void onFixedStep() override;

  // Fills the table: eleven thresholds and titles.
  void 初始财富字();
  // The title for 货币::Currency.
  std::string string财富等级();
};

}  // namespace zd
