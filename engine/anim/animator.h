#pragma once
// Animator: named bool and float parameters that game code sets and the clips on this entity or
// below read (SwingClip, FallClip, HoverClip). A parameter never set reads false or 0. The
// animator has no fields of its own; while it is disabled its clips hold still.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace zd {

class Animator : public Component {
 public:
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;

 private:
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace zd
