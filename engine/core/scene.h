#pragma once
// Scene: owns its entities and drives their hooks. A running scene calls onCreate as entities
// become active; a library scene (templates) holds entities that never run.
//
// Destruction is deferred: destroy() marks the entity (it gets no further calls or contact
// events) and the frame's destruction phase runs onDisable/onDestroy and frees it. A Ref to a
// destroyed object tests false.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/scene_system.h"

namespace zd {

class ContentLoader;
class SceneManager;

class Scene {
 public:
  explicit Scene(std::string name, SceneManager* manager = nullptr);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  // The manager that runs this scene; null for a scene built by hand in a test or a library.
  SceneManager* manager() const { return manager_; }
  // The loader that built the scene (its records, its templates); null for a scene built in code.
  ContentLoader* content() const { return content_; }
  void setContent(ContentLoader* content) { content_ = content; }

  // Entities. A new entity is active and at the origin; under `parent` when given.
  Entity& createEntity(std::string name, Entity* parent = nullptr);
  // Copies `source` (from any scene, usually a template) and its subtree into this scene under
  // `parent`. References inside the copied tree point at the copies; references outside it keep
  // their targets. onCreate runs on the copy when it is active and this scene runs.
  Entity& instantiate(const Entity& source, Entity* parent = nullptr);
  Entity& instantiate(const Entity& source, const glm::vec3& position, const glm::quat& rotation,
                      Entity* parent = nullptr);
  // Destroys the entity with its children at the destruction phase of the frame in which
  // `delaySeconds` of scene time have passed.
  void destroy(Entity& entity, float delaySeconds = 0.0f);
  // Removes one component from its live entity: from now on it gets no calls and its delayed
  // calls are cancelled; onDisable runs at once, onDestroy at the frame's destruction phase,
  // where the component and its fields are freed and Refs to it test false. The entity stays.
  void destroy(Component& component);

  // Lookups. find() returns an active entity of that name anywhere in the scene, or null;
  // findPath() takes "/Root/Child" and also finds inactive entities.
  Entity* find(std::string_view name) const;
  Entity* findPath(std::string_view path) const;
  std::vector<Entity*> findWithTag(std::string_view tag) const;
  const std::vector<Entity*>& roots() const { return roots_; }
  // Counts the changes to the components entities hold and to their parents, so that a system
  // can keep what it found by walking them (a collider's body) until the count moves.
  std::uint64_t structureChanges() const { return structureChanges_; }
  // A number no other scene of this run had: tells a new scene from a gone one at its address.
  std::uint64_t serial() const { return serial_; }
  std::size_t entityCount() const { return entities_.size(); }

  // Scene-wide settings from content ("physics", "navigation", ...), null when absent.
  const nlohmann::json& config(std::string_view key) const;
  void setConfig(nlohmann::json config);

  // Engine systems of this scene, created on first use.
  template <typename S>
  S& system() {
    auto it = systems_.find(std::type_index(typeid(S)));
    if (it != systems_.end()) return static_cast<S&>(*it->second);
    auto owned = std::make_unique<S>(*this);
    S& ref = *owned;
    addSystem(std::type_index(typeid(S)), std::move(owned));
    return ref;
  }
  template <typename S>
  S* findSystem() const {
    auto it = systems_.find(std::type_index(typeid(S)));
    return it == systems_.end() ? nullptr : static_cast<S*>(it->second.get());
  }

  // Scene time: scaled seconds since the scene started.
  double time() const { return time_; }

  // The phases of one frame, in order; the Runtime calls them.
  void start();  // makes the scene run: onCreate/onEnable of every active entity
  void beginFrame(float dt) { time_ += dt; }
  bool running() const { return running_; }
  void runFirstFrames();
  void runFixedStep(float dt);
  void runFrame(float dt);
  void runDelayedCalls();
  void runLateSystems(float dt);
  void runDestructions();
  void sendPause(bool paused);
  // Destroys every entity now (onDestroy for each, with running() already false); used when the
  // scene is replaced.
  void destroyAll();

 private:
  friend class Component;
  friend class Entity;

  struct HookList {
    std::vector<Component*> items;
    std::vector<Component*> pending;
    void add(Component* c) { pending.push_back(c); }
    void merge();
    template <typename F>
    void run(F&& call);
  };
  struct DelayedCall {
    double due;
    double interval;  // negative: once
    bool done;        // cancelled or run; removed at the end of the phase
    std::shared_ptr<Object::Cell> target;
    const MethodInfo* method;
    std::string methodName;
    MethodArg arg;
    std::uint64_t sequence;
  };
  struct TimedDestruction {
    double due;
    Ref<Entity> entity;
  };

  void addSystem(std::type_index type, std::unique_ptr<SceneSystem> system);
  // Component life as entities are built, activated and destroyed.
  void registerComponent(Component& c);
  void activateEntity(Entity& e);
  void onEntityReparented(Entity& e);
  Entity& copyTree(const Entity& source, Entity* parent, std::unordered_map<const Object*, Object*>& copies);
  void activateComponent(Component& c);
  void deactivateComponent(Component& c);
  void markDestroying(Entity& e);
  void destroyNow(std::vector<Entity*> doomed);
  void freeRemovedComponents();
  void forgetDead();
  void collectDoomed(Entity& e, std::vector<Entity*>& out);
  Entity& instantiateAt(const Entity& source, Entity* parent, const glm::vec3* position, const glm::quat* rotation);
  void collectSubtree(Entity& root, std::vector<Entity*>& out) const;
  void schedule(Component& c, std::string_view method, double delay, double interval, MethodArg arg);
  void cancel(const Component& c, std::string_view method);
  bool isScheduled(const Component& c, std::string_view method) const;

  std::string name_;
  SceneManager* manager_;
  ContentLoader* content_ = nullptr;
  bool running_ = false;
  int building_ = 0;  // while > 0, new components wait to be activated
  double time_ = 0.0;
  std::unique_ptr<nlohmann::json> config_;  // null until set
  std::vector<std::unique_ptr<Entity>> entities_;
  std::vector<Entity*> roots_;
  std::vector<Entity*> destroyQueue_;
  std::vector<Component*> removedComponents_;
  std::vector<TimedDestruction> timedDestructions_;
  HookList frameHooks_;
  HookList fixedHooks_;
  std::vector<Component*> startQueue_;     // registered since the last first-frame phase
  std::vector<Component*> waitingToStart_;  // inactive or disabled at it, by execution order
  std::uint64_t enablesSent_ = 0;           // onEnable calls so far
  std::uint64_t enablesAtLastStart_ = 0;    // and at the last first-frame phase that ran
  std::vector<DelayedCall> delayed_;
  std::uint64_t nextSequence_ = 0;
  std::uint64_t structureChanges_ = 0;
  const std::uint64_t serial_;
  std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
  std::vector<SceneSystem*> orderedSystems_;
};

}  // namespace zd
