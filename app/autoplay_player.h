#pragma once
// AutoplayPlayer: the stand-in player of --autoplay. In a battle it plays through the controls
// a person uses, never by calling the game: it pushes the on-screen joystick (or holds the arrow
// keys where the battle has no stick) to bring the drop point over the densest group of monsters
// (looked for ten times a second, as a person glances over the field), taps the item bar's slots
// in turn and taps the drop control at a steady rate, on groups of monsters, on monsters at a
// building and on reward boxes; over the endless mode's victory it plays on. Everything it
// decides comes from the scene's state, so a headless run with a seed plays the same each time.

#include <optional>

#include <glm/glm.hpp>

#include "app/battle_lookup.h"
#include "app/ui_target.h"
#include "engine/core/ref.h"

namespace zd {

class Runtime;
class Scene;

class AutoplayPlayer {
 public:
  static constexpr int kStickPointer = 95;  // pointer ids apart from a window's and a script's
  static constexpr int kTapPointer = 96;
  static constexpr double kTapSeconds = 2.0;  // between two taps, as a steady thumb
  static constexpr int kDropsPerSlot = 2;     // drops of one item before the next slot
  static constexpr float kGroupRadius = 6.0f;  // monsters this close to one another make a group
  static constexpr float kThreatRadius = 10.0f;  // a group this close to a building attacks it
  static constexpr int kThreatBonus = 2;         // such a group counts as this many more monsters
  static constexpr int kLootBonus = 4;           // and a reward box as this many
  static constexpr int kWorthADrop = 2;          // a lone wanderer is not worth an item
  static constexpr float kNearEnough = 1.5f;   // drop point this close to the group's centre: drop
  static constexpr float kFullPushBeyond = 4.0f;  // farther than this the stick is pushed fully
  static constexpr double kLookSeconds = 0.1;     // between two looks for the densest group, as eyes glance

  // Plays the frame to come; does nothing outside a battle.
  void beforeFrame(Runtime& runtime, double delta);

 private:
  // Where the stick (or the keys) should point, or nothing for no input.
  void steer(Scene& scene, std::optional<glm::vec2> push);
  // Lifts the thumb off the stick and lets go of the keys: the battle is over.
  void letGo(Scene& scene);
  bool holdsTheStick() const;
  void steerWithKeys(std::optional<glm::vec2> push);
  // Taps the next slot with items left; false when every slot is empty.
  bool selectNextSlot(Scene& scene, const Goods& bar);

  struct Aim {
    glm::vec2 centre;  // of the group found at the last look, on the ground plane
    int score;
  };

  HeldBattle battle_;
  double sinceLook_ = kLookSeconds;
  std::optional<Aim> aim_;  // nothing when the last look found no monster
  double sinceTap_ = 0.0;
  int slot_ = -1;          // index of the slot selected last, -1 before the first
  int dropsOnSlot_ = 0;
  bool stickHeld_ = false;
  StickTarget stick_;  // where the stick was when it was pressed
  Ref<Entity> stickEntity_;  // the stick pressed
  bool keysHeld_ = false;
};

}  // namespace zd
