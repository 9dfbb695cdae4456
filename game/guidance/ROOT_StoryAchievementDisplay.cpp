/*
 * Sets up one poster from the achievement its title names, then marks that achievement as seen
 * after a delay. The look is decided once, at start, so a later unlock does not change a poster
 * already on show. The delayed routine checks completion for itself and writes to the profile only
 * when the type is not yet among the seen ones.
 */
#include "game/guidance/ROOT_StoryAchievementDisplay.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ITranslations.h"
#include "game/guidance/ROOT_Achievement.h"
#include "game/guidance/StoryAchievementsConfig.h"
#include "game/ui/popups/PopupParts.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_StoryAchievementDisplay, engine::Component)

void ROOT_StoryAchievementDisplay::fields(engine::Fields& f) {
    f("achievementTitle", achievementTitle)("labelObject", labelObject)("labelText", labelText)(
        "lockedIcon", lockedIcon)("unlockedIcon", unlockedIcon);
}

void ROOT_StoryAchievementDisplay::start() {
    if (engine::Text* label = labelText.get()) label->setText(ITranslations::Translate(achievementTitle));
    ROOT_Achievement* achievement = StoryAchievementsConfig::Find(achievementTitle);
    // An unknown title falls back to the locked look. The label object keeps the state it had, and
    // no routine is started.
    if (!achievement) {
        ROOT_DebugManager::Error(gameObject().name() + ": Not properly set achievementTitle: " + achievementTitle +
                                 "! Title not found in storyAchievements on config scene. Either achievement title is "
                                 "not properly set on config scene or is not properly set on this component.");
        PopupParts::SetShown(lockedIcon, true);
        PopupParts::SetShown(unlockedIcon, false);
        return;
    }
    const bool complete = achievement->Complete();
    PopupParts::SetShown(lockedIcon, !complete);
    PopupParts::SetShown(unlockedIcon, complete);
    if (engine::GameObject* label = labelObject.get()) label->setActive(complete);
    // Started for a locked poster too; the routine itself ends without effect if the achievement
    // is still incomplete after the wait.
    startRoutine(SetAchievementAsSeen(achievement));
}

engine::Routine ROOT_StoryAchievementDisplay::SetAchievementAsSeen(engine::Ptr<ROOT_Achievement> achievement) {
    co_await engine::WaitSeconds{SEEN_AFTER_SECONDS};
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // Checked after the wait, not before, because the achievement or the profile may have gone in
    // the meantime.
    if (!achievement || !profile || !achievement->Complete()) co_return;
    if (!profile->GetSeenAchievements(true).contains(achievement->Type())) profile->OnAchievementSeen(achievement->Type());
}

}  // namespace Root
