/*
 * Runs the waiting places behind a customer place: finds a free place, finds the customer who may
 * move up, numbers the depths, clears the tail and cuts cycles. Each walk is a recursive helper
 * over queueTargets, started by a method with an empty Path, and a PathGuard keeps a looped queue
 * from recursing forever. The set holds the current path and not every place seen, so a place
 * shared by two branches can be walked once for each. Choices by depth read the numbers that
 * IncrementQueueDepth writes, so it has to run before them.
 */
#include "game/timemanagement/simulation/targets/TM_QueueTarget.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/story/bubbles/BubbleCanvas.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/targets/OrderTargetVariantSwitch.h"
#include "game/timemanagement/simulation/targets/TM_CheckoutRegister.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_QueueTarget, TimeManagement::TM_CustomerTarget)

namespace {

// The places on the path from the head to the place being walked: an entry back onto that path is a cycle.
using Path = std::unordered_set<const TM_QueueTarget*>;

// Marks the place as on the path for the guard's lifetime; false when it already was (a cycle).
class PathGuard {
public:
    PathGuard(Path& path, const TM_QueueTarget* place)
        : _path(path), _place(place), _entered(path.insert(place).second) {}
    // Only the guard that put the place in takes it out; one that met a cycle must leave the outer
    // call's entry in the path.
    ~PathGuard() {
        if (_entered) _path.erase(_place);
    }
    PathGuard(const PathGuard&) = delete;
    PathGuard& operator=(const PathGuard&) = delete;
    bool Entered() const { return _entered; }

private:
    Path& _path;
    const TM_QueueTarget* _place;
    bool _entered;
};

bool IsOrderTarget(const TM_QueueTarget* place) { return dynamic_cast<const TM_OrderTarget*>(place) != nullptr; }

bool IsCleanableAndDirty(const TM_QueueTarget& place) {
    const auto* orderTarget = dynamic_cast<const TM_OrderTarget*>(&place);
    return orderTarget && orderTarget->cleanable && orderTarget->IsDirty;
}

// The register's own place and a variant switch's place only stand for the places behind them.
bool OffersItself(const TM_QueueTarget& place) {
    return !place.getComponent<TM_CheckoutRegister>() && !place.getComponent<OrderTargetVariantSwitch>() &&
           !place.IsReserved() && !IsCleanableAndDirty(place);
}

// Whether the customer may move up to the caller: its group fits and its key matches.
bool Fits(const TM_QueueTarget& caller, const TM_Customer& customer) {
    // A capacity of 1 takes a group of any size, while a larger one must hold it whole: a group of
    // 4 is refused at 3 but accepted at 1. A caller without a key accepts any customer's key.
    const int capacity = caller.Capacity();
    const bool groupFits = capacity == 1 || capacity >= customer.GroupSize();
    const bool keyFits = !caller.key || caller.key == customer.key;
    return groupFits && keyFits;
}

// A free place ends the search of its branch, so the places behind it are looked at only when it
// is not on offer.
TM_QueueTarget* FreePlace(TM_QueueTarget& place, bool includeSelf, Path& path) {
    PathGuard guard(path, &place);
    if (!guard.Entered()) return nullptr;
    if (includeSelf && OffersItself(place)) return &place;
    TM_QueueTarget* best = nullptr;
    for (const auto& entry : place.queueTargets) {
        TM_QueueTarget* found = entry ? FreePlace(*entry, true, path) : nullptr;
        if (!found) continue;
        // Equal depths keep the earlier find: 2, 1, 1 choose the second. A best of depth 0, which
        // is also the value of a place never numbered, gives way to any later find.
        if (!best || found->Depth < best->Depth || best->Depth == 0) best = found;
    }
    return best;
}

// Searches depth first in entry order, so a fitting customer on this place comes before those
// behind it. spot is overwritten at each place entered; after a null result it is only the last
// one tried and means nothing.
TM_Customer* CustomerFor(TM_QueueTarget& place, TM_QueueTarget& caller, TM_QueueTarget*& spot, Path& path) {
    PathGuard guard(path, &place);
    if (!guard.Entered()) return nullptr;
    spot = &place;
    TM_Customer* waiting = place.Customer.get();
    if (waiting && !IsOrderTarget(&place) && Fits(caller, *waiting)) return waiting;
    TM_Customer* answer = nullptr;
    for (const auto& entry : place.queueTargets) {
        if (!entry) continue;
        answer = CustomerFor(*entry, caller, spot, path);
        if (answer && !IsOrderTarget(spot)) return answer;
    }
    return answer;
}

void NumberDepths(TM_QueueTarget& place, Path& path) {
    PathGuard guard(path, &place);
    if (!guard.Entered()) return;
    for (const auto& entry : place.queueTargets) {
        if (!entry) continue;
        // Set before the recursion, which counts on from it: a head at 0 gives 1 to its entries
        // and 2 to the places behind them.
        entry->Depth = place.Depth + 1;
        NumberDepths(*entry, path);
    }
}

TM_QueueTarget* Deepest(TM_QueueTarget& place, Path& path) {
    PathGuard guard(path, &place);
    TM_QueueTarget* best = &place;
    if (!guard.Entered()) return best;
    for (const auto& entry : place.queueTargets) {
        if (!entry) continue;
        TM_QueueTarget* found = Deepest(*entry, path);
        // Ties go to the later find, so among depths 1, 2, 2 the last one wins.
        if (found->Depth >= best->Depth) best = found;
    }
    return best;
}

bool Contains(const TM_QueueTarget& place, const TM_QueueTarget* target, Path& path) {
    if (&place == target) return true;
    PathGuard guard(path, &place);
    if (!guard.Entered()) return false;
    return std::any_of(
        place.queueTargets.begin(), place.queueTargets.end(),
        [&](const engine::Ptr<TM_QueueTarget>& entry) { return entry && Contains(*entry, target, path); });
}

bool CutCycles(TM_QueueTarget& place, Path& path) {
    PathGuard guard(path, &place);
    bool sound = true;
    auto leadsBack = [&](const engine::Ptr<TM_QueueTarget>& entry) {
        if (!entry || !path.contains(entry.get())) return false;
        Root::ROOT_DebugManager::Error("Queue of " + place.name() + " leads back to " + entry->name() +
                                       ": the entry is removed");
        return true;
    };
    // Entries are removed before the descent, so the recursion never enters a place already on its
    // path and the loop below walks a settled list. With A leading to B and B back to A, B loses
    // its entry and A keeps its own.
    if (std::erase_if(place.queueTargets, leadsBack) > 0) sound = false;
    for (const auto& entry : place.queueTargets) {
        if (entry && !CutCycles(*entry, path)) sound = false;
    }
    return sound;
}

// A waiting customer's patience runs again; one holding a key shows it and its order starts.
void StartWaiting(TM_Customer& customer) {
    // Set before the key check, because a customer without a key loses patience too.
    customer.satisfactionDropAllowed = true;
    Item* key = customer.key.get();
    if (!key) return;
    Root::ROOT_BubbleShowData request;
    request.BubbleSpeaker = customer.getComponent<Root::BubbleSpeaker>();
    request.Argument = key->InventorySprite();
    request.Type = Root::Bubble::BubbleType::Hearts;
    if (Root::BubbleCanvas* canvas = Root::BubbleCanvas::Main()) customer.SetBubble(canvas->ShowBubble(request));
    if (TM_Order* order = customer.order.get()) order->Activate();
}

}  // namespace

int TM_QueueTarget::Capacity() const { return static_cast<int>(GetFollowerTargets().size()) + 1; }

void TM_QueueTarget::Interact(Root::ROOT_PathWalker& walker, std::function<void()> /*onFinish*/) {
    if (auto* customer = dynamic_cast<TM_Customer*>(&walker)) StartWaiting(*customer);
    walker.Idle();
}

std::vector<engine::Ptr<Item>> TM_QueueTarget::GetOrderItems() const {
    const TM_Customer* customer = Customer.get();
    if (!customer) return {};
    // A customer without a key still gives one entry, an empty one; the list itself is empty only
    // when there is no customer.
    return {customer->key};
}

TM_QueueTarget* TM_QueueTarget::GetFreeQueueTarget(bool includeSelf) {
    Path path;
    return FreePlace(*this, includeSelf, path);
}

TM_Customer* TM_QueueTarget::GetCustomerFromQueue(TM_QueueTarget& caller, TM_QueueTarget*& spot) {
    Path path;
    return CustomerFor(*this, caller, spot, path);
}

void TM_QueueTarget::IncrementQueueDepth() {
    Path path;
    NumberDepths(*this, path);
}

TM_QueueTarget* TM_QueueTarget::GetLastQueueTarget() {
    Path path;
    return Deepest(*this, path);
}

void TM_QueueTarget::ClearQueueTarget() {
    TM_QueueTarget* last = GetLastQueueTarget();
    // A place without waiting places has nobody waiting: its customer is being served and stays.
    if (last == this) return;
    // Only the deepest place is considered: when it is empty, customers nearer the head stay.
    TM_Customer* customer = last->Customer.get();
    if (!customer) return;
    customer->PerformAction(TM_CustomerAction::ForcedLeave);
    last->Customer = nullptr;
}

bool TM_QueueTarget::QueueContainsTarget(const TM_QueueTarget* target) const {
    Path path;
    return target && Contains(*this, target, path);
}

void TM_QueueTarget::DisableQueueToThisTarget(const TM_QueueTarget* disabledQueue) {
    // Compares the direct entries only; places further back are not searched.
    std::erase_if(queueTargets, [disabledQueue](const engine::Ptr<TM_QueueTarget>& entry) {
        return entry.identity() == disabledQueue;
    });
}

bool TM_QueueTarget::ValidateQueueTree() {
    Path path;
    return CutCycles(*this, path);
}

void TM_QueueTarget::fields(engine::Fields& f) {
    TM_CustomerTarget::fields(f);
    f("queueTargets", queueTargets)("useLocalDespawnPoints", useLocalDespawnPoints);
}

}  // namespace TimeManagement
