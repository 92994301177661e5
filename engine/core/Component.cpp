/*
 * Works out a component's Awake, OnEnable and OnDisable from its own enabled flag and its object's
 * activation, and passes its coroutines to the running engine's scheduler. m_gameObject must be
 * set before these methods run, because they dereference it unchecked.
 */
#include "engine/core/Component.h"

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/CoreServices.h"
#include "engine/core/CoroutineScheduler.h"
#include "engine/core/Logger.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() { return m_gameObject->transform; }
const Transform& Component::transform() const { return m_gameObject->transform; }

void Component::SetEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    Refresh();
}

bool Component::isActiveAndEnabled() const { return m_enabled && m_gameObject->activeInHierarchy(); }

void Component::Refresh() {
    if (!IsAlive()) return;
    bool active = m_gameObject->activeInHierarchy();
    if (active && !m_awoken) {
        // Set before the call, so a Refresh nested inside Awake, for instance through SetEnabled,
        // does not run Awake again.
        m_awoken = true;
        Awake();
        // Awake may have destroyed this component or deactivated its object, so both are read
        // afresh.
        if (!IsAlive()) return;
        active = m_gameObject->activeInHierarchy();
    }
    // Disabling only the component leaves active true here, so its coroutines keep running.
    if (!active && m_awoken) StopAllCoroutines();
    const bool live = active && m_enabled;
    if (live == m_live) return;
    // Stored before the message, so a nested Refresh compares against the new state.
    m_live = live;
    if (live)
        OnEnable();
    else
        OnDisable();
}

CoroutineId Component::StartCoroutine(Coroutine routine) {
    CoreServices& engine = CoreServices::Current();
    if (!m_gameObject->activeInHierarchy()) {
        engine.logger.Error("coroutine not started: object '" + m_gameObject->name + "' is inactive");
        return 0;
    }
    return engine.coroutines.Start(*this, std::move(routine));
}

void Component::StopCoroutine(CoroutineId id) { CoreServices::Current().coroutines.Stop(id); }

void Component::StopAllCoroutines() { CoreServices::Current().coroutines.StopAll(*this); }

}  // namespace engine
