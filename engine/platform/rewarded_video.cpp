/*
 * Builds a full-screen overlay from UI entities, counts down, and ends either in a payout or in an
 * early close. show() puts the component on the canvas root, so destroying that one entity ends
 * the overlay. onFrame then drives the countdown, while the close button and the back key reach
 * Close() through one binding. Both endings disable the component first, and Close() checks that
 * state.
 */
#include "engine/platform/rewarded_video.h"

#include <cmath>
#include <string>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/ui/back_key.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toast.h"

namespace zd {

namespace {
constexpr const char* kTypeName = "RewardedVideo";

RectTransform& placeRect(Entity& e, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 sizeDelta) {
  auto& rect = e.addComponent<RectTransform>();
  rect.anchorMin = anchorMin;
  rect.anchorMax = anchorMax;
  rect.sizeDelta = sizeDelta;
  return rect;
}

Text& addText(Entity& e, const std::string& text, int fontSize) {
  auto& t = e.addComponent<Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = {1.0f, 1.0f, 1.0f, 1.0f};
  t.alignment = TextAlignment::MiddleCenter;
  return t;
}

// Rounds up: 4.2 seconds left reads 5. A last frame that overshoots to -1.2 reads 0, where ceil
// without the clamp would give -1.
std::string countdownText(float secondsLeft) {
  return "奖励视频 " + std::to_string(static_cast<int>(std::ceil(std::max(secondsLeft, 0.0f))));
}
}  // namespace

void RewardedVideo::fields(FieldVisitor& v) {
  field(v, "secondsLeft", secondsLeft);
  field(v, "listener", listener);
  field(v, "countdown", countdown);
}

void RewardedVideo::onFrame() {
  // Unscaled, so a time scale of zero cannot freeze the countdown.
  secondsLeft -= Time::unscaledDelta();
  if (countdown) countdown->text = countdownText(secondsLeft);
  if (secondsLeft > 0.0f) return;
  setEnabled(false);  // the reward is paid once, even if the listener keeps the overlay alive
  if (listener) listener->call("OnReward");
  scene().destroy(entity());
}

void RewardedVideo::Close() {
  // After a payout the component is disabled, so a late click or back key posts no "no reward"
  // toast.
  if (!isActiveAndEnabled()) return;
  Toasts::post("视频未看完，没有奖励");
  setEnabled(false);
  scene().destroy(entity());
}

RewardedVideo& RewardedVideo::show(Scene& scene, Ref<Component> listener) {
  Entity& root = scene.createEntity("奖励视频");
  root.addComponent<Canvas>();
  Entity& screen = scene.createEntity("画面", &root);
  placeRect(screen, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
  screen.addComponent<Image>().color = {0.02f, 0.02f, 0.05f, 0.92f};  // catches every pointer below it

  auto& video = root.addComponent<RewardedVideo>();
  video.listener = std::move(listener);
  Entity& label = scene.createEntity("倒计时", &screen);
  placeRect(label, {0.5f, 0.5f}, {0.5f, 0.5f}, {800.0f, 160.0f});
  // secondsLeft still holds kSeconds here, so the label starts at 5 before the first onFrame.
  video.countdown = &addText(label, countdownText(video.secondsLeft), 72);

  Entity& close = scene.createEntity("关闭", &screen);
  auto& closeRect = placeRect(close, {1.0f, 1.0f}, {1.0f, 1.0f}, {180.0f, 110.0f});
  closeRect.anchoredPosition = {-100.0f, -70.0f};
  close.addComponent<Image>().color = {0.3f, 0.3f, 0.3f, 1.0f};
  auto& button = close.addComponent<Button>();
  UiBinding binding;
  binding.target = &root;
  binding.component = kTypeName;
  binding.method = "Close";
  button.onClick.push_back(binding);
  root.addComponent<Dismissable>().onBack.push_back(binding);  // the back key closes it too
  Entity& closeLabel = scene.createEntity("文字", &close);
  placeRect(closeLabel, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
  addText(closeLabel, "关闭", 36);
  return video;
}

// The binding made in show() names its target by these two strings, so the component and "Close"
// must be registered under exactly these names.
void registerRewardedVideo() {
  TypeRegistry::instance().component<RewardedVideo>(kTypeName).method("Close", &RewardedVideo::Close);
}

}  // namespace zd
