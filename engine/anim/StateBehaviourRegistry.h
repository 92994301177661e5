#pragma once

#include "engine/anim/StateBehaviour.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// State behaviour classes by the names controllers use for them.
class StateBehaviourRegistry {
public:
    template <class T>
    void Register(std::string name) {
        m_factories[std::move(name)] = []() -> std::unique_ptr<StateBehaviour> { return std::make_unique<T>(); };
    }
    // Null when no class has that name.
    std::unique_ptr<StateBehaviour> Create(std::string_view name) const {
        const auto it = m_factories.find(name);
        return it == m_factories.end() ? nullptr : it->second();
    }
    bool Contains(std::string_view name) const { return m_factories.find(name) != m_factories.end(); }

private:
    using Factory = std::unique_ptr<StateBehaviour> (*)();
    std::map<std::string, Factory, std::less<>> m_factories;
};

}  // namespace engine
