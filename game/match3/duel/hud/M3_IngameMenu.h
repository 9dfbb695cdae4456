#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "game/levels/modes/BaseIngameMenu.h"

namespace Root {
class InputView;
class SelectableObject;
}  // namespace Root

namespace Match3 {

class M3_Character;
class M3_HUD;

// Where the controller cursor is: the board's pieces, the player's spells (left) or the opponent's
// spell hints (right).
enum class SelectableGroup : int32_t { BOARD = 0, LEFT_HUD = 1, RIGHT_HUD = 2 };

// The duel's in-game menu: it carries the match-3 HUD, keeps the board framed for the HUD layout and
// decides what a controller can reach, the shoulder buttons moving it between board and panels.
class M3_IngameMenu : public ::Mechanics::BaseIngameMenu {
public:
    void ShowHudVerticalLeft() override;
    void ShowHudHorizontalBottom() override;
    void OnMinigameFinish() override {}
    void StartGameplay(bool instant) override;
    void OnLeftShouder1Down() override;
    void OnRightShouder1Down() override;
    // Only an M3_HUD becomes current; any other leaves the current one.
    void ConnectCurrentHud(Root::ROOT_HUD* newCurrentHUD) override;

    // The current HUD; none when it is no match-3 HUD.
    M3_HUD* GameHUD() const;
    // Both stats panels cleared, when the mode's UI is cleared before a level.
    void Clear();
    // The spell buttons of the panel reading that character follow its manas.
    void UpdateInteractableUIForCharacter(M3_Character* character);

    // Controller groups.
    void SetSelectableGroupOnGameplayStart();
    // The board's reachable pieces rebuilt for the current moves (or the whole board without hints).
    void ResetBoardSelectableGroup();
    void HiglightFirstAvaiableBoardNode();
    void AddSelectableBoardItemsToView();
    void RemoveSelectableBoardItemsToView();
    void ToggleLeftHudSelectableGroup(bool toggle);
    void ToggleRightSelectableGroup(bool toggle);
    bool HasAnySelectableOnLeftHud() const;
    bool HasAnySelectableOnRightHud() const;

    SelectableGroup CurrentSelectableGroup() const { return _selectableGroup; }
    Root::SelectableObject* LastSelectableBoardObject() const { return lastSelectableBoardObject.get(); }

protected:
    // Both HUDs set up and the controller's view refreshed.
    void Init() override;

private:
    // One shoulder button: its own group in or out, the other group out.
    void SwitchHudGroup(SelectableGroup group);
    void RememberBoardSelection();

    engine::Ptr<Root::SelectableObject> lastSelectableBoardObject;
    SelectableGroup _selectableGroup = SelectableGroup::BOARD;
};

}  // namespace Match3
