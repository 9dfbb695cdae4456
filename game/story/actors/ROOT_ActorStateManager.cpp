/*
 * Keeps one attachment name per actor name and creates the manager that the registry hands out.
 * Lookups go through the containment check, so an absent map behaves like an empty one, and adding
 * creates the map when needed. A registry reset destroys the manager with its entries; the next
 * request builds a new one.
 */
#include "game/story/actors/ROOT_ActorStateManager.h"

#include <memory>

#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"

namespace Root {

void ROOT_ActorStateManager::Init() {
    actorsAttachments.emplace();
}

bool ROOT_ActorStateManager::ActorContainsAnimationAttachment(const std::string& actorName) const {
    return actorsAttachments && actorsAttachments->count(actorName) > 0;
}

void ROOT_ActorStateManager::AddActorsAttachment(const std::string& actorName, const std::string& attachment) {
    if (!actorsAttachments) actorsAttachments.emplace();
    (*actorsAttachments)[actorName] = attachment;
}

void ROOT_ActorStateManager::RemoveActorsAttachment(const std::string& actorName) {
    if (!ActorContainsAnimationAttachment(actorName)) {
        ROOT_DebugManager::Error("Actor - " + actorName + " is not assigned to actorsAttachments");
        return;
    }
    actorsAttachments->erase(actorName);
}

std::string ROOT_ActorStateManager::GetActorsAnimationAttachment(const std::string& actorName) const {
    if (!ActorContainsAnimationAttachment(actorName)) return {};
    return actorsAttachments->at(actorName);
}

namespace {
std::unique_ptr<ROOT_ActorStateManager>& actorStateManager() {
    static std::unique_ptr<ROOT_ActorStateManager> manager;
    return manager;
}
}  // namespace

ROOT_ActorStateManager* Managers::ActorStateManager() {
    std::unique_ptr<ROOT_ActorStateManager>& manager = actorStateManager();
    if (!manager) {
        // A static initialiser runs once, so rebuilding the manager after a reset does not
        // register the hook again.
        static const bool registered = (Managers::ForgetOnReset([] { actorStateManager().reset(); }), true);
        (void)registered;
        manager = std::make_unique<ROOT_ActorStateManager>();
        manager->Init();
    }
    // Ownership stays with the static pointer; a raw pointer kept across a reset dangles.
    return manager.get();
}

}  // namespace Root
