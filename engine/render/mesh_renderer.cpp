/*
 * Resolves the names given by content to shared mesh and model data, and picks and times the clip
 * of an animated figure. figure() and modelData() go through resolveModel, which caches its
 * answer; advance() needs that figure, lets choose() pick a clip and then moves the time of the
 * one playing() looks up.
 */
#include "engine/render/mesh_renderer.h"

#include <cmath>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/model_library.h"

namespace zd {

std::optional<MeshKind> MeshRenderer::meshKind() const {
  auto kind = meshKindFromName(mesh);
  if (!kind && !reportedBadMesh_) {
    reportedBadMesh_ = true;
    Log::write("MeshRenderer on {0}: unknown mesh \"{1}\", nothing drawn", entity().path(), mesh);
  }
  return kind;
}

void MeshRenderer::resolveModel() const {
  // The names are compared on every call, so `model` and `node` may be assigned at run time. A
  // failed pair is remembered too, which keeps its log message to one.
  if (resolved_ && resolvedModel_ == model && resolvedNode_ == node) return;
  resolved_ = true;
  resolvedModel_ = model;
  resolvedNode_ = node;
  model_ = nullptr;
  figure_ = nullptr;
  if (model.empty()) return;
  try {
    model_ = &ModelLibrary::shared().get(model);
  } catch (const ModelError& e) {
    Log::write("MeshRenderer on {0}: {1}, nothing drawn", entity().path(), e.what());
    return;
  }
  figure_ = model_->figure(node);
  if (!figure_) Log::write("MeshRenderer on {0}: {1} has no node \"{2}\", nothing drawn", entity().path(), model_->file(), node);
}

const ModelFigure* MeshRenderer::figure() const {
  resolveModel();
  return figure_;
}

const Model* MeshRenderer::modelData() const {
  resolveModel();
  return figure_ ? model_ : nullptr;
}

void SkinnedMeshRenderer::onFrame() { advance(Time::delta()); }

int SkinnedMeshRenderer::choose() {
  if (!animator_) animator_ = entity().getComponentInParent<Animator>();
  for (std::size_t i = 0; i < clips.size(); ++i) {
    const std::string& p = clips[i].parameter;
    if (p.empty() || (animator_ && (animator_->getBool(p) || animator_->getFloat(p) > 0.0f))) return static_cast<int>(i);
  }
  return -1;
}

void SkinnedMeshRenderer::advance(float seconds) {
  if (clips.empty() || !figure()) return;
  const int chosen = choose();
  // A switch returns with the time at 0, so the new clip shows its start before time moves on.
  if (chosen != choice_) {
    choice_ = chosen;
    seconds_ = 0.0f;
    return;
  }
  const ModelClip* clip = playing();
  if (!clip) return;
  seconds_ += seconds;
  // With a duration of 2, a time of 2.3 wraps to 0.3 when looping and stays at 2 otherwise.
  if (clips[static_cast<std::size_t>(choice_)].loop)
    seconds_ = clip->duration > 0.0f ? std::fmod(seconds_, clip->duration) : 0.0f;
  else
    seconds_ = std::min(seconds_, clip->duration);
}

const ModelClip* SkinnedMeshRenderer::playing() const {
  const Model* m = modelData();
  if (!m || choice_ < 0) return nullptr;
  return m->findClip(clips[static_cast<std::size_t>(choice_)].clip);
}

}  // namespace zd
