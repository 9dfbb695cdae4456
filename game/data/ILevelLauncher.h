#pragma once

#include <string>

namespace Root {

// What the libraries below the level launcher read of it: the level being played and whether a content
// plays; and which content ids are the game's own cutscenes. ROOT_LevelLauncher implements it.
class ILevelLauncher {
public:
    // Exactly "Intro", "Outro" or "Credits".
    static bool IsContentCutscene(const std::string& contentID);

    // The level being played; empty when none.
    virtual const std::string& CurrentLevelID() const = 0;
    // Whether a prepared content is playing.
    virtual bool IsPlaying() const = 0;
    // A level's gameplay is being played (cameras keep still then).
    virtual bool IsPlayingGameplay() const { return false; }
    // The gameplay takes player input now (otherwise the framework's screens do).
    virtual bool GameplayIsActive() const { return false; }
    // A game cutscene (intro, outro, credits) plays.
    virtual bool CutsceneRunning() const { return false; }

protected:
    ~ILevelLauncher() = default;
};

}  // namespace Root
