#include "game/match3/duel/animation/M3_AnimationManager.h"

#include "engine/data/type_registry.h"
#include "game/match3/base/M3_Managers.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_AnimationManager, engine::Component)

M3_AnimationManager* M3_Managers::AnimationManager() { return Find<M3_AnimationManager>(); }

void M3_AnimationManager::Init() {}

void M3_AnimationManager::SetAnimationManagerForActors(Root::ROOT_Actor* /*characterOne*/,
                                                       Root::ROOT_Actor* /*characterTwo*/) {}

void M3_AnimationManager::Clear() {}

void M3_AnimationManager::AddAnimationToQueue(Root::ROOT_Actor* /*actorToAnimate*/,
                                              const M3_AnimationData& /*animationData*/, bool /*doNotDuplicate*/) {}

void M3_AnimationManager::AnimateTakingAction(Root::ROOT_Actor* /*actor*/, const std::string& /*actionID*/) {}

void M3_AnimationManager::AnimateMoveDamagePiece(Root::ROOT_Actor* /*actor*/) {}

void M3_AnimationManager::AnimateTakingDamage(Root::ROOT_Actor* /*actor*/) {}

void M3_AnimationManager::AnimateTakingFireDamage(Root::ROOT_Actor* /*actor*/) {}

void M3_AnimationManager::AnimateBeingFrozen(Root::ROOT_Actor* /*actor*/) {}

void M3_AnimationManager::AnimateThinkingTurn(Root::ROOT_Actor* /*actor*/) {}

void M3_AnimationManager::AnimateWaitingOpponent(Root::ROOT_Actor* /*actor*/) {}

void M3_AnimationManager::PlayAnimation(Root::ROOT_Actor* /*actorToPlay*/, const M3_AnimationData& /*animation*/) {}

void M3_AnimationManager::AnimateBeingDefeated(Root::ROOT_Actor* /*actor*/) {}

void M3_AnimationManager::AnimateBeingVictorious(Root::ROOT_Actor* /*actor*/) {}

void M3_AnimationManager::AnimateLongLastingEffect(Root::ROOT_Actor* /*actor*/,
                                                   const M3_AnimationData& /*animationData*/) {}

void M3_AnimationManager::StopLongLastingEffect(Root::ROOT_Actor* /*actor*/, const std::string& /*actionID*/) {}

void M3_AnimationManager::update() {}

}  // namespace Match3
