/*
 * Keeps one pointer to the registered services without owning them, so it must be cleared or
 * replaced before they are destroyed.
 */
#include "engine/core/CoreServices.h"

#include <stdexcept>

namespace engine {

namespace {
CoreServices* s_current = nullptr;
}

CoreServices& CoreServices::Current() {
    if (!s_current) throw std::logic_error("no engine is running");
    return *s_current;
}

void CoreServices::SetCurrent(CoreServices* services) { s_current = services; }

}  // namespace engine
