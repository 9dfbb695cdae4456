#pragma once

#include <optional>
#include <string>

#include "game/core/util/Difficulty.h"

namespace Root {

// The parameters of a debug start: the content to play straight after start-up and how to play it.
// An empty Level means a normal start with the splash screens.
class DebugData {
public:
    std::string Level;  // a level id or a cutscene content id
    Root::Difficulty Difficulty = Root::Difficulty::Easy;
    bool SkipIntro = false;
    bool SkipGameplay = false;
    bool SkipOutro = false;
    // Filled by a mode's own scene launcher.
    bool OpenBriefingPopup = false;
    std::optional<std::string> CharacterID;

    // A debug start is set: Level names a content.
    bool IsDebug() const { return !Level.empty(); }
};

}  // namespace Root
