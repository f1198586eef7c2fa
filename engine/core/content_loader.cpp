/*
 * Turns JSON files into entity trees in two passes. SceneBuilder first creates entities and
 * components and queues each reference it reads, then resolves the queue once the file's whole
 * tree exists; ContentCheck runs last, when components can look at their targets. loadScene does
 * this into a fresh scene, while templateRoot does it into the shared library scene and caches the
 * root. Placing or referencing a template can load another file in the middle of a build, so each
 * file gets its own builder and queue. Faults in the content surface as ContentError.
 */
#include "engine/core/content_loader.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/content_check.h"
#include "engine/core/json_fields.h"
#include "engine/core/type_registry.h"

namespace zd {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Scene and template names become file names: a name may not leave its folder.
bool isPlainName(const std::string& name) {
  // A JSON string can hold a NUL, and file calls that take C strings would stop there and open a
  // different name from the one checked. Both slash kinds are refused because a backslash also
  // separates folders on Windows.
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name != "." && name != ".." && name.find('\0') == std::string::npos;
}

json readJsonFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  // With exceptions turned off the parser returns a discarded value, which becomes a ContentError
  // here, so callers have one error type to handle.
  json parsed = json::parse(text.str(), nullptr, false);
  if (parsed.is_discarded()) throw ContentError(file.string() + ": not valid JSON");
  return parsed;
}

const std::set<std::string, std::less<>> kEntityKeys = {"name",       "tag",      "active",   "layer",    "transform",
                                                         "components", "children", "template", "overrides"};

}  // namespace

// Builds the entities of one file into a scene, then resolves the references they hold.
class SceneBuilder {
 public:
  SceneBuilder(ContentLoader& loader, Scene& scene, std::string file) : loader_(loader), scene_(scene), file_(std::move(file)) {}

  // The top entity counts as depth 1, so depth 64 is still built and depth 65 fails.
  Entity& build(const json& e, Entity* parent) { return build(e, parent, parent ? parent->path() : std::string(), 1); }

  // Must run after the last build call, because a reference may point at an entity that appears
  // later in the file. Loading a template from inside this loop is fine for the iteration: that
  // load queues into its own builder's list, not this one.
  void resolveReferences() {
    for (const PendingRef& p : pending_) {
      if (!p.ref) continue;
      if (p.text.starts_with("template:")) {
        // Skips the nine characters of "template:", so "template:grenade" looks up "grenade". The
        // reference ends up on the library's own entity or component, not on a placed copy.
        Entity& root = templateNamed(p.text.substr(9), p.where);
        if (!p.ref->assignFromEntity(&root)) fail(p.where, "template \"" + p.text + "\" lacks the referenced component");
        continue;
      }
      // A leading slash searches from the scene's roots; other paths start at the entity whose
      // component holds the reference.
      Entity* target = p.text.starts_with('/') ? scene_.findPath(p.text) : p.context->find(p.text);
      if (!target) fail(p.where, "broken reference \"" + p.text + "\"");
      if (!p.ref->assignFromEntity(target)) fail(p.where, "\"" + p.text + "\" has no component of the referenced type");
    }
    pending_.clear();
  }

 private:
  // ref points straight into a component's field, so that field must stay at its address until
  // resolveReferences has run. context is where relative paths start, and where stays empty until
  // labelReferences fills it in.
  struct PendingRef {
    RefBase* ref;
    std::string text;
    Entity* context;
    std::string where;
  };

  // `path` is the entity's path, carried down so that building stays linear in the tree's size.
  Entity& build(const json& e, Entity* parent, const std::string& parentPath, int depth) {
    // Read leniently before the checks below so that their messages can already carry a path. A
    // missing name or one that is not a string counts as empty here.
    const std::string name = e.is_object() && e.contains("name") && e["name"].is_string() ? e["name"].get<std::string>() : "";
    std::string path = parentPath + "/" + name;
    if (depth > ContentLoader::kMaxDepth)
      fail(path, "children nested deeper than " + std::to_string(ContentLoader::kMaxDepth) + " levels");
    if (!e.is_object()) fail(path, "an entity must be a JSON object");
    // A misspelt key stops the load instead of being silently ignored.
    for (auto it = e.begin(); it != e.end(); ++it)
      if (!kEntityKeys.count(it.key())) fail(path, "unknown entity key \"" + it.key() + "\"");

    Entity* entity = nullptr;
    std::string templateName;
    if (e.contains("template")) {
      if (!e["template"].is_string()) fail(path, "template: expected a template name");
      templateName = e["template"].get<std::string>();
      Entity& root = templateNamed(templateName, path);
      entity = &scene_.instantiate(root, parent);
      if (!name.empty()) entity->name = name;
      // The name may have come from the template, so the path is rebuilt from the entity itself
      // before children and messages use it.
      path = parentPath + "/" + entity->name;
    } else {
      if (name.empty()) fail(path, "name: an entity needs a name");
      entity = &scene_.createEntity(name, parent);
    }
    readEntityKeys(e, *entity, path);
    if (e.contains("components")) {
      if (!e["components"].is_array()) fail(path, "components: expected an array");
      for (const json& c : e["components"]) addComponent(c, *entity, path);
    }
    // Runs after this entity's components and before its children, so an override can reach
    // components added just above but not children listed in the same JSON object.
    if (e.contains("overrides")) applyOverrides(e["overrides"], *entity, path, templateName);
    if (e.contains("children")) {
      if (!e["children"].is_array()) fail(path, "children: expected an array");
      for (const json& c : e["children"]) build(c, entity, path, depth + 1);
    }
    return *entity;
  }

  // A template by name; a missing one is blamed on the entity that places it.
  Entity& templateNamed(const std::string& name, const std::string& where) {
    // Checked here so that a missing template is reported against the placing file and entity.
    // Faults inside the template are reported by its own builder, under the template's file name.
    if (!loader_.templateExists(name))
      fail(where, "unknown template \"" + name + "\" (no " + loader_.templateFile(name).string() + ")");
    return loader_.templateRoot(name);
  }

  // what may be empty when the caller has already joined the whole message into where.
  [[noreturn]] void fail(const std::string& where, const std::string& what) const {
    throw ContentError(file_ + ": " + where + (what.empty() ? "" : ": " + what));
  }

  // An absent key leaves the entity's present value alone, which matters for a placed template.
  void readEntityKeys(const json& e, Entity& entity, const std::string& path) {
    if (e.contains("tag")) {
      if (!e["tag"].is_string()) fail(path, "tag: expected a string");
      entity.tag = e["tag"].get<std::string>();
    }
    if (e.contains("layer")) {
      if (!e["layer"].is_number_integer()) fail(path, "layer: expected an integer");
      entity.layer = e["layer"].get<int>();
    }
    if (e.contains("active")) {
      if (!e["active"].is_boolean()) fail(path, "active: expected true or false");
      entity.setActive(e["active"].get<bool>());
    }
    if (e.contains("transform")) readTransform(e["transform"], entity, path);
  }

  // The fields start from the current pose, so a key left out keeps its value: {"position":
  // [1,2,3]} moves the entity and leaves its scale as it was.
  void readTransform(const json& t, Entity& entity, const std::string& where) {
    if (!t.is_object()) fail(where, "transform: expected an object");
    struct TransformFields {
      glm::vec3 position, rotation, scale;
      void fields(FieldVisitor& v) {
        field(v, "position", position);
        field(v, "rotation", rotation);
        field(v, "scale", scale);
      }
    } f{entity.transform().localPosition, entity.transform().localEulerAngles(), entity.transform().localScale};
    const std::string error = fromJson(t, f, {.rejectUnknownKeys = true});
    if (!error.empty()) fail(where, "transform." + error);
    entity.transform().localPosition = f.position;
    // Written only when given, so that an untouched rotation is not converted to angles and back.
    if (t.contains("rotation")) entity.transform().setLocalEulerAngles(f.rotation);
    entity.transform().localScale = f.scale;
  }

  const TypeInfo& typeNamed(const json& name, const std::string& where) const {
    if (!name.is_string()) fail(where, "type: expected a component type name");
    const TypeInfo* type = TypeRegistry::instance().find(name.get<std::string>());
    if (!type) fail(where, "unknown component type \"" + name.get<std::string>() + "\"");
    return *type;
  }

  void addComponent(const json& c, Entity& entity, const std::string& where) {
    if (!c.is_object()) fail(where, "a component must be a JSON object");
    for (auto it = c.begin(); it != c.end(); ++it)
      if (it.key() != "type" && it.key() != "enabled" && it.key() != "fields")
        fail(where, "unknown component key \"" + it.key() + "\"");
    // A missing type becomes JSON null, which typeNamed rejects as not being a string.
    const TypeInfo& type = typeNamed(c.value("type", json()), where);
    // The component is attached before its fields are read, because configure needs the type that
    // Entity::addComponent sets on it.
    Component& comp = entity.addComponent(type);
    configure(c, comp, entity, where);
  }

  // Overrides reach into the placed template's copy; a path it lacks is the template's fault
  // as much as the scene's, so the message names both files.
  void applyOverrides(const json& overrides, Entity& root, const std::string& where, const std::string& templateName) {
    if (!overrides.is_array()) fail(where, "overrides: expected an array");
    for (const json& o : overrides) {
      if (!o.is_object()) fail(where, "overrides: each override must be an object");
      // A missing path means the placed entity itself.
      const json path = o.value("path", json(""));
      if (!path.is_string()) fail(where, "overrides: path: expected a child's path as a string");
      const std::string rel = path.get<std::string>();
      Entity* target = rel.empty() ? &root : root.find(rel);
      if (!target) {
        const std::string from = templateName.empty() ? std::string("the entity")
                                                      : "template \"" + templateName + "\" (" +
                                                            loader_.templateFile(templateName).string() + ")";
        fail(where, "overrides: " + from + " has no child \"" + rel + "\"");
      }
      const std::string targetPath = rel.empty() ? where : where + "/" + rel;
      if (o.contains("transform") && !o.contains("type")) {  // a child's pose, not a component
        readTransform(o["transform"], *target, targetPath);
        continue;
      }
      const TypeInfo& type = typeNamed(o.value("type", json()), targetPath);
      Component* comp = nullptr;
      // Types are compared by the address of their TypeInfo. The loop has no break, so with two
      // components of one type the later one is overridden.
      for (auto& owned : target->components())
        if (&owned->type() == &type) comp = owned.get();
      if (!comp) fail(targetPath, "overrides: no component " + type.name + " to override");
      configure(o, *comp, *target, targetPath);
    }
  }

  void configure(const json& c, Component& comp, Entity& entity, const std::string& entityPath) {
    const std::string where = entityPath + ": " + comp.type().name;
    if (c.contains("enabled")) {
      if (!c["enabled"].is_boolean()) fail(where + ".enabled", "expected true or false");
      comp.setEnabled(c["enabled"].get<bool>());
    }
    if (!c.contains("fields")) return;
    JsonReadOptions options;
    options.rejectUnknownKeys = true;
    // References cannot be resolved while fields are being read, since their target may not be
    // built yet. Null clears the field at once, a string is queued unresolved, and anything else
    // is returned as an error text.
    options.onRef = [&](RefBase& ref, const json& value) -> std::string {
      if (value.is_null()) {
        ref.clear();
        return "";
      }
      if (!value.is_string()) return "expected a reference path or null";
      pending_.push_back({&ref, value.get<std::string>(), &entity, ""});
      return "";
    };
    // Entries from this index on belong to this component, which limits the labelling below to
    // them.
    const std::size_t firstPending = pending_.size();
    const std::string error = readFieldsFromJson(c["fields"], [&](FieldVisitor& v) { comp.fields(v); }, options);
    // The error is joined to the type name with a dot, so there is no separate what to pass.
    if (!error.empty()) fail(where + "." + error, "");
    labelReferences(comp, firstPending, where);
  }

  // Gives each pending reference of one component the name of its field, for error messages.
  void labelReferences(Component& comp, std::size_t first, const std::string& where) {
    class Namer final : public FieldVisitor {
     public:
      Namer(std::vector<PendingRef>& p, std::size_t first, std::string prefix) : p_(p), i_(first), prefix_(std::move(prefix)) {}
      void value(const char* name, FieldValue v) override {
        if (auto* r = std::get_if<RefBase*>(&v))
          for (std::size_t k = i_; k < p_.size(); ++k)
            if (p_[k].ref == *r) p_[k].where = prefix_ + name;
      }
      void record(const char* name, RecordAccess& r) override {
        Namer sub(p_, i_, prefix_ + name + ".");
        r.visit(sub);
      }
      // Nested visitors extend the prefix: the second element of a list "slots" in a Button is
      // visited with a prefix ending in "Button.slots[1]".
      void list(const char* name, ListAccess& l) override {
        for (std::size_t k = 0; k < l.size(); ++k) {
          Namer sub(p_, i_, prefix_ + name + "[" + std::to_string(k) + "]");
          l.visitElement(k, sub);
        }
      }

     private:
      std::vector<PendingRef>& p_;
      std::size_t i_;
      std::string prefix_;
    };
    Namer namer(pending_, first, where + ".");
    comp.fields(namer);
  }

  ContentLoader& loader_;
  Scene& scene_;
  std::string file_;
  std::vector<PendingRef> pending_;
};

ContentLoader::ContentLoader(fs::path contentDir)
    : dir_(std::move(contentDir)), library_(std::make_unique<Scene>("templates")) {}

ContentLoader::~ContentLoader() = default;

bool ContentLoader::sceneExists(const std::string& name) const {
  std::error_code ec;
  // The name is tested first, so a bad one never becomes a path. The error_code overload makes an
  // unreadable location count as absent instead of throwing.
  return isPlainName(name) && fs::is_regular_file(dir_ / "scenes" / (name + ".json"), ec);
}

// The scene is held by a unique_ptr throughout, so an exception at any step frees the half-built
// scene.
std::unique_ptr<Scene> ContentLoader::loadScene(const std::string& name, SceneManager* manager) {
  if (!sceneExists(name)) throw ContentError("unknown scene \"" + name + "\" (no " + (dir_ / "scenes").string() + "/" + name + ".json)");
  const fs::path file = dir_ / "scenes" / (name + ".json");
  const json doc = readJsonFile(file);
  if (!doc.is_object()) throw ContentError(file.string() + ": a scene must be a JSON object");
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "entities" && it.key() != "config")
      throw ContentError(file.string() + ": unknown scene key \"" + it.key() + "\"");
  auto scene = std::make_unique<Scene>(name, manager);
  scene->setContent(this);
  if (doc.contains("config")) scene->setConfig(doc["config"]);
  SceneBuilder builder(*this, *scene, file.string());
  if (doc.contains("entities")) {
    if (!doc["entities"].is_array()) throw ContentError(file.string() + ": entities: expected an array");
    for (const json& e : doc["entities"]) builder.build(e, nullptr);
  }
  builder.resolveReferences();
  ContentCheck check(*this, *scene, file.string());
  for (Entity* root : scene->roots()) check.checkTree(*root);
  return scene;
}

// Runs visit over the parsed file to fill the caller's record. recordFile stores the record only
// after this returns, so a failed read is not cached.
void ContentLoader::readRecordFile(const std::string& name, const FieldsFn& visit) const {
  if (!isPlainName(name)) throw ContentError("content record \"" + name + "\": not a plain file name");
  const fs::path file = dir_ / (name + ".json");
  const json doc = readJsonFile(file);
  const std::string error = readFieldsFromJson(doc, visit, {.rejectUnknownKeys = true});
  if (!error.empty()) throw ContentError(file.string() + ": " + error);
}

fs::path ContentLoader::templateFile(const std::string& name) const { return dir_ / "templates" / (name + ".json"); }

bool ContentLoader::templateExists(const std::string& name) const {
  std::error_code ec;
  // A loaded template is answered from the map without touching the disk.
  return templates_.count(name) || (isPlainName(name) && fs::is_regular_file(templateFile(name), ec));
}

Entity& ContentLoader::templateRoot(const std::string& name) {
  if (auto it = templates_.find(name); it != templates_.end()) return *it->second;
  const fs::path file = templateFile(name);
  if (!templateExists(name)) throw ContentError("unknown template \"" + name + "\" (no " + file.string() + ")");
  // During the build the root is not yet in templates_, so a template that places itself, directly
  // or through another, comes back here and finds its name still marked as loading.
  if (loadingTemplates_.count(name)) throw ContentError(file.string() + ": template includes itself");
  loadingTemplates_.insert(name);
  // A template that fails to load is no longer loading, so a later use reports its own error.
  struct Loading {
    std::set<std::string, std::less<>>& names;
    const std::string& name;
    ~Loading() { names.erase(name); }
  } loading{loadingTemplates_, name};
  json doc = readJsonFile(file);
  // build requires a name, so a template without one takes the name of its file.
  if (doc.is_object() && !doc.contains("name")) doc["name"] = name;
  SceneBuilder builder(*this, *library_, file.string());
  Entity& root = builder.build(doc, nullptr);
  // Stored before references are resolved, so that a "template:" reference to this same template
  // finds the root. Stored later, the lookup would be taken for a template that includes itself.
  templates_[name] = &root;
  builder.resolveReferences();
  ContentCheck(*this, *library_, file.string()).checkTree(root);
  return root;
}

SceneManager::Loader sceneLoaderFor(ContentLoader& content) {
  return {[&content](const std::string& name, SceneManager& manager) { return content.loadScene(name, &manager); },
          [&content](const std::string& name) { return content.sceneExists(name); }};
}

}  // namespace zd
