/*
 * Runs the duel's HUD on top of the score-based one: it wires the menu and hint buttons, opens and
 * closes the passive spell description and tells scoring pieces where to fly. awake installs the
 * lookup the pieces use, and Init sets the buttons up for a level, which may happen repeatedly.
 * The two stats panels are the link to the characters: PanelReading finds the one bound to a given
 * character, so it depends on the panels having been bound first.
 */
#include "game/match3/duel/hud/M3_HUD.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/services/ITranslations.h"
#include "game/levels/hud/ROOT_ObjectivesUI.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/characters/M3_Character.h"
#include "game/match3/duel/hud/M3_CharacterStatsUI.h"
#include "game/match3/duel/hud/M3_IngameMenu.h"
#include "game/match3/duel/hud/M3_SpellTexts.h"
#include "game/match3/duel/pieces/M3_NodePiece.h"
#include "game/match3/duel/spells/M3_Spell.h"
#include "game/ui/controls/Text.h"
#include "game/ui/hints/ROOT_HintManager.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/navigation/InputView.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/popups/ROOT_SettingsPopup.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinablePanel.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_HUD, Root::ROOT_ScoreBased_HUD)

namespace {

void HudOpenSettings() {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    if (Root::ROOT_SettingsPopup* popup = ui ? ui->SettingsPopup() : nullptr) popup->Open();
}

// The button answers the HUD's action alone, however often the level starts.
template <class... Action>
void HudRewire(engine::Button* button, Action... action) {
    if (!button) return;
    button->onClick.removeAllListeners();
    button->onClick.addListener(action...);
}

// Brings the view in line with the wanted state. It returns early when the button is already in or
// out as asked, so repeated calls neither add a slot twice nor remove a missing one.
void HudSetReachable(engine::Component* button, bool reachable) {
    const Root::ROOT_InputManager* input = Root::Managers::InputManager();
    Root::InputView* view = input ? input->CurrentView() : nullptr;
    Root::SelectableObject* selectable = button ? button->getComponent<Root::SelectableObject>() : nullptr;
    if (!view || !selectable || view->HasSelectableObject(selectable) == reachable) return;
    reachable ? view->AddSlotToView(selectable) : view->RemoveSlotFromView(selectable);
}

}  // namespace

void M3_HUD::fields(engine::Fields& f) {
    ROOT_ScoreBased_HUD::fields(f);
    f("characterStats", characterStats)("opponentStats", opponentStats)("sideObjectiveUI", sideObjectiveUI)(
        "hintButton", hintButton)("passiveSpellDescription", passiveSpellDescription);
}

// The HUD is looked up through the in-game menu on each call and not cached, so the result is null
// while there is no menu and callers must check it.
M3_HUD* M3_HUD::Current() {
    const M3_IngameMenu* menu = M3_Managers::Find<M3_IngameMenu>();
    return menu ? menu->GameHUD() : nullptr;
}

void M3_HUD::awake() {
    ROOT_ScoreBased_HUD::awake();
    ForgetOriginalSize();
    // A scoring piece flies to its part of the panel of the side it counts for.
    M3_NodePiece::FlyTargetOnPanel = [](const M3_Character& character, M3_FlyTarget part, M3_ManaType mana) {
        const M3_CharacterStatsUI* panel = character.CharacterStatsUI.get();
        // The panel the character itself points to wins. Only without one is the HUD searched for
        // a panel bound to that character, and if that fails too the piece gets no target.
        if (const M3_HUD* hud = panel ? nullptr : Current()) panel = hud->PanelReading(character);
        return panel ? panel->FlyTarget(part, mana) : nullptr;
    };
}

void M3_HUD::Init() {
    ROOT_ScoreBased_HUD::Init();
    // In any other mechanics mode only the base setup above applies; the duel's wiring is left
    // out.
    if (::Mechanics::MechanicsConnector::CurrentMechanicsType() != ::Mechanics::MechanicsEnum::MATCH_3) return;
    HudRewire(menuButton.get(), std::function<void()>(&HudOpenSettings));
    HudRewire(hintButton.get(), this, &M3_HUD::ToggleHint);
    // A description left open from the last level is closed. _currentShowingSpell may keep its old
    // value: a click on that same spell toggles from hidden and so still opens the panel.
    if (Root::SkinablePanel* panel = passiveSpellDescription.get()) panel->gameObject().setActive(false);
    ForgetOriginalSize();
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    // The controller can reach the buttons only while gameplay is running; without a launcher they
    // are taken out of the view.
    SetButtonsReachable(launcher && launcher->IsPlayingGameplay());
}

void M3_HUD::SetButtonsReachable(bool reachable) {
    HudSetReachable(hintButton.get(), reachable);
    HudSetReachable(menuButton.get(), reachable);
}

// The on or off state lives in the hint manager alone, so the button has nothing of its own to
// keep in step.
void M3_HUD::ToggleHint() {
    if (Root::ROOT_HintManager* hints = Root::Managers::HintManager()) hints->ToggleHints(!hints->HintsEnabled());
}

void M3_HUD::ShowPassiveSpellDescription(const std::shared_ptr<M3_Spell>& spell) {
    Root::SkinablePanel* panel = passiveSpellDescription.get();
    if (!panel || !spell) return;
    // The text is filled in before the panel is switched on, so it does not appear with the
    // previous spell's description.
    ShowSpellDescription(*panel, spell->ID);
    // The remembered spell is not kept alive by the HUD. If it is gone, lock gives null, which
    // cannot equal the checked spell, and the click counts as a new one.
    const bool same = _currentShowingSpell.lock() == spell;
    // The same spell toggles the panel, another one always shows it: clicking A opens, A again
    // closes, B opens, and A while B is showing switches to A without closing.
    panel->gameObject().setActive(same ? !panel->gameObject().activeSelf() : true);
    _currentShowingSpell = spell;
}

// Compares addresses, so it finds the panel bound to this very object and not one with equal data.
// An unbound panel reads null and cannot match.
M3_CharacterStatsUI* M3_HUD::PanelReading(const M3_Character& character) const {
    for (M3_CharacterStatsUI* panel : {characterStats.get(), opponentStats.get()}) {
        if (panel && panel->CharacterReading() == &character) return panel;
    }
    return nullptr;
}

}  // namespace Match3
