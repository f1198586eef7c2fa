/*
 * Carries reflected fields to ordered JSON and back through two FieldVisitors. The caller's visit
 * function drives both directions: for each member it names, the writer stores the value and the
 * reader looks that name up in its source. Nested records and list elements get a visitor of their
 * own, built on the sub-value. All readers of one call share a single error string; once the first
 * failure fills it, later fields are skipped, while fields read earlier keep their new values.
 */
#include "engine/core/json_fields.h"

#include <cmath>
#include <limits>
#include <set>

namespace zd {

namespace {

using ojson = nlohmann::ordered_json;
using json = nlohmann::json;

template <int N>
ojson vecToJson(const glm::vec<N, float>& v) {
  ojson a = ojson::array();
  for (int i = 0; i < N; ++i) a.push_back(v[i]);
  return a;
}

class JsonWriter final : public FieldVisitor {
 public:
  explicit JsonWriter(ojson& out) : out_(out) {}
  void value(const char* name, FieldValue v) override {
    put(name, std::visit(
                  [](auto* p) -> ojson {
                    using T = std::remove_pointer_t<decltype(p)>;
                    if constexpr (std::is_same_v<T, RefBase>) {
                      return nullptr;
                    } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                                         std::is_same_v<T, glm::vec4>) {
                      return vecToJson(*p);
                    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
                      return static_cast<unsigned>(*p);
                    } else {
                      return *p;
                    }
                  },
                  v));
  }
  void record(const char* name, RecordAccess& r) override {
    ojson obj = ojson::object();
    JsonWriter sub(obj);
    r.visit(sub);
    put(name, std::move(obj));
  }
  void list(const char* name, ListAccess& l) override {
    ojson arr = ojson::array();
    for (std::size_t i = 0; i < l.size(); ++i) {
      // The element visitor writes straight into the array: visitElement passes an empty name, and
      // put() appends instead of setting a key.
      JsonWriter element(arr);
      l.visitElement(i, element);
    }
    put(name, std::move(arr));
  }

 private:
  void put(const char* name, ojson v) {
    if (out_.is_array()) {
      out_.push_back(std::move(v));
    } else {
      out_[name] = std::move(v);
    }
  }
  ojson& out_;
};

// Takes "#RRGGBB" or "#RRGGBBAA" with hex digits in either case; alpha stays 1 when it is not
// given. "#FF8000" gives about (1, 0.502, 0, 1). `out` is written only on success.
bool parseHexColour(const std::string& s, glm::vec4& out) {
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  float c[4] = {1, 1, 1, 1};
  for (std::size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
    unsigned v = 0;
    // Two digits make one channel: "80" gives 8 * 16 + 0 = 128, then 128 / 255.
    for (std::size_t j = i; j < i + 2; ++j) {
      const char h = s[j];
      v *= 16;
      if (h >= '0' && h <= '9') v += static_cast<unsigned>(h - '0');
      else if (h >= 'a' && h <= 'f') v += static_cast<unsigned>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F') v += static_cast<unsigned>(h - 'A' + 10);
      else return false;
    }
    c[k] = static_cast<float>(v) / 255.0f;
  }
  out = glm::vec4(c[0], c[1], c[2], c[3]);
  return true;
}

// Needs an array of exactly N numbers. Components are stored as they are read, so [1, 2, "x"] read
// into a vec3 sets the first two and then returns false.
template <int N>
bool readVec(const json& j, glm::vec<N, float>& out) {
  if (!j.is_array() || j.size() != static_cast<std::size_t>(N)) return false;
  for (int i = 0; i < N; ++i) {
    if (!j[static_cast<std::size_t>(i)].is_number()) return false;
    out[i] = j[static_cast<std::size_t>(i)].get<float>();
  }
  return true;
}

// An integer within [low, high]. The parser keeps numbers above the signed 64-bit range as
// unsigned: those are tested as unsigned, so 18446744073709551615 is out of range, not -1.
bool integerIn(const json& j, long long low, long long high, long long& out) {
  if (j.is_number_unsigned()) {
    const auto u = j.get<std::uint64_t>();
    // The test for a negative bound comes first, because cast to unsigned such a bound would turn
    // huge and let everything through.
    if (high < 0 || u > static_cast<std::uint64_t>(high)) return false;
    out = static_cast<long long>(u);
    return out >= low;
  }
  if (!j.is_number_integer()) return false;
  out = j.get<long long>();
  return out >= low && out <= high;
}

// Reads one JSON object (or, for list elements, one JSON value under the empty name).
class JsonReader final : public FieldVisitor {
 public:
  // With `single` set, `source` is itself the value, names are ignored and `prefix` is the whole
  // path, such as "items[2]". Otherwise `prefix` is empty or ends in a dot. Source, options and
  // error are held by reference and must outlive the reader.
  JsonReader(const json& source, bool single, std::string prefix, const JsonReadOptions& options, std::string& error)
      : source_(source), single_(single), prefix_(std::move(prefix)), options_(options), error_(error) {}

  void value(const char* name, FieldValue v) override {
    const json* j = lookup(name);
    if (!j || !error_.empty()) return;
    const std::string where = path(name);
    std::visit([&](auto* p) { read(*j, *p, where); }, v);
  }
  void record(const char* name, RecordAccess& r) override {
    const json* j = lookup(name);
    if (!j || !error_.empty()) return;
    if (!j->is_object()) return fail(path(name), "expected an object");
    JsonReader sub(*j, false, path(name) + ".", options_, error_);
    r.visit(sub);
    // Runs after the visit, since the lookups made during it are what fill the set of known names.
    if (error_.empty() && options_.rejectUnknownKeys) sub.checkUnknownKeys();
  }
  void list(const char* name, ListAccess& l) override {
    const json* j = lookup(name);
    if (!j || !error_.empty()) return;
    if (!j->is_array()) return fail(path(name), "expected an array");
    // Sized first because elements are then visited by index. Elements already in the list are
    // kept, so a record whose JSON omits a key retains its old value there.
    l.resize(j->size());
    for (std::size_t i = 0; i < j->size() && error_.empty(); ++i) {
      JsonReader element((*j)[i], true, path(name) + "[" + std::to_string(i) + "]", options_, error_);
      l.visitElement(i, element);
    }
  }

  // Lets an absent shared record be created, but only once record() has found its key; a missing
  // key leaves the pointer null.
  bool fillsFields() const override { return true; }

  void checkUnknownKeys() {
    // A single value has no field names to compare; a record inside it is checked by the
    // sub-reader that record() makes.
    if (single_ || !source_.is_object()) return;
    for (auto it = source_.begin(); it != source_.end(); ++it)
      if (!seen_.count(it.key())) return fail(prefix_ + it.key(), "unknown field");
  }

 private:
  // Null means the key is missing, which callers take as "leave the field alone". An explicit JSON
  // null is found like any value and goes on to the type checks. The name is noted as seen either
  // way.
  const json* lookup(const char* name) {
    if (single_) return &source_;
    if (!source_.is_object()) return nullptr;
    seen_.insert(name);
    auto it = source_.find(name);
    return it == source_.end() ? nullptr : &*it;
  }
  // A prefix of "items[2]." and the name "count" give "items[2].count" in the error text.
  std::string path(const char* name) const { return single_ ? prefix_ : prefix_ + name; }
  void fail(const std::string& where, const std::string& what) {
    if (error_.empty()) error_ = where + ": " + what;
  }

  void read(const json& j, bool& out, const std::string& where) {
    if (!j.is_boolean()) return fail(where, "expected true or false");
    out = j.get<bool>();
  }
  void read(const json& j, int& out, const std::string& where) {
    long long v = 0;
    if (!integerIn(j, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), v))
      return fail(where, "expected an integer from -2147483648 to 2147483647");
    out = static_cast<int>(v);
  }
  void read(const json& j, std::uint8_t& out, const std::string& where) {
    long long v = 0;
    if (!integerIn(j, 0, 255, v)) return fail(where, "expected an integer from 0 to 255");
    out = static_cast<std::uint8_t>(v);
  }
  void read(const json& j, float& out, const std::string& where) {
    // The test is made on the converted float: 1e39 is a valid double but becomes infinity as a
    // float, so it is refused.
    if (!j.is_number() || !std::isfinite(j.get<float>())) return fail(where, "expected a number that fits a float");
    out = j.get<float>();
  }
  void read(const json& j, std::string& out, const std::string& where) {
    // Null counts as empty text here, whereas bool and number fields refuse it.
    if (j.is_null()) {
      out.clear();
      return;
    }
    if (!j.is_string()) return fail(where, "expected a string");
    out = j.get<std::string>();
  }
  void read(const json& j, glm::vec2& out, const std::string& where) {
    if (!readVec(j, out)) fail(where, "expected [x, y]");
  }
  void read(const json& j, glm::vec3& out, const std::string& where) {
    if (!readVec(j, out)) fail(where, "expected [x, y, z]");
  }
  void read(const json& j, glm::vec4& out, const std::string& where) {
    // A string that is no colour falls through to readVec, which refuses it for not being an
    // array, so both forms share one message.
    if (j.is_string() && parseHexColour(j.get<std::string>(), out)) return;
    if (!readVec(j, out)) fail(where, "expected [r, g, b, a] or \"#RRGGBB\"");
  }
  void read(const json& j, RefBase& out, const std::string& where) {
    if (!options_.onRef) return;
    // The callback also receives null values, so it decides what an empty reference means. Its
    // text becomes the error at this field's path.
    const std::string problem = options_.onRef(out, j);
    if (!problem.empty()) fail(where, problem);
  }

  const json& source_;
  bool single_;
  std::string prefix_;
  const JsonReadOptions& options_;
  std::string& error_;
  std::set<std::string, std::less<>> seen_;
};

}  // namespace

nlohmann::ordered_json fieldsToJson(const FieldsFn& visit) {
  ojson out = ojson::object();
  JsonWriter writer(out);
  visit(writer);
  return out;
}

std::string readFieldsFromJson(const nlohmann::json& source, const FieldsFn& visit, const JsonReadOptions& options) {
  std::string error;
  if (!source.is_object()) return "expected an object";
  JsonReader reader(source, false, "", options, error);
  visit(reader);
  if (error.empty() && options.rejectUnknownKeys) reader.checkUnknownKeys();
  return error;
}

}  // namespace zd
