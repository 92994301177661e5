#include "engine/content/TemplateBuild.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/JsonMath.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

namespace {

std::string Describe(const Template& source, const GameObject& object) {
    std::string path = object.name;
    return source.file.string() + ": object '" + path + "'";
}

template <class T>
bool ReadInto(const nlohmann::json& node, std::string_view key, T& value, std::string& problem) {
    const auto it = node.find(key);
    if (it == node.end()) return true;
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

void TemplateBuild::AddBinding(GameObject* scope, std::string path, std::string where,
                               std::function<bool(GameObject&)> bind) {
    m_bindings.push_back({scope, std::move(path), std::move(where), std::move(bind)});
}

GameObject* TemplateBuild::Instantiate(const Template& source, Transform* parent) {
    GameObject& root = m_engine.world().CreateAssembling(source.name(), parent);
    BuildObject(source.json, root, &root, source);
    Bind();
    m_engine.world().FinishAssembly(root);
    return root.IsAlive() ? &root : nullptr;
}

void TemplateBuild::BuildScene(const Template& scene) {
    const auto objects = scene.json.find("objects");
    if (objects == scene.json.end() || !objects->is_array()) {
        Error(scene.file.string() + ": a scene needs an \"objects\" array");
        return;
    }
    for (const auto& node : *objects) {
        GameObject& root = m_engine.world().CreateAssembling(node.value("name", std::string("GameObject")), nullptr);
        m_sceneRoots.push_back(&root);
        BuildObject(node, root, nullptr, scene);
    }
    Bind();
    for (GameObject* root : m_sceneRoots) m_engine.world().FinishAssembly(*root);
}

void TemplateBuild::BuildObject(const nlohmann::json& node, GameObject& object, GameObject* scope,
                                const Template& source) {
    if (!node.is_object()) return Error(source.file.string() + ": an object must be a JSON object");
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
    const auto nested = node.find("template");
    if (nested == node.end()) {
        GameObject& child = m_engine.world().CreateObject(node.value("name", std::string("GameObject")),
                                                          &parent.transform);
        BuildObject(node, child, scope, source);
        return;
    }
    // A template inside a template: its own references stay inside it; the entry may rename
    // and place it.
    const std::string path = nested->is_string() ? nested->get<std::string>() : std::string();
    const auto inner = m_engine.content().LoadTemplate("Prefabs/" + path);
    if (!inner) return Error(source.file.string() + ": no template \"" + path + "\"");
    if (std::find(m_nesting.begin(), m_nesting.end(), inner->resourcePath) != m_nesting.end())
        return Error(source.file.string() + ": template \"" + path + "\" includes itself");
    m_nesting.push_back(inner->resourcePath);
    GameObject& child = m_engine.world().CreateObject(inner->name(), &parent.transform);
    BuildObject(inner->json, child, &child, *inner);
    ApplyObjectFields(node, child, Describe(source, child));
    m_nesting.pop_back();
}

void TemplateBuild::ApplyObjectFields(const nlohmann::json& node, GameObject& object, const std::string& where) {
    std::string problem;
    bool active = object.activeSelf();
    Transform& t = object.transform;
    const bool ok = ReadInto(node, "name", object.name, problem) && ReadInto(node, "tag", object.tag, problem) &&
                    ReadInto(node, "layer", object.layer, problem) && ReadInto(node, "active", active, problem) &&
                    ReadInto(node, "position", t.localPosition, problem) &&
                    ReadInto(node, "rotation", t.localRotation, problem) &&
                    ReadInto(node, "scale", t.localScale, problem);
    if (!ok) Error(where + ": " + problem);
    object.SetActive(active);
}

void TemplateBuild::AddComponents(const nlohmann::json& list, GameObject& object, GameObject* scope,
                                  const std::string& where) {
    if (!list.is_array()) return Error(where + ": \"components\" must be an array");
    for (const auto& entry : list) {
        const std::string type = entry.is_object() ? entry.value("type", std::string()) : std::string();
        Component* component = m_engine.registry().Add(object, type);
        if (!component) {
            Error(where + ": unknown component type \"" + type + "\"");
            continue;
        }
        const std::string at = where + ": component '" + type + "'";
        TemplateFields fields(entry, *this, scope, at);
        component->ReadFields(fields);
        for (const std::string& key : fields.UnreadKeys()) Error(at + ": unknown field '" + key + "'");
        component->SetEnabled(entry.value("enabled", true));
    }
}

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
