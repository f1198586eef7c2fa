#pragma once
// The argument of a call by name: a delayed call or a UI binding passes none, or one int, float,
// string or entity.

#include <string>
#include <variant>

#include "engine/core/ref.h"

namespace zd {

class Entity;

using MethodArg = std::variant<std::monostate, int, float, std::string, Ref<Entity>>;

enum class ArgKind { None, Int, Float, String, Entity };

inline ArgKind argKindOf(const MethodArg& a) { return static_cast<ArgKind>(a.index()); }

}  // namespace zd
