// Scene switching, lobby panels, the sound toggle remembered in the settings and the camera's
// field of view.

#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/economy/camera_view.h"
#include "game/economy/lobby_panels.h"
#include "game/economy/main_audio.h"
#include "game/economy/scene_switch.h"
#include "tests/game/persistence/save_fixture.h"

namespace zd::test {
namespace {

// Drives the lobby's controls and scene buttons and checks what reaches the mixer, the saved
// settings, the current scene and the camera. Controls call component methods through bindings
// that name them by text, the way scene content does. startLobbyWithToggle builds a new lobby on
// the same save data, so calling it again stands for a restart of the game. The mixer's master
// level is shared between tests, so the fixture sets it to 0 before and after each one; 0 is
// neither of the levels the toggle is expected to set.
class SettingsTest : public GameSceneTest {
 protected:
  SettingsTest() { AudioMixer::main().setFloat(AudioMixer::kMasterParameter, 0.0f); }
  ~SettingsTest() override { AudioMixer::main().setFloat(AudioMixer::kMasterParameter, 0.0f); }

  // A lobby with the store and the sound toggle bound to MainAudio, as the scene content binds it.
  Toggle& startLobbyWithToggle() {
    // A new scene takes the place of the current one, so a toggle returned by an earlier call must
    // not be used after the next call.
    Scene& s = newScene("大厅");
    SaveSystem& st = makeStore(s);
    Entity& e = s.createEntity("音效");
    Toggle& toggle = e.addComponent<Toggle>();
    // The binding holds the component and method as text, so it can be made before MainAudio is
    // added to the object.
    toggle.onValueChanged.push_back(bindingTo(e, "MainAudio", "Is开启MainAudio"));
    e.addComponent<MainAudio>().isaudio = &st;
    // The callers read the toggle and the level straight away, so the start of MainAudio has to
    // happen here.
    runFrames(1);
    return toggle;
  }
  // A control's call of `method` on the component `type` of `target`, as content binds it.
  static UiBinding bindingTo(Entity& target, const char* type, const char* method) {
    UiBinding binding;
    binding.target = &target;
    binding.component = type;
    binding.method = method;
    return binding;
  }
  static float masterLevel() {
    // If getFloat leaves this unwritten, the result is 0, which matches neither -40 nor 1 and
    // fails the check.
    float dB = 0.0f;
    AudioMixer::main().getFloat(AudioMixer::kMasterParameter, dB);
    return dB;
  }
};

TEST_F(SettingsTest, TheSoundToggleIsWrittenAtOnceAndComesBackAfterARestart) {
  Toggle& first = startLobbyWithToggle();
  EXPECT_FALSE(first.isOn());  // a first start: the stored flag is off
  EXPECT_FLOAT_EQ(masterLevel(), 1.0f);
  // No control has been touched yet, so these values come from the start alone.
  EXPECT_EQ(saveText(SaveFile::k配置信息), R"({"isB_boos":false,"isaudio":false,"advertisementValue":10})");

  struct Step {
    bool on;
    float level;
    const char* settings;
  };
  // On lowers the level to -40 and off gives 1. The order matters: the stored flag starts as
  // false, so the first step changes it to true, and the second starts from that saved true.
  // Swapped, the false step would change nothing.
  for (const Step& step : {Step{true, -40.0f, R"({"isB_boos":false,"isaudio":true,"advertisementValue":10})"},
                           Step{false, 1.0f, R"({"isB_boos":false,"isaudio":false,"advertisementValue":10})"}}) {
    SCOPED_TRACE(step.on ? "on" : "off");
    // No frame runs between the change and the checks, so both the level and the file must be
    // updated inside setIsOn.
    startLobbyWithToggle().setIsOn(step.on);
    EXPECT_FLOAT_EQ(masterLevel(), step.level);
    EXPECT_EQ(saveText(SaveFile::k配置信息), step.settings);

    // Wipes the level the toggle has just set; otherwise the check after the restart would pass on
    // the old value.
    AudioMixer::main().setFloat(AudioMixer::kMasterParameter, 0.0f);
    Toggle& restarted = startLobbyWithToggle();
    EXPECT_EQ(restarted.isOn(), step.on);
    EXPECT_FLOAT_EQ(masterLevel(), step.level);
  }
}

TEST_F(SettingsTest, TheToggleKeepsTheOtherSettings) {
  // The values true and 4 differ from the false and 10 of a first start, so a file rewritten from
  // those would be noticed.
  writeSave(SaveFile::k配置信息, R"({"isB_boos":true,"isaudio":false,"advertisementValue":4})");
  writeSave(SaveFile::k时间信息, R"({"n":2026,"y":4,"r":20,"h":9,"m":0,"s":0})");
  startLobbyWithToggle().setIsOn(true);
  EXPECT_EQ(saveText(SaveFile::k配置信息), R"({"isB_boos":true,"isaudio":true,"advertisementValue":4})");
}

TEST_F(SettingsTest, SceneButtonsLoadKnownScenesAndLogUnknownOnes) {
  useContent(std::string(ZD_TEST_DATA_DIR) + "/economy");  // holds a "大厅" and the zones, none of their scenes
  Scene& s = newScene("somewhere");
  auto& buttons = s.createEntity("buttons").addComponent<switchScene>();
  struct Case {
    void (switchScene::*press)();
    const char* scene;
  };
  for (const Case& c :
       {Case{&switchScene::OnA区, "A区"}, Case{&switchScene::OnB区, "B区"}, Case{&switchScene::OnC区, "C区"},
        Case{&switchScene::OnS区, "S区"}, Case{&switchScene::OnClickasd, "无尽模式"}}) {
    // Without this a message from an earlier button could satisfy the check.
    log.clear();
    (buttons.*c.press)();
    runFrames(1);
    EXPECT_TRUE(log.contains(std::string("unknown scene \"") + c.scene + "\"")) << c.scene;
  }
  // The failed loads must leave this scene standing, because the button component lives in it and
  // is pressed again.
  ASSERT_EQ(scene().name(), "somewhere");
  buttons.Hall();
  runFrames(1);
  EXPECT_EQ(scene().name(), "大厅");
}

TEST_F(SettingsTest, PanelSwitchHidesAndShowsItsGroups) {
  Scene& s = newScene("大厅");
  auto& panels = s.createEntity("switch").addComponent<Switch大厅>();
  panels.OnSwitch大厅s关();  // empty arrays: nothing happens
  panels.OnSwitch大厅s开();
  Entity& shop = s.createEntity("商店");
  Entity& items = s.createEntity("道具");
  items.setActive(false);
  panels.Switch大厅s = {&shop};
  panels.Switchk开 = {&items};
  panels.OnSwitch大厅s关();
  EXPECT_FALSE(shop.activeSelf());
  EXPECT_FALSE(items.activeSelf());
  // The two lists are independent: closing hid the shop without showing the items, and opening
  // shows the items without bringing the shop back.
  panels.OnSwitch大厅s开();
  EXPECT_TRUE(items.activeSelf());
  EXPECT_FALSE(shop.activeSelf());
}

TEST_F(SettingsTest, TheViewSliderSetsTheCamerasFieldOfView) {
  Scene& s = newScene("大厅");
  Camera& cam = s.createEntity("Main Camera").addComponent<Camera>();
  Entity& e = s.createEntity("视野");
  Slider& slider = e.addComponent<Slider>();
  slider.minValue = 30.0f;
  slider.maxValue = 90.0f;
  slider.onValueChanged.push_back(bindingTo(e, "Cameraview", "Updateview"));
  e.addComponent<Cameraview>().cam = &cam;
  runFrames(1);
  EXPECT_FLOAT_EQ(cam.fieldOfView, 60.0f);  // the camera's own value until the slider moves
  // 75 lies inside the slider's range of 30 to 90, and the camera is read without another frame,
  // so the binding has to run within setValue.
  slider.setValue(75.0f);
  EXPECT_FLOAT_EQ(cam.fieldOfView, 75.0f);
}

}  // namespace
}  // namespace zd::test
