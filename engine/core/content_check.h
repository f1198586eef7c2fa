#pragma once
// ContentCheck: what the content loader asks of every component once a scene or template file
// has loaded and its references are set, before anything runs. A component names the calls by
// name it will make later (a button's bindings, an animation event) and may refuse content it
// cannot work with; either fault throws a ContentError naming the file, the entity and the name.
//
// The loader makes one check per file and points it at each component in turn; a check lives
// only for that walk.

#include <string>
#include <string_view>

namespace zd {

class Component;
class ContentLoader;
class Entity;
class Scene;

class ContentCheck {
 public:
  ContentCheck(ContentLoader& content, const Scene& scene, std::string file);

  ContentLoader& content() const { return content_; }
  // The scene being loaded; for a template, the library scene that holds the templates.
  const Scene& scene() const { return scene_; }

  // Checks every component of `root` and of its children.
  void checkTree(Entity& root);

  // A later call of `method` on the component of type `component` on `target`; with `component`
  // empty, on every component of `target` that registers it (at least one must). `passesValue`:
  // the call passes a control's number, which a method taking a text or an entity cannot take.
  void call(std::string_view field, const Entity* target, std::string_view component, std::string_view method,
            bool passesValue = false) const;
  // Refuses the component's content; `field` may be empty when the fault is the component's own.
  [[noreturn]] void fail(std::string_view field, const std::string& what) const;

 private:
  ContentLoader& content_;
  const Scene& scene_;
  std::string file_;
  const Component* component_ = nullptr;  // the component being checked
};

}  // namespace zd
