/*
 * Tests for the board's node pieces: what each kind does to the two duellists when destroyed,
 * where it flies, how it leaves, travels and answers presses. Pieces are built bare by MakePiece,
 * on the characters, hub and loop that the duel scene provides. A test calls a piece directly and
 * then reads the result from the characters, from the scores the fixture records, or from a
 * callback it has installed. Time moves only when a test ticks the loop or plays turns, so
 * animation, travel and bonus expiry are checked step by step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "game/match3/duel/characters/tests/DuelTestScene.h"
#include "game/match3/duel/movement/M3_PieceMovementManager.h"
#include "game/match3/duel/pieces/M3_AbyssNodePiece.h"
#include "game/match3/duel/pieces/M3_ChaosManaNodePiece.h"
#include "game/match3/duel/pieces/M3_CoinNode.h"
#include "game/match3/duel/pieces/M3_DiamondNode.h"
#include "game/match3/duel/pieces/M3_EmptyNodePiece.h"
#include "game/match3/duel/pieces/M3_FireNode.h"
#include "game/match3/duel/pieces/M3_GrowthNodePiece.h"
#include "game/match3/duel/pieces/M3_IceNode.h"
#include "game/match3/duel/pieces/M3_MoonManaNode.h"
#include "game/match3/duel/pieces/M3_ObstacleNodePiece.h"
#include "game/match3/duel/pieces/M3_SkullNode.h"
#include "game/match3/duel/pieces/M3_StarManaNodePiece.h"
#include "game/match3/duel/pieces/M3_SunManaNodePiece.h"
#include "game/ui/input/ROOT_ClickCallback.h"

namespace Match3 {
namespace {

using engine::Vector2;
using engine::Vector2Int;

// A piece of kind T on an object with a rectangle, as the pool makes them (without art).
template <class T>
T& MakePiece() {
    auto& object = engine::GameObject::create("Piece", nullptr, std::make_unique<engine::RectTransform>());
    return *object.addComponent<T>();
}

// A piece's animations: "Destroy" plays a half-second animation that ends by calling the piece back.
constexpr const char* PIECE_CONTROLLER = R"({
  "parameters": [{"name": "Destroy", "type": "trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
    {"name": "Idle"},
    {"name": "Destroyed", "length": 0.5, "events": [{"time": 0.5, "method": "OnDestroyAnimationEnd"}]}],
    "transitions": [{"from": "Idle", "to": "Destroyed", "conditions": [{"parameter": "Destroy", "mode": "if"}]}]}]
})";

// The same as a piece of the base, for tables of kinds.
template <class T>
M3_NodePiece& Make() {
    // The reference converts to the base, so each Make<T> has the same function pointer type and
    // can sit in one column of a case table.
    return MakePiece<T>();
}

class NodePieceTest : public testing::Test, protected testing_support::DuelTestScene {
protected:
    // Each announced score goes into scores in order, so a test can check both who scored and that
    // nothing extra was announced.
    NodePieceTest() {
        scored = hub->NodeScored.subscribe([this](M3_Character* character, M3_NodeTypeEnum kind) {
            scores.push_back({character, kind});
        });
    }
    // The target hook is static and outlives the test, while one test sets it to a lambda holding
    // references to its locals. Clearing it here keeps later tests from calling into variables
    // that are gone.
    ~NodePieceTest() override { M3_NodePiece::FlyTargetOnPanel = nullptr; }

    // The defaulted comparison lets whole vectors of scores be compared; characters are equal only
    // when they are the same object.
    struct Score {
        M3_Character* character;
        M3_NodeTypeEnum kind;
        friend bool operator==(const Score&, const Score&) = default;
    };
    // The opponent's turn starts and then the player's, `turns` times.
    void PlayTurns(int turns) {
        // The player's turn start comes last in each round, so after the call the player is the
        // one on turn.
        for (int turn = 0; turn < turns; ++turn) {
            hub->OnTurnStarted(opponent.get());
            hub->OnTurnStarted(player.get());
        }
    }

    engine::LogCapture log;  // the art-less pieces warn about their missing parts
    std::vector<Score> scores;
    // Declared after scores, so it is destroyed before the vector its callback writes to.
    engine::Subscription scored;
};

// The player is the mover in each row. Damage and meters are expected on the opponent, mana, coins
// and diamonds on the player. Skull damage grows with the run: 5 for three, 5.5 for four, 6 for
// five or six, 7.5 for eight.
TEST_F(NodePieceTest, EachKindActsOnTheMoverOrItsFoeWithTheDefaultValues) {
    struct Case {
        const char* name;
        M3_NodePiece& (*make)();
        // The run length passed to OnDestroyAction. A skull given 0 is expected to hit as in a run
        // of three, for 5.
        int groupSize;
        // From here on the defaults describe an untouched duel, so a row stops at its last unusual
        // value. Rows are filled by position: reordering these fields would silently change what
        // the rows mean.
        float foeHp = 100;
        float foeFire = 0;
        float foeIce = 0;
        std::vector<uint32_t> manas{0, 0, 0, 0};  // the mover's chaos, sun, moon, star
        int32_t coins = 0;
        int32_t diamonds = 0;
        bool scores = true;
    };
    // Obstacle and growth change nothing but still announce a score; empty and abyss do not even
    // do that, which is why their rows spell out the zeros to reach the final false.
    const std::vector<Case> cases{
        {"skull in a run of 3", &Make<M3_SkullNode>, 3, 95},
        {"skull in a run of 4", &Make<M3_SkullNode>, 4, 94.5f},
        {"skull in a run of 5", &Make<M3_SkullNode>, 5, 94},
        {"skull in a run of 6", &Make<M3_SkullNode>, 6, 94},
        {"skull in a run of 8", &Make<M3_SkullNode>, 8, 92.5f},
        {"skull in a later scan", &Make<M3_SkullNode>, 0, 95},
        {"fire", &Make<M3_FireNode>, 0, 95, 5},
        {"ice", &Make<M3_IceNode>, 5, 95, 0, 5},
        {"chaos mana", &Make<M3_ChaosManaNodePiece>, 3, 100, 0, 0, {1, 0, 0, 0}},
        {"sun mana", &Make<M3_SunManaNodePiece>, 3, 100, 0, 0, {0, 1, 0, 0}},
        {"moon mana", &Make<M3_MoonManaNode>, 3, 100, 0, 0, {0, 0, 1, 0}},
        {"star mana", &Make<M3_StarManaNodePiece>, 3, 100, 0, 0, {0, 0, 0, 1}},
        {"coin", &Make<M3_CoinNode>, 3, 100, 0, 0, {0, 0, 0, 0}, 1},
        {"diamond", &Make<M3_DiamondNode>, 3, 100, 0, 0, {0, 0, 0, 0}, 0, 1},
        {"obstacle", &Make<M3_ObstacleNodePiece>, 3},
        {"growth", &Make<M3_GrowthNodePiece>, 0},
        {"empty", &Make<M3_EmptyNodePiece>, 0, 100, 0, 0, {0, 0, 0, 0}, 0, 0, false},
        {"abyss", &Make<M3_AbyssNodePiece>, 0, 100, 0, 0, {0, 0, 0, 0}, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh characters for each row, so damage and mana don't add up from row to row. Both
        // must exist before either is initialised, since each is given the other as its opponent.
        player = std::make_unique<M3_Character>();
        opponent = std::make_unique<M3_Character>();
        InitCharacter(*player, "Hero_1", M3_CharacterType::PlayerOne, *opponent);
        InitCharacter(*opponent, "Foe_1", M3_CharacterType::AI_boss, *player);
        // Drops the previous row's records, which point at characters that have just been
        // replaced.
        scores.clear();
        M3_NodePiece& piece = c.make();
        piece.OnDestroyAction(player.get(), {2, 3}, c.groupSize);
        EXPECT_FLOAT_EQ(opponent->CurrentHp, c.foeHp);
        EXPECT_FLOAT_EQ(opponent->FireValue, c.foeFire);
        EXPECT_FLOAT_EQ(opponent->IceValue, c.foeIce);
        // The outer parentheses keep the macro from splitting the braced list at its commas. The
        // order must match the manas column: chaos, sun, moon, star.
        EXPECT_EQ((std::vector<uint32_t>{player->ChaosMana, player->SunMana, player->MoonMana, player->StarMana}),
                  c.manas);
        EXPECT_EQ(player->CoinNumber, c.coins);
        EXPECT_EQ(player->DiamondNumber, c.diamonds);
        // The fire row uses group size 0, below the four needed for the bonus, so no row may leave
        // it behind.
        EXPECT_FALSE(player->CheckIfCharacterHaveTemporaryEffectFromSource("fireTileBonus"));
        // The expected kind is taken from the piece itself, so this checks that the announcement
        // agrees with Value() and names the mover.
        const std::vector<Score> expected =
            c.scores ? std::vector<Score>{{player.get(), piece.Value()}} : std::vector<Score>{};
        EXPECT_EQ(scores, expected);
        EXPECT_FLOAT_EQ(player->CurrentHp, 100) << "the mover is never hit by its own pieces";
    }
}

// The mirror of the skull row above: with the opponent as mover the player drops from 100 to 95,
// and the score is credited to the opponent.
TEST_F(NodePieceTest, APieceDestroyedOnTheComputersTurnHitsThePlayer) {
    MakePiece<M3_SkullNode>().OnDestroyAction(opponent.get(), {0, 0}, 3);
    EXPECT_FLOAT_EQ(player->CurrentHp, 95);
    EXPECT_FLOAT_EQ(opponent->CurrentHp, 100);
    EXPECT_EQ(scores, (std::vector<Score>{{opponent.get(), M3_NodeTypeEnum::Skull}}));
}

TEST_F(NodePieceTest, AFireRunOfFourOrMoreBoostsTheMoversSunManaForTurnsByItsSize) {
    struct Case {
        int groupSize;
        int turns;
    };
    // Size four lasts 2 turns, five and six last 3, seven and nine last 5. The rows share one
    // player, so each must end with the bonus gone, or the next row's first check would prove
    // nothing.
    for (const Case& c : {Case{4, 2}, Case{5, 3}, Case{6, 3}, Case{7, 5}, Case{9, 5}}) {
        SCOPED_TRACE(c.groupSize);
        MakePiece<M3_FireNode>().OnDestroyAction(player.get(), {0, 0}, c.groupSize);
        ASSERT_TRUE(player->CheckIfCharacterHaveTemporaryEffectFromSource("fireTileBonus"));
        // Checks the exact expiry from both sides. For size four, one round leaves the bonus in
        // place and the second removes it.
        PlayTurns(c.turns - 1);
        EXPECT_TRUE(player->CheckIfCharacterHaveTemporaryEffectFromSource("fireTileBonus"));
        PlayTurns(1);
        EXPECT_FALSE(player->CheckIfCharacterHaveTemporaryEffectFromSource("fireTileBonus"));
    }
}

TEST_F(NodePieceTest, EachKindFliesToItsPartOfTheRightDuellistsPanel) {
    struct Asked {
        const M3_Character* character;
        M3_FlyTarget part;
        M3_ManaType mana;
    };
    std::vector<Asked> asked;
    // Only the address of this rectangle matters: it is what the hook returns and what
    // GetTargetToFly must pass on.
    engine::RectTransform& target = *MakePiece<M3_EmptyNodePiece>().Rect();
    // Stands in for the panels: it notes whose panel was asked for which part and answers with the
    // same target each time.
    M3_NodePiece::FlyTargetOnPanel = [&](const M3_Character& character, M3_FlyTarget part, M3_ManaType mana) {
        asked.push_back({&character, part, mana});
        return &target;
    };
    struct Case {
        const char* name;
        M3_NodePiece& (*make)();
        const M3_Character* character;  // whose panel
        M3_FlyTarget part;
        // Compared only for mana slider rows; for the others the value is a filler.
        M3_ManaType mana = M3_ManaType::ManaChaos;
    };
    // The player is the mover throughout, so pieces that hurt are expected at the opponent's
    // health bar and pieces that are gathered at the player's own labels and sliders.
    const std::vector<Case> cases{
        {"skull", &Make<M3_SkullNode>, opponent.get(), M3_FlyTarget::HealthBarHandle},
        {"fire", &Make<M3_FireNode>, opponent.get(), M3_FlyTarget::HealthBarHandle},
        {"ice", &Make<M3_IceNode>, opponent.get(), M3_FlyTarget::HealthBarHandle},
        {"coin", &Make<M3_CoinNode>, player.get(), M3_FlyTarget::CoinLabel},
        {"diamond", &Make<M3_DiamondNode>, player.get(), M3_FlyTarget::DiamondLabel},
        {"chaos", &Make<M3_ChaosManaNodePiece>, player.get(), M3_FlyTarget::ManaSliderHandle, M3_ManaType::ManaChaos},
        {"sun", &Make<M3_SunManaNodePiece>, player.get(), M3_FlyTarget::ManaSliderHandle, M3_ManaType::ManaSun},
        {"moon", &Make<M3_MoonManaNode>, player.get(), M3_FlyTarget::ManaSliderHandle, M3_ManaType::ManaMoon},
        {"star", &Make<M3_StarManaNodePiece>, player.get(), M3_FlyTarget::ManaSliderHandle, M3_ManaType::ManaStar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        asked.clear();
        EXPECT_EQ(c.make().GetTargetToFly(player.get()), &target);
        // Stops the test here if nothing was asked, because the next lines read the first record.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].character, c.character);
        EXPECT_EQ(asked[0].part, c.part);
        if (c.part == M3_FlyTarget::ManaSliderHandle) {
            EXPECT_EQ(asked[0].mana, c.mana);
        }
    }
    // The last row left its record behind, which would make the final emptiness check fail.
    asked.clear();
    // The list type is written out because the three pointers have different types and no common
    // one would be deduced.
    for (M3_NodePiece* piece : std::initializer_list<M3_NodePiece*>{
             &MakePiece<M3_ObstacleNodePiece>(), &MakePiece<M3_GrowthNodePiece>(), &MakePiece<M3_AbyssNodePiece>()}) {
        EXPECT_EQ(piece->GetTargetToFly(player.get()), nullptr);
    }
    EXPECT_TRUE(asked.empty()) << "kinds without a target ask no panel";
}

TEST_F(NodePieceTest, APieceWithoutAnAnimationLeavesAtOnceAndOneWithAnAnimationWaitsForItsEnd) {
    // This piece has no animator, so no animation event could ever report the end; it must switch
    // itself off during OnDestroyAction.
    M3_SkullNode& bare = MakePiece<M3_SkullNode>();
    bare.OnDestroyAction(player.get(), {0, 0}, 3);
    EXPECT_FALSE(bare.gameObject().activeSelf()) << "nothing would end its destroy animation";

    M3_SkullNode& animated = MakePiece<M3_SkullNode>();
    animated.animator = animated.gameObject().addComponent<engine::Animator>();
    // The animation calls OnDestroyAnimationEnd by name at 0.5 seconds, so the text in
    // PIECE_CONTROLLER must keep matching the piece's method.
    animated.animator->setController(engine::AnimatorControllers::parse(PIECE_CONTROLLER, "piece"));
    animated.OnDestroyAction(player.get(), {0, 0}, 3);
    EXPECT_EQ(animated.animator->recordedTriggers(), std::vector<std::string>{"Destroy"});
    // At 0.25 seconds the event at 0.5 is still ahead and the piece stays active. Two more ticks
    // bring the time to 0.75, past the event.
    loop.tick(0.25);
    EXPECT_TRUE(animated.gameObject().activeSelf()) << "still showing its destroy animation";
    loop.tick(0.25);
    loop.tick(0.25);
    EXPECT_FALSE(animated.gameObject().activeSelf()) << "its animation's end put it back in the pool";
}

TEST_F(NodePieceTest, ACellGivesThePieceItsNameAndTargetAndOnlyAnEmptyPieceIsPlacedThereAtOnce) {
    M3_SkullNode& skull = MakePiece<M3_SkullNode>();
    M3_EmptyNodePiece& empty = MakePiece<M3_EmptyNodePiece>();
    for (M3_NodePiece* piece : std::initializer_list<M3_NodePiece*>{&skull, &empty}) {
        // Size and distance are set before SetIndex, which needs them to place the cell. Cell {3,
        // 4} is expected 3 * 2 + 1 = 7 across and 4 * 2 + 1 = 9 down, so y is -9.
        piece->_sizeOfPiece = 2;
        piece->_distanceBetweenPieces = 1;
        piece->SetIndex({3, 4});
        EXPECT_EQ(piece->gameObject().name(), "Node[3][4]");
        EXPECT_EQ(piece->_position, (Vector2{7, -9}));
        EXPECT_EQ(piece->Index(), (Vector2Int{3, 4}));
    }
    // _position is the target and anchoredPosition is where the piece is now. The skull keeps its
    // old place so that it can travel, while the empty piece has nothing to show and jumps there.
    EXPECT_EQ(skull.Rect()->anchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(empty.Rect()->anchoredPosition(), (Vector2{7, -9}));
}

TEST_F(NodePieceTest, APieceTravelsSmoothlyAndSnapsOntoItsTargetOnceClose) {
    M3_SkullNode& piece = MakePiece<M3_SkullNode>();
    piece.SetMovementPosition({4, 0});
    std::vector<float> xs;
    int steps = 0;
    // UpdateStateOfPiece moves the piece one step and returns true while it is still under way, so
    // the loop ends on the call that arrives.
    while (piece.UpdateStateOfPiece()) {
        // Bounds the loop, so a piece that never arrives fails the test instead of hanging it.
        ASSERT_LT(++steps, 100) << "never arrives";
        EXPECT_TRUE(piece.IsMoving());
        xs.push_back(piece.Rect()->anchoredPosition().x);
        loop.tick(1.0 / 64);
    }
    EXPECT_FALSE(piece.IsMoving());
    EXPECT_EQ(piece.Rect()->anchoredPosition(), (Vector2{4, 0})) << "snapped";
    // At least three positions are needed to show smoothing, and the reads of xs below rely on the
    // list not being empty.
    ASSERT_GE(xs.size(), 3u);
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i], xs[i - 1]) << "no overshoot while smoothing";
    // The last position before the snap must be less than 2 away from 4, so the piece can't pass
    // by jumping most of the distance.
    EXPECT_LT(4 - xs.back(), 4 * 0.5f) << "closing in";
    EXPECT_FALSE(piece.UpdateStateOfPiece()) << "an arrived piece stays";
}

TEST_F(NodePieceTest, PressesGoToTheTutorialWhenItManagesTheMoveAndAreIgnoredWhileTheBoardMoves) {
    M3_SkullNode& piece = MakePiece<M3_SkullNode>();
    // All four events write to one list, so the final comparison checks the route, the order and
    // the absence of extra calls together.
    std::vector<std::string> heard;
    const engine::Subscription down = piece.PointerDown.subscribe([&] { heard.push_back("down"); });
    const engine::Subscription up = piece.PointerUp.subscribe([&] { heard.push_back("up"); });
    const engine::Subscription tutorialDown = piece.TutorialPointerDown.subscribe([&] { heard.push_back("tut down"); });
    const engine::Subscription tutorialUp = piece.TutorialPointerUp.subscribe([&] { heard.push_back("tut up"); });
    piece.OnClickcallbackDown();
    piece.OnClickcallbackUp();
    piece.isMoveManagedByTutorial = true;
    piece.OnClickcallbackDown();
    piece.OnClickcallbackUp();
    // The manager is added only now, so the four presses above are handled without one. With the
    // board moving, the next press must add nothing, though the tutorial still manages the piece.
    M3_PieceMovementManager* movement = managers.addComponent<M3_PieceMovementManager>();
    movement->IsBoardMoving = true;
    piece.OnClickcallbackDown();
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "tut down", "tut up"}));
}

TEST_F(NodePieceTest, APooledPieceHandedOutAgainAnswersEachPressOnce) {
    M3_SkullNode& piece = MakePiece<M3_SkullNode>();
    Root::ROOT_ClickCallback* click = piece.gameObject().addComponent<Root::ROOT_ClickCallback>();
    piece.clickCallback = click;
    int downs = 0;
    int ups = 0;
    const engine::Subscription down = piece.PointerDown.subscribe([&] { ++downs; });
    const engine::Subscription up = piece.PointerUp.subscribe([&] { ++ups; });
    // Two calls stand for a piece handed out twice. If each added its own handler to the click
    // callback, one press would be counted twice.
    piece.Init();
    piece.Init();
    click->Click(Root::ActionButtonEventType::ButtonDown, {});
    click->Click(Root::ActionButtonEventType::ButtonUp, {});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

}  // namespace
}  // namespace Match3
