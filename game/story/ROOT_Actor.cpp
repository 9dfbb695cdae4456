#include "game/story/ROOT_Actor.h"

#include "game/core/Managers.h"
#include "game/levels/ROOT_LevelLauncher.h"

namespace Root {

void ROOT_Actor::Init(const std::string& /*initialAnimation*/, const std::string& /*names*/) {
    // Hosted by the launcher, which outlives the actor; the check itself waits for the frame's end.
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) {
        launcher->startRoutine(launcher->ActorNamesValidate(engine::Ptr<engine::Component>(this)));
    }
}

}  // namespace Root
