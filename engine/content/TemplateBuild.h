#pragma once

#include "engine/content/ContentStore.h"
#include "engine/core/GameObject.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Engine;

// One run of building objects from templates: creates the trees, reads the authored fields,
// binds the references once everything exists, then lets the objects wake up.
class TemplateBuild {
public:
    explicit TemplateBuild(Engine& engine) : m_engine(engine) {}

    GameObject* Instantiate(const Template& source, Transform* parent);
    void BuildScene(const Template& scene);

    // Used by TemplateFields.
    void Error(const std::string& text);
    void AddBinding(GameObject* scope, std::string path, std::string where,
                    std::function<bool(GameObject&)> bind);

private:
    struct Binding {
        GameObject* scope;
        std::string path;
        std::string where;
        std::function<bool(GameObject&)> bind;
    };
    void BuildObject(const nlohmann::json& node, GameObject& object, GameObject* scope, const Template& source);
    void BuildChild(const nlohmann::json& node, GameObject& parent, GameObject* scope, const Template& source);
    // The template a {"template": path} entry names; null (reported) when it is missing or
    // would include itself.
    std::shared_ptr<const Template> Nested(const nlohmann::json& node, const Template& source);
    // The entry may also rename and place the copy, and override its components' fields:
    // "fields": {"Gate": {"portalType": 1}} reads into the root's first `Gate`, with references
    // relative to that root.
    void BuildNested(const nlohmann::json& node, const Template& inner, GameObject& object, const Template& source);
    void OverrideFields(const nlohmann::json& overrides, GameObject& object, const std::string& where);
    void ReadComponentFields(const nlohmann::json& entry, Component& component, GameObject* scope,
                             const std::string& where);
    void ApplyObjectFields(const nlohmann::json& node, GameObject& object, const std::string& where);
    void AddComponents(const nlohmann::json& list, GameObject& object, GameObject* scope, const std::string& where);
    GameObject* Resolve(GameObject* scope, const std::string& path) const;
    void Bind();

    Engine& m_engine;
    std::vector<Binding> m_bindings;
    std::vector<GameObject*> m_sceneRoots;
    std::vector<std::string> m_nesting;  // template files being built, to catch a template that includes itself
    int m_depth = 0;                      // of the object being built, below its template's root
};

}  // namespace engine
