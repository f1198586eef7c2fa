#pragma once
// MeshRenderer: draws one procedural mesh (see mesh.h), or a figure of a model file (model.h),
// at its entity's world transform with its own material instance; the material's colour
// multiplies a model's vertex colours. It has no hooks: the renderer reads it each frame while
// it is active and enabled. A mesh name that names no shape, or a model that does not load or
// lacks the node, is logged once and draws nothing.

#include <optional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"

namespace zd {

class MeshRenderer : public Component {
 public:
  std::string mesh = "box";  // box, sphere, cylinder, capsule, cone or plane
  std::string model;         // a model file below the content folder; when set it is drawn instead of `mesh`
  std::string node;          // the model's node drawn, with everything below it; "" for the whole file
  std::string shadowMesh = "capsule";  // a model's shadow caster: this shape fitted to the figure's bounds
  Material material;
  bool castShadows = true;
  // Never moves (a building, a tree, a rock): its shadow is drawn once into the cached map of
  // still things, and drawn again only when a static caster does change.
  bool isStatic = false;

  void fields(FieldVisitor& v) override {
    field(v, "mesh", mesh);
    field(v, "model", model);
    field(v, "node", node);
    field(v, "shadowMesh", shadowMesh);
    field(v, "material", material);
    field(v, "castShadows", castShadows);
    field(v, "isStatic", isStatic);
  }

  // The shape to draw, nothing for an unknown mesh name (logged the first time it is asked).
  std::optional<MeshKind> meshKind() const;
  // The model and figure drawn; null without a model, or when it does not load or lacks the
  // node (logged the first time). Valid for the life of the program.
  const ModelFigure* figure() const;
  const Model* modelData() const;

  // The material instance's surface, as game code uses it.
  void setFloat(std::string_view name, float value) { material.setFloat(name, value); }
  float getFloat(std::string_view name, float fallback = 0.0f) const { return material.getFloat(name, fallback); }
  const glm::vec4& colour() const { return material.color; }
  void setColour(const glm::vec4& c) { material.color = c; }

 private:
  void resolveModel() const;

  mutable bool reportedBadMesh_ = false;
  mutable std::string resolvedModel_, resolvedNode_;  // what figure_ was found for
  mutable bool resolved_ = false;
  mutable const Model* model_ = nullptr;
  mutable const ModelFigure* figure_ = nullptr;
};

// Which clip of a skinned model plays: the first choice whose Animator parameter is on (a bool
// set true or a float above 0); a choice with no parameter is always on.
struct ClipChoice {
  std::string parameter;
  std::string clip;
  bool loop = true;  // false: plays once and holds its last pose

  void fields(FieldVisitor& v) {
    field(v, "parameter", parameter);
    field(v, "clip", clip);
    field(v, "loop", loop);
  }
};

// SkinnedMeshRenderer: a mesh renderer for animated figures. With a model it plays the model's
// clips as its `clips` choose from the nearest Animator on its entity or above (onFrame); a
// newly chosen clip starts from its beginning. Procedural figures are moved by their child
// transforms and draw exactly as a MeshRenderer does; content and game code look for this type
// first (the dissolve, frost and other tints).
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  std::vector<ClipChoice> clips;

  void fields(FieldVisitor& v) override {
    MeshRenderer::fields(v);
    field(v, "clips", clips);
  }
  void onFrame() override;
  // Chooses the clip for the animator's parameters now and moves it on by `seconds`.
  void advance(float seconds);

  // The clip playing and the time into it; null for the rest pose.
  const ModelClip* playing() const;
  float playingSeconds() const { return seconds_; }

 private:
  int choose();

  Ref<Animator> animator_;
  int choice_ = -1;
  float seconds_ = 0.0f;
};

}  // namespace zd
