#pragma once

#include "engine/content/JsonMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class TemplateBuild;

// The authored fields of one component in a template. A field that is absent keeps the
// component's default; a field of the wrong type is reported (file, object, component,
// field) and also keeps the default. A reference is the path of an object inside the same
// template ("" for its root, "Body/Weapon" for a descendant); it is bound to the copy's own
// object once the whole copy exists, so every copy points into itself.
class TemplateFields {
public:
    TemplateFields(const nlohmann::json& fields, TemplateBuild& build, GameObject* scope, std::string where)
        : m_fields(fields), m_build(build), m_scope(scope), m_where(std::move(where)) {}

    bool Has(std::string_view key) const { return m_fields.contains(key); }

    template <class T>
    void Read(std::string_view key, T& value) const {
        const nlohmann::json* field = Take(key);
        if (!field) return;
        // nlohmann reads true as 1 and 2.5 as 2 without a word; in authored numbers both are mistakes.
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            if (!field->is_number())
                return Report(key, "type must be number, but is " + std::string(field->type_name()));
            if (std::is_integral_v<T> && !IsWhole(*field)) return Report(key, "must be a whole number");
        } else if constexpr (std::is_enum_v<T>) {
            if (field->is_boolean() || (field->is_number() && !IsWhole(*field)))
                return Report(key, "must be a whole number");
        }
        try {
            value = field->get<T>();
        } catch (const nlohmann::json::exception& e) {
            Report(key, e.what());
        }
    }

    template <class T>
    void Read(std::string_view key, Weak<T>& reference) const {
        const nlohmann::json* field = Take(key);
        if (!field) return;
        if (!field->is_string()) return Report(key, "a reference must be a path string");
        Bind(key, field->get<std::string>(), [&reference](GameObject& target) {
            if constexpr (std::is_same_v<T, GameObject>)
                reference = &target;
            else if constexpr (std::is_same_v<T, Transform>)
                reference = &target.transform;
            else
                reference = target.GetComponent<T>();
            return static_cast<bool>(reference);
        });
    }

    // Keys present in the template that no Read asked for (misspelt or stale fields).
    std::vector<std::string> UnreadKeys() const;

private:
    static bool IsWhole(const nlohmann::json& number) {
        return number.is_number_integer() || std::trunc(number.get<double>()) == number.get<double>();
    }
    const nlohmann::json* Take(std::string_view key) const;
    void Report(std::string_view key, std::string_view problem) const;
    void Bind(std::string_view key, std::string path, std::function<bool(GameObject&)> bind) const;

    const nlohmann::json& m_fields;
    TemplateBuild& m_build;
    GameObject* m_scope;  // the template's root; null in a scene, where paths start at a top-level object
    std::string m_where;
    mutable std::set<std::string, std::less<>> m_read;
};

}  // namespace engine
