#pragma once
// A field visitor that collects the names of a component's required references left empty, for
// tests that check shipped content is wired.

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace zd::test {

class EmptyRequiredReferences final : public FieldVisitor {
 public:
  std::vector<std::string> empty;

  void value(const char*, FieldValue) override {}
  void record(const char*, RecordAccess& record) override { record.visit(*this); }
  void list(const char*, ListAccess&) override {}
  void requiredReference(const char* name, RefBase& ref) override {
    if (!ref.object()) empty.emplace_back(name);
  }
};

}  // namespace zd::test
