/*
 * Turns component lifecycle calls into lines of one shared list: a hook goes through record, which
 * appends name and hook to the journal, and entries filters that list for a single hook.
 */
#include "spy.h"

#include <stdexcept>

#include "engine/data/type_registry.h"

namespace engine::test {

ENGINE_REGISTER(test, Spy, Component)
ENGINE_REGISTER(test, OtherSpy, Spy)

std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

std::vector<std::string> entries(const std::string& hook) {
    std::vector<std::string> found;
    const std::string suffix = "." + hook;
    for (const std::string& line : journal()) {
        if (line.ends_with(suffix)) found.push_back(line.substr(0, line.size() - suffix.size()));
    }
    return found;
}

// Only spies that ever ran note their freeing: the name is known from the first call on.
Spy::~Spy() {
    if (!m_who.empty()) journal().push_back(m_who + ".freed");
}

void Spy::awake() {
    targetSetAtAwake = static_cast<bool>(target);
    record("awake");
}

void Spy::start() {
    record("start");
    if (onStart) onStart(*this);
}

void Spy::update() {
    record("update");
    // Thrown after recording, so the failed update still appears in the journal.
    if (throwInUpdate) throw std::runtime_error("spy failure");
    if (onUpdate) onUpdate(*this);
}

void Spy::record(const std::string& hook) {
    // Fixed at the first call: a later label change has no effect, and the destructor needs no
    // game object to name itself.
    if (m_who.empty()) m_who = label.empty() ? gameObject().name() : label;
    journal().push_back(m_who + "." + hook);
}

}  // namespace engine::test
