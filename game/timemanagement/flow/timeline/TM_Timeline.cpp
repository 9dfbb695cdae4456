#include "game/timemanagement/flow/timeline/TM_Timeline.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_Timeline, Mechanics::BaseTimeline)

void TM_Timeline::SkipToBreak(bool /*startNextTimeline*/, bool /*ignoreBrakes*/) {}
bool TM_Timeline::Finished() const { return _activeCustomers.empty(); }
void TM_Timeline::OnFinish() {}
void TM_Timeline::OnClear(bool cleanNow) { BaseTimeline::OnClear(cleanNow); }
void TM_Timeline::OnSkip() {}
void TM_Timeline::OnFail(Root::ROOT_Minigame* /*mainGameplay*/, bool& /*goalCompleted*/,
                         std::map<Root::PaymentPopupGoal, bool>& /*goals*/) {}
void TM_Timeline::OnClearSpawnedActor(engine::GameObject* /*actor*/) {}
Root::TimelineEvent* TM_Timeline::CreateEvent(Root::ROOT_Timeline* /*timeline*/, Root::TimelineSheetData& /*row*/,
                                              bool& /*allowToContinueBlock*/) {
    return nullptr;
}
void TM_Timeline::TryAddActiveCustomer(TM_Customer* /*customer*/) {}
void TM_Timeline::RemoveActiveCustomer(TM_Customer* /*customer*/) {}
void TM_Timeline::TryAddSpawnedCustomer(TM_Customer* /*customer*/) {}
void TM_Timeline::TryAddLeavingCustomer(TM_Customer* /*customer*/) {}
void TM_Timeline::TryAddLeftoverCustomer(TM_Customer* /*customer*/) {}
void TM_Timeline::TryRemovingLeavingCustomer(TM_Customer* /*customer*/) {}
void TM_Timeline::AddClickableActor(TM_ClickableActor* /*clickableActor*/) {}
void TM_Timeline::DeleteLeftoverCustomers() {}
void TM_Timeline::ClearAfterGameplaySkip() {}
void TM_Timeline::ExtendByNextQueuedOrdersIfTheyExist(Root::ROOT_Timeline* /*timeline*/,
                                                      TimelineEventORDER* /*baseOrder*/) {}
void TM_Timeline::start() { BaseTimeline::start(); }
void TM_Timeline::DestroyLeavingCustomers() {}
void TM_Timeline::RemoveClickableActors() {}

}  // namespace TimeManagement
