/*
 * Turns template JSON into live object trees in the engine's world. Both entry points create their
 * roots in an assembling state, fill them through the recursion of BuildObject, BuildChild and
 * BuildNested, then bind the queued references and finish the assembly last. References wait in
 * m_bindings because their targets may not exist yet while fields are being read. The scope handed
 * down the recursion is the root that reference paths start from, or null for objects written
 * directly in a scene. Mistakes in the content are logged, and the build goes on with what
 * remains.
 */
#include "engine/content/TemplateBuild.h"

#include "engine/Engine.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/JsonMath.h"
#include "engine/content/TemplateFields.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::string Describe(const Template& source, const GameObject& object) {
    std::string path = object.name;
    return source.file.string() + ": object '" + path + "'";
}

// A name-like entry ("name", "type"); the fallback when it is absent or not a string (the
// caller reports a wrong type where it matters).
std::string StringOr(const nlohmann::json& node, std::string_view key, std::string fallback) {
    if (!node.is_object()) return fallback;
    const auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// An absent key is a success that leaves the value as it was; false means the key is there but
// unusable, with the reason in `problem`.
template <class T>
bool ReadInto(const nlohmann::json& node, std::string_view key, T& value, std::string& problem) {
    const auto it = node.find(key);
    if (it == node.end()) return true;
    // As for component fields: true is not 1, and 2.5 is not a layer.
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        // A number such as 2.0 passes as whole for an integer target, while 2.5 does not.
        const bool whole =
            it->is_number_integer() || (it->is_number() && std::trunc(it->get<double>()) == it->get<double>());
        if (!it->is_number() || (std::is_integral_v<T> && !whole)) {
            problem = "'" + std::string(key) + "' has the wrong type";
            return false;
        }
    }
    // Covers the types not checked above: a string where a bool belongs, or a position with one
    // element, throws before `value` is assigned.
    try {
        value = it->get<T>();
        return true;
    } catch (const nlohmann::json::exception&) {
        problem = "'" + std::string(key) + "' has the wrong type";
        return false;
    }
}

}  // namespace

void TemplateBuild::Error(const std::string& text) { m_engine.logger().Error(text); }

// Queues a reference for Bind; the queue keeps its order, so of two references to the same field
// the later one is applied last.
void TemplateBuild::AddBinding(GameObject* scope, std::string path, std::string where,
                               std::function<bool(GameObject&)> bind) {
    m_bindings.push_back({scope, std::move(path), std::move(where), std::move(bind)});
}

GameObject* TemplateBuild::Instantiate(const Template& source, Transform* parent) {
    GameObject& root = m_engine.world().CreateAssembling(source.name(), parent);
    m_nesting.push_back(source.resourcePath);  // a template may not include itself, even at the first level
    // The root is its own scope: reference paths inside the copy start at it.
    BuildObject(source.json, root, &root, source);
    m_nesting.pop_back();
    Bind();
    m_engine.world().FinishAssembly(root);
    // The root may no longer be alive once its assembly is finished; the caller then gets null
    // rather than a dead object.
    return root.IsAlive() ? &root : nullptr;
}

// Works in three passes: build all top-level objects, bind all references, then finish each root.
// An object can thus refer to a top-level object listed after it, and none is finished while
// another still has unbound references.
void TemplateBuild::BuildScene(const Template& scene) {
    const auto objects = scene.json.find("objects");
    if (objects == scene.json.end() || !objects->is_array()) {
        Error(scene.file.string() + ": a scene needs an \"objects\" array");
        return;
    }
    for (const auto& node : *objects) {
        if (!node.is_object()) {
            Error(scene.file.string() + ": an object must be a JSON object");
            continue;
        }
        if (node.contains("template")) {
            const auto inner = Nested(node, scene);
            // Looked up before anything is created, so an entry with a bad template leaves no
            // empty object in the scene.
            if (!inner) continue;
            GameObject& root = m_engine.world().CreateAssembling(inner->name(), nullptr);
            // Registered for Resolve, which searches these roots when a reference has no scope.
            m_sceneRoots.push_back(&root);
            BuildNested(node, *inner, root, scene);
            continue;
        }
        GameObject& root = m_engine.world().CreateAssembling(StringOr(node, "name", "GameObject"), nullptr);
        m_sceneRoots.push_back(&root);
        BuildObject(node, root, nullptr, scene);
    }
    Bind();
    for (GameObject* root : m_sceneRoots) m_engine.world().FinishAssembly(*root);
}

// Fills an object that already exists: its own fields, then components, then children. The scope
// goes down unchanged, so a reference deep in the tree still starts at the template's root.
void TemplateBuild::BuildObject(const nlohmann::json& node, GameObject& object, GameObject* scope,
                                const Template& source) {
    if (!node.is_object()) return Error(source.file.string() + ": an object must be a JSON object");
    // Taken before the fields are applied, so messages use the name the object was created with.
    const std::string where = Describe(source, object);
    ApplyObjectFields(node, object, where);
    if (const auto it = node.find("components"); it != node.end()) AddComponents(*it, object, scope, where);
    if (const auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) return Error(where + ": \"children\" must be an array");
        for (const auto& child : *it) BuildChild(child, object, scope, source);
    }
}

void TemplateBuild::BuildChild(const nlohmann::json& node, GameObject& parent, GameObject* scope,
                               const Template& source) {
    if (!node.is_object()) return Error(source.file.string() + ": an object must be a JSON object");
    // Far deeper than any object tree is drawn; deeper ones would only exhaust the stack.
    constexpr int kMaxDepth = 64;
    // Templates placed inside templates come through here as well, so the count runs on across
    // them instead of starting again at each one.
    if (m_depth >= kMaxDepth)
        return Error(Describe(source, parent) + ": objects nested more than " + std::to_string(kMaxDepth) + " deep");
    ++m_depth;
    // Lowers the depth on each way out of the function, early returns and exceptions included.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{m_depth};
    if (!node.contains("template")) {
        GameObject& child = m_engine.world().CreateObject(StringOr(node, "name", "GameObject"), &parent.transform);
        BuildObject(node, child, scope, source);
        return;
    }
    const auto inner = Nested(node, source);
    if (!inner) return;
    BuildNested(node, *inner, m_engine.world().CreateObject(inner->name(), &parent.transform), source);
}

// Loads the template before any object is made for it, so callers can skip the entry on null.
std::shared_ptr<const Template> TemplateBuild::Nested(const nlohmann::json& node, const Template& source) {
    const auto nested = node.find("template");
    const std::string path = nested->is_string() ? nested->get<std::string>() : std::string();
    const auto inner = m_engine.content().LoadTemplate("Prefabs/" + path);
    if (!inner) {
        Error(source.file.string() + ": no template \"" + path + "\"");
        return nullptr;
    }
    // m_nesting holds the chain of templates now being built. If A places B and B places A, the
    // second A is found in it; A placed twice side by side is fine, because the first is popped
    // before the second is looked up.
    if (std::find(m_nesting.begin(), m_nesting.end(), inner->resourcePath) != m_nesting.end()) {
        Error(source.file.string() + ": template \"" + path + "\" includes itself");
        return nullptr;
    }
    return inner;
}

void TemplateBuild::BuildNested(const nlohmann::json& node, const Template& inner, GameObject& object,
                                const Template& source) {
    // A template placed by another (or by a scene): its own references stay inside it; the
    // entry may rename and place it.
    m_nesting.push_back(inner.resourcePath);
    // The template's content goes first and the placing entry over it, so the entry's values win.
    // This holds for references too: an overriding one is queued after the template's own.
    BuildObject(inner.json, object, &object, inner);
    // Names the file of the placing entry, not the template's, since the mistakes reported from
    // here on are in that entry.
    const std::string where = Describe(source, object);
    ApplyObjectFields(node, object, where);
    if (const auto it = node.find("fields"); it != node.end()) OverrideFields(*it, object, where);
    m_nesting.pop_back();
}

// Changes components the copy already has and adds none; a bad entry for one type does not stop
// the others.
void TemplateBuild::OverrideFields(const nlohmann::json& overrides, GameObject& object, const std::string& where) {
    if (!overrides.is_object()) return Error(where + ": \"fields\" must map component types to their fields");
    for (const auto& [type, fields] : overrides.items()) {
        const std::string at = where + ": fields of '" + type + "'";
        Component* component = m_engine.registry().Find(object, type);
        if (!component)
            Error(at + ": the placed object has no such component");
        else if (!fields.is_object())
            Error(at + ": must be an object of fields");
        else
            ReadComponentFields(fields, *component, &object, at);
    }
}

// The component asks for the fields it knows in ReadFields; whatever was not asked for is then
// reported. The check has to come after ReadFields, as the set of keys read is empty before it.
void TemplateBuild::ReadComponentFields(const nlohmann::json& entry, Component& component, GameObject* scope,
                                        const std::string& where) {
    TemplateFields fields(entry, *this, scope, where);
    component.ReadFields(fields);
    for (const std::string& key : fields.UnreadKeys()) Error(where + ": unknown field '" + key + "'");
}

// An absent key keeps the object's present value. That lets the same function set up a new object
// and lay a placing entry over a finished copy.
void TemplateBuild::ApplyObjectFields(const nlohmann::json& node, GameObject& object, const std::string& where) {
    // Read into a local because the state has to be changed through SetActive; starting from the
    // present state keeps it when the key is absent or wrong.
    bool active = object.activeSelf();
    Transform& t = object.transform;
    // Every field is read on its own, so one mistake does not drop the fields after it.
    auto read = [&](std::string_view key, auto& value) {
        std::string problem;
        if (!ReadInto(node, key, value, problem)) Error(where + ": " + problem);
    };
    read("name", object.name);
    read("tag", object.tag);
    // A layer is given by name or by number; an unknown name is reported and leaves the layer as
    // it was.
    if (const auto layer = node.find("layer"); layer != node.end() && layer->is_string()) {  // a layer's name
        const int named = m_engine.physics().layers().NameToLayer(layer->get<std::string>());
        if (named >= 0)
            object.layer = named;
        else
            Error(where + ": no physics layer is named " + layer->dump());
    } else {
        read("layer", object.layer);
    }
    read("active", active);
    read("position", t.localPosition);
    read("rotation", t.localRotation);
    read("scale", t.localScale);
    object.SetActive(active);
}

// A bad entry is skipped with a report and the ones after it are still added.
void TemplateBuild::AddComponents(const nlohmann::json& list, GameObject& object, GameObject* scope,
                                  const std::string& where) {
    if (!list.is_array()) return Error(where + ": \"components\" must be an array");
    for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            Error(where + ": a component must be an object with a \"type\" name");
            continue;
        }
        const std::string type = entry["type"].get<std::string>();
        Component* component = m_engine.registry().Add(object, type);
        if (!component) {
            Error(where + ": unknown component type \"" + type + "\"");
            continue;
        }
        const std::string at = where + ": component '" + type + "'";
        ReadComponentFields(entry, *component, scope, at);
        bool enabled = true;
        std::string problem;
        if (!ReadInto(entry, "enabled", enabled, problem)) Error(at + ": " + problem);
        // Set after the fields are read, so a change of state finds the authored values in place.
        // A wrong "enabled" is reported and counts as true.
        component->SetEnabled(enabled);
    }
}

// With a scope, an empty path is the scope itself and others are searched below it. Without one,
// the part before the first slash picks a top-level object: "Room/Door/Knob" searches "Door/Knob"
// below "Room". Of several roots with the same name the first decides, even if the rest of the
// path exists only under another.
GameObject* TemplateBuild::Resolve(GameObject* scope, const std::string& path) const {
    if (scope) {
        if (path.empty()) return scope;
        Transform* found = scope->transform.Find(path);
        return found ? &found->gameObject() : nullptr;
    }
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (GameObject* root : m_sceneRoots) {
        if (root->name != first) continue;
        if (slash == std::string::npos) return root;
        Transform* found = root->transform.Find(std::string_view(path).substr(slash + 1));
        return found ? &found->gameObject() : nullptr;
    }
    return nullptr;
}

// Needs all objects of the run to exist. A reference that fails is reported by itself and the rest
// are still bound.
void TemplateBuild::Bind() {
    for (const Binding& b : m_bindings) {
        GameObject* target = Resolve(b.scope, b.path);
        if (!target)
            Error(b.where + ": no object at \"" + b.path + "\"");
        else if (!b.bind(*target))
            Error(b.where + ": the object at \"" + b.path + "\" lacks the referenced component");
    }
    m_bindings.clear();
}

}  // namespace engine
