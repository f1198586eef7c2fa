/*
 * Turns a component's fields into a tree of text rows by visiting them. inspectorRows() starts a
 * RowReader on the top list; simple values become finished rows through leaf(), while records and
 * lists open a second reader on their row's children, so nesting in the data becomes nesting in
 * the tree. Leaf rows keep the pointer they were read through, so they refer to the live component
 * and not to a copy.
 */
#include "engine/render/gl/inspector_rows.h"

#include <cstdio>
#include <type_traits>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/entity.h"

namespace zd {

namespace {

// %g keeps six significant digits and drops trailing zeros: 0.5 gives "0.5", 2.0 gives "2" and
// 1234567 gives "1.23457e+06". The text can therefore be less exact than the value.
std::string number(float f) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(f));
  return buffer;
}

template <int N>
std::string vector(const glm::vec<N, float>& v) {
  std::string out = "(";
  for (int i = 0; i < N; ++i) out += (i ? ", " : "") + number(v[i]);
  return out + ")";
}

// Kind and text of one leaf value.
FieldRow leaf(std::string name, FieldValue value) {
  // The Bool kind is a placeholder; the branch taken below sets the real one. The pointer in value
  // must not be null, as it is read there.
  FieldRow row{std::move(name), FieldKind::Bool, {}, value, {}};
  std::visit(
      [&row](auto* p) {
        using T = std::remove_pointer_t<decltype(p)>;
        if constexpr (std::is_same_v<T, bool>) {
          row.kind = FieldKind::Bool, row.text = *p ? "true" : "false";
        } else if constexpr (std::is_same_v<T, int>) {
          row.kind = FieldKind::Int, row.text = std::to_string(*p);
        } else if constexpr (std::is_same_v<T, std::uint8_t>) {
          row.kind = FieldKind::Byte, row.text = std::to_string(static_cast<unsigned>(*p));
        } else if constexpr (std::is_same_v<T, float>) {
          row.kind = FieldKind::Float, row.text = number(*p);
        } else if constexpr (std::is_same_v<T, std::string>) {
          row.kind = FieldKind::Text, row.text = *p;
        } else if constexpr (std::is_same_v<T, glm::vec2>) {
          row.kind = FieldKind::Vec2, row.text = vector(*p);
        } else if constexpr (std::is_same_v<T, glm::vec3>) {
          row.kind = FieldKind::Vec3, row.text = vector(*p);
        } else if constexpr (std::is_same_v<T, glm::vec4>) {
          row.kind = FieldKind::Vec4, row.text = vector(*p);
        } else {
          // A type added to FieldValue without a branch of its own stops the build here instead of
          // being shown as a reference.
          static_assert(std::is_same_v<T, RefBase>);
          row.kind = FieldKind::Ref, row.text = describeRef(*p);
        }
      },
      value);
  return row;
}

// Appends every visited field as a row to `rows`; records and lists read their insides into the
// row's children with a visitor of their own.
class RowReader final : public FieldVisitor {
 public:
  explicit RowReader(std::vector<FieldRow>& rows) : rows_(rows) {}

  void value(const char* name, FieldValue value) override { rows_.push_back(leaf(nameOf(name), value)); }
  void record(const char* name, RecordAccess& record) override {
    FieldRow& row = rows_.emplace_back(FieldRow{nameOf(name), FieldKind::Record, {}, {}, {}});
    // The inner reader appends to row.children and not to rows_, so the reference to row stays
    // valid during the visit.
    RowReader inside(row.children);
    record.visit(inside);
  }
  void list(const char* name, ListAccess& list) override {
    FieldRow& row = rows_.emplace_back(FieldRow{nameOf(name), FieldKind::List, {}, {}, {}});
    row.text = std::to_string(list.size()) + (list.size() == 1 ? " item" : " items");
    RowReader inside(row.children);
    for (std::size_t i = 0; i < list.size(); ++i) list.visitElement(i, inside);
  }

 private:
  // List elements come with an empty name: they are named by their index.
  std::string nameOf(const char* name) const {
    // The index is the number of rows already there, taken before the new one is added: the first
    // element is "[0]", the next "[1]". This holds as long as an element adds exactly one row. The
    // name may be empty but not null.
    return *name ? std::string(name) : "[" + std::to_string(rows_.size()) + "]";
  }

  std::vector<FieldRow>& rows_;
};

}  // namespace

std::vector<FieldRow> inspectorRows(Component& component) {
  std::vector<FieldRow> rows;
  RowReader reader(rows);
  component.fields(reader);
  return rows;
}

std::string describeRef(const RefBase& ref) {
  Object* target = ref.object();
  // A null target fails both casts and ends as "none", as does an object that is neither an entity
  // nor a component.
  if (auto* entity = dynamic_cast<Entity*>(target)) return entity->path();
  if (auto* component = dynamic_cast<Component*>(target))
    return component->entity().path() + " (" + std::string(component->typeName()) + ")";
  return "none";
}

}  // namespace zd
