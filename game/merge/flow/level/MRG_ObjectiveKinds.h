#pragma once

#include "engine/core/event.h"
#include "game/merge/base/MRG_EventManager.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/flow/level/MRG_Objective.h"

namespace Merge {

// A merge objective that counts one event of the hub: its handler scores a matching piece.
template <engine::Event<MRG_NodeData*> MRG_EventManager::*Counted>
class MRG_EventObjective : public MRG_Objective {
public:
    // Shown, then subscribed; a second Init replaces the first subscription.
    void Init() override {
        MRG_Objective::Init();
        if (MRG_EventManager* hub = MRG_Managers::EventManager()) _subscription = (hub->*Counted).subscribe(this, &MRG_EventObjective::OnEvent);
    }
    void UnsubscribeFromEvents() override { _subscription = engine::Subscription(); }

protected:
    void OnEvent(MRG_NodeData* node) { ScoreIfMatches(node); }

private:
    engine::Subscription _subscription;
};

// CREATE: each piece a producer makes.
class MRG_ObjectiveProduce final : public MRG_EventObjective<&MRG_EventManager::ProducePiece> {};
// MERGE: each merge, by its dropped piece.
class MRG_ObjectiveMerge final : public MRG_EventObjective<&MRG_EventManager::MergePieces> {};
// MERGE_5: each merge of five or more.
class MRG_ObjectiveMerge_5 final : public MRG_EventObjective<&MRG_EventManager::Merge_5_Pieces> {};
// UNLOCK: each piece unlocked by a merge or by energy.
class MRG_ObjectiveUnlock final : public MRG_EventObjective<&MRG_EventManager::UnlockPiece> {};
// DESTROY_ROCK: each rocked piece merged.
class MRG_ObjectiveDestroyRock final : public MRG_EventObjective<&MRG_EventManager::DestroyRock> {};
// OPEN_CRATE: each finished production of a crate.
class MRG_ObjectiveOpenCrate final : public MRG_EventObjective<&MRG_EventManager::OpenCrate> {};
// HARVEST: each finished production of a producer that needs a double tap.
class MRG_ObjectiveHarvest final : public MRG_EventObjective<&MRG_EventManager::HarvestFromPiece> {};
// CATCH_FLYING_OBJECTS: each flying piece caught.
class MRG_ObjectiveCatchFlyingObjects final : public MRG_EventObjective<&MRG_EventManager::CatchFlyingObject> {};
// COLLECT: each coin tapped.
class MRG_ObjectiveCollect final : public MRG_EventObjective<&MRG_EventManager::CollectPiece> {};

}  // namespace Merge
