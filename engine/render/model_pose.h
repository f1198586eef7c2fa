#pragma once
// Poses of a Model: where each node stands at a moment of a clip, and the palette matrices a
// figure is drawn with in that pose. Before a channel's first key it holds the first value, after
// its last key the last value; nodes a clip does not move keep their rest pose.

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/model.h"

namespace zd {

// Every node's matrix in file space at `seconds` into `clip` (the rest pose when null), indexed
// like model.nodes(); `globals` is resized and overwritten.
void poseNodes(const Model& model, const ModelClip* clip, float seconds, std::vector<glm::mat4>& globals);

// The figure's palette in the pose `globals` (from poseNodes), appended to `out` as three rows of
// each matrix's transpose (x, y and z rows; the fourth is 0 0 0 1), the form the vertex shader reads.
void appendPalette(const ModelFigure& figure, const std::vector<glm::mat4>& globals, std::vector<glm::vec4>& out);

// Where the rest-pose vertex `v` of `figure` stands in the pose `globals`, in figure space.
glm::vec3 skinnedPosition(const ModelFigure& figure, const ModelVertex& v, const std::vector<glm::mat4>& globals);

}  // namespace zd
