/*
 * Keeps a table from class names to factories and passes a JavaObject's calls to the instance its
 * factory made. That instance is created once, in the constructor, so objects already built keep
 * theirs when a factory is replaced.
 */
#include "engine/platform/java_bridge.h"

#include "engine/core/log.h"

namespace zd {

namespace {
std::map<std::string, JavaBridge::Factory>& classes() {
  static std::map<std::string, JavaBridge::Factory> c;
  return c;
}
}  // namespace

JavaBridge::Factory JavaBridge::registerClass(const std::string& className, Factory factory) {
  Factory old;
  auto it = classes().find(className);
  if (it != classes().end()) {
    old = std::move(it->second);
    // Erased even when nothing takes its place: create() calls whatever entry it finds, and
    // calling an empty std::function throws.
    classes().erase(it);
  }
  if (factory) classes()[className] = std::move(factory);
  return old;
}

std::unique_ptr<JavaClass> JavaBridge::create(const std::string& className) {
  auto it = classes().find(className);
  return it == classes().end() ? nullptr : it->second();
}

JavaObject::JavaObject(const std::string& className, Ref<Component> listener)
    : className_(className), impl_(JavaBridge::create(className)), host_(std::move(listener)) {
  if (!impl_) Log::write("java bridge: no class {0}", className);
}

bool JavaObject::callWith(const std::string& method, const std::vector<std::string>& args) {
  if (!impl_) return false;
  if (impl_->call(method, args, host_)) return true;
  Log::write("java bridge: {0} has no method {1} taking {2} arguments", className_, method, args.size());
  return false;
}

}  // namespace zd
