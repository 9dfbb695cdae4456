#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/story/BaseTimeline.h"
#include "game/timemanagement/base/TM_CustomerRoster.h"

namespace TimeManagement {

class TM_ClickableActor;
class TM_Customer;
class TimelineEventORDER;

// The mode's part of the story timeline: it makes the mode's event kinds from sheet rows and keeps the
// customer bookkeeping of the gameplay timeline, which may end only once no customer holds it open.
class TM_Timeline : public ::Mechanics::BaseTimeline, public TM_CustomerRoster {
public:
    void SkipToBreak(bool startNextTimeline, bool ignoreBrakes) override;
    bool Finished() const override;
    void OnFinish() override;
    void OnClear(bool cleanNow) override;
    void OnSkip() override;
    void OnFail(Root::ROOT_Minigame* mainGameplay, bool& goalCompleted,
                std::map<Root::PaymentPopupGoal, bool>& goals) override;
    // A cleared operative frees the last occupied operative slot of the level manager.
    void OnClearSpawnedActor(engine::GameObject* actor) override;
    Root::TimelineEvent* CreateEvent(Root::ROOT_Timeline* timeline, Root::TimelineSheetData& row,
                                     bool& allowToContinueBlock) override;
    void NotFinished() override {}

    void TryAddActiveCustomer(TM_Customer* customer) override;
    void RemoveActiveCustomer(TM_Customer* customer) override;
    void TryAddSpawnedCustomer(TM_Customer* customer);
    void TryAddLeavingCustomer(TM_Customer* customer) override;
    void TryAddLeftoverCustomer(TM_Customer* customer);
    void TryRemovingLeavingCustomer(TM_Customer* customer) override;
    void AddClickableActor(TM_ClickableActor* clickableActor);
    // Despawns the leftover customers that are no story customers, and leftover followers.
    void DeleteLeftoverCustomers();
    void ClearAfterGameplaySkip();
    // Later rows of the base order's customer id add their orders to it.
    void ExtendByNextQueuedOrdersIfTheyExist(Root::ROOT_Timeline* timeline, TimelineEventORDER* baseOrder);

    // What a STOCKER row does when it plays: "+n" and "-n" move the named stocker's count as it is then,
    // a plain n sets it. None, with a timeline error, for an unknown stocker or an argument that is no number.
    static std::function<void()> StockerSetupCallback(const Root::TimelineSheetData& row);

    // Customer timeline id ("#" kept) to the index of its last order the timeline has released.
    std::map<std::string, int>& CustomerQueuedOrderPlayed() override { return _customerQueuedOrderPlayed; }
    const std::vector<engine::Ptr<TM_Customer>>& ActiveCustomers() const { return _activeCustomers; }
    const std::vector<engine::Ptr<TM_ClickableActor>>& ClickableActors() const { return _clickableActors; }
    const std::vector<engine::Ptr<TM_Customer>>& SpawnedCustomers() const { return _spawnedCustomers; }
    const std::vector<engine::Ptr<TM_Customer>>& LeftoverCustomers() const { return _leftoverCustomers; }
    const std::vector<engine::Ptr<TM_Customer>>& LeavingCustomers() const { return _leavingCustomers; }

protected:
    // Registers in the mode's model and as the level's one timeline.
    void start() override;

private:
    void DestroyLeavingCustomers();
    void RemoveClickableActors();

    std::map<std::string, int> _customerQueuedOrderPlayed;
    std::vector<engine::Ptr<TM_Customer>> _activeCustomers;
    std::vector<engine::Ptr<TM_ClickableActor>> _clickableActors;
    std::vector<engine::Ptr<TM_Customer>> _spawnedCustomers;
    std::vector<engine::Ptr<TM_Customer>> _leftoverCustomers;
    std::vector<engine::Ptr<TM_Customer>> _leavingCustomers;
};

}  // namespace TimeManagement
