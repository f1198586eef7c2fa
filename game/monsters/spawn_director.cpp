#include "game/monsters/spawn_director.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh.h"
#include "game/events/battle_events.h"
#include "game/field/battle_clock.h"
#include "game/monsters/monster_vitals.h"
#include "game/monsters/zone_feature.h"

namespace zd {

void 怪物难度::fields(FieldVisitor& v) {
  field(v, "timeSettings", timeSettings);
  field(v, "liveCap", liveCap);
  field(v, "liveCapSetting", liveCapSetting);
}

void 怪物难度::onCreate() {
  if (!liveCapSetting.empty()) {
    const int cap = Settings::getInt(liveCapSetting, liveCap);
    if (cap >= 1 && cap <= NavMesh::kMostAgents) {
      liveCap = cap;
    } else {
      Log::write("{0}: setting {1} is {2}, outside 1 to {3}; the cap stays {4}", entity().path(), liveCapSetting, cap,
                 NavMesh::kMostAgents, liveCap);
    }
  }
  Timefor();
  state_.value.enemyparent = entity().find("怪物ui");
  state_.value.feature区域 = entity().getComponent<Feature区域>();
}

void 怪物难度::Timefor() {
  // Of several entries for one second, the first one's rate stays.
  for (const 怪物时间数量& node : timeSettings) state_.value.timeSettingsZd.try_emplace(node.时间节点, node.怪物数量);
}

void 怪物难度::onFrame() {
  if (enemyvalue > liveCap - 1) return;
  const int second = static_cast<int>(Timebar::Currentduration);
  if (auto it = state_.value.timeSettingsZd.find(second); it != state_.value.timeSettingsZd.end()) {
    state_.value.counts = it->second;
    Timefors(second);
    state_.value.timeSettingsZd.erase(it);
    BattleEvents::of(scene()).waveStarted.raise(second);
  }
  Difficulty();
}

void 怪物难度::Timefors(int times) {
  // Every entry of the second rebuilds the table, so the last one's pool is left.
  for (const 怪物时间数量& node : timeSettings) {
    if (node.时间节点 != times) continue;
    state_.value.enemyies.clear();
    state_.value.jlzs = 0;
    for (const 怪物生长概率& choice : node.Getenemy)
      for (int i = 0; i < choice.range; ++i) state_.value.enemyies[state_.value.jlzs++] = choice.enemy;
  }
  state_.value.reportedEmptyPool = false;
}

void 怪物难度::Difficulty() {
  state_.value.timejpenemy += Time::delta();
  if (state_.value.timejpenemy <= kTickSeconds) return;
  state_.value.enemycount += state_.value.counts * kRateScale;
  if (state_.value.enemycount >= 1.0f) {
    Szenemy();
    state_.value.enemycount -= 1.0f;
  }
  state_.value.timejpenemy = 0.0f;
}

Entity* 怪物难度::spawnOne(bool& placed) {
  placed = false;
  if (state_.value.enemyies.empty()) return nullptr;
  const Ref<Entity>& source = state_.value.enemyies[Random::range(0, static_cast<int>(state_.value.enemyies.size()))];
  if (!source) return nullptr;
  const Transform& pose = source->transform();
  Entity& monster = scene().instantiate(*source, pose.localPosition, pose.localRotation);
  // Room in the crowd for the cap, made before the first monster joins it (as its agent is
  // synced, after this frame's delayed calls).
  if (!state_.value.crowdReserved)
    if (auto* navigation = scene().findSystem<NavMesh>()) {
      navigation->reserveAgents(liveCap);
      state_.value.crowdReserved = true;
    }
  if (auto* vitals = monster.getComponent<怪物属性>()) vitals->countInLiveTotal();
  if (state_.value.feature区域) state_.value.feature区域->AddAttribute(&monster);
  const int x = Random::range(kFieldMin, kFieldEnd);
  const float y = entity().transform().position().y;
  const int z = Random::range(kFieldMin, kFieldEnd);
  if (auto point = scene().system<NavMesh>().sample({float(x), y, float(z)}, kSampleDistance)) {
    monster.transform().setPosition(*point);
    placed = true;
  }
  return &monster;
}

void 怪物难度::Szenemy() {
  // A monster whose point sampling failed stays where its template stands and a further one is
  // tried, up to kFurtherTries times and never past the cap; the later monsters are placed under
  // the parent first.
  std::vector<Entity*> created;
  bool placed = false;
  for (int attempt = 0; attempt <= kFurtherTries && !placed && enemyvalue < liveCap; ++attempt) {
    Entity* monster = spawnOne(placed);
    if (!monster) break;
    created.push_back(monster);
  }
  if (created.empty() && !state_.value.reportedEmptyPool) {
    Log::write("怪物难度: the spawn node has no monster to draw; it spawns nothing");
    state_.value.reportedEmptyPool = true;
  }
  if (!placed && created.size() > std::size_t(kFurtherTries))
    Log::write("怪物难度: no nav-mesh point found after {0} further tries; this spawn stops", kFurtherTries);
  for (auto it = created.rbegin(); it != created.rend(); ++it)
    if (state_.value.enemyparent) (*it)->transform().setParent(state_.value.enemyparent.get(), true);
}

}  // namespace zd
