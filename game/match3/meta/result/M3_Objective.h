#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/levels/hud/ROOT_Objective.h"
#include "game/match3/base/M3_NodeTypeEnum.h"

namespace Root {
struct ROOT_ObjectiveSheetData;
}

namespace Match3 {

class M3_Character;

// Base of the match-3 objectives configured by a parameter text; the kinds that exist are set up by
// their components' fields instead.
class M3_Objective : public Root::ROOT_Objective {
public:
    static constexpr const char* CHAR_TO_SPLIT = "*";

    int goalAmount = 1;
    int score = 0;

    void fields(engine::Fields& f) override;

    // The sheet row's display name becomes the objective's.
    void SetObjectiveValues(const Root::ROOT_ObjectiveSheetData& row);
    virtual void InitParameters(const std::string& parameters) = 0;
};

// An objective counting one event of the duel's hub: its subscription goes when it is cleared or destroyed.
class M3_HubObjective : public Root::ROOT_Objective {
public:
    void UnsubscribeFromEvents() override { _subscription.reset(); }

protected:
    engine::Subscription _subscription;
};

// Base of the objectives that count pieces of the kinds in targetNodes.
class M3_NodeObjective : public M3_HubObjective {
public:
    std::vector<M3_NodeTypeEnum> targetNodes;

    void fields(engine::Fields& f) override;

    bool IsTarget(M3_NodeTypeEnum kind) const;
};

// The character is the player's own.
bool IsPlayerOne(const M3_Character* character);
// The duel's current turn is the player's own.
bool IsPlayerOneTurn();

}  // namespace Match3
