/*
 * Loads a glTF file into flat lists of nodes, skins, mesh parts and clips, then assembles drawable
 * figures from them. load() fills the Model through ModelReader, whose steps run nodes, skins,
 * meshes, clips, because later steps check their indices against what earlier ones stored.
 * figure() finds the requested node and, on the first request, has buildFigure merge the parts
 * below it into one vertex list with one matrix palette, a joined shell and rest-pose bounds. The
 * result is cached by node name.
 */
#include "engine/render/model.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "engine/render/model_pose.h"

namespace zd {

namespace fs = std::filesystem;

// Turns the parsed file into the Model's own data; every failure names the file.
class ModelReader {
 public:
  // Keeps references, so both models must outlive the reader.
  ModelReader(const tinygltf::Model& gltf, Model& out) : g_(gltf), out_(out) {}

  void read() {
    readNodes();
    for (std::size_t i = 0; i < g_.skins.size(); ++i) readSkin(g_.skins[i]);
    // One part is made per node that carries a mesh; a mesh used by two nodes is read twice, since
    // node and skin belong to the part.
    for (std::size_t n = 0; n < g_.nodes.size(); ++n)
      if (g_.nodes[n].mesh >= 0) readMesh(static_cast<int>(n));
    for (const tinygltf::Animation& a : g_.animations) readClip(a);
  }

 private:
  [[noreturn]] void fail(const std::string& why) const { throw ModelError(out_.file_ + ": " + why); }

  // An accessor's elements as floats, `width` per element (unused components 0); integer
  // components are converted as their values, or scaled to 0..1 when `normalized`.
  std::vector<float> floats(int index, int width) const {
    if (index < 0 || index >= static_cast<int>(g_.accessors.size())) fail("accessor " + std::to_string(index) + " missing");
    const tinygltf::Accessor& a = g_.accessors[index];
    if (a.sparse.isSparse) fail("accessor " + std::to_string(index) + " is sparse");
    if (a.bufferView < 0 || a.bufferView >= static_cast<int>(g_.bufferViews.size()))
      fail("accessor " + std::to_string(index) + " has no buffer view");
    const tinygltf::BufferView& view = g_.bufferViews[a.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(g_.buffers.size())) fail("buffer view without a buffer");
    const std::vector<unsigned char>& data = g_.buffers[view.buffer].data;
    const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
    if (components <= 0 || size <= 0) fail("accessor " + std::to_string(index) + " of an unknown type");
    const int stride = a.ByteStride(view);
    if (stride <= 0) fail("accessor " + std::to_string(index) + " has a bad stride");
    const std::size_t start = view.byteOffset + a.byteOffset;
    // The last element counts with its own size, not a whole stride: start 100, 3 elements, stride
    // 32 and 12 bytes each end at 100 + 64 + 12 = 176. An empty accessor ends at 0.
    const std::size_t last = a.count == 0 ? 0 : start + (a.count - 1) * static_cast<std::size_t>(stride) +
                                                 static_cast<std::size_t>(components * size);
    // Both limits are tested ahead of the copy loop, which reads through raw pointers with no test
    // of its own.
    if (last > data.size() || last > view.byteOffset + view.byteLength)
      fail("accessor " + std::to_string(index) + " reaches past its buffer");
    std::vector<float> out(a.count * static_cast<std::size_t>(width), 0.0f);
    for (std::size_t e = 0; e < a.count; ++e) {
      const unsigned char* p = data.data() + start + e * static_cast<std::size_t>(stride);
      // Components beyond `width` are dropped and missing ones keep the 0 they were allocated
      // with: a vec3 read at width 4 gives x, y, z, 0.
      for (int c = 0; c < std::min(components, width); ++c) out[e * width + c] = component(p + c * size, a.componentType, a.normalized);
    }
    return out;
  }

  // The wider types are copied with memcpy because the address need not be aligned for them. A
  // type without a case reads as 0.
  static float component(const unsigned char* p, int type, bool normalized) {
    switch (type) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT: {
        float f;
        std::memcpy(&f, p, 4);
        return f;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return normalized ? *p / 255.0f : *p;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t v;
        std::memcpy(&v, p, 2);
        return normalized ? v / 65535.0f : v;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return static_cast<float>(v);
      }
      // Signed types reach one step further below zero: -128 / 127 is about -1.008, so the result
      // is clamped to -1.
      case TINYGLTF_COMPONENT_TYPE_BYTE: return normalized ? std::max(static_cast<signed char>(*p) / 127.0f, -1.0f) : static_cast<signed char>(*p);
      case TINYGLTF_COMPONENT_TYPE_SHORT: {
        std::int16_t v;
        std::memcpy(&v, p, 2);
        return normalized ? std::max(v / 32767.0f, -1.0f) : v;
      }
      default: return 0.0f;
    }
  }

  void readNodes() {
    const int count = static_cast<int>(g_.nodes.size());
    out_.nodes_.resize(g_.nodes.size());
    for (int n = 0; n < count; ++n) {
      const tinygltf::Node& src = g_.nodes[n];
      ModelNode& node = out_.nodes_[n];
      node.name = src.name;
      if (src.matrix.size() == 16) {
        // Splits the matrix into parts: column 3 is the translation, the lengths of columns 0 to 2
        // are the scale, and those columns divided by their lengths give the rotation. A second
        // column of (0, 2, 0) yields scale y 2 and the axis (0, 1, 0).
        glm::dmat4 m = glm::make_mat4(src.matrix.data());
        node.translation = glm::vec3(m[3]);
        node.scale = glm::vec3(glm::length(glm::dvec3(m[0])), glm::length(glm::dvec3(m[1])), glm::length(glm::dvec3(m[2])));
        const glm::mat3 r{glm::vec3(m[0]) / node.scale.x, glm::vec3(m[1]) / node.scale.y, glm::vec3(m[2]) / node.scale.z};
        node.rotation = glm::quat_cast(r);
      }
      if (src.translation.size() == 3) node.translation = glm::vec3(src.translation[0], src.translation[1], src.translation[2]);
      // glTF stores a quaternion as x, y, z, w while this glm constructor takes w first, hence
      // index 3 in front.
      if (src.rotation.size() == 4)
        node.rotation = glm::quat(static_cast<float>(src.rotation[3]), static_cast<float>(src.rotation[0]),
                                  static_cast<float>(src.rotation[1]), static_cast<float>(src.rotation[2]));
      if (src.scale.size() == 3) node.scale = glm::vec3(src.scale[0], src.scale[1], src.scale[2]);
      for (int child : src.children) {
        if (child < 0 || child >= count || child == n) fail("node \"" + src.name + "\" has a bad child");
        // A single parent per node is what lets restGlobal and inSubtree walk straight up. A child
        // listed twice by the same node is refused here as well.
        if (out_.nodes_[child].parent >= 0) fail("node " + std::to_string(child) + " has two parents");
        out_.nodes_[child].parent = n;
      }
    }
    // Parents before children; a cycle leaves nodes out and is refused.
    std::vector<char> placed(g_.nodes.size(), 0);
    std::function<void(int)> visit = [&](int n) {
      placed[n] = 1;
      out_.order_.push_back(n);
      for (int child : g_.nodes[n].children)
        if (!placed[child]) visit(child);
    };
    for (int n = 0; n < count; ++n)
      if (out_.nodes_[n].parent < 0) visit(n);
    // Nodes on a loop have a parent, so the start loop above passes them by: of 3 nodes where 1
    // and 2 name each other as children, order_ receives one and the count differs.
    if (static_cast<int>(out_.order_.size()) != count) fail("its nodes form a cycle");
  }

  void readSkin(const tinygltf::Skin& src) {
    Model::Skin skin;
    for (int j : src.joints) {
      if (j < 0 || j >= static_cast<int>(out_.nodes_.size())) fail("skin \"" + src.name + "\" names a missing joint");
      skin.joints.push_back(j);
    }
    // Identity is glTF's default and stays when the skin names no matrices.
    skin.inverseBind.assign(skin.joints.size(), glm::mat4(1.0f));
    if (src.inverseBindMatrices >= 0) {
      const std::vector<float> m = floats(src.inverseBindMatrices, 16);
      // Surplus matrices are tolerated and ignored; too few would make the loop below read past
      // the end.
      if (m.size() < skin.joints.size() * 16) fail("skin \"" + src.name + "\" has too few inverse bind matrices");
      for (std::size_t j = 0; j < skin.joints.size(); ++j) skin.inverseBind[j] = glm::make_mat4(m.data() + j * 16);
    }
    out_.skins_.push_back(std::move(skin));
  }

  // White stands in for a missing material or factor, so multiplying by it leaves the vertex
  // colour as it was.
  glm::vec4 baseColour(int material) const {
    if (material < 0 || material >= static_cast<int>(g_.materials.size())) return glm::vec4(1.0f);
    const std::vector<double>& f = g_.materials[material].pbrMetallicRoughness.baseColorFactor;
    return f.size() == 4 ? glm::vec4(f[0], f[1], f[2], f[3]) : glm::vec4(1.0f);
  }

  // Gathers the primitives of the node's mesh into one part, with positions still in mesh space.
  // The joints of a skinned part count within its skin here; buildFigure later shifts them to
  // palette slots.
  void readMesh(int n) {
    const tinygltf::Node& node = g_.nodes[n];
    if (node.mesh >= static_cast<int>(g_.meshes.size())) fail("node \"" + node.name + "\" names a missing mesh");
    Model::MeshPart part;
    part.node = n;
    part.skin = node.skin;
    if (part.skin >= static_cast<int>(out_.skins_.size())) fail("node \"" + node.name + "\" names a missing skin");
    for (const tinygltf::Primitive& prim : g_.meshes[node.mesh].primitives) {
      // An unset mode (-1) counts as triangles, the glTF default.
      if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1) fail("mesh \"" + g_.meshes[node.mesh].name + "\" is not made of triangles");
      auto attribute = [&](const char* name) {
        auto it = prim.attributes.find(name);
        return it == prim.attributes.end() ? -1 : it->second;
      };
      if (attribute("POSITION") < 0) fail("mesh \"" + g_.meshes[node.mesh].name + "\" has no positions");
      const std::vector<float> pos = floats(attribute("POSITION"), 3);
      const std::size_t count = pos.size() / 3;
      // Yields a full array either way, so the vertex loop need not ask what the file had: a
      // missing COLOR_0 becomes white, and a missing NORMAL becomes zeros, which the loop turns
      // into +y.
      auto optional = [&](const char* name, int width, float fill) {
        const int a = attribute(name);
        std::vector<float> v = a < 0 ? std::vector<float>(count * width, fill) : floats(a, width);
        if (v.size() != count * static_cast<std::size_t>(width)) fail(std::string(name) + " and POSITION differ in count");
        if (a >= 0 && width == 4 && g_.accessors[a].type == TINYGLTF_TYPE_VEC3)
          for (std::size_t i = 0; i < count; ++i) v[i * 4 + 3] = 1.0f;  // RGB colours are opaque
        return v;
      };
      const std::vector<float> normal = optional("NORMAL", 3, 0.0f);
      const std::vector<float> colour = optional("COLOR_0", 4, 1.0f);
      const std::vector<float> joints = optional("JOINTS_0", 4, 0.0f);
      std::vector<float> weights = optional("WEIGHTS_0", 4, 0.0f);
      const glm::vec4 base = baseColour(prim.material);
      // Indices in the file count from their own primitive's first vertex; `first` moves them past
      // the vertices already gathered.
      const auto first = static_cast<std::uint32_t>(part.vertices.size());
      const int jointCount = part.skin >= 0 ? static_cast<int>(out_.skins_[part.skin].joints.size()) : 1;
      for (std::size_t i = 0; i < count; ++i) {
        ModelVertex v;
        v.position = glm::make_vec3(pos.data() + i * 3);
        const glm::vec3 nrm = glm::make_vec3(normal.data() + i * 3);
        v.normal = glm::length(nrm) > 0.0f ? glm::normalize(nrm) : glm::vec3(0, 1, 0);
        v.colour = glm::make_vec4(colour.data() + i * 4) * base;
        if (part.skin >= 0) {
          v.joints = glm::make_vec4(joints.data() + i * 4);
          v.weights = glm::make_vec4(weights.data() + i * 4);
          const float sum = v.weights.x + v.weights.y + v.weights.z + v.weights.w;
          // The negated test also catches a NaN sum, which `sum <= 0` would let through. Dividing
          // then makes the weights sum to 1: 0.5, 0.3, 0, 0 becomes 0.625, 0.375, 0, 0.
          if (!(sum > 0.0f)) fail("mesh \"" + g_.meshes[node.mesh].name + "\" has a vertex without skin weights");
          v.weights /= sum;
          // All four joints are tested, those of weight 0 included.
          for (int c = 0; c < 4; ++c)
            if (v.joints[c] < 0.0f || v.joints[c] >= static_cast<float>(jointCount)) fail("a vertex names a joint its skin lacks");
        } else {
          // A rigid vertex is written as one bound fully to a single joint, so both kinds of part
          // can share one palette; buildFigure points that joint at the part's node.
          v.joints = glm::vec4(0.0f);
          v.weights = glm::vec4(1, 0, 0, 0);
        }
        part.vertices.push_back(v);
      }
      if (prim.indices >= 0) {
        const std::vector<float> idx = floats(prim.indices, 1);
        if (idx.size() % 3) fail("an index list is not whole triangles");
        for (float i : idx) {
          if (i < 0.0f || i >= static_cast<float>(count)) fail("an index points past its vertices");
          part.indices.push_back(first + static_cast<std::uint32_t>(i));
        }
      } else {
        if (count % 3) fail("a vertex list is not whole triangles");
        // Without an index list, consecutive vertices form the triangles: 0, 1, 2, then 3, 4, 5,
        // shifted by `first`.
        for (std::size_t i = 0; i < count; ++i) part.indices.push_back(first + static_cast<std::uint32_t>(i));
      }
    }
    out_.parts_.push_back(std::move(part));
  }

  void readClip(const tinygltf::Animation& src) {
    ModelClip clip;
    clip.name = src.name;
    for (const tinygltf::AnimationChannel& c : src.channels) {
      if (c.target_node < 0 || c.target_node >= static_cast<int>(out_.nodes_.size()))
        fail("clip \"" + src.name + "\" moves a missing node");
      if (c.sampler < 0 || c.sampler >= static_cast<int>(src.samplers.size())) fail("clip \"" + src.name + "\" has a bad sampler");
      ModelChannel ch;
      ch.node = c.target_node;
      if (c.target_path == "translation") ch.path = ModelChannel::Path::Translation;
      else if (c.target_path == "rotation") ch.path = ModelChannel::Path::Rotation;
      else if (c.target_path == "scale") ch.path = ModelChannel::Path::Scale;
      else continue;  // morph weights: nothing here uses them
      const tinygltf::AnimationSampler& s = src.samplers[c.sampler];
      // A cubic spline stores three values per key, two of them tangents, which does not fit the
      // one value per key kept here.
      if (s.interpolation == "CUBICSPLINE") fail("clip \"" + src.name + "\" uses cubic splines");
      ch.step = s.interpolation == "STEP";
      ch.times = floats(s.input, 1);
      // A rotation key is a quaternion of 4 floats; translation and scale have 3 and are padded
      // with 0 to share the vec4 list. Ten keys thus need 40 or 30 floats.
      const int width = ch.path == ModelChannel::Path::Rotation ? 4 : 3;
      const std::vector<float> v = floats(s.output, width);
      if (ch.times.empty() || v.size() != ch.times.size() * width) fail("clip \"" + src.name + "\" has keys and values that differ in count");
      // Equal neighbouring times pass this test, so two keys may share a time.
      if (!std::is_sorted(ch.times.begin(), ch.times.end())) fail("clip \"" + src.name + "\" has keys out of order");
      for (std::size_t k = 0; k < ch.times.size(); ++k)
        ch.values.push_back(width == 4 ? glm::make_vec4(v.data() + k * 4) : glm::vec4(glm::make_vec3(v.data() + k * 3), 0.0f));
      // Channels may end at different times: last keys at 1.0 and 1.5 give a clip of 1.5.
      clip.duration = std::max(clip.duration, ch.times.back());
      clip.channels.push_back(std::move(ch));
    }
    out_.clips_.push_back(std::move(clip));
  }

  const tinygltf::Model& g_;
  Model& out_;
};

// Throws ModelError when the path is no regular file, the loader rejects it or the reader refuses
// its contents; the half-filled model is then freed by its unique_ptr.
std::unique_ptr<Model> Model::load(const fs::path& file) {
  auto model = std::make_unique<Model>();
  model->file_ = file.string();
  std::error_code ec;
  // With the error_code overload a filesystem error does not throw its own exception type but ends
  // up as this ModelError.
  if (!fs::is_regular_file(file, ec)) throw ModelError(model->file_ + ": no such model file");
  tinygltf::TinyGLTF loader;
  tinygltf::Model gltf;
  std::string err, warn;
  const bool ok = file.extension() == ".gltf" ? loader.LoadASCIIFromFile(&gltf, &err, &warn, file.string())
                                              : loader.LoadBinaryFromFile(&gltf, &err, &warn, file.string());
  if (!ok) {
    while (!err.empty() && (err.back() == '\n' || err.back() == ' ')) err.pop_back();
    throw ModelError(model->file_ + ": not a readable glTF file (" + (err.empty() ? "unknown reason" : err) + ")");
  }
  ModelReader(gltf, *model).read();
  return model;
}

// The first node in file order wins when names repeat.
int Model::findNode(const std::string& name) const {
  for (std::size_t n = 0; n < nodes_.size(); ++n)
    if (nodes_[n].name == name) return static_cast<int>(n);
  return -1;
}

// The pointer leads into clips_, so it holds for as long as that list is left unaltered.
const ModelClip* Model::findClip(const std::string& name) const {
  for (const ModelClip& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

// Walks from the node to its root, putting each parent's matrix on the left: for c under b under a
// the result is A * B * C. An index of -1 gives identity.
glm::mat4 Model::restGlobal(int n) const {
  glm::mat4 m(1.0f);
  for (; n >= 0; n = nodes_[n].parent) {
    const ModelNode& node = nodes_[n];
    m = glm::translate(glm::mat4(1.0f), node.translation) * glm::mat4_cast(node.rotation) *
        glm::scale(glm::mat4(1.0f), node.scale) * m;
  }
  return m;
}

// A node belongs to its own subtree, and a root of -1 takes in the whole file.
bool Model::inSubtree(int node, int root) const {
  if (root < 0) return true;
  for (; node >= 0; node = nodes_[node].parent)
    if (node == root) return true;
  return false;
}

std::unique_ptr<ModelFigure> Model::buildFigure(int root) const {
  auto f = std::make_unique<ModelFigure>();
  f->root = root;
  // Maps file space to the root node's own rest space: with the root moved to x = 10, a point at x
  // = 12 lands at 2.
  if (root >= 0) f->space = glm::inverse(restGlobal(root));
  std::map<int, int> skinBase;  // skin -> its first palette slot
  for (const MeshPart& part : parts_) {
    if (!inSubtree(part.node, root)) continue;
    int base;
    if (part.skin >= 0) {
      f->skinned = true;
      // Parts sharing a skin share its palette slots. try_emplace leaves an existing entry alone,
      // so the second such part finds `fresh` false and reuses the first one's base.
      auto [it, fresh] = skinBase.try_emplace(part.skin, static_cast<int>(f->palette.size()));
      if (fresh)
        for (std::size_t j = 0; j < skins_[part.skin].joints.size(); ++j)
          f->palette.push_back({skins_[part.skin].joints[j], skins_[part.skin].inverseBind[j]});
      base = it->second;
    } else {
      base = static_cast<int>(f->palette.size());
      // One slot with an identity bind matrix ties the whole part to its node.
      f->palette.push_back({part.node, glm::mat4(1.0f)});
    }
    const auto first = static_cast<std::uint32_t>(f->vertices.size());
    for (ModelVertex v : part.vertices) {
      // Turns the part's joint numbers into palette slots: if the skin's block starts at 20, joint
      // 3 becomes 23.
      v.joints += glm::vec4(static_cast<float>(base));
      f->vertices.push_back(v);
    }
    // Flat faces split their corners; the shell joins them again, its normal at a corner the
    // mean of the faces' there, so the pushed-out shell stays closed.
    std::map<std::array<float, 7>, std::uint32_t> shellIndex;
    std::vector<std::uint32_t> toShell(part.vertices.size());
    for (std::size_t i = 0; i < part.vertices.size(); ++i) {
      const ModelVertex& v = f->vertices[first + i];
      // Corners join where position and palette slots are exactly equal, within this part. Colour
      // and weights are not compared; the first vertex with a key supplies them.
      const std::array<float, 7> key{v.position.x, v.position.y, v.position.z, v.joints.x, v.joints.y, v.joints.z, v.joints.w};
      auto [it, fresh] = shellIndex.try_emplace(key, static_cast<std::uint32_t>(f->shellVertices.size()));
      if (fresh) {
        f->shellVertices.push_back(v);
        // Cleared so the sum starts at zero; this vertex's own normal is added below like the
        // others.
        f->shellVertices.back().normal = glm::vec3(0.0f);
      }
      // Three box faces meeting at a corner sum to (1, 1, 1), which the pass after the parts
      // normalizes to about 0.577 per axis.
      f->shellVertices[it->second].normal += v.normal;
      toShell[i] = it->second;
    }
    // The shell has the same triangles in the same order, with their corners renumbered.
    for (std::uint32_t i : part.indices) f->shellIndices.push_back(toShell[i]);
    for (std::uint32_t i : part.indices) f->indices.push_back(first + i);
  }
  // Opposed normals cancel, as on a two-sided sheet: (0, 0, 1) + (0, 0, -1) has no direction to
  // normalize, so +y stands in.
  for (ModelVertex& v : f->shellVertices)
    v.normal = glm::length(v.normal) > 1e-4f ? glm::normalize(v.normal) : glm::vec3(0, 1, 0);
  // Bounds of the rest pose.
  std::vector<glm::mat4> rest;
  poseNodes(*this, nullptr, 0.0f, rest);
  for (std::size_t i = 0; i < f->vertices.size(); ++i) {
    // Points are posed first because the stored vertices are still in mesh space. The first one
    // sets both bounds; without vertices the bounds keep their defaults.
    const glm::vec3 p = skinnedPosition(*f, f->vertices[i], rest);
    f->boundsMin = i ? glm::min(f->boundsMin, p) : p;
    f->boundsMax = i ? glm::max(f->boundsMax, p) : p;
  }
  return f;
}

// Figures are held by unique_ptr, so pointers handed out stay valid as more are added to figures_.
// An unknown name returns null and is not cached, so asking again searches again.
const ModelFigure* Model::figure(const std::string& node) const {
  auto it = figures_.find(node);
  if (it != figures_.end()) return it->second.get();
  const int root = node.empty() ? -1 : findNode(node);
  if (!node.empty() && root < 0) return nullptr;
  return figures_.emplace(node, buildFigure(root)).first->second.get();
}

}  // namespace zd
