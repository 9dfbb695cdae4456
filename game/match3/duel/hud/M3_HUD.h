#pragma once

#include <memory>

#include "engine/core/object.h"
#include "game/levels/hud/ROOT_ScoreBased_HUD.h"

namespace Root {
class ROOT_ObjectivesUI;
class SkinableButton;
class SkinablePanel;
}  // namespace Root

namespace Match3 {

class M3_Character;
class M3_CharacterStatsUI;
class M3_Spell;

// The battle screen beside the board: one stats panel per duellist, the hint button, the side objectives
// and the panel describing a passive spell. It is also where a scoring piece flies to.
class M3_HUD : public Root::ROOT_ScoreBased_HUD {
public:
    engine::Ptr<M3_CharacterStatsUI> characterStats;
    engine::Ptr<M3_CharacterStatsUI> opponentStats;
    engine::Ptr<Root::ROOT_ObjectivesUI> sideObjectiveUI;
    engine::Ptr<Root::SkinableButton> hintButton;
    engine::Ptr<Root::SkinablePanel> passiveSpellDescription;

    // The mode's current HUD; none outside a duel's UI.
    static M3_HUD* Current();

    void fields(engine::Fields& f) override;

    // The score HUD's set-up, then (in a match-3 level only) the menu and hint buttons rewired, the
    // description hidden and the buttons kept out of the controller's view outside the gameplay.
    void Init() override;
    // The hint and menu buttons in or out of the controller's view: in only during the gameplay.
    void SetButtonsReachable(bool reachable);
    // Hints on when they are off and off when they are on.
    void ToggleHint();
    // The same spell again flips the panel; another one shows it.
    void ShowPassiveSpellDescription(const std::shared_ptr<M3_Spell>& spell);

    M3_CharacterStatsUI* CharacterStatsUI() const { return characterStats.get(); }
    M3_CharacterStatsUI* OpponentStatsIU() const { return opponentStats.get(); }
    Root::ROOT_ObjectivesUI* SideObjectiveUI() const { return sideObjectiveUI.get(); }
    // The panel bound to that character, player's first; none when neither reads it.
    M3_CharacterStatsUI* PanelReading(const M3_Character& character) const;

protected:
    // The HUD keeps no size of its own: the board beside it is framed from outside.
    void awake() override;

private:
    std::weak_ptr<M3_Spell> _currentShowingSpell;
};

}  // namespace Match3
