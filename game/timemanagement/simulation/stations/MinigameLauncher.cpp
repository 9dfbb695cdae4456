/*
 * Runs a minigame in place of a station's plain action. OnActionStart checks the set-up, pauses
 * the level, stores the caller's callbacks and passes them with the reward to the chosen minigame.
 * A single minigame is known early, so Init can prepare the reward for it; in the list mode that
 * waits until one has been drawn at the start.
 */
#include "game/timemanagement/simulation/stations/MinigameLauncher.h"

#include <algorithm>
#include <utility>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/scene.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/levels/modes/ROOT_MinigameReward.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, MinigameLauncher, TimeManagement::Mechanics)

void MinigameLauncher::fields(engine::Fields& f) {
    Mechanics::fields(f);
    f("onSuccessDelay", onSuccessDelay)("useMultipleMinigames", useMultipleMinigames)("minigames", minigames)(
        "singleMinigame", singleMinigame)("reward", reward);
}

void MinigameLauncher::Init() {
    // The check passes in the list mode even when singleMinigame is unset, so the second test
    // keeps the dereference below valid.
    if (!CheckIfAllAttached() || !singleMinigame) return;
    reward->Init(*singleMinigame);
}

bool MinigameLauncher::IsAttached() const { return MissingMinigame().empty() && reward; }

std::vector<Root::ROOT_Minigame*> MinigameLauncher::DistinctMinigames() const {
    std::vector<Root::ROOT_Minigame*> distinct;
    for (const engine::Ptr<Root::ROOT_Minigame>& minigame : minigames) {
        Root::ROOT_Minigame* candidate = minigame.get();
        // Repeats would raise a minigame's chance in RandomMinigame; a list of A, empty, A, B
        // becomes A, B.
        if (candidate && std::find(distinct.begin(), distinct.end(), candidate) == distinct.end()) {
            distinct.push_back(candidate);
        }
    }
    return distinct;
}

Root::ROOT_Minigame* MinigameLauncher::RandomMinigame() const {
    const std::vector<Root::ROOT_Minigame*> distinct = DistinctMinigames();
    if (distinct.empty()) return nullptr;
    // The result is used as an index unchanged, so the code relies on range leaving out its upper
    // bound.
    const int index = engine::Random::shared().range(0, static_cast<int>(distinct.size()));
    return distinct[static_cast<size_t>(index)];
}

std::string MinigameLauncher::MissingMinigame() const {
    if (useMultipleMinigames) {
        return DistinctMinigames().empty()
                   ? "There is no minigames added to minigames list when useMultipleMinigames is activated in "
                   : "";
    }
    return singleMinigame ? "" : "Minigame not connected in ";
}

bool MinigameLauncher::CheckIfAllAttached() {
    const std::string missing = MissingMinigame();
    // Both tests run before the answer, so a set-up that lacks a minigame and a reward logs both
    // errors in one go.
    if (!missing.empty()) LogSetUpError(missing);
    if (!reward) LogSetUpError("Minigame's reward not connected in ");
    return missing.empty() && reward;
}

void MinigameLauncher::LogSetUpError(const std::string& message) const {
    const engine::Scene* scene = gameObject().scene();
    Root::ROOT_DebugManager::Error(message + name() + " at " + (scene ? scene->name() : std::string()));
}

void MinigameLauncher::OnActionStart(TimeManagement::TM_Operative* operative, std::function<void()> onActionSuccess,
                                     std::function<void()> onActionFailed) {
    Mechanics::OnActionStart(operative, nullptr, nullptr);
    // Leaving before the pause keeps a broken set-up from stopping the level. Neither callback is
    // called on this path, so the caller has to ask IsAttached.
    if (!CheckIfAllAttached()) return;
    if (::Mechanics::ILevelManager* levelManager = ::Mechanics::MechanicsConnector::CurrentLevelManager()) {
        levelManager->Pause();
    }
    onOperationSuccess = std::move(onActionSuccess);
    onOperationFail = std::move(onActionFailed);
    // A station that was used before may still hold true from its last run.
    actionFinished = false;
    Root::ROOT_Minigame::MinigameParameters parameters;
    // The callbacks are copied, not moved, as OnMinigameFinished still needs the stored ones.
    parameters.OnMinigameFinishFail = onOperationFail;
    parameters.OnMinigameFinishSuccess = onOperationSuccess;
    parameters.minigameReward = reward;
    Root::ROOT_Minigame* minigame = useMultipleMinigames ? RandomMinigame() : singleMinigame.get();
    // The check above has made sure that the list holds a candidate, so the drawn pointer is not
    // null here.
    if (useMultipleMinigames) reward->Init(*minigame);
    minigame->SetFinishDelay(onSuccessDelay);
    reward->ConnectMinigame(*minigame);
    // Init comes last, so the delay and the connected reward are in place when the minigame
    // starts.
    minigame->Init(parameters);
}

void MinigameLauncher::OnMinigameFinished() {
    // Set before the callback, so code it runs already sees ActionIsFinished() answer true.
    actionFinished = true;
    if (onOperationSuccess) onOperationSuccess();
}

}  // namespace Minigames
