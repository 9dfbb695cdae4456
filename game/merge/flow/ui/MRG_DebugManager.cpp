/*
 * Runs debug actions for the merge mode from two sources: keys tested every frame while the merge
 * mechanic is connected, and commands called by the framework. The three finishing commands share
 * FinishObjectives, which loads the merge managers first when needed. Unlocking completes a level
 * without playing it, and the offset launch loads a neighbour of the current level through the
 * debug tools. Managers are looked up at the moment of use, and a missing one turns its step into
 * nothing.
 */
#include "game/merge/flow/ui/MRG_DebugManager.h"

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/input/input.h"
#include "game/core/debug/IDebugTools.h"
#include "game/core/managers/Managers.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/board/grid/MRG_BoardManager.h"
#include "game/merge/board/producers/MRG_FlyingManager.h"
#include "game/merge/flow/level/MRG_GameplayCore.h"
#include "game/merge/flow/level/MRG_LevelManager.h"
#include "game/merge/flow/level/MRG_ObjectivesManager.h"
#include "game/merge/flow/ui/MRG_HUD.h"
#include "game/merge/flow/ui/MRG_IngameMenu.h"
#include "game/merge/flow/ui/MRG_UIManager.h"
#include "game/ui/input/ROOT_InputManager.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_DebugManager, ::Mechanics::BaseDebugManager)

namespace {

bool KeyWentDown(const std::string& key) {
    const Root::ROOT_InputManager* input = Root::Managers::InputManager();
    // Keys the input manager was handed (scripted input), and the keyboard's own.
    return (input && input->GetKeyDown(key)) || engine::Input::getKeyDown(key);
}

bool IsMergeConnected() {
    return ::Mechanics::MechanicsConnector::IsThisMechanicConnected(::Mechanics::MechanicsEnum::MERGE);
}

// Acts only while gameplay is running, so the key loads no level from a menu.
void ReloadCurrentLevel() {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    Root::IDebugTools* tools = Root::Managers::Lookup<Root::IDebugTools>();
    if (!launcher || !tools || !launcher->IsPlayingGameplay()) return;
    tools->CheckAndLoadSpecificLevel(launcher->CurrentLevelID());
}

// The flying keys act only in a level that has flying objects.
MRG_FlyingManager* FlyingLevelManager() {
    // Null stands both for no manager and for a level without flying objects, so the key actions
    // need a single test.
    MRG_FlyingManager* flying = MRG_Managers::FlyingManager();
    return flying && flying->IsFlyingAvailable() ? flying : nullptr;
}

}  // namespace

void MRG_DebugManager::Init() {
    // Assigning replaces the whole list, so a second call would not double the keys. The actions
    // capture nothing and look their managers up when the key is pressed, which keeps them valid
    // after a level is reloaded. The arrow keys hold actions that do nothing.
    debug_shortcuts = {
        {"P", [] {
             if (MRG_BoardManager* board = MRG_Managers::BoardManager()) board->ResetBoard();
         }},
        {"R", [] { ReloadCurrentLevel(); }},
        {"Z", [] {
             if (MRG_FlyingManager* flying = FlyingLevelManager()) flying->ReleaseObjects(0);
         }},
        {"X", [] {
             if (MRG_FlyingManager* flying = FlyingLevelManager()) flying->ToggleFlying();
         }},
        {"LeftArrow", [] {}},
        {"RightArrow", [] {}},
    };
}

void MRG_DebugManager::update() {
    // The test for the connected mechanic is made here and not in RunPressedShortcuts, so calling
    // that method directly runs the keys in any mode.
    if (IsMergeConnected()) RunPressedShortcuts();
}

void MRG_DebugManager::RunPressedShortcuts() {
    // An action may change the list (a reload): take the pressed ones first, then run them. Most frames
    // press none, so nothing is copied.
    std::vector<std::function<void()>> pressed;
    for (const auto& [key, action] : debug_shortcuts) {
        // An entry without an action is passed over, since calling an empty std::function throws.
        // The pushed copy keeps the action alive even if running an earlier one replaces the list.
        if (action && KeyWentDown(key)) pressed.push_back(action);
    }
    for (const std::function<void()>& action : pressed) action();
}

void MRG_DebugManager::CompleteLevelEvent() { FinishObjectives(); }

void MRG_DebugManager::OnForceComplete() { FinishObjectives(); }

void MRG_DebugManager::OnDebugFinish() { FinishObjectives(); }

// The order matters: connect the HUD, load the managers, then finish the objectives. When the
// managers are already loaded, the HUD in use is left alone and the objectives are finished
// directly.
void MRG_DebugManager::FinishObjectives() {
    MRG_LevelManager* level = MRG_Managers::LevelManager();
    if (level && !level->MergeManagersLoaded) {
        // The objectives are wired to the current HUD when they load: give them the horizontal one.
        const MRG_UIManager* ui = MRG_Managers::UIManager();
        if (MRG_IngameMenu* menu = ui ? ui->InGameMenu() : nullptr) menu->ConnectCurrentHud(menu->MRG_HudHorizontal());
        level->LoadMergeManagers();
    }
    // Looked up after the loading step, so that a manager which appears during it is found.
    if (MRG_ObjectivesManager* objectives = MRG_Managers::ObjectivesManager()) objectives->FinishAllObjectives();
}

void MRG_DebugManager::GatherRewardsOnLevelDebugUnlock(const std::string& levelID) {
    MRG_ObjectivesManager* temporary = nullptr;
    // Supplies an objectives manager for the duration of this call when there is none. The pointer
    // stays null if one exists already, and so the last line destroys only what was added here.
    if (!MRG_Managers::ObjectivesManager()) temporary = gameObject().addComponent<MRG_ObjectivesManager>();
    MRG_LevelManager* level = MRG_Managers::LevelManager();
    if (MRG_GameplayCore* core = level ? level->MRG_MainGameplay() : nullptr) core->DebugLevelCompletion(levelID);
    // Follows the completion, because it turns what that recorded into the score. It also runs
    // when there was no gameplay core to complete the level.
    if (Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile()) profile->HandleScore(levelID);
    if (temporary) engine::destroy(*temporary);
}

void MRG_DebugManager::LaunchOffsetLevel(int offset) {
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    Root::IDebugTools* tools = Root::Managers::Lookup<Root::IDebugTools>();
    if (!profile || !tools) return;
    const std::string current = profile->CurrentLevel();
    const std::string offsetLevel = profile->GetOffsetLevel(current, offset);
    // An empty answer means there is no level at that offset; the current one is then loaded
    // again.
    tools->CheckAndLoadSpecificLevel(offsetLevel.empty() ? current : offsetLevel);
}

// Defined in this file because MRG_DebugManager is a complete type here.
MRG_DebugManager* MRG_Managers::DebugManager() { return Find<MRG_DebugManager>(); }

}  // namespace Merge
