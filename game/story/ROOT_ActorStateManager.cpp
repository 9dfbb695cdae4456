/*
 * Builds the one manager on first request, with its map ready, and returns that same object until
 * a reset drops it; the next request builds another.
 */
#include "game/story/ROOT_ActorStateManager.h"

#include <memory>

#include "game/core/Managers.h"

namespace Root {

void ROOT_ActorStateManager::Init() {
    actorsAttachments.emplace();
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
        // The static makes the hook register once, however many managers are built.
        static const bool registered = (Managers::ForgetOnReset([] { actorStateManager().reset(); }), true);
        (void)registered;
        manager = std::make_unique<ROOT_ActorStateManager>();
        manager->Init();
    }
    return manager.get();
}

}  // namespace Root
