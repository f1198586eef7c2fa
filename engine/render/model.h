#pragma once
// Model: a glTF 2.0 binary file (.glb) read into memory: its node hierarchy, skins and animation
// clips, and the figures drawn from it. A figure is a node with everything below it, its meshes
// merged into one vertex and index list so that all renderers of a figure draw in one call.
//
// Every vertex is moved by one to four palette matrices: a skinned mesh's vertices by its skin's
// joints, any other mesh's vertices by the matrix of its own node. Palette matrix i is
// space * global(slot i's node) * slot i's inverse bind matrix, where `space` undoes the
// figure's node, so the figure stands at its renderer's entity as the node stands in the file.
// Materials give a base colour; it multiplies the vertex colours (COLOR_0) into each vertex.
//
// Loading throws ModelError with a message that names the file.

#include <filesystem>
#include <map>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zd {

class ModelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ModelVertex {
  glm::vec3 position;
  glm::vec3 normal;   // unit length
  glm::vec4 colour;   // linear RGBA: vertex colour times material base colour
  glm::vec4 joints;   // palette slots, as floats for the vertex shader
  glm::vec4 weights;  // sum 1
};

struct ModelNode {
  std::string name;
  int parent = -1;
  glm::vec3 translation{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
};

// One animated property of one node, sampled linearly (rotations by slerp) or by steps.
struct ModelChannel {
  enum class Path { Translation, Rotation, Scale };
  int node = 0;
  Path path = Path::Translation;
  bool step = false;
  std::vector<float> times;       // seconds, rising
  std::vector<glm::vec4> values;  // xyz, or a quaternion as xyzw
};

struct ModelClip {
  std::string name;
  float duration = 0.0f;  // seconds: the last key of any channel
  std::vector<ModelChannel> channels;
};

struct ModelFigure {
  struct Slot {
    int node = 0;
    glm::mat4 inverseBind{1.0f};
  };
  int root = -1;            // the figure's node; -1 for the whole file
  glm::mat4 space{1.0f};    // file space to figure space: undoes the root's rest pose
  std::vector<ModelVertex> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle, counter-clockwise seen from outside
  // The outline's shell: the same surface with each point once (corners shared between faces),
  // a third of the vertices; its normals are the mean normals the outline pushes out along.
  std::vector<ModelVertex> shellVertices;
  std::vector<std::uint32_t> shellIndices;
  std::vector<Slot> palette;
  glm::vec3 boundsMin{0.0f}, boundsMax{0.0f};  // of the rest pose, in the figure's space
  bool skinned = false;
  int triangles() const { return static_cast<int>(indices.size() / 3); }
};

class Model {
 public:
  // Reads `file`; throws ModelError naming it when the file is missing, is no glTF, or holds
  // data the game cannot draw.
  static std::unique_ptr<Model> load(const std::filesystem::path& file);

  const std::string& file() const { return file_; }
  const std::vector<ModelNode>& nodes() const { return nodes_; }
  // Nodes with parents before children: the order poses are worked out in.
  const std::vector<int>& order() const { return order_; }
  int findNode(const std::string& name) const;  // -1 when none has that name
  const std::vector<ModelClip>& clips() const { return clips_; }
  const ModelClip* findClip(const std::string& name) const;
  // The figure of the node named `node` ("" for the whole file), built on first use; null when
  // no node has that name. Valid as long as the model.
  const ModelFigure* figure(const std::string& node) const;

  // The mesh of one node as the file holds it: joints index its skin's joint list (or are 0).
  struct MeshPart {
    int node = 0;
    int skin = -1;
    std::vector<ModelVertex> vertices;
    std::vector<std::uint32_t> indices;
  };
  struct Skin {
    std::vector<int> joints;  // nodes
    std::vector<glm::mat4> inverseBind;
  };
  // Node `n`'s rest pose in file space.
  glm::mat4 restGlobal(int n) const;

 private:
  friend class ModelReader;
  std::unique_ptr<ModelFigure> buildFigure(int root) const;
  bool inSubtree(int node, int root) const;

  std::string file_;
  std::vector<ModelNode> nodes_;
  std::vector<int> order_;
  std::vector<ModelClip> clips_;
  std::vector<MeshPart> parts_;
  std::vector<Skin> skins_;
  mutable std::map<std::string, std::unique_ptr<ModelFigure>, std::less<>> figures_;
};

}  // namespace zd
