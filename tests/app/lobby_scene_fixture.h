#pragma once
// The shipped lobby scene, loaded and run one frame, with clicks through the UI dispatch.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "engine/ui/toggle.h"
#include "game/economy/prop_purchase.h"
#include "game/game_types.h"
#include "tests/game/persistence/save_fixture.h"

namespace zd::test {

inline const std::vector<std::string> kItems = {"手榴弹", "导弹",     "地雷",     "剧烈燃烧弹", "鞭炮", "油桶", "自爆弹",
                                         "冰冻弹", "冰手榴弹", "毒气木桶", "致幻烟雾弹", "血石", "长枪", "飞镖"};

class LobbySceneTest : public GameSceneTest {
 protected:
  LobbySceneTest() {
    registerGameTypes();  // the lobby holds components of every game folder
    AudioMixer::main().setFloat(AudioMixer::kMasterParameter, 0.0f);
  }
  ~LobbySceneTest() override { AudioMixer::main().setFloat(AudioMixer::kMasterParameter, 0.0f); }

  // A returning player's lobby: the guided first battle is behind them (its visit is recorded),
  // so 开始游戏 opens the zone list.
  void SetUp() override {
    writeSave(SaveFile::k战绩信息, R"({"zones":[{"zone":"训练场","stars":0,"seconds":0}]})");
    loadScene("大厅");
    runFrames(1);
  }
  Entity& tile(const std::string& name) { return at("/Canvas/道具面板/道具格/" + name); }
  Goods& bar() { return *at("/Canvas/已选道具").getComponent<Goods>(); }
  std::vector<std::string> offers() {
    auto* shop = at("/Canvas/商店").getComponent<PropPurchase>();
    std::vector<std::string> out;
    for (std::size_t i = 0; i < 3; ++i) out.push_back(shop->offerAt(i) ? shop->offerAt(i)->name : "");
    return out;
  }
};

}  // namespace zd::test
