// A scene that cannot be entered during play: the running lobby goes on, the player reads why
// on the toast board, and a quit still writes the pause save.

#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/toast.h"
#include "tests/app/lobby_scene_fixture.h"

namespace zd::test {
namespace {

class SceneLoadFailureTest : public LobbySceneTest {
 protected:
  // The shipped content with zone C's scene missing.
  void SetUp() override {
    namespace fs = std::filesystem;
    Toasts::take();
    const fs::path copy = fs::path(data.path()).parent_path() / "content";
    fs::copy(ZD_TEST_CONTENT_DIR, copy, fs::copy_options::recursive);
    fs::remove(copy / "scenes" / "C区.json");
    useContent(copy.string());
    writeSave(SaveFile::k选择物品信息, R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":1}]})");  // a zone is entered
    LobbySceneTest::SetUp();
  }
  const std::string& shown() { return at("/Canvas/提示消息").getComponent<ToastBoard>()->shown(); }
};

TEST_F(SceneLoadFailureTest, AZoneWithoutASceneKeepsTheLobbyRunningShowsWhyAndTheQuitStillSaves) {
  const std::size_t entities = scene().entityCount();
  click("/Canvas/开始游戏");
  click("/Canvas/关卡/C区");
  runFrames(2);

  EXPECT_EQ(scene().name(), "大厅");
  EXPECT_EQ(scene().entityCount(), entities);
  EXPECT_TRUE(at("/Canvas/关卡").activeSelf());
  EXPECT_EQ(log.count("unknown scene \"C区\""), 1u);
  EXPECT_EQ(shown(), "「C区」暂时无法进入");

  // The lobby still answers clicks, and quitting writes what the pause save writes.
  click("/Canvas/商店按钮");
  runFrames(1);
  EXPECT_TRUE(at("/Canvas/商店").activeSelf());
  Storage::flush();  // the files are then not written again after their removal
  std::filesystem::remove(SaveFile::path(SaveFile::k时间信息));
  std::filesystem::remove(SaveFile::path(SaveFile::k配置信息));
  runtime.pause(true);
  EXPECT_TRUE(saveExists(SaveFile::k时间信息));
  EXPECT_EQ(saveText(SaveFile::k配置信息), R"({"isB_boos":false,"isaudio":false,"advertisementValue":10})");
}

}  // namespace
}  // namespace zd::test
