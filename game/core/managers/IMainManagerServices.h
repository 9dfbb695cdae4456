#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/media/screen.h"
#include "game/core/debug/DebugData.h"

namespace Root {

class IManager;
class ROOT_LevelsHierarchy;
class ROOT_MainConfig;
class TransitionInformation;

// What the subsystems below the main manager use of it: the main configuration, the debug start, the
// start-up queue, the current state's transition, the map, and a host for step routines that must
// outlive a scene. ROOT_MainManager implements it; Managers::MainManagerServices finds it.
class IMainManagerServices {
public:
    // The main configuration; none until the configuration manager sets it, or once it is destroyed.
    static ROOT_MainConfig* Config();
    static void SetConfig(ROOT_MainConfig* config);
    // The parameters of a debug start, kept for the whole run.
    static Root::DebugData& DebugData();
    // The name of the configuration scene the boot loads: "config".
    static std::string DefaultConfigSceneName() { return "config"; }

    virtual std::string ConfigSceneName() const = 0;
    // Appends the manager to the start-up queue.
    virtual void AddManagerToInit(IManager* manager) = 0;
    virtual const ROOT_LevelsHierarchy* LevelsHierarchy() const = 0;
    // Runs the current state's transition (the main menu's Play, the end of the splash).
    virtual void OnTransition() = 0;
    virtual void LoadMap() = 0;
    virtual void LoadMainMenu() {}
    // The game credits; standalone, they return where they were started.
    virtual void PlayGameCredits(bool /*standalone*/) {}
    // The screen's resolution at start-up.
    virtual engine::Resolution StartupResolution() const { return {}; }
    // Fades out and pushes the collectibles scene above the current state, running the action first.
    virtual void LoadCollectibles(std::function<void()> /*additionalActions*/) {}
    // Fades out and pushes the story-achievements scene above the current state.
    virtual void LoadStoryAchievements() {}
    // The facts of the game state machine's next transition; none before start-up added the machine.
    virtual Root::TransitionInformation* TransitionInformation() const { return nullptr; }
    // Loads the level and enters its level state (the map's play).
    virtual void TryPlayLevel(const std::string& /*levelID*/) {}
    // Loads the current content again (a level's try again, a restart).
    virtual void ReplayContent() {}
    // Starts the debug level again with its debug start parameters.
    virtual void ReplayDebugLevel() {}
    // The level's location belongs to the mystery-location mode ("ML").
    virtual bool IsLevelML(const std::string& /*levelId*/) const { return false; }
    // The state machine's fact "cameFromGameplay" is above 0 (the map was reached from a level).
    virtual bool CameFromGameplay() const { return false; }
    // A cutscene plays on its own while the main menu is not on top: replays count no progress.
    virtual bool IsCutsceneStandaloneOutsideMainMenu() const { return false; }
    // The game's own intro and outro cutscenes, played on their own.
    virtual void PlayGameIntro() {}
    virtual void PlayGameOutro() {}
    // The back action of every player controller.
    virtual void EscapeContent() = 0;
    // The game is played by several players at once (the main menu's multiplayer choice).
    virtual bool IsMultiplayerGameplay() const { return false; }
    // A content is being loaded (popups that must not open then ask).
    virtual bool IsLoadingContent() const { return false; }
    // Loads both language sheets of the current language and hands them to the translations.
    virtual engine::Routine ReloadLanguageSheets() { co_return; }
    // The component that hosts routines for the whole run.
    virtual engine::Component& RoutineHost() = 0;

protected:
    ~IMainManagerServices() = default;
};

}  // namespace Root
