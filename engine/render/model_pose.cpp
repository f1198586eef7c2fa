/*
 * Turns a clip time into node matrices, then into what a figure is drawn with. poseNodes samples
 * the channels over a copy of the rest pose and chains the results from parent to child. Its
 * `globals` then feed appendPalette and skinnedPosition, which build the same matrix product, so
 * both place a vertex alike.
 */
#include "engine/render/model_pose.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace zd {

namespace {

// Needs at least one key. The two early returns leave only times strictly between the first and
// last key for the search below.
glm::vec4 sample(const ModelChannel& ch, float t) {
  if (t <= ch.times.front()) return ch.values.front();
  if (t >= ch.times.back()) return ch.values.back();
  // The first key later than `t`. With keys 0, 1, 2 and t = 1, hi is 2 and lo is 1, so a step
  // channel switches exactly on its key.
  const auto hi = static_cast<std::size_t>(std::upper_bound(ch.times.begin(), ch.times.end(), t) - ch.times.begin());
  const std::size_t lo = hi - 1;
  if (ch.step) return ch.values[lo];
  const float span = ch.times[hi] - ch.times[lo];
  const float f = span > 0.0f ? (t - ch.times[lo]) / span : 0.0f;
  if (ch.path != ModelChannel::Path::Rotation) return glm::mix(ch.values[lo], ch.values[hi], f);
  const glm::vec4 a = ch.values[lo], b = ch.values[hi];
  const glm::quat q = glm::slerp(glm::quat(a.w, a.x, a.y, a.z), glm::quat(b.w, b.x, b.y, b.z), f);
  return {q.x, q.y, q.z, q.w};
}

}  // namespace

void poseNodes(const Model& model, const ModelClip* clip, float seconds, std::vector<glm::mat4>& globals) {
  const std::vector<ModelNode>& nodes = model.nodes();
  // Keeps its storage between calls on a thread; the assign below resets every node to its rest
  // pose, so no earlier clip shows through.
  thread_local std::vector<ModelNode> local;
  local.assign(nodes.begin(), nodes.end());
  if (clip)
    for (const ModelChannel& ch : clip->channels) {
      const glm::vec4 v = sample(ch, seconds);
      ModelNode& n = local[static_cast<std::size_t>(ch.node)];
      switch (ch.path) {
        case ModelChannel::Path::Translation: n.translation = glm::vec3(v); break;
        case ModelChannel::Path::Rotation: n.rotation = glm::normalize(glm::quat(v.w, v.x, v.y, v.z)); break;
        case ModelChannel::Path::Scale: n.scale = glm::vec3(v); break;
      }
    }
  globals.resize(nodes.size());
  // A parent's entry must be written before its children read it; order() guarantees that, index
  // order does not.
  for (int i : model.order()) {
    const ModelNode& n = local[static_cast<std::size_t>(i)];
    const glm::mat4 m = glm::translate(glm::mat4(1.0f), n.translation) * glm::mat4_cast(n.rotation) *
                        glm::scale(glm::mat4(1.0f), n.scale);
    globals[static_cast<std::size_t>(i)] = n.parent >= 0 ? globals[static_cast<std::size_t>(n.parent)] * m : m;
  }
}

void appendPalette(const ModelFigure& figure, const std::vector<glm::mat4>& globals, std::vector<glm::vec4>& out) {
  for (const ModelFigure::Slot& s : figure.palette) {
    // glm indexes columns, so the transpose makes t[0] to t[2] the rows of the product.
    const glm::mat4 t = glm::transpose(figure.space * globals[static_cast<std::size_t>(s.node)] * s.inverseBind);
    out.push_back(t[0]);
    out.push_back(t[1]);
    out.push_back(t[2]);
  }
}

glm::vec3 skinnedPosition(const ModelFigure& figure, const ModelVertex& v, const std::vector<glm::mat4>& globals) {
  glm::vec3 p(0.0f);
  for (int c = 0; c < 4; ++c) {
    if (v.weights[c] <= 0.0f) continue;
    const ModelFigure::Slot& s = figure.palette[static_cast<std::size_t>(v.joints[c])];
    p += v.weights[c] * glm::vec3(figure.space * globals[static_cast<std::size_t>(s.node)] * s.inverseBind * glm::vec4(v.position, 1.0f));
  }
  return p;
}

}  // namespace zd
