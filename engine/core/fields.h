#pragma once
// Field reflection. Each component and each data record lists its fields once, in declaration
// order, in `void fields(FieldVisitor& v)` by calling `field(v, "name", member)` for each.
// That one list serves the content loader, template copying, JSON save records and inspectors.
//
// Supported members: bool, int, std::uint8_t, float, std::string, glm::vec2/vec3/vec4, enums
// (as int), Ref<T>, records (any type with a `fields(FieldVisitor&)` member), shared records
// (std::shared_ptr of a record: every copy of the pointer sees one record; an absent one is
// created only by visitors that fill fields from data, and written as {}) and std::vector of
// any of these.
//
// A reference the component cannot work without is listed with `field(v, "name", member,
// kRequired)`: it is read and written like any other, and visitors that check content
// (requiredReference) see that an empty one is a fault of the content.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"

namespace zd {

class FieldVisitor;

using FieldValue = std::variant<bool*, int*, std::uint8_t*, float*, std::string*, glm::vec2*,
                                glm::vec3*, glm::vec4*, RefBase*>;

// A nested record seen through the visitor.
// Shared records already copied while one entity tree is copied: original -> copy.
using SharedRecordCopies = std::unordered_map<const void*, std::shared_ptr<void>>;

class RecordAccess {
 public:
  virtual ~RecordAccess() = default;
  virtual void visit(FieldVisitor& v) = 0;
  // For a shared record: points it at its own copy (one copy per original, so records shared
  // inside a copied tree stay shared among the copies). Plain records are copied already.
  virtual void detach(SharedRecordCopies& /*copies*/) {}
};

// A list seen through the visitor: its elements are visited one at a time with an empty name.
class ListAccess {
 public:
  virtual ~ListAccess() = default;
  virtual std::size_t size() const = 0;
  virtual void resize(std::size_t n) = 0;
  virtual void visitElement(std::size_t index, FieldVisitor& v) = 0;
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void value(const char* name, FieldValue value) = 0;
  virtual void record(const char* name, RecordAccess& record) = 0;
  virtual void list(const char* name, ListAccess& list) = 0;
  // True for visitors that set fields from data; they create absent shared records.
  virtual bool fillsFields() const { return false; }
  // A reference listed as required; other visitors treat it as a plain value.
  virtual void requiredReference(const char* name, RefBase& ref) { value(name, &ref); }
};

// Marks a reference field that the content must set.
struct RequiredField {};
inline constexpr RequiredField kRequired{};

template <typename T>
concept Record = requires(T& t, FieldVisitor& v) { t.fields(v); };

template <typename T>
void field(FieldVisitor& v, const char* name, T& member);

namespace detail {

template <typename T>
class RecordAccessOf final : public RecordAccess {
 public:
  explicit RecordAccessOf(T& r) : r_(r) {}
  void visit(FieldVisitor& v) override { r_.fields(v); }

 private:
  T& r_;
};

template <typename T>
class SharedRecordAccessOf final : public RecordAccess {
 public:
  explicit SharedRecordAccessOf(std::shared_ptr<T>& r) : r_(r) {}
  void visit(FieldVisitor& v) override {
    if (!r_ && v.fillsFields()) r_ = std::make_shared<T>();
    if (r_) r_->fields(v);
  }
  void detach(SharedRecordCopies& copies) override {
    if (!r_) return;
    auto [it, added] = copies.try_emplace(r_.get());
    if (added) it->second = std::make_shared<T>(*r_);
    r_ = std::static_pointer_cast<T>(it->second);
  }

 private:
  std::shared_ptr<T>& r_;
};

template <typename T>
class ListAccessOf final : public ListAccess {
 public:
  explicit ListAccessOf(std::vector<T>& l) : l_(l) {}
  std::size_t size() const override { return l_.size(); }
  void resize(std::size_t n) override { l_.resize(n); }
  void visitElement(std::size_t i, FieldVisitor& v) override { field(v, "", l_[i]); }

 private:
  std::vector<T>& l_;
};

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

template <typename T>
struct IsSharedRecord : std::false_type {};
template <Record T>
struct IsSharedRecord<std::shared_ptr<T>> : std::true_type {};

}  // namespace detail

template <typename T>
void field(FieldVisitor& v, const char* name, T& member) {
  if constexpr (std::is_base_of_v<RefBase, T>) {
    v.value(name, static_cast<RefBase*>(&member));
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(sizeof(T) == sizeof(int), "enum fields are stored as int");
    v.value(name, reinterpret_cast<int*>(&member));
  } else if constexpr (detail::IsVector<T>::value) {
    detail::ListAccessOf<typename T::value_type> access(member);
    v.list(name, access);
  } else if constexpr (detail::IsSharedRecord<T>::value) {
    detail::SharedRecordAccessOf<typename T::element_type> access(member);
    v.record(name, access);
  } else if constexpr (Record<T>) {
    detail::RecordAccessOf<T> access(member);
    v.record(name, access);
  } else {
    v.value(name, &member);
  }
}

template <typename T>
  requires std::is_base_of_v<RefBase, T>
void field(FieldVisitor& v, const char* name, T& member, RequiredField) {
  v.requiredReference(name, member);
}

}  // namespace zd
