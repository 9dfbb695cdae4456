#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/board/M3_Node.h"
#include "game/match3/duel/board/M3_TilesManager.h"
#include "game/match3/duel/board/tests/M3PiecePrefab.h"
#include "game/match3/duel/characters/tests/DuelTestScene.h"
#include "game/match3/duel/movement/M3_PieceMovementManager.h"
#include "game/match3/duel/pieces/M3_AbyssNodePiece.h"
#include "game/match3/duel/pieces/M3_ChaosManaNodePiece.h"
#include "game/match3/duel/pieces/M3_CoinNode.h"
#include "game/match3/duel/pieces/M3_Destroy24NodePiece.h"
#include "game/match3/duel/pieces/M3_Destroy8NodePiece.h"
#include "game/match3/duel/pieces/M3_DestroyHorizontalLineNodePiece.h"
#include "game/match3/duel/pieces/M3_DestroyVerticalLineNodePiece.h"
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
#include "game/match3/duel/turns/M3_GameplayCore.h"
#include "game/match3/duel/turns/tests/BoardFixture.h"

namespace Match3::testing_support {

// The Tiles sheet's kinds of a small game, in sheet order.
inline const std::vector<M3_NodeTypeEnum> kTileKinds{
    M3_NodeTypeEnum::Skull,    M3_NodeTypeEnum::Fire,    M3_NodeTypeEnum::Ice,      M3_NodeTypeEnum::Coin,
    M3_NodeTypeEnum::Diamond,  M3_NodeTypeEnum::ChaosMana, M3_NodeTypeEnum::SunMana, M3_NodeTypeEnum::MoonMana,
    M3_NodeTypeEnum::StarMana, M3_NodeTypeEnum::Abyss,   M3_NodeTypeEnum::Growth,
};

// A level's weight settings: 10 for skulls, fire, ice and the manas, 5 for coins, 1 for diamonds, with changes.
inline std::map<std::string, std::string> LevelWeights(const std::map<std::string, std::string>& changes = {}) {
    std::map<std::string, std::string> settings{{"chaosMana", "10"}, {"moonMana", "10"}, {"sunMana", "10"},
                                                {"starMana", "10"},  {"skull", "10"},    {"fire", "10"},
                                                {"ice", "10"},       {"coin", "5"},      {"diamond", "1"}};
    for (const auto& [key, value] : changes) settings[key] = value;
    return settings;
}

// A duel with a real board: the piece pool holds a template of every kind, the piece movement and the
// gameplay core are in the scene, and rows of letters (BoardFixture.h) lay pieces out.
class BoardTestScene : public DuelTestScene {
public:
    engine::GameObject& templates = engine::GameObject::create("Templates");
    M3_TilesManager* tiles = managers.addComponent<M3_TilesManager>();
    M3_BoardManager* board = managers.addComponent<M3_BoardManager>();
    M3_PieceMovementManager* movement = managers.addComponent<M3_PieceMovementManager>();
    M3_GameplayCore* core = engine::GameObject::create("Core").addComponent<M3_GameplayCore>();

    BoardTestScene() {
        AddPieceTemplates<M3_EmptyNodePiece, M3_SkullNode, M3_FireNode, M3_IceNode, M3_CoinNode, M3_DiamondNode,
                          M3_ChaosManaNodePiece, M3_SunManaNodePiece, M3_MoonManaNode, M3_StarManaNodePiece,
                          M3_AbyssNodePiece, M3_DestroyHorizontalLineNodePiece, M3_DestroyVerticalLineNodePiece,
                          M3_Destroy8NodePiece, M3_Destroy24NodePiece, M3_ObstacleNodePiece, M3_GrowthNodePiece>(
            *tiles, templates);
        templates.setActive(false);
        InitCharacter(*player, "Hero_1", M3_CharacterType::PlayerOne, *opponent, {}, core);
        InitCharacter(*opponent, "Foe_1", M3_CharacterType::AI_boss, *player, {}, core);
    }

    // An empty board of the size, with its pool ready.
    void MakeBoard(int width, int height) {
        board->boardSizeHorizontally = width;
        board->boardSizeVertically = height;
        board->Init(core, nullptr);
        board->InitBoard();
    }

    // Pieces laid out by rows of letters from the top.
    void SetBoard(const std::vector<std::string>& rows) {
        MakeBoard(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
        for (int y = 0; y < board->boardSizeVertically; ++y) {
            for (int x = 0; x < board->boardSizeHorizontally; ++x) {
                board->ForceChangeValueAtPoint({x, y}, KindOfLetter(rows[y][x]));
            }
        }
    }

    // The board as rows of letters.
    std::vector<std::string> Letters() const { return LettersOf(*board); }

};

}  // namespace Match3::testing_support
