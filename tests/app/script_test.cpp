// Scripts of timed input steps: what they read, and what they do to a running game through the
// pointer and key paths a player uses.

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/game_setup.h"
#include "app/headless_run.h"
#include "app/script_runner.h"
#include "engine/core/storage.h"
#include "engine/engine_types.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/wallet.h"
#include "game/persistence/save_file.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

using ::testing::HasSubstr;

TEST(ScriptParse, StepsKeepTheirLinesAndQuotedWords) {
  std::string error;
  const auto script = parseScript(
      "# a comment line\n"
      "\n"
      "waitfor \"/Canvas/顶栏/大厅金钱Text \" 3\n"
      "click 购买/确认   # trailing comment\n"
      "click 50%,90%\n"
      "hold D 1.5\n"
      "joystick -1 0.5 2\n"
      "drag 视野 10%,10% 0.5\n"
      "screenshot out.png\n"
      "quit\n",
      "t.txt", error);
  ASSERT_TRUE(script) << error;
  using K = ScriptStep::Kind;
  // An ASSERT, because the checks below index s[0] to s[7] and would read past the end of a
  // shorter list.
  ASSERT_EQ(script->steps.size(), 8u);
  const auto& s = script->steps;
  EXPECT_EQ(s[0].kind, K::WaitFor);
  // The space before the closing quote is part of the name and must survive, since quoted words
  // are compared exactly as written.
  EXPECT_EQ(s[0].element, "/Canvas/顶栏/大厅金钱Text ");
  EXPECT_EQ(s[0].seconds, 3.0);
  EXPECT_EQ(s[0].line, 3);
  // Without quotes a word ends at the blank, so neither the spaces nor the trailing comment reach
  // the element name.
  EXPECT_EQ(s[1].at.element, "购买/确认");
  EXPECT_TRUE(s[2].at.element.empty());
  // Percentages become fractions of the screen: 50%,90% is stored as (0.5, 0.9), and the empty
  // element name marks the target as a point.
  EXPECT_EQ(s[2].at.fraction, glm::vec2(0.5f, 0.9f));
  EXPECT_EQ(s[3].key, Key::D);
  EXPECT_EQ(s[3].seconds, 1.5);
  EXPECT_EQ(s[4].stick, glm::vec2(-1.0f, 0.5f));
  EXPECT_EQ(s[5].to.fraction, glm::vec2(0.1f, 0.1f));
  EXPECT_EQ(s[6].file, "out.png");
  EXPECT_EQ(s[7].kind, K::Quit);
  EXPECT_EQ(s[7].line, 10);
}

TEST(ScriptParse, AStepThatCannotBeReadNamesItsLine) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"wait 1\njump 3", "t.txt:2: unknown step \"jump\""},
      {"wait soon", "t.txt:1: \"soon\" is not a number of seconds"},
      {"wait -1", "not a number of seconds"},
      {"hold Q 1", "unknown key \"Q\""},
      {"press", "\"press\" is written with one KEY"},
      {"joystick 2 0 1", "a joystick value is a number from -1 to 1"},
      {"click", "\"click\" is written click ELEMENT"},
      {"click \"open", "a quoted word is not closed"},
      {"drag 120%,5% a 1", "a screen point is X%,Y%"},
      {"quit now", "quit, alone"},
      // Times that never end or are no time, and points nowhere.
      {"wait inf", "\"inf\" is not a number of seconds from 0 to 1000000"},
      {"wait 1e308", "\"1e308\" is not a number of seconds"},
      {"wait nan", "\"nan\" is not a number of seconds"},
      {"wait 1000000.5", "is not a number of seconds"},
      {"hold W inf", "\"inf\" is not a number of seconds"},
      {"waitfor 胜利 inf", "\"inf\" is not a number of seconds"},
      {"joystick 0 0 inf", "\"inf\" is not a number of seconds"},
      {"click nan%,nan%", "a screen point is X%,Y% with both from 0 to 100, not \"nan%,nan%\""},
      {"click 5%,nan%", "a screen point is X%,Y%"},
      {"drag 5%,5% -inf%,5% 1", "a screen point is X%,Y%"},
      {"joystick nan 0 1", "a joystick value is a number from -1 to 1"},
  };
  for (const auto& [text, message] : cases) {
    // Declared inside the loop so that a message left by one case cannot satisfy the next.
    std::string error;
    EXPECT_FALSE(parseScript(text, "t.txt", error)) << text;
    EXPECT_THAT(error, HasSubstr(message)) << text;
  }
}

TEST(ScriptParse, ALongWordIsCutInTheMessageAtACharacterBoundary) {
  std::string error;
  // The word is 100004 bytes long. The message keeps 80 of them, the 4 of "jump" and 76 of the
  // x's, and then adds the ellipsis.
  EXPECT_FALSE(parseScript("jump" + std::string(100000, 'x'), "t.txt", error));
  EXPECT_EQ(error, "t.txt:1: unknown step \"jump" + std::string(76, 'x') +
                       "…\" (steps: wait waitfor click keydown keyup press hold joystick drag screenshot quit)");
  // 区 is three bytes: 26 of them fill 78 bytes, and the 27th would pass the 80th.
  std::string zones;
  // Forty of these make 120 bytes, well past the cut, so the word has to be shortened in the
  // middle of the run.
  for (int i = 0; i < 40; ++i) zones += "区";
  EXPECT_FALSE(parseScript("hold " + zones + " 1", "t.txt", error));
  std::string kept;
  for (int i = 0; i < 26; ++i) kept += "区";
  EXPECT_THAT(error, HasSubstr("unknown key \"" + kept + "…\" (keys:"));
}

TEST(ScriptParse, AByteOrderMarkBeforeTheFirstStepIsSkipped) {
  std::string error;
  // The letter after \xBF must not be a hex digit, or the compiler would read it as part of the
  // escape; the w of "wait" ends it, while the c of "click" would not.
  const auto script = parseScript("\xEF\xBB\xBFwait 1\nquit\n", "t.txt", error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->steps.size(), 2u);
  EXPECT_EQ(script->steps[0].kind, ScriptStep::Kind::Wait);
  // Only at the start: elsewhere it is part of a word.
  EXPECT_FALSE(parseScript("wait 1\n\xEF\xBB\xBFwait 1", "t.txt", error));
  EXPECT_THAT(error, HasSubstr("t.txt:2: unknown step"));
}

// A scene built in code with a joystick in the lower left and a button over its right half.
class ScriptInputTest : public SceneTest {
 protected:
  // The children differ in how a click on them can end. 盖子 has an Image to take the pointer, 空白
  // has a place on the canvas but nothing that takes input, and 下面 exists but is inactive, so it
  // is found by name and then refused as not visible.
  ScriptInputTest() {
    registerEngineTypes();
    Scene& s = newScene("input");
    Entity& canvas = s.createEntity("Canvas");
    canvas.addComponent<Canvas>();
    Entity& stick = s.createEntity("摇杆", &canvas);
    auto& rt = stick.addComponent<RectTransform>();
    rt.anchoredPosition = {-600.0f, -200.0f};
    rt.sizeDelta = {300.0f, 300.0f};
    joystick = &stick.addComponent<Joystick>();
    Entity& cover = s.createEntity("盖子", &canvas);
    auto& coverRt = cover.addComponent<RectTransform>();
    coverRt.anchoredPosition = {300.0f, 0.0f};
    coverRt.sizeDelta = {200.0f, 200.0f};
    cover.addComponent<Image>();
    Entity& label = s.createEntity("空白", &canvas);
    label.addComponent<RectTransform>().anchoredPosition = {600.0f, 300.0f};
    Entity& under = s.createEntity("下面", &canvas);
    under.setActive(false);
    under.addComponent<RectTransform>();
  }
  // Input state is static and outlives the fixture, so a script that stops while a key is down
  // would otherwise leave it held for the next test.
  ~ScriptInputTest() override { Input::releaseAll(); }

  // Runs the script frame by frame until it stops; calls `each` after every frame.
  ScriptRunner::State play(const std::string& text, const std::function<void()>& each = [] {}) {
    std::string error;
    auto script = parseScript(text, "s.txt", error);
    // EXPECT rather than ASSERT, because ASSERT macros return without a value and so cannot be
    // used in a function that returns a State.
    EXPECT_TRUE(script) << error;
    ScriptRunner runner(std::move(*script), nullptr, notes);
    // The cap keeps a script that never stops from hanging the test. At 60 frames a second, 1000
    // frames are about 16 seconds of game time; after that the result is Running, which matches
    // neither Finished nor Failed.
    for (int i = 0; i < 1000; ++i) {
      const auto state = runner.beforeFrame(runtime, kFrame);
      if (state != ScriptRunner::State::Running) {
        // The runner is local to this call, so its message is copied out for the test to read. A
        // later call that stops replaces it.
        error_ = runner.error();
        return state;
      }
      // The runner acts before the frame and the callback looks after it, so `each` sees what the
      // game made of that frame's input.
      runFrames(1);
      each();
    }
    return ScriptRunner::State::Running;
  }

  Joystick* joystick = nullptr;
  std::ostringstream notes;
  std::string error_;
};

// Steps run one after another, and seconds turn into whole frames: 0.5 s at 60 frames a second is
// 30 held frames, and 0.25 s is 15 pushed ones. Counting in the callback catches a step that lets
// go a frame early or late, and the zero readings afterwards show that both were released.
TEST_F(ScriptInputTest, HoldAndJoystickLastTheirSecondsThenLetGo) {
  int heldFrames = 0, pushedFrames = 0;
  const auto state = play("hold D 0.5\njoystick -1 0 0.25\nscreenshot x.png", [&] {
    if (Input::axis("Horizontal") == 1.0f) ++heldFrames;
    if (joystick->horizontal() < -0.99f) ++pushedFrames;
  });
  EXPECT_EQ(state, ScriptRunner::State::Finished);
  EXPECT_EQ(heldFrames, 30);
  EXPECT_EQ(pushedFrames, 15);
  EXPECT_EQ(Input::axis("Horizontal"), 0.0f);
  EXPECT_EQ(joystick->horizontal(), 0.0f);
  // A screenshot that cannot be taken is noted with its line and passed over; the script still
  // ends as Finished.
  EXPECT_THAT(notes.str(), HasSubstr("s.txt:3: screenshot skipped"));
}

// In the third case three clicks must succeed before the fourth fails, so its line number also
// proves that an entity name, a path without a leading slash and a screen point all work as
// targets. The waitfor case reports both the time spent and the last reason the element was not
// ready.
TEST_F(ScriptInputTest, StepsThatCannotBeCarriedOutNameTheLineAndWhy) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"wait 0.1\nclick 开始", "s.txt:2: no element named \"开始\" in scene \"input\""},
      {"click 下面", "s.txt:1: \"/Canvas/下面\" is not visible"},
      {"click 摇杆\nclick Canvas/盖子\nclick 55%,50%\nclick 空白", "s.txt:4: \"/Canvas/空白\" takes no pointer input"},
      {"waitfor 下面 0.5", "s.txt:1: waited 0.5 s in vain: \"/Canvas/下面\" is not visible"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_EQ(play(text), ScriptRunner::State::Failed) << text;
    EXPECT_THAT(error_, HasSubstr(message)) << text;
  }
}

TEST_F(ScriptInputTest, ACoveredElementIsNamedWithWhatCoversIt) {
  // Created after the other children of the canvas and placed at the joystick's position, so it
  // lies on top and takes the pointer there.
  Entity& over = scene().createEntity("弹窗", scene().find("Canvas"));
  auto& rt = over.addComponent<RectTransform>();
  rt.anchoredPosition = {-600.0f, -200.0f};
  over.addComponent<Image>();
  EXPECT_EQ(play("click 摇杆"), ScriptRunner::State::Failed);
  EXPECT_THAT(error_, HasSubstr("\"/Canvas/摇杆\" is covered by \"/Canvas/弹窗\""));
  // The joystick step goes through the pointer as well, so the same cover stops it; it does not
  // set the stick's value directly.
  EXPECT_EQ(play("joystick 1 0 1"), ScriptRunner::State::Failed);
  EXPECT_THAT(error_, HasSubstr("the joystick cannot be reached"));
}

// The shipped first scene and lobby, played by a script through the executable's headless run.
class LobbyScriptTest : public ::testing::Test {
 protected:
  // The wallet's balances are static, so they are cleared to keep one test's coins out of the
  // next.
  LobbyScriptTest() {
    货币::Currency = 0;
    货币::Currency蓝宝石 = 0;
  }
  int run(const std::string& text, std::string& err) {
    const std::string file = data.path() + "/play.txt";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the run reads it.
    std::ofstream(file) << text;
    std::string error;
    const auto cl = parseCommandLine({"--headless", "--script", file, "--data-dir", data.path()}, error);
    EXPECT_TRUE(cl) << error;
    auto setup = setUpGame(*cl, error);
    EXPECT_TRUE(setup) << error;
    std::ostringstream out, errors;
    const int code = runHeadless(*cl, *setup, out, errors);
    err = errors.str();
    return code;
  }
  // The placeholder makes a file that was never written look different from one with the wrong
  // contents.
  static std::string saved(std::string_view literal) {
    return Storage::readText(SaveFile::path(literal)).value_or("(missing)");
  }

  LogCapture log;
  TempDataDir data;
};

TEST_F(LobbyScriptTest, AScriptSignsInAndBuysAGrenadeInTheLobby) {
  // Written before the run. The fixture set the balance in memory to zero, so the 100 coins can
  // come from this file alone.
  Storage::writeText(SaveFile::path(SaveFile::k信息), R"({"存储币":100,"存储蓝宝石":0})");
  std::string err;
  // The waits bridge the scene change: the lobby's tiles do not exist until the sign-in has led
  // there. A waitfor may leave out its seconds, as the second one does.
  const int code = run(
      "waitfor 登录对话框/面板/登录 5\n"
      "click 登录\n"
      "waitfor 道具格/手榴弹\n"
      "click 道具格/手榴弹\n"
      "click 购买/确认\n"
      "wait 0.2\n",
      err);
  EXPECT_EQ(code, 0) << err;
  // One grenade at 20 coins: 100 - 20 = 80.
  EXPECT_EQ(saved(SaveFile::k信息), R"({"存储币":80,"存储蓝宝石":0})");
  EXPECT_THAT(saved(SaveFile::k物品信息), HasSubstr(R"({"goodsName":"手榴弹","goodsValue":6})"));
}

TEST_F(LobbyScriptTest, AFailedStepEndsTheRunWithItsLineAndKeepsWhatWasSaved) {
  std::string err;
  EXPECT_EQ(run("waitfor 登录 5\nclick 登录\nwaitfor 道具格/手榴弹\nclick 购买/确认\n", err), 1);
  EXPECT_THAT(err, HasSubstr("play.txt:4: \"/Canvas/购买/确认\" is not visible"));
  EXPECT_EQ(saved(SaveFile::k选择物品信息), R"({"goodsList":[]})");
}

}  // namespace
}  // namespace zd::test
