#pragma once
// Reflected fields to and from JSON: the one path that content files and save records share.
// Writing gives compact, ordered JSON (keys in declaration order, UTF-8 as is).

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/fields.h"

namespace zd {

using FieldsFn = std::function<void(FieldVisitor&)>;

// Writes every field. References are written as null: records that reach files hold none.
nlohmann::ordered_json fieldsToJson(const FieldsFn& visit);

template <Record T>
nlohmann::ordered_json toJson(T& record) {
  return fieldsToJson([&](FieldVisitor& v) { record.fields(v); });
}

struct JsonReadOptions {
  bool rejectUnknownKeys = false;
  // Called for each reference field present in the JSON; returns an error text or "".
  // Unset: reference fields are left as they are.
  std::function<std::string(RefBase& ref, const nlohmann::json& value)> onRef;
};

// Reads the keys present in `json` into the fields; a missing key leaves its field as it is.
// Returns "" or an error "field: what is wrong" naming the first bad field.
std::string readFieldsFromJson(const nlohmann::json& json, const FieldsFn& visit, const JsonReadOptions& options = {});

template <Record T>
std::string fromJson(const nlohmann::json& json, T& record, const JsonReadOptions& options = {}) {
  return readFieldsFromJson(json, [&](FieldVisitor& v) { record.fields(v); }, options);
}

}  // namespace zd
