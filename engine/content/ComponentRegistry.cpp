#include "engine/content/ComponentRegistry.h"

namespace engine {

Component* ComponentRegistry::Add(GameObject& object, std::string_view name) const {
    const auto it = m_factories.find(name);
    return it == m_factories.end() ? nullptr : &it->second(object);
}

}  // namespace engine
