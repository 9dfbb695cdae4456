#pragma once

#include <string>

#include "game/core/states/State.h"

namespace Root {

class ROOT_Slot;

// Base of the states that play one of the game's story cutscenes ("Intro", "Outro", "Credits") as a
// content pushed above themselves, and decide where the story goes once it has ended.
class GameCutsceneState : public State {
public:
    // Reads "returnToMap" and the launcher's flags, then waits one frame.
    engine::Routine Init() override;
    // Clears the launcher's running-cutscene flag.
    void Clear() override;
    // Escape goes back to the main menu.
    void OnTransition() override;

    bool returnToMap = false;
    bool standalone = false;
    bool fromCutscenesViewer = false;

protected:
    // Stores the content as the restart name and pushes its level state above this one.
    engine::Routine PlayContent(std::string content);
    // Until the launcher no longer runs the cutscene.
    engine::Routine WaitForCutsceneEnd();
    // The intro's and outro's clear: the curtain covers the screen at once, the cutscene counts as at
    // least skipped in the selected slot (watched stays watched), the profile is saved, then the base clear.
    void ClearWatchedCutscene(int ROOT_Slot::*watched);
};

}  // namespace Root
