/*
 * Makes the prop components known to the TypeRegistry under string names, along with the methods
 * that are run by name. Most props go through one helper that binds the same pair of methods; the
 * rest are registered directly, with one method or none.
 */
#include "game/props/props_types.h"

#include "engine/physics/collider.h"

#include "engine/core/type_registry.h"
#include "game/props/blood_stone.h"
#include "game/props/dart.h"
#include "game/props/fire_prop.h"
#include "game/props/firecrackers.h"
#include "game/props/grenade.h"
#include "game/props/hallucination_smoke.h"
#include "game/props/ice_bomb.h"
#include "game/props/ice_grenade.h"
#include "game/props/ice_time.h"
#include "game/props/land_mine.h"
#include "game/props/missile.h"
#include "game/props/poison_gas_barrel.h"
#include "game/props/self_explosion.h"
#include "game/props/spear.h"

namespace zd {

namespace {

// A prop with a fuse: "explosion" after its fuse, "GoodsDe" after its linger.
template <typename T>
TypeBuilder<T> fused(const std::string& name) {
  // Taking both member addresses means that a prop lacking either method does not compile here.
  // The builder is returned so that a caller can chain more, as Prop冰手榴弹 does.
  return TypeRegistry::instance().component<T>(name).method("explosion", &T::explosion).method("GoodsDe", &T::GoodsDe);
}

}  // namespace

void registerGamePropsTypes() {
  auto& registry = TypeRegistry::instance();
  // Plain damage.
  fused<Prop手榴弹>("Prop手榴弹");
  fused<Prop导弹>("Prop导弹");
  fused<Prop剧烈燃烧弹>("Prop剧烈燃烧弹");
  fused<Prop鞭炮>("Prop鞭炮");
  fused<Prop油桶>("Prop油桶");
  fused<Selfexplosion>("Selfexplosion");
  registry.component<地雷>("地雷").method("GoodsDe", &地雷::GoodsDe);
  // Slow and poison.
  registry.component<IceTime>("IceTime");
  fused<Ice_Selfexplosion>("Ice_Selfexplosion");
  fused<Prop冰手榴弹>("Prop冰手榴弹").method("timedamageValue", &Prop冰手榴弹::timedamageValue);
  fused<Prop毒气木桶>("Prop毒气木桶");
  // Special props.
  fused<Prop致幻烟雾弹>("Prop致幻烟雾弹");
  registry.component<Prop血石>("Prop血石");
  // The spear schedules "GoodsDe" by this name, but calls its explosion() directly on its first
  // frame.
  fused<Prop长枪>("Prop长枪");
  fused<Prop飞镖>("Prop飞镖");
}

}  // namespace zd
