#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "game/match3/duel/board/tests/M3BoardTestScene.h"

namespace Match3 {
namespace {

// Both sides on a real board with pieces, the piece movement and the cascade, as the game runs them.
class DuelOnBoardTest : public testing::Test, protected testing_support::BoardTestScene {
protected:
    std::vector<std::string> journal;
    std::vector<engine::Subscription> heard;

    DuelOnBoardTest() {
        engine::Random::seed(7);
        board->UpdatePiecesSpawnProbability(
            std::map<std::string, std::string>{{"chaosMana", "10"}, {"moonMana", "10"}, {"sunMana", "10"},
                                               {"starMana", "10"}, {"skull", "10"}, {"fire", "10"},
                                               {"ice", "10"}, {"coin", "5"}, {"diamond", "1"}},
            {M3_NodeTypeEnum::Skull, M3_NodeTypeEnum::Fire, M3_NodeTypeEnum::Ice, M3_NodeTypeEnum::Coin,
             M3_NodeTypeEnum::Diamond, M3_NodeTypeEnum::ChaosMana, M3_NodeTypeEnum::SunMana,
             M3_NodeTypeEnum::MoonMana, M3_NodeTypeEnum::StarMana});
        heard.push_back(hub->TurnStarted.subscribe(
            [this](M3_Character* c) { journal.push_back("start " + c->CharacterName); }));
        heard.push_back(
            hub->TurnEnded.subscribe([this](M3_Character* c) { journal.push_back("end " + c->CharacterName); }));
    }

    void Tick() { loop.tick(1.0 / 30); }
    // Frames until the condition holds, at most a minute of play.
    void RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 1800 && !done(); ++frame) Tick();
    }
};

TEST_F(DuelOnBoardTest, TheComputersFirstPossibleMoveIsSwappedOnTheBoardAndItsCascadeEndsItsTurnOnce) {
    SetBoard({"SFIC", "FICS", "SSCS", "ICFI"});
    core->Init(Root::ROOT_Minigame::MinigameParameters{});
    core->SetPlayers(player.get(), opponent.get());
    core->SetCurrentPlayer(player.get());
    movement->Init(core);
    RunUntil([&] { return player->IsCurrentTurn; });
    ASSERT_TRUE(player->IsCurrentTurn);
    const std::vector<std::string> before = Letters();

    core->EndTurn();
    RunUntil([&] { return opponent->IsCurrentTurn && !movement->IsBoardMoving; });
    RunUntil([&] { return player->IsCurrentTurn; });
    ASSERT_TRUE(player->IsCurrentTurn) << "the player's turn is back";
    EXPECT_EQ(journal, (std::vector<std::string>{"start Hero", "end Hero", "start Foe", "end Foe", "start Hero"}));
    EXPECT_NE(Letters(), before) << "the computer's run was destroyed and refilled";
    EXPECT_FALSE(movement->IsBoardMoving);
}

// A computer side that only takes its turn, so the test can make its move.
class WaitingComputer : public M3_Character {
public:
    void SetThisCharacterTurn(bool hisTurn) override { IsCurrentTurn = hisTurn; }
};

TEST_F(DuelOnBoardTest, AComputersRefusedMoveIsSwappedBackAndEndsItsTurnOnce) {
    WaitingComputer computer;
    InitCharacter(computer, "Foe_1", M3_CharacterType::AI_boss, *player, {}, core);
    InitCharacter(*player, "Hero_1", M3_CharacterType::PlayerOne, computer, {}, core);
    SetBoard({"SFIC", "FICS", "SSCS", "ICFI"});
    core->Init(Root::ROOT_Minigame::MinigameParameters{});
    core->SetPlayers(player.get(), &computer);
    core->SetCurrentPlayer(&computer);
    movement->Init(core);
    RunUntil([&] { return computer.IsCurrentTurn; });
    ASSERT_TRUE(computer.IsCurrentTurn);
    const std::vector<std::string> before = Letters();
    const uint64_t ended = core->TurnsEnded();

    // Skull and fire side by side: no run either way.
    computer.MakeAIMove(CharacterMove([this] { movement->FlipPiece({0, 0}, {1, 0}, true); }, M3_NodeTypeEnum::Fire,
                                      3, {1, 0}, {-1, 0}));
    RunUntil([&] { return player->IsCurrentTurn; });
    ASSERT_TRUE(player->IsCurrentTurn);
    for (int frame = 0; frame < 30; ++frame) Tick();
    EXPECT_EQ(Letters(), before) << "swapped back";
    EXPECT_EQ(core->TurnsEnded(), ended + 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"start Foe", "end Foe", "start Hero"}));
}

}  // namespace
}  // namespace Match3
