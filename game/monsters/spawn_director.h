#pragma once
// 怪物难度: the spawn director of a battle scene. At the battle seconds of its timeline a node sets
// the spawn rate and the weighted pool; a tick of at least 0.1 s adds the rate's thousandths to
// an accumulator and creates a monster whenever a whole one is owed, gives it its zone's targets
// and drops it on a random nav-mesh point. Nothing spawns while the live count is 100 (liveCap)
// or more. A scene may let a setting raise the cap (the endless mode's horde: liveCapSetting
// names the settings key); the director makes room for its cap in the navigation crowd as it
// creates its first monster.
// Hooks: onCreate, onFrame.
//
// Content sets the timeline and the cap only; what the director works out as it runs is its
// SpawnState, which no content reaches and which a copy of the director starts afresh.
//
// Limits: a node whose pool is empty spawns nothing (one log line per node); after a failed
// nav-mesh sample at most kFurtherTries further monsters are tried in one tick, and none once the
// live count reaches the cap (one log line when they all fail).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fresh_on_copy.h"
#include "game/monsters/time_node.h"

namespace zd {

class Feature区域;

class 怪物难度 : public Component {
 public:
  static constexpr float kTickSeconds = 0.1f;
  static constexpr float kRateScale = 0.001f;  // a rate of N owes N thousandths per tick
  static constexpr int kFieldMin = -99;    // sampled x and z are whole numbers in [-99, 98]
  static constexpr int kFieldEnd = 99;     // exclusive
  static constexpr float kSampleDistance = 2.0f;
  static constexpr int kFurtherTries = 10;

  // Monsters the director created that still exist, over the whole process.
  static inline int enemyvalue = 0;

  // The running state, fresh in every new director.
  struct SpawnState {
    std::map<int, Ref<Entity>> enemyies;           // the draw table of the node applied last
    int jlzs = 0;                                  // entries in the draw table, the next key to fill
    std::map<int, std::uint8_t> timeSettingsZd;    // the nodes not yet applied: second -> rate
    Ref<Entity> enemyparent;                       // the child "怪物ui" that holds every spawned monster
    Ref<Feature区域> feature区域;                  // the zone feature of this object
    float timejpenemy = 0.0f;                      // seconds since the last tick
    float enemycount = 0.0f;                       // the fraction of a monster owed
    float counts = 0.0f;                           // rate of the node applied last
    bool reportedEmptyPool = false;                // for the node applied last
    bool crowdReserved = false;                    // the navigation crowd has room for liveCap
  };

  std::vector<怪物时间数量> timeSettings;  // the timeline, in authored order
  int liveCap = 100;                       // no spawning while the live count is at least this
  std::string liveCapSetting;              // a settings key whose value, when set, replaces liveCap

  void fields(FieldVisitor& v) override;
  void onCreate() override;
  void onFrame() override;

  const SpawnState& state() const { return state_.value; }

 private:
  void Timefor();
  void Timefors(int times);
  void Difficulty();
  void Szenemy();
  // Creates one monster from the table with its zone's targets, counted; null when the table
  // has nothing to draw. `placed` tells whether a nav-mesh point was found for it.
  Entity* spawnOne(bool& placed);

  FreshOnCopy<SpawnState> state_;
};

}  // namespace zd
