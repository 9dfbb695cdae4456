/*
 * Turns a row of the mode's Levels sheets into a playable goal and keeps its outcome. Of reads the
 * row, and Start finds the named minigame and launches it with its reward. The callback given to
 * Start has to lead to Record, which stores the result and stars that are read afterwards.
 * ScorePerStar asks the minigame that Start remembered, so it gives 0 before a start.
 */
#include "game/example/E_MinigameGoal.h"

#include "engine/core/game_object.h"
#include "engine/base/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/levels/ROOT_LevelsSheet.h"
#include "game/data/modes/IMainManager.h"
#include "game/data/modes/MechanicConfigSpreadsheet.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/levels/modes/ROOT_MinigameManager.h"
#include "game/levels/modes/ROOT_MinigameReward.h"

namespace Example {

std::optional<E_MinigameGoal> E_MinigameGoal::Of(const std::string& levelID, const Mechanics::MechanicsModel* model) {
    const Mechanics::IMainManager* main = model ? model->MainManager() : nullptr;
    if (!main) return std::nullopt;
    for (const auto& [location, levels] : main->LocationsLevels()) {
        if (!levels) continue;
        const auto row = levels->Rows().find(levelID);
        if (row == levels->Rows().end()) continue;
        // The first location that has the level decides: a row with another goal ends the search,
        // even if a later location repeats the id.
        if (engine::trimBlanks(row->second.goal) != GOAL) return std::nullopt;
        const std::string sheet = Mechanics::LevelsSheetName(model->ConfigSpreadsheet(), location);
        return E_MinigameGoal(levelID, sheet, std::string(engine::trimBlanks(row->second.goalParams)));
    }
    return std::nullopt;
}

Root::ROOT_Minigame* E_MinigameGoal::FindMinigame() const {
    const Root::ROOT_MinigameManager* registry = Root::Managers::MinigameManager();
    Root::ROOT_Minigame* minigame = nullptr;
    if (!registry || !registry->TryGetMinigame(_minigameName, minigame)) return nullptr;
    // The mode's own gameplay is registered too, but it is no minigame to play.
    return minigame->minigameWithoutPopup ? nullptr : minigame;
}

bool E_MinigameGoal::Start(const std::function<void(bool won)>& onEnd) {
    // An earlier run's result is cleared first, so a restart can't show the old win.
    _outcome = Outcome::Pending;
    _stars = 0;
    Root::ROOT_Minigame* minigame = FindMinigame();
    _minigame = minigame;
    if (!minigame) {
        Root::ROOT_DebugManager::SheetError(
            _sheet, "row " + _levelID + ", column #Goal_params: the level has no minigame of that name",
            _minigameName);
        _outcome = Outcome::Lost;
        return false;
    }
    Root::ROOT_MinigameReward* reward = minigame->getComponent<Root::ROOT_MinigameReward>();
    // The reward is optional: without one the minigame still runs, and ScorePerStar later gives 0.
    if (reward) {
        reward->Init(*minigame);
        reward->ConnectMinigame(*minigame);
    }
    Root::ROOT_Minigame::MinigameParameters parameters;
    parameters.closable = false;
    parameters.minigameReward = reward;
    // Each callback holds its own copy of onEnd, since the caller's function may be gone when the
    // minigame ends.
    parameters.OnMinigameFinishSuccess = [onEnd] { onEnd(true); };
    parameters.OnMinigameFinishFail = [onEnd] { onEnd(false); };
    minigame->Init(parameters);
    return true;
}

void E_MinigameGoal::Record(bool won) {
    _outcome = won ? Outcome::Won : Outcome::Lost;
    const Root::ROOT_Minigame* minigame = _minigame.get();
    // A win whose minigame has been destroyed since the start counts 0 stars.
    _stars = won && minigame ? minigame->StarsReached() : 0;
}

int E_MinigameGoal::ScorePerStar() const {
    const Root::ROOT_Minigame* minigame = _minigame.get();
    const Root::ROOT_MinigameReward* reward = minigame ? minigame->getComponent<Root::ROOT_MinigameReward>() : nullptr;
    if (!reward || !reward->IsResourceBased()) return 0;
    return static_cast<int>(minigame->ScorePerStar());
}

}  // namespace Example
