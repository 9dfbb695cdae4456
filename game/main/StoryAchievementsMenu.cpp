/*
 * Gives the story-achievements screen's menu its start-up and its back button, and defines the UI
 * manager's typed getter for it.
 */
#include "game/main/StoryAchievementsMenu.h"

#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/main/ROOT_MainManager.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, StoryAchievementsMenu, Root::ROOT_CoinsLabelMenu)

namespace {

constexpr float BackFadeDuration = 0.5f;

}  // namespace

Root::StoryAchievementsMenu* ROOT_UIManager::StoryAchievementsMenu() const {
    // The cast is on a pointer, so a stored menu that is null or of another class comes back as
    // nullptr.
    return dynamic_cast<Root::StoryAchievementsMenu*>(storyAchievementsMenu.get());
}

void StoryAchievementsMenu::Init() {
    ROOT_CoinsLabelMenu::Init();
    UpdateCoinsCountFromSave();
}

void StoryAchievementsMenu::OnBackButtonClick() {
    if (ROOT_MainManager* main = Managers::MainManager()) main->PopWithFadeOut(BackFadeDuration, nullptr, nullptr);
}

}  // namespace Root
