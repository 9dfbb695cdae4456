/*
 * Sends resource events to their subscribers. Amounts earned and spent go through two maps keyed
 * by resource name, so a listener hears only the resource it subscribed to. A changed value is
 * announced by name first, then by id when the name has one.
 */
#include "game/core/ROOT_EventManager.h"

#include "game/core/Managers.h"
#include "engine/data/type_registry.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/core/ROOT_ResourcesIds.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_EventManager, engine::Component)

void ROOT_EventManager::OnSpecificResourceEarned(const std::string& resource, std::uint32_t change,
                                                 const std::string& sourceType, const std::string& source) {
    RaiseResourceEvent(_resourcesSpecificEventsEarned, resource, change, sourceType, source);
}

void ROOT_EventManager::OnSpecificResourceSpend(const std::string& resource, std::uint32_t change,
                                                const std::string& sourceType, const std::string& source) {
    RaiseResourceEvent(_resourcesSpecificEventsSpend, resource, change, sourceType, source);
}

void ROOT_EventManager::OnResourceChanged(const std::string& resourceName, int value) {
    ResourceChangedName.raise(resourceName, value);
    TryToFireResourceChangedId(resourceName, value);
}

void ROOT_EventManager::TryToFireResourceChangedId(const std::string& resourceName, int value) {
    const ROOT_ResourceId id = ROOT_ResourcesIds::ResourceNameToId(resourceName);
    // A name without a proper id stops here quietly; its subscribers by name have already been
    // told.
    if (!ROOT_ResourcesIds::IsProperResourceId(id)) return;
    OnResourceChangedId(id, value);
}

ROOT_EventManager::ResourceEvent* ROOT_EventManager::SubscribedResourceEvent(ResourceEvents& events,
                                                                             const std::string& resource) {
    const auto found = events.find(resource);
    // The pointer leads into the map itself, so it must not be used after that entry is removed.
    if (found != events.end()) return &found->second;
    ROOT_DebugManager::Error("Resource event: " + resource + " events list was not found. Event not unsubscribed.");
    // Null tells the caller that there is nothing to unsubscribe from.
    return nullptr;
}

void ROOT_EventManager::RaiseResourceEvent(const ResourceEvents& events, const std::string& resource,
                                           std::uint32_t change, const std::string& sourceType,
                                           const std::string& source) {
    const auto found = events.find(resource);
    // A resource without an entry is normal here, as nobody has subscribed to it, so unlike
    // SubscribedResourceEvent this logs nothing. Using find also avoids adding an empty entry.
    if (found == events.end()) return;
    found->second.raise(change, sourceType, source);
}

ROOT_EventManager* Managers::EventManager() {
    return Managers::Lookup<ROOT_EventManager>();
}

}  // namespace Root
