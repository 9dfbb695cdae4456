#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"

namespace engine {
class GameObject;
}

namespace Root {

class ROOT_Timeline;

// What the debug manager uses of the debug tools, which reach every subsystem and so live in the top
// library, as a component on the debug manager's object.
class IDebugTools {
public:
    virtual ~IDebugTools() = default;

    // Subscribes to the event bus, registers the shortcuts and makes the animation viewer; the debug
    // manager's Init calls it once the debug flags are known.
    virtual void Init() = 0;
    // Loads the main sheets again, emptying the logs before and after (the log popup's "X" with errors
    // listed).
    virtual void StartReloadMainSheets() = 0;
    // The debug finish of a level counts every objective as reached.
    virtual bool ForceCompleted() const { return false; }
    // A timeline of the level is being played again; the gameplay start clears it.
    virtual bool IsReloading() const { return false; }
    virtual void SetIsReloading(bool /*value*/) {}
    // The debug animation viewer's screen; none until it is made.
    virtual engine::GameObject* AnimationViewer() const { return nullptr; }
    // Plays the timeline's part of the level again: from its first block with restart, else from offset
    // blocks back.
    virtual void Reload(ROOT_Timeline* /*timeline*/, int /*offset*/, bool /*restart*/, bool /*forceComplete*/) {}
    // Loads the story level when a game mode is connected, or logs that its location lacks it.
    virtual void CheckAndLoadSpecificLevel(const std::string& /*levelId*/) {}
    // Plays the timeline again from steps blocks back, paused there.
    virtual void Rewind(ROOT_Timeline* /*timeline*/, int /*steps*/) {}
    // Skips steps blocks of the timeline, paused after them.
    virtual void Skip(ROOT_Timeline* /*timeline*/, int /*steps*/) {}

    // What the debug panels below the top library ask of the tools.
    // Reloads the timeline playing now from where it stands.
    virtual void ReloadCurrentTimeline() {}
    // A key already registered keeps its first action.
    virtual void AddDebugShortcut(const std::string& /*keyCode*/, std::function<void()> /*action*/) {}
    // Debug actions wait while the loading screen is shown.
    virtual bool AreDebugActionsAvailable() const { return true; }
    // Step routines that move the running level to its intro, gameplay or outro.
    virtual engine::Routine GoToIntroAction(std::function<void()> /*callback*/) { co_return; }
    virtual engine::Routine GoToGameplayAction(std::function<void()> /*callback*/) { co_return; }
    virtual engine::Routine GoToOutroAction(std::function<void()> /*callback*/) { co_return; }
    virtual void ToggleGridView() {}
    virtual void ToggleSceneFrame() {}
    virtual void ToggleAspectCommonFrame() {}
    virtual void ToggleAnimationViewer() {}
    virtual void ForceLevelFinish() {}
    virtual void SwitchContinueOnRestart() {}
    virtual void LoadSpecificLevel(const std::string& /*levelId*/) {}
    virtual void GoToTargetLevel(const std::string& /*levelNumber*/) {}
    virtual void ReturnTargetLevelName(const std::string& /*levelNumber*/) {}
    // The running timeline: whether one runs, whether it is paused, and play when paused, else pause.
    virtual bool IsTimelineRunning() const { return false; }
    virtual bool IsTimelinePaused() const { return false; }
    virtual void PlayPauseTimeline() {}
};

}  // namespace Root
