/*
 * Connects three buttons to the level launcher. Init and start both lead to WireButtons, which
 * adds the listeners once, whichever runs first. The two failing actions first raise the main
 * gameplay's thresholds and then call the launcher; the completing one calls it directly.
 */
#include "game/example/E_HUD.h"

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/ui/skins/SkinableButton.h"

namespace Example {

ENGINE_REGISTER(Example, E_HUD, Root::ROOT_ScoreBased_HUD)

namespace {

// Thresholds no score of the example level reaches, so the level counts as failed.
constexpr int UNREACHABLE_THRESHOLD = 500;

// Walks from the mode's model to its level manager and main gameplay. A null at any step ends the
// walk without a change, and the calling action still goes on to the launcher.
void MakeMainGameplayUnreachable() {
    const Mechanics::MechanicsModel* model =
        Mechanics::MechanicsConnector::PeekMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE);
    const Mechanics::ILevelManager* levelManager = model ? model->LevelManager() : nullptr;
    Root::ROOT_Minigame* gameplay = levelManager ? levelManager->MainGameplay() : nullptr;
    if (gameplay) gameplay->SetMinigameTimeTresholds(UNREACHABLE_THRESHOLD, UNREACHABLE_THRESHOLD, UNREACHABLE_THRESHOLD);
}

// A button that isn't set is skipped, so a HUD may have only some of the three.
void Wire(Root::SkinableButton* button, E_HUD* hud, void (E_HUD::*action)()) {
    if (button) button->onClick.addListener(hud, action);
}

}  // namespace

void E_HUD::fields(engine::Fields& f) {
    ROOT_ScoreBased_HUD::fields(f);
    f("completeButton", completeButton)("hardFailButton", hardFailButton)("softFailButton", softFailButton);
}

void E_HUD::Init() {
    // The score HUD is set up before the buttons can act on it.
    ROOT_ScoreBased_HUD::Init();
    WireButtons();
}

void E_HUD::start() {
    ROOT_ScoreBased_HUD::start();
    // The buttons work even when no menu initialises the HUD.
    WireButtons();
}

void E_HUD::WireButtons() {
    // Init runs again when the menu reconnects the HUD; each click must act once.
    if (_buttonsWired) return;
    // Set even if a button is missing at this point, so a button assigned later gets no listener.
    _buttonsWired = true;
    Wire(completeButton.get(), this, &E_HUD::CompleteLevel);
    Wire(hardFailButton.get(), this, &E_HUD::HardFailLevel);
    Wire(softFailButton.get(), this, &E_HUD::SoftFailButton);
}

void E_HUD::CompleteLevel() {
    if (Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher()) launcher->OnTransition();
}

void E_HUD::HardFailLevel() {
    // Must come before OnGiveUp, so that the launcher acts on a level whose thresholds are already
    // out of reach.
    MakeMainGameplayUnreachable();
    if (Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher()) launcher->OnGiveUp();
}

void E_HUD::SoftFailButton() {
    // Same order as in HardFailLevel, but the launcher is asked to try again instead of giving up.
    MakeMainGameplayUnreachable();
    if (Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher()) launcher->OnTryAgain();
}

}  // namespace Example
