/*
 * Implements the parts of the event bus that need more than a plain raise: installing its own
 * handlers, forwarding log lines to the debug manager, and routing resource changes. A change goes
 * out by name first and then, if the name maps to a proper id, by id. Earned and spent amounts go
 * to the handlers of that one resource name.
 */
#include "game/core/managers/ROOT_EventManager.h"

#include "game/core/managers/Managers.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/util/ROOT_ResourcesIds.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_EventManager, engine::Component)

namespace {

// Constant-initialised, so an installation during another file's static initialisation is never undone.
constinit ROOT_EventManager::OwnHandlers ownHandlers = nullptr;

// Without a debug manager the line is dropped silently, so logging needs no check by the caller.
void SaveLogLine(ROOT_DebugManager::LogType type, const std::string& msg, const std::string& paramsNames,
                 const std::vector<std::string>& values) {
    if (ROOT_DebugManager* debug = Managers::DebugManager()) debug->SaveLogFile(type, msg, paramsNames, values);
}

}  // namespace

void ROOT_EventManager::SetOwnHandlers(OwnHandlers subscribe) { ownHandlers = subscribe; }

// The installer must be set before this runs: a later SetOwnHandlers does not subscribe anything
// on a bus already initialised. Each call runs the installer again.
void ROOT_EventManager::Init() {
    if (ownHandlers) ownHandlers(*this);
}

void ROOT_EventManager::LogDefaultEvent(const std::string& msg, const std::string& paramsNames,
                                        const std::vector<std::string>& values) {
    SaveLogLine(ROOT_DebugManager::LogType::Default, msg, paramsNames, values);
}

void ROOT_EventManager::LogRootEvent(const std::string& msg, const std::string& paramsNames,
                                     const std::vector<std::string>& values) {
    SaveLogLine(ROOT_DebugManager::LogType::Root, msg, paramsNames, values);
}

void ROOT_EventManager::LogLevelEvent(const std::string& msg, const std::string& paramsNames,
                                      const std::vector<std::string>& values) {
    SaveLogLine(ROOT_DebugManager::LogType::Gameplay, msg, paramsNames, values);
}

void ROOT_EventManager::OnSpecificResourceEarned(const std::string& resource, std::uint32_t change,
                                                 const std::string& sourceType, const std::string& source) {
    RaiseResourceEvent(_resourcesSpecificEventsEarned, resource, change, sourceType, source);
}

void ROOT_EventManager::OnSpecificResourceSpend(const std::string& resource, std::uint32_t change,
                                                const std::string& sourceType, const std::string& source) {
    RaiseResourceEvent(_resourcesSpecificEventsSpend, resource, change, sourceType, source);
}

void ROOT_EventManager::OnResourceChanged(const std::string& resourceName, int value) {
    // Handlers by name run first; if one throws, the handlers by id are not reached.
    ResourceChangedName.raise(resourceName, value);
    TryToFireResourceChangedId(resourceName, value);
}

void ROOT_EventManager::TryToFireResourceChangedId(const std::string& resourceName, int value) {
    const ROOT_ResourceId id = ROOT_ResourcesIds::ResourceNameToId(resourceName);
    // A name without a proper id ends here, after its handlers by name have run.
    if (!ROOT_ResourcesIds::IsProperResourceId(id)) return;
    OnResourceChangedId(id, value);
}

void ROOT_EventManager::RaiseResourceEvent(const ResourceEvents& events, const std::string& resource,
                                           std::uint32_t change, const std::string& sourceType,
                                           const std::string& source) {
    // A lookup rather than operator[], so raising for a resource without subscribers adds no entry
    // to the map.
    const auto found = events.find(resource);
    if (found == events.end()) return;
    found->second.raise(change, sourceType, source);
}

ROOT_EventManager* Managers::EventManager() {
    return Managers::Lookup<ROOT_EventManager>();
}

}  // namespace Root
