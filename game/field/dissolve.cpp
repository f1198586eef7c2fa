#include "game/field/dissolve.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace zd {

namespace {

// The first renderer in this order: a skinned one on the object, one below it, a plain mesh
// renderer on the object, one below it (each lookup tries the object before its descendants).
MeshRenderer* dissolvedRenderer(Entity& e) {
  if (auto* r = e.getComponentInChildren<SkinnedMeshRenderer>()) return r;
  return e.getComponentInChildren<MeshRenderer>();
}

}  // namespace

void A区_destroy特效::onFirstFrame() {
  material = dissolvedRenderer(entity());
  setEnabled(false);
}

void A区_destroy特效::onFixedStep() {
  times += Time::delta();
  if (times <= kTickSeconds) return;
  DeathValue += kTickCutoff;
  Death特效();
  if (DeathValue > 1.0f) scene().destroy(entity());
  times = 0.0f;
}

void A区_destroy特效::Death特效() {
  if (material) material->setFloat("_Cutoff", DeathValue);
}

}  // namespace zd
