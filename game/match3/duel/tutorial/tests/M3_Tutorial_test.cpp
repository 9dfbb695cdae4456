/*
 * Runs the match-3 tutorial classes against a real three by three board instead of mocks. The
 * fixture builds the scene once per test: input blocker and camera first, then the managers, then
 * the board. A test lays pieces, opens a move-item step on the piece at (0, 0) and drags with a
 * scripted pointer. Outcomes are read from the pieces, the blocker, the step's
 * PreparedForActivation flag and the events of the hub. Lay has to come before MoveItemStep, which
 * takes the name of a piece already on the board. The trigger tests need no pieces and raise the
 * hub's events directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/media/sprite_renderer.h"
#include "engine/physics/colliders2d.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/guidance/ROOT_Tutorial.h"
#include "game/guidance/ROOT_TutorialManager.h"
#include "game/guidance/TutorialData.h"
#include "game/levels/board/BoardBordersController.h"
#include "game/match3/base/M3_EventManager.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/board/M3_Node.h"
#include "game/match3/duel/movement/M3_PieceMovementManager.h"
#include "game/match3/duel/movement/M3_PlayerController.h"
#include "game/match3/duel/pieces/M3_FireNode.h"
#include "game/match3/duel/pieces/M3_IceNode.h"
#include "game/match3/duel/pieces/M3_SkullNode.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"
#include "game/match3/duel/tutorial/M3_TutorialManager.h"
#include "game/match3/duel/tutorial/M3_TutorialMoveItemOnBoard.h"
#include "game/match3/duel/tutorial/M3_TutorialTriggerEventManager.h"
#include "game/ui/input/ROOT_ClickCallback.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputData.h"
#include "game/ui/tests/InputTestSupport.h"

namespace Match3 {
namespace {

using engine::Vector2;
using engine::Vector2Int;
using Phase = Root::ActionButtonEventType;

constexpr int SIDE = 3;
// A power of two, so the step is exact in binary and adding up frames brings in no rounding: 8
// frames are exactly 0.25 seconds.
constexpr double FRAME = 1.0 / 32;

// The mode's tutorial manager, the hub and a 3 x 3 board of pieces of size 1 (cells at (0.5 + x, -0.5 - y))
// pressed through the duel's board controller with a scripted pointer, as a player's finger would.
class M3TutorialTest : public Root::testing_support::InputSceneTest {
protected:
    // The four managers share one object, while the board gets its own. The closing frame runs
    // with everything in place, before a test body touches the scene.
    M3TutorialTest() {
        AddInputManager()->Init();
        blocker = AddGeneralBlocker();
        camera = AddMainCamera();
        engine::GameObject& managers = engine::GameObject::create("M3Managers");
        hub = managers.addComponent<M3_EventManager>();
        core = managers.addComponent<M3_GameplayCore>();
        movement = managers.addComponent<M3_PieceMovementManager>();
        tutorials = managers.addComponent<M3_TutorialManager>();
        board = AddBoard();
        Frames();
    }

    // The RectTransform is handed to create, so the object has it from the beginning and the cast
    // of its transform holds. Without a parent the object is created at the top of the scene.
    static engine::RectTransform& Rect(const std::string& name, Vector2 size, engine::GameObject* parent = nullptr) {
        auto& object = engine::GameObject::create(name, parent, std::make_unique<engine::RectTransform>());
        auto& rect = static_cast<engine::RectTransform&>(object.transform());
        rect.setSizeDelta(size);
        return rect;
    }

    // Both objects are switched off while their components are added and their fields filled, and
    // switched on afterwards, so neither becomes active with its references still null. The
    // borders get their orientation and size before InitBoard, and the board's own two sizes are
    // set before it as well.
    M3_BoardManager* AddBoard() {
        engine::GameObject& bordersObject = engine::GameObject::create("Borders");
        bordersObject.setActive(false);
        auto* borders = bordersObject.addComponent<Root::BoardBordersController>();
        borders->boardVertical = &Rect("Vertical", {SIDE, SIDE});
        borders->boardHorizontal = &Rect("Horizontal", {SIDE, SIDE});
        bordersObject.setActive(true);
        engine::GameObject& object = engine::GameObject::create("Board");
        object.setActive(false);
        auto* made = object.addComponent<M3_BoardManager>();
        made->_boardBordersController = borders;
        made->boardParent = &Rect("Pieces", {SIDE, SIDE});
        made->outsideBoardParent = &Rect("Outside", {SIDE, SIDE});
        made->backgroundParent = &Rect("Background", {SIDE, SIDE});
        made->flyingObjectsParent = &Rect("Flying", {SIDE, SIDE});
        object.setActive(true);
        borders->SetCurrentBoard(Root::BoardType::VERTICAL);
        borders->Init(SIDE, SIDE);
        made->boardSizeHorizontally = SIDE;
        made->boardSizeVertically = SIDE;
        made->InitBoard();
        return made;
    }

    // Rows of S(kull), F(ire) and I(ce) from the top; a piece carries what its template would.
    void Lay(const std::vector<std::string>& rows) {
        // The outer index is the row and the inner one the column, while a cell is written {x, y}.
        // With the rows FSI, SIF, IFS the letter at row 0, column 1 is S, so the skull lands on
        // cell (1, 0). There must be at least SIDE rows of SIDE letters, since the lookup has no
        // bounds check.
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) Place(rows[static_cast<size_t>(y)][static_cast<size_t>(x)], {x, y});
        }
        // Done once the board is full, so the piece movement begins with all nine pieces in their
        // nodes.
        movement->Init(core);
    }
    // The collider, click callback, renderer, animator and the Hint child are added before the
    // piece component, and rect and clickCallback are set before its Init, so that Init finds a
    // complete object. Node and position are given last and must name the same cell: cell (2, 1)
    // is drawn at (2.5, -1.5).
    void Place(char letter, Vector2Int cell) {
        engine::RectTransform& rect = Rect("Piece", {1, 1}, &board->boardParent->gameObject());
        engine::GameObject& object = rect.gameObject();
        object.addComponent<engine::BoxCollider2D>();
        auto* callback = object.addComponent<Root::ROOT_ClickCallback>();
        object.addComponent<engine::SpriteRenderer>();
        object.addComponent<engine::Animator>();
        engine::GameObject::create("Hint", &object).addComponent<engine::Animator>();
        // A letter other than S or F makes an ice piece, so a typing mistake in a layout shows up
        // as ice and not as a failure.
        M3_NodePiece* piece = letter == 'S'   ? static_cast<M3_NodePiece*>(object.addComponent<M3_SkullNode>())
                              : letter == 'F' ? static_cast<M3_NodePiece*>(object.addComponent<M3_FireNode>())
                                              : static_cast<M3_NodePiece*>(object.addComponent<M3_IceNode>());
        piece->rect = &rect;
        piece->clickCallback = callback;
        piece->Init();
        board->GetMatch3NodeAtPoint(cell)->SetPiece(*piece, true);
        rect.setAnchoredPosition(board->GetPositionFromPoint(cell));
    }
    // Reads the node afresh at each call, so after a swap it gives the piece that is there now. A
    // test that wants to follow one piece keeps the pointer from before the drag.
    M3_NodePiece* PieceAt(int x, int y) const { return board->GetMatch3NodeAtPoint({x, y})->GetPiece(); }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) loop.tick(FRAME);
    }
    // The scripted mouse works in screen coordinates, so the world point goes through the camera
    // first. The frame afterwards lets the scene see the new position before a button event is
    // sent.
    void PointAt(Vector2 world) {
        const engine::Vector3 screen = camera->worldToScreenPoint({world.x, world.y, 0});
        script.moveMouse({screen.x, screen.y});
        Frames();
    }
    // Hands the phase straight to the player controller, with the position in world units. It
    // doesn't move the scripted mouse, so PointAt has to be called first for the two to agree.
    void Button(Phase phase, Vector2 world) {
        Root::ROOT_InputData data(nullptr, nullptr);
        data.ActionButtonEventType = phase;
        data.MousePosition = {world.x, world.y, 0};
        controller.InterpretInput(data);
    }
    // Press on the cell's piece, pull it by the offset over a few frames, release, let the board settle.
    void Drag(Vector2Int cell, Vector2 pull) {
        // The start is read before the press, because the piece may follow the pointer afterwards.
        // Pieces are one unit wide, so a pull of 0.6 goes just past half a cell: from (0.5, -0.5),
        // a pull of (0.6, 0) ends at (1.1, -0.5), inside cell (1, 0).
        const Vector2 start = PieceAt(cell.x, cell.y)->transform().position().xy();
        PointAt(start);
        Button(Phase::ButtonDown, start);
        PointAt(start + pull);
        Frames(8);
        Button(Phase::ButtonUp, start + pull);
        // Ends as soon as the board rests, but after 100 frames, a little over three seconds of
        // game time, at the latest. A board that never settles then fails the test's expectations
        // instead of hanging the run.
        for (int i = 0; i < 100 && movement->IsBoardMoving; ++i) Frames();
        Frames(4);
    }

    // The move-item step on the piece at (0, 0) with the target cell of its actions; it activates as soon
    // as its trigger fires, as the tutorial manager does after its delay.
    std::shared_ptr<M3_TutorialMoveItemOnBoard> MoveItemStep(std::vector<std::string> target) {
        // The manager hands out the framework's base type, so the cast is what gives tests access
        // to StartIndex and TargetIndex.
        auto step = std::dynamic_pointer_cast<M3_TutorialMoveItemOnBoard>(
            tutorials->GetTutorialInstanceByID(M3_TutorialManager::MOVE_ITEM_ID));
        Root::TutorialData row{M3_TutorialManager::MOVE_ITEM_ID, std::move(target)};
        // Only the piece to be dragged is listed. The step adds the target's spotlight itself,
        // which is why a test later finds two entries.
        row.ObjectsToSpotlight = {{PieceAt(0, 0)->gameObject().name()}};
        // Both handlers are copied into the callbacks below, because the step keeps using them
        // after this function has returned, for instance when it is closed.
        const auto act = tutorials->ObjectActionHandler();
        const auto clear = tutorials->ObjectClearHandler();
        step->Init(
            row,
            [](Root::ROOT_Tutorial& tutorial) {
                // Raised before Activate, and read by the tests afterwards as the sign that the
                // step is still open: it stays true after a wrong drag and is false once the step
                // is finished.
                tutorial.PreparedForActivation = true;
                tutorial.Activate();
            },
            [act](Root::ROOT_Tutorial& tutorial, engine::GameObject* object) { act(&tutorial, object); },
            [clear](Root::ROOT_Tutorial& tutorial, engine::GameObject* object) { clear(&tutorial, object); });
        step->HandleAction();
        return step;
    }

    engine::Camera* camera = nullptr;
    Root::ROOT_InputBlocker* blocker = nullptr;
    M3_EventManager* hub = nullptr;
    M3_GameplayCore* core = nullptr;
    M3_PieceMovementManager* movement = nullptr;
    M3_TutorialManager* tutorials = nullptr;
    M3_BoardManager* board = nullptr;
    M3_PlayerController controller;
};

// No run can be made on it: every swap goes back unless a tutorial keeps it.
const std::vector<std::string> QUIET{"FSI", "SIF", "IFS"};

TEST_F(M3TutorialTest, TheManagerMakesTheMoveItemStepAndBothTriggersByTheirExactNames) {
    // The names are spelled out here instead of taken from the constants, so changing the text of
    // a constant fails this test. Tutorial data refers to these names as plain text.
    EXPECT_NE(dynamic_cast<M3_TutorialMoveItemOnBoard*>(tutorials->GetTutorialInstanceByID("tut_MoveItemOnBoard").get()),
              nullptr);
    EXPECT_EQ(tutorials->GetTutorialInstanceByID("tut_moveitemonboard"), nullptr);
    EXPECT_EQ(tutorials->GetTutorialInstanceByID("tut_Bubble"), nullptr) << "the framework's own kinds";
    Root::ROOT_TutorialTriggerEventManager* triggers = tutorials->TriggerEventManager();
    ASSERT_NE(triggers, nullptr);
    EXPECT_NE(dynamic_cast<M3_TutorialTriggerEventManager::SpellEffectEnded*>(
                  triggers->GetTutorialTriggerEventByName("SpellEffectEnded").get()),
              nullptr);
    EXPECT_NE(dynamic_cast<M3_TutorialTriggerEventManager::EnoughManaForSpell*>(
                  triggers->GetTutorialTriggerEventByName("EnoughManaForSpell").get()),
              nullptr);
    // The cast gives null both for no trigger and for one of another type, so this only rules out
    // that a name in the wrong case yields the match-3 trigger.
    EXPECT_EQ(dynamic_cast<M3_TutorialTriggerEventManager::SpellEffectEnded*>(
                  triggers->GetTutorialTriggerEventByName("spelleffectended").get()),
              nullptr);
}

TEST_F(M3TutorialTest, SpellEffectEndedFiresOnEveryEndWhileAssigned) {
    int fired = 0;
    std::unique_ptr<Root::ROOT_TutorialTriggerEvent> trigger =
        tutorials->TriggerEventManager()->GetTutorialTriggerEventByName("SpellEffectEnded");
    // Init supplies the callback and the row, and AssignEvent then starts listening. The counter
    // shows that a trigger isn't used up by its first event.
    trigger->Init([&fired] { ++fired; }, Root::TutorialData{"tut_effect", {}});
    trigger->AssignEvent();
    hub->OnSpellEffectEnded();
    hub->OnSpellEffectEnded();
    EXPECT_EQ(fired, 2);
    trigger->UnAssignEvent();
    hub->OnSpellEffectEnded();
    EXPECT_EQ(fired, 2) << "an unassigned trigger hears nothing";
}

// Each case sets up a new trigger with its own parameters and sends it the same three events. A
// parameter left out matches everything, and two given parameters must both match: Fireball with
// Foe lets only the second event through.
TEST_F(M3TutorialTest, EnoughManaForSpellFiresForTheSpellAndCharacterItsParametersName) {
    struct Case {
        std::map<std::string, std::string> params;
        std::vector<bool> fires;  // for Fireball of Hero, Fireball of Foe, Heal of Hero
    };
    const std::vector<Case> cases{
        {{}, {true, true, true}},
        {{{"spellId", "Fireball"}}, {true, true, false}},
        {{{"character", "Hero"}}, {true, false, true}},
        {{{"spellId", "Fireball"}, {"character", "Foe"}}, {false, true, false}},
        {{{"spellId", "fireball"}}, {false, false, false}},
    };
    // The order has to agree with the fires lists above, since both are read with the same index.
    const std::vector<std::pair<std::string, std::string>> events{{"Fireball", "Hero"}, {"Fireball", "Foe"}, {"Heal", "Hero"}};
    for (const Case& c : cases) {
        std::unique_ptr<Root::ROOT_TutorialTriggerEvent> trigger =
            tutorials->TriggerEventManager()->GetTutorialTriggerEventByName("EnoughManaForSpell");
        bool fired = false;
        trigger->Init([&fired] { fired = true; }, Root::TutorialData{"tut_mana", {}, {}, c.params});
        trigger->AssignEvent();
        for (size_t i = 0; i < events.size(); ++i) {
            SCOPED_TRACE(events[i].first + " of " + events[i].second);
            // Reset before each event, otherwise one hit would make the following events of the
            // case look like hits too.
            fired = false;
            hub->OnEnoughManaForSpell(events[i].first, events[i].second);
            EXPECT_EQ(fired, c.fires[i]);
        }
        // The callback refers to the flag of this round of the loop, so the trigger stops
        // listening before that flag goes away.
        trigger->UnAssignEvent();
    }
}

TEST_F(M3TutorialTest, TheStepLightsTheTargetPieceAndOnlyTheNamedPieceTakesPresses) {
    Lay(QUIET);
    // The target arrives as text, column first and then row, and the step turns it into the cell
    // (1, 0).
    const auto step = MoveItemStep({"1", "0"});
    EXPECT_EQ(step->StartIndex(), (Vector2Int{0, 0}));
    EXPECT_EQ(step->TargetIndex(), (Vector2Int{1, 0}));
    // An assertion that stops the test, because the next lines read the second entry.
    ASSERT_EQ(step->Data().ObjectsToSpotlight.size(), 2u);
    EXPECT_EQ(step->Data().ObjectsToSpotlight[1].ObjectToSelect, PieceAt(1, 0)->gameObject().name());
    EXPECT_EQ(step->Data().ObjectsToSpotlight[1].SpotlightsRadius, 200);
    EXPECT_TRUE(PieceAt(0, 0)->isMoveManagedByTutorial);
    EXPECT_FALSE(PieceAt(1, 0)->isMoveManagedByTutorial) << "the target is lit, not hooked";
    EXPECT_TRUE(blocker->Blocking());

    M3_NodePiece* other = PieceAt(2, 2);
    // Pulls the corner piece left towards (1, 2), a valid neighbour, so the blocker and not the
    // edge of the board is what stops the move.
    Drag({2, 2}, {-0.6F, 0});
    EXPECT_EQ(PieceAt(2, 2), other) << "the blocker lets only the named piece through";
    EXPECT_TRUE(step->PreparedForActivation);
}

TEST_F(M3TutorialTest, ADragOfTheNamedPieceAnywhereButTheTargetSendsItBackAndKeepsTheStep) {
    Lay(QUIET);
    const auto step = MoveItemStep({"1", "0"});
    M3_NodePiece* named = PieceAt(0, 0);
    // World y falls as rows go down, so a negative pull aims at the cell below, (0, 1). It is a
    // neighbour as well, only not the target, and QUIET has a skull there that must stay in place.
    Drag({0, 0}, {0, -0.6F});
    EXPECT_EQ(PieceAt(0, 0), named);
    EXPECT_EQ(PieceAt(0, 1)->Value(), M3_NodeTypeEnum::Skull) << "nothing swapped";
    EXPECT_FALSE(movement->IsDragging());
    EXPECT_TRUE(step->PreparedForActivation) << "the step waits for another try";
    EXPECT_TRUE(named->isMoveManagedByTutorial);
    EXPECT_TRUE(blocker->Blocking());
}

TEST_F(M3TutorialTest, ADragOfTheNamedPieceOntoTheTargetSwapsItAndEndsTheStep) {
    // The fire at (0, 0) swapped onto (1, 0) completes the fire column below it.
    Lay({"FSI", "IFS", "SFI"});
    // The target cell holds a skull with fires at (1, 1) and (1, 2) under it. After the swap
    // column 1 reads F, F, F, which gives the one scored group of three fires expected below.
    const auto step = MoveItemStep({"1", "0"});
    M3_NodePiece* named = PieceAt(0, 0);
    std::vector<std::map<M3_NodeTypeEnum, int>> moves;
    // Listening starts before the drag, so the move can't be missed. Each move is stored on its
    // own, so an extra scored move would fail the comparison too.
    const engine::Subscription heard =
        hub->GroupsScoredByMove.subscribe([&moves](const std::map<M3_NodeTypeEnum, int>& groups) { moves.push_back(groups); });
    Drag({0, 0}, {0.6F, 0});
    EXPECT_FALSE(step->PreparedForActivation) << "finished";
    EXPECT_FALSE(blocker->Blocking());
    EXPECT_EQ(moves, (std::vector<std::map<M3_NodeTypeEnum, int>>{{{M3_NodeTypeEnum::Fire, 3}}}))
        << "the release made the swap, and its run";
    EXPECT_FALSE(named->isMoveManagedByTutorial) << "its presses are its own again";
}

TEST_F(M3TutorialTest, AStepClosedUnfinishedGivesThePieceItsPressesBack) {
    Lay(QUIET);
    const auto step = MoveItemStep({"1", "0"});
    M3_NodePiece* named = PieceAt(0, 0);
    // Closes the step without a drag. The piece's flag and the blocker must both be released, or
    // the player would be left with a board that takes no presses.
    step->CloseTutorial();
    EXPECT_FALSE(named->isMoveManagedByTutorial);
    EXPECT_FALSE(blocker->Blocking());
    const Vector2 start = named->transform().position().xy();
    PointAt(start);
    Button(Phase::ButtonDown, start);
    EXPECT_EQ(movement->CurrentSelectedPiece(), named) << "a press reaches the piece movement again";
    // Releases the press again, so the test doesn't end with a piece still held.
    Button(Phase::ButtonUp, start);
}

// A tutorial step that names an object that is not a board piece is handled as in every other mode: the
// framework's manager hooks a button and lets only it through the blocker.
TEST_F(M3TutorialTest, AnObjectThatIsNoPieceGoesToTheFrameworksHandling) {
    // The match-3 handler passes on an object that isn't a piece, so the framework's own manager
    // has to be in the scene to receive it.
    base->addComponent<Root::ROOT_TutorialManager>();
    engine::GameObject& object = Rect("Continue", {1, 1}).gameObject();
    object.addComponent<engine::Button>();
    Root::ROOT_Tutorial plain("tut_plain");
    tutorials->ObjectActionHandler()(&plain, &object);
    EXPECT_TRUE(blocker->Blocking());
    EXPECT_TRUE(blocker->IsExceptionButton(object.getComponent<engine::Button>()));
    // Undoes the hook with the same tutorial and object that set it up, while both still exist.
    tutorials->ObjectClearHandler()(&plain, &object);
}

}  // namespace
}  // namespace Match3
