/*
 * Connects a component to its surroundings: the name and transform come from its GameObject,
 * enable changes go to detail::Lifecycle, and routines go to the current detail::Scheduler.
 * Starting a routine passes through hostScheduler, which checks the host first and then the loop.
 */
#include "engine/core/component.h"

#include "engine/base/log.h"
#include "engine/core/lifecycle.h"
#include "engine/core/revision.h"
#include "engine/core/transform.h"
#include "engine/data/type_registry.h"

namespace engine {

// The base of every game component type, so that their base chains resolve.
ENGINE_REGISTER(engine, Component, Object)

Transform& Component::transform() const { return gameObject().transform(); }

const std::string& Component::name() const { return m_gameObject ? m_gameObject->name() : Object::name(); }

// Follows the same choice as name(). A name set while unattached is stored in Object, and name()
// stops returning it once m_gameObject is set.
void Component::setName(std::string name) {
    if (m_gameObject) m_gameObject->setName(std::move(name));
    else Object::setName(std::move(name));
}

void Component::setEnabled(bool enabled) {
    // Setting the same value again causes no structure note and no refresh.
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    detail::noteStructureChange(m_gameObject);
    // Runs after m_enabled holds the new value. An unattached or destroyed component only records
    // the flag.
    if (m_gameObject && isAlive()) detail::Lifecycle::refresh(*this);
}

void Component::update() { m_missingHooks |= detail::hookBit(detail::Hook::Update); }
void Component::lateUpdate() { m_missingHooks |= detail::hookBit(detail::Hook::LateUpdate); }
void Component::fixedUpdate() { m_missingHooks |= detail::hookBit(detail::Hook::FixedUpdate); }

bool Component::isActiveAndEnabled() const { return m_enabled && onActiveObject(); }

// m_enabled is not consulted, so a disabled component on an active object can still start
// routines.
bool Component::onActiveObject() const {
    return isAlive() && m_gameObject && m_gameObject->isLive() && m_gameObject->activeInHierarchy();
}

detail::Scheduler* Component::hostScheduler(const char* call) const {
    if (!onActiveObject()) {
        log::error(std::string(call) + ": " + toString() + " is destroyed or its object is inactive; start it on an active host");
        return nullptr;
    }
    detail::Scheduler* scheduler = detail::Scheduler::current();
    if (!scheduler) log::error(std::string(call) + ": no loop is running (" + toString() + ")");
    return scheduler;
}

RoutineHandle Component::startRoutine(Routine routine) {
    detail::Scheduler* scheduler = hostScheduler("Component::startRoutine");
    // On refusal the routine is never moved on; it is destroyed with the parameter, and the caller
    // gets an empty handle.
    return scheduler ? scheduler->start(*this, std::move(routine)) : RoutineHandle{};
}

RoutineHandle Component::invokeAfter(double gameSeconds, std::function<void()> call) {
    detail::Scheduler* scheduler = hostScheduler("Component::invokeAfter");
    return scheduler ? scheduler->invokeAfter(*this, gameSeconds, std::move(call)) : RoutineHandle{};
}

// Unlike starting, stopping does not check the host, and without a scheduler it silently leaves
// the handle as it was.
void Component::stopRoutine(RoutineHandle& handle) {
    if (detail::Scheduler* scheduler = detail::Scheduler::current()) scheduler->stop(handle);
}

void Component::stopAllRoutines() {
    if (detail::Scheduler* scheduler = detail::Scheduler::current()) scheduler->stopAll(*this);
}

}  // namespace engine
