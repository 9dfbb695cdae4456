/*
 * Runs the story achievements scene as a game state: init loads the scene, announces it, shows its
 * menu and fades the curtain in, and clear unloads the scene. Escape pops the state behind a
 * fade-out. A manager that is absent has its step skipped.
 */
#include "game/main/StoryAchievementsState.h"

#include "game/content/ROOT_ScenesManager.h"
#include "game/main/CollectiblesState.h"
#include "game/main/GameStateActions.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/main/ROOT_MainManager.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

StateType StoryAchievementsState::PrevStateType() const { return StateTypeOf<CollectiblesState>(); }

engine::Routine StoryAchievementsState::Init() {
    // Awaited, so the event and the menu come after the load has ended.
    if (auto* scenes = Managers::ScenesManager()) co_await scenes->LoadSceneWithoutBar(STORY_ACHIEVEMENTS_SCENE_NAME);
    if (auto* events = Managers::EventManager()) events->OnStoryAchievementsLoaded();
    if (auto* ui = Managers::UIManager()) ui->ShowStoryAchievementsMenu();
    GameStateActions::FadeIn(0.5f);
    // Waits out the 0.5 s given to the fade, counted in real time.
    co_await engine::WaitRealSeconds{0.5};
}

void StoryAchievementsState::Clear() {
    // Hosted by the scenes manager: this state is leaving and its own routines end with it.
    if (auto* scenes = Managers::ScenesManager()) scenes->startRoutine(scenes->UnloadTemporaryScene(STORY_ACHIEVEMENTS_SCENE_NAME));
}

void StoryAchievementsState::OnTransition() {
    if (GameStateActions::ReadEscape(stateManager.get()) != GameStateActions::Escape::Pressed) return;
    if (auto* main = Managers::MainManager()) main->PopWithFadeOut(0.5f, nullptr, nullptr);
}

}  // namespace Root
