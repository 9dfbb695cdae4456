/*
 * Supplies the reward base's defaults: initialising does nothing, and the three star preparations
 * answer false and leave the image and animator references untouched, so a subclass overrides only
 * the stars it prepares. The type is registered as abstract because `ConnectMinigame` is pure
 * virtual.
 */
#include "game/levels/ROOT_MinigameReward.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

void ROOT_MinigameReward::Init(ROOT_Minigame& /*minigame*/) {}
bool ROOT_MinigameReward::PrepareStar1(MinigamePopup*, engine::RawImage*&, engine::Animator*&) { return false; }
bool ROOT_MinigameReward::PrepareStar2(MinigamePopup*, engine::RawImage*&, engine::Animator*&) { return false; }
bool ROOT_MinigameReward::PrepareStar3(MinigamePopup*, engine::RawImage*&, engine::Animator*&) { return false; }

void ROOT_MinigameReward::fields(engine::Fields& f) {
    f("minigameStar1Threshold", minigameStar1Threshold)("minigameStar2Threshold", minigameStar2Threshold);
    f("minigameStar3Threshold", minigameStar3Threshold)("scorePerStar", scorePerStar);
}

ENGINE_REGISTER_ABSTRACT(Root, ROOT_MinigameReward, engine::Component)

}  // namespace Root
