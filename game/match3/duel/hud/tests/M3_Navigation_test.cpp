/*
 * Checks which objects a controller can reach in a match-3 battle, and what gets selected as the
 * reachable group changes between the board and the two HUD panels. The fixture builds a scripted
 * input, one view, the hint manager and a 3 x 3 board whose possible moves are set by hand. Most
 * tests then bind characters with spells, call the menu's methods as the shoulder buttons would,
 * and compare the view's contents, the current group and the selected object. The last three tests
 * cover the hint button's set-up and the moves hint, which picks a move and keeps it until the
 * turn ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/controllers.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/match3/duel/board/tests/M3BoardTestScene.h"
#include "game/match3/duel/hud/M3_MovesHint.h"
#include "game/match3/duel/hud/tests/M3HudTestKit.h"
#include "game/ui/hints/ROOT_HintManager.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/input/ROOT_PlayerUIController.h"
#include "game/ui/navigation/InputView.h"

namespace Match3 {
namespace {

using Root::SelectableObject;
using Mana = M3_ManaType;

// The battle screen over a 3 x 3 board whose pieces the controller can reach, with one controller
// player, a view and the hint manager over a profile that shows hints.
class NavigationTest : public testing::Test, protected testing_support::HudTestSceneOn<testing_support::BoardTestScene> {
protected:
    // Input and controllers are process-wide, so they are reset before this test's mapping and
    // scripted backend go in, ahead of the input manager's Init. The view is initialised before
    // the input manager is given it.
    NavigationTest() {
        engine::Input::reset();
        engine::Controllers::reset();
        engine::Controllers::loadMapping(GAME_SOURCE_DIR "/assets/input/mapping.json");
        engine::Input::setBackend(&script);
        engine::GameObject& base = engine::GameObject::create("Base");
        base.addComponent<Root::ROOT_EventManager>();
        input = base.addComponent<Root::ROOT_InputManager>();
        input->Init();
        view = engine::GameObject::create("View").addComponent<Root::InputView>();
        view->Init();
        input->SetView(view);
        hints = engine::GameObject::create("Hints").addComponent<Root::ROOT_HintManager>();
        Root::Managers::SetPlayerProfile(profile);
        Root::Managers::MarkPlayerProfileAsInitialized();
        profile->SetShowHints(true);
        hints->EnableHints();
        SetBoard({"SFI", "CDS", "FIC"});
        // Each of the nine pieces gets its own SelectableObject, since the view and the cursor
        // deal in those and not in pieces.
        for (int x = 0; x < 3; ++x) {
            for (int y = 0; y < 3; ++y) Piece(x, y).gameObject().addComponent<SelectableObject>();
        }
        // The moves are written in by hand instead of being computed from the letters above, so
        // the navigation tests know exactly which two pieces to expect.
        board->PotentialMoves = {&Piece(1, 0), &Piece(2, 1)};
    }
    // The members, script among them, are destroyed after this body has run, so the input is reset
    // while the backend it was given still exists.
    ~NavigationTest() override {
        Mechanics::MechanicsConnector::ResetForTests();
        engine::Input::reset();
        engine::Controllers::reset();
    }

    // Neither the node nor its piece is checked for null, so x and y must name a filled cell from
    // 0 to 2.
    M3_NodePiece& Piece(int x, int y) const { return *board->GetMatch3NodeAtPoint({x, y})->GetPiece(); }
    SelectableObject* SelectableAt(int x, int y) const { return Piece(x, y).getComponent<SelectableObject>(); }
    static SelectableObject* SelectableOf(const engine::Component* component) {
        return component->getComponent<SelectableObject>();
    }
    SelectableObject* Selected() const { return input->GetActiveControllers().front()->CurSelectedObject(); }
    bool InView(const SelectableObject* selectable) const { return view->HasSelectableObject(selectable); }
    // The board pieces the view holds, column by column.
    std::vector<SelectableObject*> PiecesInView() const {
        // The result runs through x first and then y, so an expected list must use the same order:
        // (1, 0) comes before (2, 1), and (0, 2) before (2, 2).
        std::vector<SelectableObject*> found;
        for (int x = 0; x < 3; ++x) {
            for (int y = 0; y < 3; ++y) {
                if (InView(SelectableAt(x, y))) found.push_back(SelectableAt(x, y));
            }
        }
        return found;
    }
    // The player with an active and a passive spell, the opponent with an active one, both panels bound.
    void BindWithSpells(bool playerSpells = true, bool opponentSpells = true) {
        // The spells go in before the panels are bound to their characters, because the helpers
        // below look up the panels' buttons for them.
        if (playerSpells) {
            AddSpell(*player, "Heal", {{Mana::ManaSun, 5}});
            AddSpell(*player, "Thorns", {}, true);
        }
        if (opponentSpells) AddSpell(*opponent, "Drain", {{Mana::ManaMoon, 2}});
        PlayerPanel().SetCharacterToRead(player.get(), false);
        OpponentPanel().SetCharacterToRead(opponent.get(), true);
    }
    std::vector<SelectableObject*> LeftHud() const {
        // The at(0) calls throw when a panel has no such button, so this needs BindWithSpells with
        // the player's spells first: Heal fills the active list and Thorns the passive one. The
        // hint button is listed first, and a later test relies on that when it compares the
        // selection with front().
        const M3_SpellButtonUI& heal = *PlayerPanel().ActiveSpellButtons().at(0);
        return {SelectableOf(heal.HintButton()), SelectableOf(heal.Button()),
                SelectableOf(PlayerPanel().PassiveSpellButtons().at(0).get())};
    }
    SelectableObject* RightHud() const {
        return SelectableOf(OpponentPanel().ActiveSpellButtons().at(0)->HintButton());
    }

    engine::ScriptedInput script;
    Root::ROOT_InputManager* input = nullptr;
    Root::InputView* view = nullptr;
    Root::ROOT_HintManager* hints = nullptr;
    std::shared_ptr<Root::ROOT_PlayerProfile> profile = std::make_shared<Root::ROOT_PlayerProfile>();
};

// The same board is measured twice, first with hints on, where the two hand-set moves are in
// reach, then with hints off, where all 3 x 3 = 9 pieces are.
TEST_F(NavigationTest, WithHintsOnlyPiecesOfPossibleMovesAreReachableAndWithoutHintsEveryPiece) {
    BindWithSpells();
    menu->SetSelectableGroupOnGameplayStart();
    EXPECT_EQ(PiecesInView(), (std::vector<SelectableObject*>{SelectableAt(1, 0), SelectableAt(2, 1)}));
    EXPECT_EQ(menu->CurrentSelectableGroup(), SelectableGroup::BOARD);
    for (SelectableObject* spell : LeftHud()) EXPECT_FALSE(InView(spell)) << "the panels start out of reach";

    hints->DisableHints();
    // The group is rebuilt by an explicit call here; in play M3_HintManager::OnHintsToggled makes
    // it, and only while the launcher is playing gameplay.
    menu->ResetBoardSelectableGroup();
    EXPECT_EQ(PiecesInView().size(), 9u);
    menu->HiglightFirstAvaiableBoardNode();
    EXPECT_EQ(Selected(), SelectableAt(0, 0)) << "without hints the first cell";
}

TEST_F(NavigationTest, ABoardResetFollowsTheNewMovesAndSelectsTheNearestOne) {
    BindWithSpells();
    menu->SetSelectableGroupOnGameplayStart();
    input->SetSelectableObject(SelectableAt(2, 1));
    // From the cursor at (2, 1), the move at (2, 2) is one cell away, while (0, 2) is two columns
    // and one row away. The nearer one is second in the list, so picking simply the first move
    // would fail the test.
    board->PotentialMoves = {&Piece(0, 2), &Piece(2, 2)};
    menu->ResetBoardSelectableGroup();
    EXPECT_EQ(PiecesInView(), (std::vector<SelectableObject*>{SelectableAt(0, 2), SelectableAt(2, 2)}));
    EXPECT_EQ(Selected(), SelectableAt(2, 2)) << "the move nearest the piece the cursor was on";
}

TEST_F(NavigationTest, TheLeftShoulderEntersThePlayersSpellsAndAgainReturnsToThePieceLeft) {
    BindWithSpells();
    menu->SetSelectableGroupOnGameplayStart();
    // The cursor is put on the second move, so that coming back to it can be told apart from
    // falling back to the first move, (1, 0).
    input->SetSelectableObject(SelectableAt(2, 1));
    menu->OnLeftShouder1Down();
    EXPECT_EQ(menu->CurrentSelectableGroup(), SelectableGroup::LEFT_HUD);
    for (SelectableObject* spell : LeftHud()) EXPECT_TRUE(InView(spell));
    EXPECT_FALSE(InView(RightHud()));
    EXPECT_TRUE(PiecesInView().empty()) << "the board is out of reach meanwhile";
    EXPECT_EQ(Selected(), LeftHud().front()) << "the view's first reachable object";
    EXPECT_EQ(menu->LastSelectableBoardObject(), SelectableAt(2, 1));

    menu->OnLeftShouder1Down();
    EXPECT_EQ(menu->CurrentSelectableGroup(), SelectableGroup::BOARD);
    for (SelectableObject* spell : LeftHud()) EXPECT_FALSE(InView(spell));
    EXPECT_EQ(PiecesInView().size(), 2u);
    EXPECT_EQ(Selected(), SelectableAt(2, 1)) << "back on the piece it left";
}

TEST_F(NavigationTest, APieceThatNoLongerMovesIsNotReselectedWithHints) {
    BindWithSpells();
    menu->SetSelectableGroupOnGameplayStart();
    input->SetSelectableObject(SelectableAt(2, 1));
    menu->OnLeftShouder1Down();
    // The moves change while the cursor is in the panel, so the remembered piece (2, 1) is no
    // longer among them when the board group returns.
    board->PotentialMoves = {&Piece(0, 2)};
    menu->OnLeftShouder1Down();
    EXPECT_EQ(Selected(), SelectableAt(0, 2)) << "the first possible move instead";
}

TEST_F(NavigationTest, TheRightShoulderSwitchesFromTheLeftGroupStraightToTheOpponentsHints) {
    BindWithSpells();
    menu->SetSelectableGroupOnGameplayStart();
    menu->OnLeftShouder1Down();
    // No second press of the left shoulder comes between, so the left group has to be taken out of
    // the view by the switch itself.
    menu->OnRightShouder1Down();
    EXPECT_EQ(menu->CurrentSelectableGroup(), SelectableGroup::RIGHT_HUD);
    for (SelectableObject* spell : LeftHud()) EXPECT_FALSE(InView(spell));
    EXPECT_TRUE(InView(RightHud()));
    EXPECT_FALSE(InView(SelectableOf(OpponentPanel().ActiveSpellButtons().at(0)->Button())))
        << "only the opponent's hints, not its buttons";
    EXPECT_TRUE(PiecesInView().empty());
    menu->OnRightShouder1Down();
    EXPECT_EQ(menu->CurrentSelectableGroup(), SelectableGroup::BOARD);
    EXPECT_FALSE(InView(RightHud()));
    EXPECT_EQ(PiecesInView().size(), 2u);
}

TEST_F(NavigationTest, AShoulderDoesNothingWhenItsPanelHasNoSpells) {
    struct Case {
        const char* name;
        bool playerSpells;
        bool opponentSpells;
        bool left;
    };
    // In each case the shoulder pressed belongs to the panel without spells while the other panel
    // has some, which shows that a shoulder looks at its own side.
    for (const Case& c : {Case{"player without spells", false, true, true},
                          Case{"opponent without spells", true, false, false}}) {
        SCOPED_TRACE(c.name);
        // Both passes share one fixture. Without this clearing, the Drain spell that the first
        // pass gives the opponent would still be there in the second, which needs an opponent
        // without spells.
        menu->Clear();
        player->SpellsForThisCharacter.clear();
        opponent->SpellsForThisCharacter.clear();
        BindWithSpells(c.playerSpells, c.opponentSpells);
        menu->SetSelectableGroupOnGameplayStart();
        c.left ? menu->OnLeftShouder1Down() : menu->OnRightShouder1Down();
        EXPECT_EQ(menu->CurrentSelectableGroup(), SelectableGroup::BOARD);
        EXPECT_EQ(PiecesInView().size(), 2u);
    }
}

TEST_F(NavigationTest, OnlyInAMatch3LevelTheHintButtonTogglesHintsAndThePassiveDescriptionStartsHidden) {
    Root::SkinableButton& hint = *hud->hintButton;
    // No mechanic has been made current yet, so this set-up stands for a level of another mode.
    hud->Init();
    hint.press();
    EXPECT_TRUE(hints->HintsEnabled()) << "another mode's level leaves the button alone";
    EXPECT_TRUE(Shown(hud->passiveSpellDescription.get()));

    Mechanics::MechanicsConnector::Init();
    Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MATCH_3);
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::MATCH_3);
    // Set up twice on purpose: if each Init added a handler of its own, one press would switch the
    // hints off and on again, and the check after the press would find them still enabled.
    hud->Init();
    hud->Init();
    EXPECT_FALSE(Shown(hud->passiveSpellDescription.get()));
    hint.press();
    EXPECT_FALSE(hints->HintsEnabled()) << "once per press, however often the HUD was set up";
    EXPECT_FALSE(profile->ShowHints()) << "the player's choice is kept";
    hint.press();
    EXPECT_TRUE(hints->HintsEnabled());
}

TEST_F(NavigationTest, TheHintButtonIsOutOfTheControllersReachUntilTheGameplayStarts) {
    Mechanics::MechanicsConnector::Init();
    Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MATCH_3);
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::MATCH_3);
    SelectableObject* hint = SelectableOf(hud->hintButton.get());
    // The button is put in the view by hand first, so that its absence after Init can only be the
    // result of Init taking it out.
    view->AddSlotToView(hint);
    hud->Init();
    EXPECT_FALSE(InView(hint)) << "prepared before the gameplay";
    menu->StartGameplay(true);
    EXPECT_TRUE(InView(hint));
    hud->Init();
    EXPECT_FALSE(InView(hint)) << "no level plays here, so a new set-up takes it out again";
}

// The chosen move is held in static state, so the test asks for the hint twice within a turn, ends
// the turn through the event hub and looks again.
TEST_F(NavigationTest, TheMovesHintKeepsOneMoveUntilTheTurnEnds) {
    core->Init(Root::ROOT_Minigame::MinigameParameters{});
    M3_MovesHint::Init();
    SetBoard({"SSF", "FIS", "ICF"});  // the fire and the skull of the last column swap into a run
    ASSERT_TRUE(M3_MovesHint::ShowHint());
    ASSERT_TRUE(M3_MovesHint::ChosenMove());
    const engine::Vector2Int chosen = *M3_MovesHint::ChosenMove()->PieceToMove;
    ASSERT_TRUE(M3_MovesHint::ShowHint());
    EXPECT_EQ(*M3_MovesHint::ChosenMove()->PieceToMove, chosen) << "kept while the turn lasts";
    hub->OnTurnEnded(player.get());
    EXPECT_FALSE(M3_MovesHint::ChosenMove()) << "forgotten at the turn's end";

    SetBoard({"SFI", "FIS", "ICF"});
    EXPECT_FALSE(M3_MovesHint::ShowHint()) << "no move, no hint";
    EXPECT_FALSE(M3_MovesHint::ChosenMove());
}

}  // namespace
}  // namespace Match3
