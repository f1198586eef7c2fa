#pragma once
// The bridge to the application's Java classes. Game code creates a JavaObject by class name
// and calls its methods with string arguments. On a phone the calls go to the Java class; the
// desktop build answers them with an emulation registered for that class name.
//
// A Java class reports back by calling a method by name (Component::call) on the object's
// listener, on the main thread; a listener that is gone by then gets nothing.
//
// An unknown class name gives an object that is not valid(): its calls do nothing and return
// false, and one log line names the class.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace zd {

// What a Java class can do back to the game.
class JavaHost {
 public:
  explicit JavaHost(Ref<Component> listener) : listener_(std::move(listener)) {}
  // The listener's component, null once it is destroyed.
  Component* listener() const { return listener_.get(); }

 private:
  Ref<Component> listener_;
};

// One live instance of a Java class (or its desktop emulation).
class JavaClass {
 public:
  virtual ~JavaClass() = default;
  // False when the class has no such method or the arguments do not fit it.
  virtual bool call(const std::string& method, const std::vector<std::string>& args, const JavaHost& host) = 0;
};

class JavaBridge {
 public:
  using Factory = std::function<std::unique_ptr<JavaClass>()>;
  // Registers the implementation of a class name; returns the one it replaces (tests put theirs
  // back). An empty factory removes the name.
  static Factory registerClass(const std::string& className, Factory factory);
  static std::unique_ptr<JavaClass> create(const std::string& className);
};

class JavaObject {
 public:
  // Creates an instance of the class with no constructor arguments; `listener` receives the
  // class's messages.
  explicit JavaObject(const std::string& className, Ref<Component> listener = {});
  bool valid() const { return impl_ != nullptr; }
  // The implementation behind the object (a desktop emulation, for a look inside); null when
  // not valid().
  JavaClass* instance() const { return impl_.get(); }

  template <typename... Args>
  bool call(const std::string& method, const Args&... args) {
    return callWith(method, std::vector<std::string>{std::string(args)...});
  }
  bool callWith(const std::string& method, const std::vector<std::string>& args);

 private:
  std::string className_;
  std::unique_ptr<JavaClass> impl_;
  JavaHost host_;
};

}  // namespace zd
