#pragma once
// Base of every scene object (entities and components). It owns a small shared cell that
// weak references hold; the cell is cleared when the object dies, so a Ref tests false from then on.

#include <memory>

namespace zd {

class Object {
 public:
  struct Cell {
    Object* target;
  };

  Object() : cell_(std::make_shared<Cell>(Cell{this})) {}
  // A copy is a new object with an identity of its own.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { cell_->target = nullptr; }

  const std::shared_ptr<Cell>& cell() const { return cell_; }

 private:
  std::shared_ptr<Cell> cell_;
};

}  // namespace zd
