#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/data/modes/IIngameMenu.h"
#include "game/data/modes/MechanicComponent.h"
#include "game/ui/menus/IModeIngameMenu.h"

namespace engine {
class GameObject;
}

namespace Root {
class ROOT_IngameMenu;
}

namespace Mechanics {

// Base of a mode's in-game menu, a child of the framework's in-game menu: its two HUD variants (the
// children "HUD Vertical" on the left and "HUD Horizontal" at the bottom), its objectives panel and the
// offsets the camera framing hands down. The mode marks the menu initialised once its Init has run.
class BaseIngameMenu : public MechanicComponent, public IIngameMenu, public Root::IModeIngameMenu {
public:
    static constexpr const char* HUD_VERTICAL_NAME = "HUD Vertical";
    static constexpr const char* HUD_HORIZONTAL_NAME = "HUD Horizontal";

    std::vector<engine::Ptr<engine::GameObject>> objectsToActivateOnSwitch;  // hidden by Init

    void fields(engine::Fields& f) override;

    Root::ROOT_ObjectivesUI* objectives() const final { return _objectives.get(); }
    void SetObjectives(Root::ROOT_ObjectivesUI* value) final;
    Root::ROOT_HUD* currentHUD() const final { return _currentHUD.get(); }
    void SetCurrentHUD(Root::ROOT_HUD* value) final;
    Root::ROOT_HUD* HudVertical() const { return _hudVertical.get(); }
    Root::ROOT_HUD* HudHorizontal() const { return _hudHorizontal.get(); }
    bool Initialized() const override { return _initialized; }
    // The framework in-game menu's shared briefing panel; none without one.
    Root::ROOT_ObjectivesUI* IngameBriefing() const;

    // Registers in the mode's model and hands itself to the mode's UI manager when there is one.
    void Connect() override;

    // Hides the shared briefing panel; onFinish is not called.
    void DisableIngameBriefing(std::function<void()> onFinish) final;
    void Toggle(bool toggle) final;
    void SetMenusUIOffsets(Root::AspectRatioSettings* /*settings*/) override {}
    void SetMenusCutscenesOffsets(Root::AspectRatioSettings* /*settings*/) override {}
    void ShowHudVerticalLeft() override;
    void ShowHudHorizontalBottom() override;
    // Each HUD shows only while it is current and the framework menu's HUD is visible.
    void SetVisibleHUD() final;
    void StartLevelCutscene(bool instant, bool showCutsceneUI, bool resetCamera) override;
    // The HUDs grow from their first size; nothing happens before the menu is initialised.
    void ResizeHUDs(float additionalWidth, float additionalHeight) override;
    void SetObjectivesUIOffset(engine::Vector2 offset) final;
    void SetObjectivesCutsceneUIOffset(engine::Vector2 offset) final;
    void StartMysteryLocation(bool instant) override;
    // The in-game framing at once, then the current mode's board is placed.
    void StartGameplay(bool instant) override;
    void SetVisibleObjective(bool value) override;
    void OnLeftShouder1Down() override {}
    void OnRightShouder1Down() override {}

    void HideHUD();

protected:
    // The HUDs and the objectives panel among the active children.
    void awake() override;
    // Takes the mode key, then Init.
    void onEnable() override;
    // Remembers the panels' places, then connects.
    void start() override;

    // Sets the HUDs up, empties the panels and hides the switch objects. A mode's override calls it, then
    // marks the menu initialised.
    virtual void Init();
    virtual void ConnectCurrentHud(Root::ROOT_HUD* newCurrentHUD) = 0;

    // The framework in-game menu this one sits under; none outside it.
    Root::ROOT_IngameMenu* FrameworkMenu() const;

    bool _initialized = false;

private:
    void SetHuds();
    // The board of the current mode framed for its placeholder and centred, after the frame.
    engine::Routine SetBoardOnCenter();

    engine::Ptr<Root::ROOT_HUD> _currentHUD;
    engine::Ptr<Root::ROOT_HUD> _hudVertical;
    engine::Ptr<Root::ROOT_HUD> _hudHorizontal;
    engine::Ptr<Root::ROOT_ObjectivesUI> _objectives;
    engine::Vector2 _defaultObjectivesUIPosition;
    engine::Vector2 _defaultCutsceneObjectivesUIPosition;
};

}  // namespace Mechanics
