#include "game/levels/modes/MinigameAutoplay.h"

#include "game/core/managers/Managers.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/ui/input/ROOT_InputManager.h"

namespace Root {

namespace {

// A minigame of a popup, not a mode's gameplay core.
ROOT_Minigame* PopupMinigame(ROOT_Minigame* candidate) {
    return candidate && !candidate->minigameWithoutPopup ? candidate : nullptr;
}

}  // namespace

void MinigameAutoplay::Install() { ROOT_Autoplay::SetMinigameAutoplay(&MinigameAutoplay::Step); }

engine::Ptr<ROOT_Minigame>& MinigameAutoplay::Autoplayed() {
    static engine::Ptr<ROOT_Minigame> autoplayed;
    return autoplayed;
}

ROOT_Minigame* MinigameAutoplay::RunningMinigame() {
    Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    ROOT_Minigame* current = levelManager ? levelManager->CurrGameplay() : nullptr;
    if (current && current != levelManager->MainGameplay()) {
        if (ROOT_Minigame* nested = PopupMinigame(current)) return nested;
    }
    // A timeline's popup row ticks its minigame itself; the minigame holds the input meanwhile.
    const ROOT_InputManager* input = Managers::InputManager();
    return PopupMinigame(dynamic_cast<ROOT_Minigame*>(input ? input->CurrentView() : nullptr));
}

void MinigameAutoplay::Step() {
    engine::Ptr<ROOT_Minigame>& autoplayed = Autoplayed();
    // Its run is over: a later run of the same minigame plays itself again.
    if (autoplayed && !autoplayed->IsActive) autoplayed = nullptr;
    ROOT_Minigame* minigame = RunningMinigame();
    if (!minigame || !minigame->IsActive || minigame == autoplayed.get()) return;
    autoplayed = minigame;
    minigame->startRoutine(minigame->AutoPlayToFinish());
}

}  // namespace Root
