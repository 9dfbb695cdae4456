/*
 * Puts a mode's menu behind one interface, so that callers can switch between cutscene, minigame
 * and gameplay views, and shift or resize the HUD, without knowing the mode's own class.
 */
#pragma once

#include <functional>

#include "engine/base/math.h"

namespace Root {
// Used below only as pointers, so the header needs no more than their names.
class AspectRatioSettings;
class ROOT_HUD;
class ROOT_ObjectivesUI;
}  // namespace Root

namespace Mechanics {

// A mode's in-game menu as the framework's in-game menu and the camera framing drive it.
class IIngameMenu {
public:
    virtual ~IIngameMenu() = default;

    // Const covers the menu alone: the caller may still change the objectives UI it gets.
    virtual Root::ROOT_ObjectivesUI* objectives() const = 0;
    virtual void SetObjectives(Root::ROOT_ObjectivesUI* value) = 0;
    virtual Root::ROOT_HUD* currentHUD() const = 0;
    virtual void SetCurrentHUD(Root::ROOT_HUD* value) = 0;
    // Taken by value, so an implementation can hold the callback until the briefing is gone.
    virtual void DisableIngameBriefing(std::function<void()> onFinish) = 0;
    virtual void Toggle(bool toggle) = 0;
    virtual void SetMenusUIOffsets(Root::AspectRatioSettings* settings) = 0;
    virtual void SetMenusCutscenesOffsets(Root::AspectRatioSettings* settings) = 0;
    virtual void ShowHudVerticalLeft() = 0;
    virtual void ShowHudHorizontalBottom() = 0;
    virtual void SetVisibleHUD() = 0;
    virtual void StartLevelCutscene(bool instant, bool showCutsceneUI, bool resetCamera) = 0;
    // The extra HUD size of the current screen shape.
    virtual void ResizeHUDs(float additionalWidth, float additionalHeight) = 0;
    virtual void SetObjectivesUIOffset(engine::Vector2 offset) = 0;
    virtual void SetObjectivesCutsceneUIOffset(engine::Vector2 offset) = 0;
    virtual void StartMysteryLocation(bool instant) = 0;
    virtual void OnMinigameFinish() = 0;
    virtual void StartGameplay(bool instant) = 0;
    virtual void SetVisibleObjective(bool value) = 0;
    virtual void OnLeftShouder1Down() = 0;
    virtual void OnRightShouder1Down() = 0;
};

}  // namespace Mechanics
