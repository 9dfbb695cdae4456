#include "game/timemanagement/simulation/stations/TM_RestockReward.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_RestockReward, Root::ROOT_MinigameReward)

void TM_RestockReward::ConnectMinigame(Root::ROOT_Minigame&) {}

void TM_RestockReward::Init() {}

bool TM_RestockReward::PrepareStar1(Root::MinigamePopup*, engine::RawImage*&, engine::Animator*& animator) {
    animator = nullptr;
    return false;
}

bool TM_RestockReward::PrepareStar2(Root::MinigamePopup*, engine::RawImage*&, engine::Animator*& animator) {
    animator = nullptr;
    return false;
}

bool TM_RestockReward::PrepareStar3(Root::MinigamePopup*, engine::RawImage*&, engine::Animator*& animator) {
    animator = nullptr;
    return false;
}

void TM_RestockReward::SetPopupSprites(Root::MinigamePopup*) {}

}  // namespace TimeManagement
