#pragma once

#include <string>

#include "game/core/states/State.h"

namespace Mechanics {
class ILevelManager;
}

namespace Root {

// The five states of one content's level machine; all they read and write is on the level launcher and
// the current mode. Init picks the first phase.
class LevelInitState : public State {
public:
    engine::Routine Init() override;
};

// Plays the content's intro timeline; a finished timeline moves on.
class LevelIntroState : public State {
public:
    engine::Routine Init() override;
    void Clear() override;
    void OnTransition() override;
};

// Runs the mode's gameplay; the mode's end of gameplay moves on.
class LevelGameplayState : public State {
public:
    engine::Routine Init() override;
    void Clear() override;
    void OnTransition() override;
};

// Plays the outro timeline when the level counts as completed (or has no data, or the outro is forced).
class LevelOutroState : public State {
public:
    engine::Routine Init() override;
    void Clear() override;
    void OnTransition() override;
};

// Completes or fails the level, or leaves a content whose gameplay never ran.
class LevelClearState : public State {
public:
    engine::Routine Init() override;
    void Clear() override;
    void OnTransition() override;

private:
    engine::Routine FadedLevelExit();

    // Taken at Init: leaving the level may clear the launcher's id before this state's Clear runs.
    std::string _levelID;
};

}  // namespace Root
