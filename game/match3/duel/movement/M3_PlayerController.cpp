#include "game/match3/duel/movement/M3_PlayerController.h"

namespace Match3 {

bool M3_PlayerController::HandleDirection(Root::ROOT_PlayerUIController& /*controller*/,
                                          Root::ROOT_InputData& /*inputData*/,
                                          std::vector<Root::SelectableObject*>& /*selectables*/) {
    return false;
}

bool M3_PlayerController::IsInputBlocked() { return false; }

bool M3_PlayerController::TryCustomHandleDirection(Root::ROOT_PlayerUIController& /*controller*/,
                                                   Root::ROOT_InputData& /*inputData*/) {
    return false;
}

}  // namespace Match3
