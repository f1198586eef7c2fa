#include "engine/core/scene.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace zd {

namespace {

std::uint64_t nextSceneSerial() {
  static std::atomic<std::uint64_t> made{0};
  return ++made;
}

constexpr double kTimeEpsilon = 1e-9;

int orderOf(const Component* c) { return c->type().executionOrder; }

// Hook lists run by execution order and, within one order, grouped by type: the same virtual
// call over and over costs a third of calls that alternate between types.
bool runsBefore(const Component* a, const Component* b) {
  const TypeInfo& x = a->type();
  const TypeInfo& y = b->type();
  return x.executionOrder != y.executionOrder ? x.executionOrder < y.executionOrder : x.index < y.index;
}

// Points references at the copies of their targets where the target was copied too, and gives
// the copy shared records of its own.
class RemapVisitor final : public FieldVisitor {
 public:
  explicit RemapVisitor(const std::unordered_map<const Object*, Object*>& copies) : copies_(copies) {}
  void value(const char*, FieldValue v) override {
    if (auto* ref = std::get_if<RefBase*>(&v)) {
      auto it = copies_.find((*ref)->object());
      if (it != copies_.end()) (*ref)->assignObject(it->second);
    }
  }
  void record(const char*, RecordAccess& r) override {
    r.detach(sharedCopies_);
    r.visit(*this);
  }
  void list(const char*, ListAccess& l) override {
    for (std::size_t i = 0; i < l.size(); ++i) l.visitElement(i, *this);
  }

 private:
  const std::unordered_map<const Object*, Object*>& copies_;
  SharedRecordCopies sharedCopies_;
};

}  // namespace

void Scene::HookList::merge() {
  if (pending.empty()) return;
  // Both steps are stable: components of one type keep the order in which they were added.
  std::stable_sort(pending.begin(), pending.end(), runsBefore);
  const auto old = static_cast<std::ptrdiff_t>(items.size());
  items.insert(items.end(), pending.begin(), pending.end());
  pending.clear();
  std::inplace_merge(items.begin(), items.begin() + old, items.end(), runsBefore);
}

template <typename F>
void Scene::HookList::run(F&& call) {
  merge();
  // Components added during the phase wait in `pending` for the next one.
  const std::size_t n = items.size();
  // Ask for a component's memory a few items ahead (its start, with the virtual table pointer,
  // and its flag may lie in two cache lines), so the check rarely waits on memory. The check
  // reads only the component's own flag, not its entity.
  constexpr std::size_t kAhead = 16;
  for (std::size_t i = 0; i < n; ++i) {
    if (i + kAhead < n) {
      __builtin_prefetch(items[i + kAhead]);
      __builtin_prefetch(&items[i + kAhead]->runsHooks_);
    }
    Component* c = items[i];
    if (c->runsHooks_) call(c);
  }
}

Scene::Scene(std::string name, SceneManager* manager)
    : name_(std::move(name)), manager_(manager), serial_(nextSceneSerial()) {}

Scene::~Scene() { destroyAll(); }

void Scene::setConfig(nlohmann::json config) { config_ = std::make_unique<nlohmann::json>(std::move(config)); }

const nlohmann::json& Scene::config(std::string_view key) const {
  static const nlohmann::json kNull;
  if (!config_ || !config_->is_object()) return kNull;
  auto it = config_->find(key);
  return it == config_->end() ? kNull : *it;
}

void Scene::addSystem(std::type_index type, std::unique_ptr<SceneSystem> system) {
  SceneSystem* raw = system.get();
  systems_.emplace(type, std::move(system));
  orderedSystems_.push_back(raw);
  std::stable_sort(orderedSystems_.begin(), orderedSystems_.end(),
                   [](SceneSystem* a, SceneSystem* b) { return a->order() < b->order(); });
}

// ---- entities ----

Entity& Scene::createEntity(std::string entityName, Entity* parent) {
  entities_.push_back(std::make_unique<Entity>(*this, std::move(entityName)));
  Entity& e = *entities_.back();
  roots_.push_back(&e);
  if (parent) e.transform().setParent(parent, false);
  return e;
}

void Scene::onEntityReparented(Entity& e) {
  ++structureChanges_;
  std::erase(roots_, &e);
  if (!e.parent()) roots_.push_back(&e);
}

Entity& Scene::copyTree(const Entity& src, Entity* parent, std::unordered_map<const Object*, Object*>& copies) {
  Entity& e = createEntity(src.name, parent);
  e.tag = src.tag;
  e.layer = src.layer;
  e.activeSelf_ = src.activeSelf_;
  e.activeInHierarchy_ = src.activeSelf_ && (!parent || parent->activeInHierarchy_);
  Transform& t = e.transform();
  t.localPosition = src.transform().localPosition;
  t.localRotation = src.transform().localRotation;
  t.localScale = src.transform().localScale;
  copies[&src] = &e;
  for (const auto& comp : src.components_) {
    auto owned = comp->type().clone(*comp);
    Component& c = *owned;
    c.entity_ = &e;
    c.type_ = comp->type_;
    e.components_.push_back(std::move(owned));
    copies[comp.get()] = &c;
    registerComponent(c);
  }
  for (Entity* child : src.transform().children()) copyTree(*child, &e, copies);
  return e;
}

Entity& Scene::instantiate(const Entity& source, Entity* parent) {
  return instantiateAt(source, parent, nullptr, nullptr);
}

Entity& Scene::instantiate(const Entity& source, const glm::vec3& position, const glm::quat& rotation, Entity* parent) {
  return instantiateAt(source, parent, &position, &rotation);
}

Entity& Scene::instantiateAt(const Entity& source, Entity* parent, const glm::vec3* position, const glm::quat* rotation) {
  std::unordered_map<const Object*, Object*> copies;
  ++building_;
  Entity& root = copyTree(source, parent, copies);
  if (position) root.transform().setPosition(*position);
  if (rotation) root.transform().setRotation(*rotation);
  RemapVisitor remap(copies);
  for (auto& [from, to] : copies)
    if (auto* c = dynamic_cast<Component*>(to)) c->fields(remap);
  --building_;
  if (running_ && building_ == 0) {
    std::vector<Entity*> tree;
    collectSubtree(root, tree);
    for (Entity* e : tree)
      if (e->activeInHierarchy_) activateEntity(*e);
  }
  return root;
}

void Scene::collectSubtree(Entity& root, std::vector<Entity*>& out) const {
  out.push_back(&root);
  for (Entity* c : root.transform().children()) collectSubtree(*c, out);
}

Entity* Scene::find(std::string_view entityName) const {
  std::vector<Entity*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    Entity* e = stack.back();
    stack.pop_back();
    if (!e->activeInHierarchy_ || e->destroying_) continue;
    if (e->name == entityName) return e;
    const auto& kids = e->transform().children();
    stack.insert(stack.end(), kids.rbegin(), kids.rend());
  }
  return nullptr;
}

Entity* Scene::findPath(std::string_view path) const {
  if (path.starts_with('/')) path.remove_prefix(1);
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (Entity* r : roots_) {
    if (r->name != first) continue;
    if (slash == std::string_view::npos) return r;
    if (Entity* found = r->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::vector<Entity*> Scene::findWithTag(std::string_view tag) const {
  std::vector<Entity*> out;
  for (const auto& e : entities_)
    if (e->activeInHierarchy_ && !e->destroying_ && e->tag == tag) out.push_back(e.get());
  return out;
}

// ---- component life ----

void Scene::registerComponent(Component& c) {
  ++structureChanges_;
  const TypeInfo& type = c.type();
  if (type.hasHook(HookBit::Frame)) frameHooks_.add(&c);
  if (type.hasHook(HookBit::FixedStep)) fixedHooks_.add(&c);
  startQueue_.push_back(&c);
  if (running_ && building_ == 0 && c.entity().activeInHierarchy()) activateComponent(c);
}

void Scene::activateComponent(Component& c) {
  if (c.dead_ || c.removed_) return;
  if (!c.created_) {
    c.created_ = true;
    c.onCreate();
  }
  if (c.enabled_ && !c.enableSent_ && c.entity().activeInHierarchy() && !c.entity().destroying_) {
    c.enableSent_ = true;
    ++enablesSent_;
    c.onEnable();
  }
}

void Scene::deactivateComponent(Component& c) {
  if (!c.enableSent_) return;
  c.enableSent_ = false;
  c.onDisable();
}

void Scene::activateEntity(Entity& e) {
  // Index loop: onCreate may add components to the same entity.
  for (std::size_t i = 0; i < e.components_.size(); ++i) activateComponent(*e.components_[i]);
}

void Scene::start() {
  if (running_) return;
  running_ = true;
  std::vector<Entity*> all;
  for (Entity* r : std::vector<Entity*>(roots_)) collectSubtree(*r, all);
  std::vector<Component*> comps;
  for (Entity* e : all)
    if (e->activeInHierarchy_)
      for (auto& c : e->components_) comps.push_back(c.get());
  std::stable_sort(comps.begin(), comps.end(), [](Component* a, Component* b) { return orderOf(a) < orderOf(b); });
  for (Component* c : comps) activateComponent(*c);
}

// ---- frame phases ----

void Scene::runFirstFrames() {
  // A waiting component can start only once it is enabled and active, which sends its onEnable.
  if (startQueue_.empty() && enablesSent_ == enablesAtLastStart_) return;
  enablesAtLastStart_ = enablesSent_;
  // The ones still waiting are in order from earlier frames: only the new ones are sorted, then
  // merged in after waiting ones of the same order, as one stable sort of them all would place them.
  auto byOrder = [](Component* a, Component* b) { return orderOf(a) < orderOf(b); };
  std::stable_sort(startQueue_.begin(), startQueue_.end(), byOrder);
  std::vector<Component*> queue;
  queue.reserve(waitingToStart_.size() + startQueue_.size());
  std::merge(waitingToStart_.begin(), waitingToStart_.end(), startQueue_.begin(), startQueue_.end(),
             std::back_inserter(queue), byOrder);
  startQueue_.clear();
  waitingToStart_.clear();
  for (Component* c : queue) {
    if (c->dead_ || c->started_) continue;
    if (!c->created_ || !c->isActiveAndEnabled()) {
      waitingToStart_.push_back(c);
      continue;
    }
    c->started_ = true;
    c->refreshRunsHooks();
    if (c->type().hasHook(HookBit::FirstFrame)) c->onFirstFrame();
  }
  // Components created during this phase are in startQueue_: they start next frame, after the
  // ones still waiting.
}

void Scene::runFixedStep(float dt) {
  fixedHooks_.run([](Component* c) { c->onFixedStep(); });
  // A copy: a system made on first use inside another's step (a sound played from a contact
  // handler makes the audio clock) joins the list; it runs from the next step on.
  const std::vector<SceneSystem*> systems = orderedSystems_;
  for (SceneSystem* s : systems) s->fixedStep(dt);
}

void Scene::runFrame(float) {
  frameHooks_.run([](Component* c) { c->onFrame(); });
}

void Scene::runLateSystems(float dt) {
  const std::vector<SceneSystem*> systems = orderedSystems_;  // as in runFixedStep
  for (SceneSystem* s : systems) s->lateFrame(dt);
}

void Scene::sendPause(bool paused) {
  // Every component that has been created, enabled or not; one never created has loaded
  // nothing and has nothing to save.
  std::vector<Ref<Component>> all;
  for (const auto& e : entities_)
    for (const auto& c : e->components_)
      if (c->created_ && !c->removed_) all.emplace_back(c.get());
  for (auto& c : all)
    if (c) c->onPause(paused);
}

// ---- delayed calls ----

void Scene::schedule(Component& c, std::string_view method, double delay, double interval, MethodArg arg) {
  if (c.removed_) return;
  // Only code schedules, naming a method of the component's own type: a name the type never
  // registered is a programming error, found by the first run of that code.
  const MethodInfo* m = c.type().method(method);
  if (!m) throw std::logic_error(std::string(c.typeName()) + " has no method " + std::string(method) + " to schedule");
  if (interval >= 0 && interval < 1e-4) interval = 1e-4;  // a zero interval would never end a phase
  delayed_.push_back(DelayedCall{time_ + std::max(0.0, delay), interval, false, c.cell(), m, std::string(method),
                                 std::move(arg), nextSequence_++});
}

void Scene::cancel(const Component& c, std::string_view method) {
  for (auto& d : delayed_)
    if (d.target == c.cell() && (method.empty() || d.methodName == method)) d.done = true;
}

bool Scene::isScheduled(const Component& c, std::string_view method) const {
  return std::any_of(delayed_.begin(), delayed_.end(), [&](const DelayedCall& d) {
    return !d.done && d.target == c.cell() && d.methodName == method;
  });
}

void Scene::runDelayedCalls() {
  if (delayed_.empty()) return;
  const std::uint64_t limit = nextSequence_;  // calls scheduled while this phase runs wait for the next
  std::vector<std::size_t> due;
  for (std::size_t i = 0; i < delayed_.size(); ++i) {
    const DelayedCall& d = delayed_[i];
    if (!d.done && d.sequence < limit && d.due <= time_ + kTimeEpsilon) due.push_back(i);
  }
  std::stable_sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) { return delayed_[a].due < delayed_[b].due; });
  for (std::size_t i : due) {
    DelayedCall& d = delayed_[i];
    Object* target = d.target->target;
    auto* c = static_cast<Component*>(target);
    if (d.done || !c || c->dead_ || c->entity().destroying_) {
      d.done = true;
      continue;
    }
    if (d.interval >= 0) {
      d.due += d.interval;
    } else {
      d.done = true;
    }
    const MethodInfo* m = d.method;
    const MethodArg arg = d.arg;  // the vector may grow while the call runs
    m->invoke(*c, arg);
  }
  std::erase_if(delayed_, [](const DelayedCall& d) { return d.done || !d.target->target; });
}

// ---- destruction ----

void Scene::markDestroying(Entity& e) {
  e.destroying_ = true;
  e.refreshComponentsRunHooks();
  for (Entity* c : e.transform().children()) markDestroying(*c);
}

void Scene::destroy(Entity& entity, float delaySeconds) {
  assert(&entity.scene() == this);
  if (entity.destroying_) return;
  if (delaySeconds <= 0.0f) {
    markDestroying(entity);
    destroyQueue_.push_back(&entity);
  } else {
    timedDestructions_.push_back({time_ + delaySeconds, Ref<Entity>(&entity)});
  }
}

void Scene::destroy(Component& component) {
  assert(&component.scene() == this);
  if (component.removed_ || component.dead_) return;
  component.removed_ = true;
  cancel(component, {});
  component.enabled_ = false;
  component.refreshRunsHooks();
  deactivateComponent(component);
  removedComponents_.push_back(&component);
}

void Scene::freeRemovedComponents() {
  if (removedComponents_.empty()) return;
  std::vector<Component*> removed;
  removed.swap(removedComponents_);
  for (Component* c : removed) {
    if (c->created_) c->onDestroy();
    c->dead_ = true;
  }
  forgetDead();
  ++structureChanges_;
  for (Component* c : removed) {
    auto& owned = c->entity_->components_;
    std::erase_if(owned, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
  }
}

void Scene::forgetDead() {
  auto isDead = [](Component* c) { return c->dead_; };
  std::erase_if(frameHooks_.items, isDead);
  std::erase_if(frameHooks_.pending, isDead);
  std::erase_if(fixedHooks_.items, isDead);
  std::erase_if(fixedHooks_.pending, isDead);
  std::erase_if(startQueue_, isDead);
  std::erase_if(waitingToStart_, isDead);
}

void Scene::runDestructions() {
  freeRemovedComponents();
  for (auto& t : timedDestructions_) {
    if (t.entity && !t.entity->destroying_ && t.due <= time_ + kTimeEpsilon) {
      markDestroying(*t.entity);
      destroyQueue_.push_back(t.entity.get());
    }
  }
  std::erase_if(timedDestructions_, [](const TimedDestruction& t) { return !t.entity || t.entity->destroying_; });
  // onDestroy handlers may destroy more; each round frees what the previous one queued.
  for (int round = 0; round < 16 && !destroyQueue_.empty(); ++round) {
    std::vector<Entity*> doomed;
    doomed.swap(destroyQueue_);
    destroyNow(std::move(doomed));
  }
}

void Scene::collectDoomed(Entity& e, std::vector<Entity*>& out) {
  if (e.doomed_) return;  // already taken with an ancestor queued earlier in the batch
  e.doomed_ = true;
  e.destroying_ = true;
  e.refreshComponentsRunHooks();
  out.push_back(&e);
  for (Entity* c : e.transform().children()) collectDoomed(*c, out);
}

void Scene::destroyNow(std::vector<Entity*> doomed) {
  std::vector<Entity*> all;
  for (Entity* e : doomed) collectDoomed(*e, all);
  for (Entity* e : all)
    for (auto& c : e->components_) deactivateComponent(*c);
  for (Entity* e : all)
    for (std::size_t i = 0; i < e->components_.size(); ++i) {
      Component& c = *e->components_[i];
      if (c.created_) c.onDestroy();
      c.dead_ = true;
    }
  // A component removed earlier in the frame dies with its entity.
  std::erase_if(removedComponents_, [](Component* c) { return c->dead_; });
  forgetDead();
  for (Entity* e : all) {
    Entity* p = e->parent();
    if (p && !p->doomed_) std::erase(p->transform().children_, e);
  }
  std::erase_if(roots_, [](Entity* e) { return e->doomed_; });
  std::erase_if(entities_, [](const std::unique_ptr<Entity>& e) { return e->doomed_; });
}

void Scene::destroyAll() {
  // Stopped first: an onDestroy can tell a scene being replaced from a removal during play.
  running_ = false;
  if (!roots_.empty()) destroyNow(roots_);
  destroyQueue_.clear();
  removedComponents_.clear();
  timedDestructions_.clear();
  delayed_.clear();
  running_ = false;
}

}  // namespace zd
