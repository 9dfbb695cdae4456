#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/ui/tests/UITestScene.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/match3/base/M3_EventManager.h"
#include "game/match3/duel/characters/M3_Character.h"
#include "game/match3/duel/level/M3_levelFinishManager.h"
#include "game/match3/duel/turns/M3_TurnCountDownManager.h"

namespace Match3::testing_support {

// Records each report of a finished duel instead of ending the level; the first one locks the duel's end
// as the real finish does.
class SpyLevelFinish : public M3_levelFinishManager {
public:
    struct Report {
        M3_Character* winner;
        float delay;
    };
    std::vector<Report> reports;
    std::function<void()> continueAction;  // the last report's

    void TriggerEndGameWithDelay(M3_Character* characterWon, std::function<void()> action, float delay) override {
        reports.push_back({characterWon, delay});
        continueAction = std::move(action);
        endGameInProgress = true;
    }
};

// The smallest duel without a board: the hub, the countdowns and two characters facing each other.
class DuelTestScene {
public:
    Root::testing_support::ScopedGameState state{"m3-duel"};
    Root::testing_support::UILoop loop;  // with tweens and animators, as the in-game menu needs
    engine::GameObject& managers = engine::GameObject::create("M3Managers");
    M3_EventManager* hub = managers.addComponent<M3_EventManager>();
    M3_TurnCountDownManager* countDowns = managers.addComponent<M3_TurnCountDownManager>();
    std::unique_ptr<M3_Character> player = std::make_unique<M3_Character>();
    std::unique_ptr<M3_Character> opponent = std::make_unique<M3_Character>();

    DuelTestScene() {
        InitCharacter(*player, "Hero_1", M3_CharacterType::PlayerOne, *opponent);
        InitCharacter(*opponent, "Foe_1", M3_CharacterType::AI_boss, *player);
    }

    // 100 health, meters of 100, manas of 50.
    static void InitCharacter(M3_Character& character, const std::string& name, M3_CharacterType type,
                              M3_Character& foe, const std::vector<std::string>& manaPerTurn = {},
                              M3_GameplayCore* core = nullptr) {
        character.Init(nullptr, name, 100, 100, 100, 100, 50, 50, 50, 50, &foe, core, {}, type, manaPerTurn);
    }
};

}  // namespace Match3::testing_support
