/*
 * Fires an "idle" then "ambient" sequence on a worker at random moments while the level's gameplay
 * timeline is the launcher's current one. The routine draws a dice, adds up frame time and
 * compares the two once per frame, then starts a new round with a fresh dice.
 */
#include "game/timemanagement/simulation/operatives/IdleAnimations.h"

// Before any header that declares the station base, whose name hides the framework's namespace.
#include "game/levels/modes/BaseLevelManager.h"
#include "game/timemanagement/base/TM_LevelFacts.h"

#include <queue>
#include <string>
#include <utility>

#include "engine/base/random.h"
#include "engine/core/time.h"
#include "game/core/managers/Managers.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/timemanagement/base/TM_Managers.h"

namespace TimeManagement {

bool GameplayTimelinePlays() {
    const TM_LevelFacts* level = TM_Managers::LevelFacts();
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    if (!level || !launcher || !level->GameplayTimeline) return false;
    return Root::ROOT_Timeline::Of(launcher->CurrentTimeline()) == level->GameplayTimeline.get();
}

engine::Routine RandomIdleAnimations(std::function<Root::ROOT_Actor*()> actor, float minTime, float maxTime) {
    float timer = 0;
    float dice = engine::Random::shared().value();
    // Equal times end the loop here, before the division below could be by zero.
    while (GameplayTimelinePlays() && minTime != maxTime) {
        timer += static_cast<float>(engine::Time::deltaTime());
        // With minTime 4, maxTime 10 and a dice of 0.5, the sequence starts once the timer reaches
        // 7, as (7 - 4) / 6 = 0.5.
        const float chance = (timer - minTime) / (maxTime - minTime);
        if (timer > minTime && dice <= chance) {
            if (Root::ROOT_Actor* playing = actor()) {
                std::queue<std::string> sequence({"idle", "ambient"});
                co_await engine::WaitSeconds{playing->PlaySequence(sequence, true)};
            }
            timer = 0;
            dice = engine::Random::shared().value();
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace TimeManagement
