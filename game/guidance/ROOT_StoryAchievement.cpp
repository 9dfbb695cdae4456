/*
 * Gives story achievements a message title from one fixed translation key, while their unlock
 * event carries the achievement's own title and is skipped without an event manager.
 */
#include "game/guidance/ROOT_StoryAchievement.h"

#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/services/ITranslations.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_Achievement, engine::Component)
ENGINE_REGISTER(Root, ROOT_StoryAchievement, Root::ROOT_Achievement)

std::string ROOT_StoryAchievement::MessageTitle() const { return ITranslations::Translate("storyPoster_update"); }

void ROOT_StoryAchievement::SendUnlockEvent() {
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnStoryAchievementUnlocked(title);
}

}  // namespace Root
