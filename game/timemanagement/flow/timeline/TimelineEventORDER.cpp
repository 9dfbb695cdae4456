/*
 * Brings a customer group to an order target and gives it one or more orders. Init reads the row
 * into an actor, followers, places and an order list whose separators divide successive orders.
 * TryPrepareForPlay picks the target, finds or spawns the customer and loads it with the orders;
 * Play then sends it to the target. A row with a customer id but no actor is a queued order
 * instead: EnqueueOrder records how far that customer's orders are released, and PlayFromQueue
 * hands them to the customer. Success counts and limits control renewing.
 */
#include "game/timemanagement/flow/timeline/TimelineEventORDER.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/core/destroy.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/core/managers/Managers.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/timemanagement/flow/hub/TM_BalanceManager.h"
#include "game/timemanagement/base/TM_Balance.h"
#include "game/timemanagement/base/TM_CONSTANTS.h"
#include "game/timemanagement/flow/level/TM_CustomerSheet.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/flow/level/TM_MasterValuesNames.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/flow/timeline/TM_Timeline.h"
#include "game/timemanagement/flow/timeline/TM_TimelineActors.h"
#include "game/timemanagement/simulation/customers/Follower.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/customers/TM_StoryCustomer.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"
#include "game/timemanagement/simulation/targets/OrderTargetVariantSwitch.h"
#include "game/timemanagement/simulation/targets/TM_CheckoutRegister.h"
#include "game/timemanagement/simulation/targets/TM_FollowerTarget.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetBoat.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetChangingRoom.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetOccupiable.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetSimple.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetTable.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TimelineEventORDER, Root::TimelineEvent)

namespace {

using Root::ROOT_DebugManager;
using MV = TM_MasterValuesNames;
using Actors = TM_TimelineActors;

// The separator as a string, because it is compared with whole entries of the order list; place
// cells are split on the character itself.
const std::string kSeparator(1, TM_CONSTANTS::ORDER_SEQUENCE_SEPARATOR);
constexpr char kPlaceKey[] = "place";


// A member drawn from the level's Customers sheet for the group; a name that is no group comes back as
// it is, as it does without a sheet.
std::string DrawFromCustomerSheet(const std::string& group) {
    const TM_LevelManager* levelManager = TM_Managers::LevelManager();
    if (!levelManager || !levelManager->CustomerSheet) return group;
    return levelManager->CustomerSheet->GetRandom(group);
}

// The limit a "rnw" or "fac" value gives: its number, or enough to never stop.
int SuccessLimitOf(const std::string& value) {
    // "3" gives 3, while text that is no number gives ENOUGH_TO_FULFILL.
    return engine::parseInt(value).value_or(TimelineEventORDER::ENOUGH_TO_FULFILL);
}

// One less than the number of orders in the list: two separators mean three orders.
int SeparatorCount(const std::deque<std::string>& order) {
    return static_cast<int>(std::ranges::count(order, kSeparator));
}

// Ties go to the scene order; an unreachable table counts as the farthest.
void SortByGuideDistance(std::vector<TM_OrderTarget*>& targets) {
    const TM_LevelManager* levelManager = TM_Managers::LevelManager();
    const TM_CustomerTarget* spawn = levelManager ? levelManager->globalSpawn.get() : nullptr;
    const Root::ROOT_MovementGraphNode* from = spawn ? spawn->node.get() : nullptr;
    // Without a spawn node there is nothing to measure from, so the targets keep the order they
    // came in.
    if (!from) return;
    auto distance = [from](const TM_OrderTarget* target) {
        return target->GuideDistance(*from).value_or(std::numeric_limits<float>::infinity());
    };
    std::ranges::stable_sort(targets, {}, distance);
}

// The test receives the concrete kind, so it can read that kind's own fields, while the result
// holds base pointers that the different categories can share.
template <class Kind, class Pred>
std::vector<TM_OrderTarget*> TargetsOfKind(Pred pred) {
    std::vector<TM_OrderTarget*> targets;
    for (Kind* target : engine::findObjectsOfType<Kind>()) {
        if (pred(*target)) targets.push_back(target);
    }
    return targets;
}

template <class Kind>
std::vector<TM_OrderTarget*> TargetsOfKind() {
    return TargetsOfKind<Kind>([](const Kind&) { return true; });
}

template <class Kind>
std::vector<TM_OrderTarget*> TargetsOfType(TM_OrderTargetType type) {
    return TargetsOfKind<Kind>([type](const Kind& target) { return target.type == type; });
}

// Lists the checkout queue places that carry an order target of their own, in queue order. A
// missing level manager, register or register target gives an empty list, and null places are
// skipped.
std::vector<TM_OrderTarget*> CheckoutLines() {
    std::vector<TM_OrderTarget*> lines;
    TM_LevelManager* levelManager = TM_Managers::LevelManager();
    TM_CheckoutRegister* checkoutRegister = levelManager ? levelManager->CheckoutRegister() : nullptr;
    const TM_OrderTarget* registerTarget = checkoutRegister ? checkoutRegister->OrderTarget() : nullptr;
    if (!registerTarget) return lines;
    for (const engine::Ptr<TM_QueueTarget>& place : registerTarget->queueTargets) {
        if (TM_OrderTarget* line = place ? place->getComponent<TM_OrderTarget>() : nullptr) lines.push_back(line);
    }
    return lines;
}

// Last resort of GetOrderTarget: finds a target through the tag of its variant switch. A matching
// switch without an order target is passed over and the search goes on.
TM_OrderTarget* VariantSwitchTarget(const std::string& category) {
    for (const OrderTargetVariantSwitch* variantSwitch : engine::findObjectsOfType<OrderTargetVariantSwitch>()) {
        if (!variantSwitch->gameObject().compareTag(category)) continue;
        if (TM_OrderTarget* target = variantSwitch->getComponent<TM_OrderTarget>()) return target;
    }
    return nullptr;
}

// A dirty service place cannot take a new group.
bool IsSuitable(const TM_OrderTarget& target, int groupSize) {
    // Capacity must cover the whole group: three people do not fit a target for two.
    if (target.Locked || target.Capacity() < groupSize) return false;
    const bool hasServicePoint = target.getComponent<TM_ServicePoint>() != nullptr;
    return !(hasServicePoint && target.cleanable && target.IsDirty);
}

// The first match wins, so the order of the list decides between equal targets; for tables that is
// the distance from the spawn.
TM_OrderTarget* FirstPassing(const std::vector<TM_OrderTarget*>& targets,
                             const std::function<bool(const TM_OrderTarget&)>& test) {
    const auto found = std::ranges::find_if(targets, [&test](const TM_OrderTarget* target) { return test(*target); });
    return found == targets.end() ? nullptr : *found;
}

// A place the customer already holds is not full for it: making room there would send that customer away.
bool HeldBy(const TM_OrderTarget& target, const TM_Customer* customer) {
    // The null check matters: without it a target with no customer would count as held by a
    // missing customer.
    return customer && (target.Customer.get() == customer || target.VirtualCustomer.get() == customer);
}

}  // namespace

const std::string& TimelineEventORDER::CustomerTimelineId() const {
    // The method returns a reference, so the empty fallback must outlive the call.
    static const std::string none;
    return _customerTimelineId ? *_customerTimelineId : none;
}

void TimelineEventORDER::Init(const std::string& actorName, const std::string& place,
                              const std::vector<std::string>& followers, const std::deque<std::string>& order,
                              const std::string& /*text*/, const std::string& customerTimelineId) {
    // A leading "@" is dropped before the draw: "@guests" and "guests" name the same group.
    const std::string group = engine::startsWith(actorName, "@") ? actorName.substr(1) : actorName;
    _customerGenericName = DrawFromCustomerSheet(group);
    actor = _customerGenericName.empty() ? group : _customerGenericName;
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    // A row with a customer id may lack a valid template, since it can refer to a customer that is
    // already there. The error is a report only; Init carries on.
    if (customerTimelineId.empty() && !(launcher && launcher->IsActorTemplate(actor))) {
        Error(_customerGenericName.empty() ? "Bad actor name for action" : "Bad actor defined for group " + group,
              actor);
    }
    placeArray = engine::split(place, TM_CONSTANTS::ORDER_SEQUENCE_SEPARATOR);
    _customerTimelineId = customerTimelineId;
    _followers.clear();
    for (const std::string& follower : followers) {
        // Each follower is drawn on its own, so two followers of the same group may become
        // different characters. An empty draw keeps the written name.
        const std::string drawn = DrawFromCustomerSheet(follower);
        _followers.push_back(drawn.empty() ? follower : drawn);
    }
    this->order = order;
    // The customer counts too: two followers make a group of three.
    groupSize = static_cast<int>(_followers.size()) + 1;
    // The first place expression must be parsed before ReadRowFlags, which takes its flags from
    // _placeParams.
    ReadPlaceParams(0);
    ReadRowFlags();
}

void TimelineEventORDER::ReadRowFlags() {
    _successLimit = 0;
    if (const auto renew = _placeParams.find(TM_CONSTANTS::RENEWABLE_ID); renew != _placeParams.end()) {
        _renewable = true;
        _successLimit = SuccessLimitOf(renew->second);
    }
    // Read after the renew flag, so when a row has both, the factory value sets the limit. With
    // neither, the limit stays 0.
    if (const auto factory = _placeParams.find(TM_CONSTANTS::FACTORY_ID); factory != _placeParams.end()) {
        _factory = true;
        _successLimit = SuccessLimitOf(factory->second);
    }
    _factoryTimer = TM_Balance::Value(MV::SIMPLE_SERVICE_RENEW_DELAY);
    ignoreHint = _placeParams.contains(TM_CONSTANTS::HINT_MANAGER_IGNORE);
}

// Loads the parameters for the order at this index, replacing those loaded before. PlaceParam and
// the methods built on it therefore depend on the latest call.
void TimelineEventORDER::ReadPlaceParams(size_t index) {
    _placeParams.clear();
    if (placeArray.empty()) return;
    // Missing places repeat the last one: with places A and B, the third order (index 2) uses B.
    const std::string& expression = placeArray[std::min(index, placeArray.size() - 1)];
    _placeParams = Root::FUNCTIONS::GetTimelineParams(expression, kPlaceKey);
}

// An absent key and a key without a value both come back empty; callers that need to tell them
// apart ask _placeParams.contains.
std::string TimelineEventORDER::PlaceParam(const std::string& key) const {
    const auto found = _placeParams.find(key);
    return found == _placeParams.end() ? std::string() : found->second;
}

// A finished row can still be skipped while it has a customer, because Skip also has to make that
// customer leave.
bool TimelineEventORDER::Skippable() const { return customer || !Finished(); }

// Such a row names no character of its own; its orders go to the customer with that id.
bool TimelineEventORDER::IsQueuedOrder() const { return !CustomerTimelineId().empty() && actor.empty(); }

// A spawn point set on the chosen target goes before the level's global one, so the result can
// change once orderTarget is assigned.
TM_CustomerTarget* TimelineEventORDER::SpawnPoint() const {
    if (orderTarget && orderTarget->spawnPoint) return orderTarget->spawnPoint.get();
    const TM_LevelManager* levelManager = TM_Managers::LevelManager();
    return levelManager ? levelManager->globalSpawn.get() : nullptr;
}

int TimelineEventORDER::GetGroupSize() const { return static_cast<int>(_followers.size()) + 1; }

bool TimelineEventORDER::StoryTimelineHasEventsLeft() {
    const Root::ROOT_Timeline* current = Root::ROOT_Timeline::Current();
    return current && !current->AllEventsFinished();
}

// The row's own flag is not enough: when the current story timeline is missing or has finished all
// its events, nothing is renewed. IsFactory follows the same rule.
bool TimelineEventORDER::Renewable() const { return _renewable && StoryTimelineHasEventsLeft(); }

bool TimelineEventORDER::IsFactory() const { return _factory && StoryTimelineHasEventsLeft(); }

// Binds the row to the first spawned customer with the same timeline id. A customer that is
// already bound is kept.
void TimelineEventORDER::AdoptCustomerById() {
    if (customer || CustomerTimelineId().empty()) return;
    const TM_Timeline* timeline = TM_Managers::Timeline();
    if (!timeline) return;
    for (const engine::Ptr<TM_Customer>& spawned : timeline->SpawnedCustomers()) {
        if (spawned && spawned->TimelineId == CustomerTimelineId()) {
            customer = spawned;
            return;
        }
    }
}

TM_OrderTarget* TimelineEventORDER::GetOrderTarget(const std::string& orderTargetCategory, int customerGroupSize) {
    // Done first, so that the searches below can recognise targets the customer already holds and
    // the key it carries.
    AdoptCustomerById();
    if (engine::GameObject* named = engine::findObject(orderTargetCategory)) {
        // A target named directly is returned as it is, with no check of lock, capacity, dirt or
        // queue.
        if (TM_OrderTarget* target = named->getComponent<TM_OrderTarget>()) return target;
    }
    const std::vector<TM_OrderTarget*> candidates = GetTargetsInCategory(orderTargetCategory);
    std::vector<TM_OrderTarget*> suitable;
    std::ranges::copy_if(candidates, std::back_inserter(suitable), [customerGroupSize](const TM_OrderTarget* target) {
        return IsSuitable(*target, customerGroupSize);
    });
    // When no target is suitable the full list is searched instead, so a dirty place can still be
    // chosen; DropsOrderAtDirtyTarget deals with that case later.
    TM_OrderTarget* found = FindByPreference(suitable.empty() ? candidates : suitable, customerGroupSize);
    if (!found) found = VariantSwitchTarget(orderTargetCategory);
    // A chosen target with no free queue place has its queue cleared to make room for this group.
    if (found && !HeldBy(*found, customer.get()) && !found->GetFreeQueueTarget(true)) found->ClearQueueTarget();
    if (!found) ROOT_DebugManager::Info("Target is null.");
    return found;
}

// The strict counterpart of GetOrderTarget: a directly named target must pass the same checks, no
// queue is cleared, and null means that nothing is free right now. The category is searched only
// when the name gives no target.
TM_OrderTarget* TimelineEventORDER::FreeOrderTarget(const std::string& orderTargetCategory, int customerGroupSize) {
    std::vector<TM_OrderTarget*> candidates;
    if (engine::GameObject* named = engine::findObject(orderTargetCategory)) {
        if (TM_OrderTarget* target = named->getComponent<TM_OrderTarget>()) candidates.push_back(target);
    }
    if (candidates.empty()) candidates = GetTargetsInCategory(orderTargetCategory);
    const Item* ownKey = customer ? customer->key.get() : nullptr;
    for (TM_OrderTarget* target : candidates) {
        // A target without a key is open to all; one with a key takes only the customer that
        // carries that same item.
        const bool keyFits = !target->key || target->key.get() == ownKey;
        if (keyFits && IsSuitable(*target, customerGroupSize) && target->GetFreeQueueTarget(true)) return target;
    }
    return nullptr;
}

TM_OrderTarget* TimelineEventORDER::FindByPreference(const std::vector<TM_OrderTarget*>& targets, int size) const {
    const TM_Customer* own = customer.get();
    const Item* ownKey = own ? own->key.get() : nullptr;
    auto keyFits = [ownKey](const TM_OrderTarget& t) { return !t.key || t.key.get() == ownKey; };
    // Exact fits are tried before larger ones: for a group of two, an unreserved target for two is
    // preferred to an unreserved one for four, even if the larger comes first in the list.
    auto fits = [size, &keyFits](const TM_OrderTarget& t, bool exact) {
        return !t.Locked && (exact ? t.Capacity() == size : t.Capacity() >= size) && keyFits(t);
    };
    // The tests run from best to worst, and each goes through the whole list before the next
    // begins. Targets tied to the customer come first, then unreserved ones, then reserved ones.
    // The last test ignores the target's key, but only for a customer that has none. Before a
    // customer is bound, own is null, so the first test matches a target without a customer.
    const std::vector<std::function<bool(const TM_OrderTarget&)>> tests = {
        [own](const TM_OrderTarget& t) { return t.Customer.get() == own; },
        [own](const TM_OrderTarget& t) { return t.VirtualCustomer.get() == own; },
        [&fits](const TM_OrderTarget& t) { return fits(t, true) && !t.IsReserved(); },
        [&fits](const TM_OrderTarget& t) { return fits(t, false) && !t.IsReserved(); },
        [&fits](const TM_OrderTarget& t) { return fits(t, true); },
        [&fits](const TM_OrderTarget& t) { return fits(t, false); },
        [size, ownKey](const TM_OrderTarget& t) { return !t.Locked && t.Capacity() >= size && !ownKey; },
    };
    for (const auto& test : tests) {
        if (TM_OrderTarget* found = FirstPassing(targets, test)) return found;
    }
    return nullptr;
}

// Maps a category word to the targets in the scene. Only TABLE is sorted by distance; the others
// keep the order in which they were found. An unknown word gives an empty list, which sends
// GetOrderTarget on to the variant switches.
std::vector<TM_OrderTarget*> TimelineEventORDER::GetTargetsInCategory(const std::string& orderTargetCategory) {
    using Type = TM_OrderTargetType;
    if (orderTargetCategory == "TABLE") {
        std::vector<TM_OrderTarget*> tables =
            TargetsOfKind<TM_OrderTargetTable>([](const TM_OrderTargetTable& t) { return t.type != Type::Visit; });
        SortByGuideDistance(tables);
        return tables;
    }
    if (orderTargetCategory == "HOTEL") return TargetsOfType<TM_OrderTargetChangingRoom>(Type::HotelRoom);
    if (orderTargetCategory == "CLOTHES") return TargetsOfType<TM_OrderTargetChangingRoom>(Type::ChangingRoom);
    if (orderTargetCategory == "FUNERAL") return TargetsOfType<TM_OrderTargetChangingRoom>(Type::Funeral);
    if (orderTargetCategory == "MEASURE_SPOT") return TargetsOfType<TM_OrderTarget>(Type::MeasureSpot);
    if (orderTargetCategory == "SIMPLE_SERVICE") return TargetsOfKind<TM_OrderTargetSimple>();
    if (orderTargetCategory == "BOAT") return TargetsOfKind<TM_OrderTargetBoat>();
    if (orderTargetCategory == "CASH") return CheckoutLines();
    if (orderTargetCategory == "VISIT") return TargetsOfType<TM_OrderTargetTable>(Type::Visit);
    return {};
}

// An empty name, a missing object or an object that is not an Item leaves the customer's present
// key unchanged.
void TimelineEventORDER::SetCustomerKey(const std::string& keyName) {
    if (keyName.empty()) return;
    engine::GameObject* object = engine::findObject(keyName);
    if (!object) {
        ROOT_DebugManager::WarningPrompt("Could not set key: " + keyName + ". The object is not in the scene.");
        return;
    }
    Item* item = object->getComponent<Item>();
    if (!item) {
        ROOT_DebugManager::WarningPrompt("Could not set key: " + keyName + ". The object is not an Item.");
        return;
    }
    if (customer) customer->key = item;
}

// Also called by another row when it takes this customer over, see SetUpCustomerForVisit.
void TimelineEventORDER::RemoveCustomerFromActiveList() {
    TM_Timeline* timeline = TM_Managers::Timeline();
    if (timeline && customer) timeline->RemoveActiveCustomer(customer.get());
}

std::vector<std::queue<std::string>> TimelineEventORDER::GetOrderSequence() const {
    // Starts with one empty queue, so the result is never empty and callers may index it. The list
    // a, b, separator, c gives two queues: a, b and c. A trailing separator adds an empty one.
    std::vector<std::queue<std::string>> sequence(1);
    for (const std::string& entry : order) {
        if (entry == kSeparator) {
            sequence.emplace_back();
        } else {
            sequence.back().push(entry);
        }
    }
    return sequence;
}

// Copies the list flat, with the separators still in it, unlike GetOrderSequence.
std::queue<std::string> TimelineEventORDER::GetOrderCopy() const {
    return std::queue<std::string>(std::deque<std::string>(order.begin(), order.end()));
}

std::queue<std::string> TimelineEventORDER::GetOrderFromSequence() const {
    std::vector<std::queue<std::string>> sequence = GetOrderSequence();
    // The success count picks the order, held to the valid range: with two orders, count 0 gives
    // the first, and 1 or more gives the second.
    const size_t index = std::min(static_cast<size_t>(std::max(_successCount, 0)), sequence.size() - 1);
    return std::move(sequence[index]);
}

void TimelineEventORDER::Success() {
    ++_successCount;
    // With a limit of 3 the first two successes keep the row renewable and the third ends it.
    // Raising the limit afterwards does not switch it back on.
    _renewable = _renewable && _successCount < _successLimit;
}

void TimelineEventORDER::IncreaseSuccessLimit() {
    ++_successLimit;
    ROOT_DebugManager::Info("Increase");
}

void TimelineEventORDER::DecreaseSuccessLimit() { --_successLimit; }

// A null target gets the checkout value, like one that cannot be occupied.
float TimelineEventORDER::GetInitialSatisfaction(const TM_OrderTarget* orderTarget) {
    const bool occupiable = orderTarget && orderTarget->getComponent<TM_OrderTargetOccupiable>();
    return TM_Balance::Value(occupiable ? MV::SATISFACTION_TABLE : MV::SATISFACTION_CASH);
}

// Returns the category of the place expression loaded last, which during preparation is the first
// one that Init read.
std::string TimelineEventORDER::GetOrderTargetCategory() const { return PlaceParam(kPlaceKey); }

bool TimelineEventORDER::TryPrepareForPlay() {
    // A queued order has no character to prepare; EnqueueOrder, called from NotPlay, releases it.
    if (IsQueuedOrder()) return false;
    const std::string category = GetOrderTargetCategory();
    if (engine::trim(category).empty()) {
        Error("Order target category not specified in #place");
        return false;
    }
    // The target is chosen before the customer exists, because the spawn point and the starting
    // satisfaction both depend on it.
    orderTarget = GetOrderTarget(category, groupSize);
    if (!orderTarget) {
        Error("There is no orderTargets for this category", category);
        return false;
    }
    // Checked before PrepareCustomer, so no character is spawned for an order that is dropped.
    if (DropsOrderAtDirtyTarget(category)) return false;
    if (!PrepareCustomer()) {
        Error("Actor not spawned", actor);
        return false;
    }
    SetUpCustomerForVisit();
    return true;
}

// A place without a free spot in its queue that waits to be cleaned cannot take the group now.
bool TimelineEventORDER::DropsOrderAtDirtyTarget(const std::string& category) const {
    const bool namedOrHead = orderTarget->gameObject().name() == category || orderTarget->Depth == 0;
    return namedOrHead && !orderTarget->GetFreeQueueTarget(true) && orderTarget->cleanable && orderTarget->IsDirty;
}

TM_StoryCustomer* TimelineEventORDER::FindStoryCustomer() const {
    engine::GameObject* object = Actors::SpawnedActor(actor);
    return object ? object->getComponent<TM_StoryCustomer>() : nullptr;
}

// Settles who the customer is. A story customer is used as it stands; a spawned actor that is no
// customer yet is converted where it is; otherwise a new customer is made and starts at the spawn
// point.
bool TimelineEventORDER::PrepareCustomer() {
    _storyCustomer = FindStoryCustomer();
    _startsAtSpawnPoint = false;
    if (_storyCustomer) {
        customer = _storyCustomer.get();
        return true;
    }
    engine::GameObject* spawned = Actors::SpawnedActor(actor);
    if (spawned && !spawned->getComponent<TM_Customer>()) {
        // The position is read before SpawnCustomer, which replaces the walker that knows it.
        const Root::ROOT_PathWalker* oldWalker = spawned->getComponent<Root::ROOT_PathWalker>();
        Root::ROOT_MovementGraphNode* node = oldWalker ? oldWalker->Previous() : nullptr;
        if (TM_Customer* made = SpawnCustomer(actor, spawned)) Actors::StandOn(*made, node);
    } else {
        // Reached also when the spawned actor already is a customer: passing null makes a fresh
        // copy from the template instead of reusing that one.
        SpawnCustomer(actor, nullptr);
        _startsAtSpawnPoint = true;
    }
    return static_cast<bool>(customer);
}

void TimelineEventORDER::SetUpCustomerForVisit() {
    TM_Customer& guest = *customer;
    if (TM_Timeline* timeline = TM_Managers::Timeline()) timeline->TryAddActiveCustomer(&guest);
    if (_placeParams.contains(TM_CONSTANTS::KEY_ID)) SetCustomerKey(PlaceParam(TM_CONSTANTS::KEY_ID));
    guest.thinkingTime = ThinkingTime();
    // Read before orderEvent is overwritten below. It equals this row when the same customer is
    // set up by it again, and then there is nothing to hand over.
    TM_OrderRow* previous = guest.orderEvent.get();
    if (previous && previous != this) {
        if (!previous->Finished()) {
            Warning("Customer: " + guest.gameObject().name() + " got new Order event before previous one was finished");
        }
        previous->RemoveCustomerFromActiveList();
    }
    guest.orderEvent = this;
    // Only a newly made customer is moved to the spawn; one that was already in the scene keeps
    // its position.
    if (_startsAtSpawnPoint) {
        const TM_CustomerTarget* spawn = SpawnPoint();
        Actors::StandOn(guest, spawn ? spawn->node.get() : nullptr);
    }
    SpawnFollowers(_followers);
    guest.Init(GetInitialSatisfaction(orderTarget.get()));
    const std::vector<std::queue<std::string>> sequence = GetOrderSequence();
    for (size_t i = 0; i < sequence.size(); ++i) {
        // Order i belongs to place i, so the parameters are reloaded before the dialogue setting
        // and the order are read from them.
        ReadPlaceParams(i);
        ApplyDialogueParameter();
        AddOrderToCustomer(guest, sequence[i]);
    }
    guest.ignoreHint = ignoreHint;
    if (TM_BalanceManager* balance = TM_Managers::BalanceManager()) {
        guest.satisfactionDropSpeed = balance->GetSatisfactionDropSpeed(_customerGenericName, &guest.gameObject());
    }
}

// The level's first customer takes its time; later ones think as their group does.
float TimelineEventORDER::ThinkingTime() const {
    const TM_OrderManager* orderManager = TM_Managers::OrderManager();
    // An order count of 0, or no order manager, means this is the first customer.
    if (!orderManager || orderManager->orderCount <= 0) return TM_Balance::Value(MV::FIRST_CUSTOMER_THINK_TIME);
    TM_BalanceManager* balance = TM_Managers::BalanceManager();
    // Needs a bound customer, which PrepareCustomer has ensured by the time this runs.
    return balance ? balance->GetThinkingTime(_customerGenericName, &customer->gameObject()) : 0;
}

// A number selects that dialogue option: "2" sets index 2. Any other value, including an empty
// one, turns on the automatic dialogue. Without the parameter nothing changes.
void TimelineEventORDER::ApplyDialogueParameter() {
    if (!customer || !_placeParams.contains(TM_CONSTANTS::DIALOG_ID)) return;
    if (const std::optional<int32_t> option = engine::parseInt(PlaceParam(TM_CONSTANTS::DIALOG_ID))) {
        customer->dialogueOptionIndex = *option;
    } else {
        customer->useAutoDialog = true;
    }
}

// Builds one order from the items and the place parameters loaded at that moment, and gives it to
// the guest.
void TimelineEventORDER::AddOrderToCustomer(TM_Customer& guest, const std::queue<std::string>& items) {
    auto made = std::make_unique<TM_Order>();
    made->customer = &guest;
    made->orderTargetCategory = PlaceParam(kPlaceKey);
    made->bubbleType = Root::Bubble::GetBubbleTypeFromString(PlaceParam(TM_CONSTANTS::ORDER_BUBBLE_TYPE_ID),
                                                             Root::Bubble::BubbleType::Hearts);
    made->orderKeyName = PlaceParam(TM_CONSTANTS::KEY_ID);
    made->Populate(items);
    // Copied out because the order itself is moved to the guest on the next line.
    const std::string keyName = made->orderKeyName;
    TM_Order* added = guest.AddOrder(std::move(made));
    // Only the first order becomes the current one and sets the key; later orders are added
    // without disturbing it.
    if (guest.order) return;
    guest.order = added;
    guest.GetConsumeAnimations();
    SetCustomerKey(keyName);
}

void TimelineEventORDER::Play() {
    if (customer) customer->GoToOrderPoint(orderTarget.get(), true);
    Finish();
}

void TimelineEventORDER::NotPlay() {
    // Does nothing for a row without a customer id, so ordinary rows are just finished.
    EnqueueOrder();
    Finish();
}

void TimelineEventORDER::Skip() {
    // Looked up again because the row may be skipped before it was ever prepared. A story customer
    // is left in the scene: it is neither destroyed nor sent away.
    _storyCustomer = FindStoryCustomer();
    if (!customer && !_storyCustomer) DestroyUnplayedActors();
    if (customer && !_storyCustomer) customer->InstantLeave();
    TimelineEvent::Skip();
}

// The row never played: the characters it would have used are not left standing in the level.
void TimelineEventORDER::DestroyUnplayedActors() {
    Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    if (!launcher) return;
    std::vector<std::string> names = _followers;
    names.push_back(actor);
    for (const std::string& name : names) {
        const auto found = launcher->SpawnedActors.find(name);
        if (found == launcher->SpawnedActors.end()) continue;
        // The object is copied out before the erase, which makes the iterator invalid. The entry
        // goes first so the launcher's map does not keep a destroyed actor.
        const engine::Ptr<engine::GameObject> object = found->second;
        launcher->SpawnedActors.erase(found);
        if (object) engine::destroy(*object);
    }
}

void TimelineEventORDER::OnUpdate() {
    // The timer runs only while the started factory row has no customer and its condition holds;
    // otherwise it keeps its value.
    if (!_factory || !Started() || customer || !ConditionHolds()) return;
    _factoryTimer -= static_cast<float>(engine::Time::deltaTime());
    const bool limitLeft = _successCount < _successLimit && _successLimit > 0;
    // The timer must fall below zero, not just reach it: with a delay of 2 and steps of 0.5, it
    // stands at 0 after four updates and passes on the fifth.
    if (!limitLeft || !StoryTimelineHasEventsLeft() || _factoryTimer >= 0) return;
    // Restarts from the full delay; the overshoot is not carried over.
    _factoryTimer = TM_Balance::Value(MV::SIMPLE_SERVICE_RENEW_DELAY);
    Play();
}

// Makes the object a customer and binds it to this row. A null object means a new copy of the
// template, and null is returned when there is none; customer then stays as it was.
TM_Customer* TimelineEventORDER::SpawnCustomer(const std::string& actorName, engine::GameObject* object) {
    if (!object) {
        object = Actors::InstantiateTemplate(actorName);
        if (!object) return nullptr;
        Root::FUNCTIONS::CustomizeName(object, actorName);
    }
    Actors::InitActor(*object, actorName);
    // The old walker goes before the customer component is added, since the customer takes over as
    // the actor's walker.
    Actors::ReplaceWalker(*object);
    TM_Customer* made = object->addComponent<TM_Customer>();
    customer = made;
    if (TM_Timeline* timeline = TM_Managers::Timeline()) timeline->TryAddSpawnedCustomer(made);
    // This id is what AdoptCustomerById later compares to find the customer for other rows.
    made->SetTimelineId(CustomerTimelineId());
    made->SetQueuedOrdersIndexes(_customerQueuedOrdersIndexes);
    made->GenericName = _customerGenericName;
    const TM_LevelManager* levelManager = TM_Managers::LevelManager();
    if (levelManager && levelManager->customersParent) object->setParent(&levelManager->customersParent->gameObject());
    return made;
}

void TimelineEventORDER::SpawnFollowers(const std::vector<std::string>& names) {
    if (!customer) return;
    const TM_CustomerTarget* spawn = SpawnPoint();
    const std::vector<TM_FollowerTarget*> places =
        spawn ? spawn->getComponents<TM_FollowerTarget>() : std::vector<TM_FollowerTarget*>();
    for (size_t i = 0; i < names.size(); ++i) {
        // Places go by position in the name list: if the second follower cannot be made, the third
        // still takes the third place. Followers beyond the available places get a null node.
        Root::ROOT_MovementGraphNode* place = i < places.size() ? places[i]->node.get() : nullptr;
        if (Follower* follower = MakeFollower(names[i], place)) {
            follower->customer = customer;
            Actors::InitActor(follower->gameObject(), names[i]);
            customer->followers.emplace_back(follower);
        }
    }
}

// The follower's object: the one of that name in the scene, standing where its walker stood, else a new
// copy of the template on the given place.
Follower* TimelineEventORDER::MakeFollower(const std::string& name, Root::ROOT_MovementGraphNode* place) {
    if (engine::GameObject* found = engine::findObject(name)) {
        // An object already in the scene keeps its own node, and the given place is ignored.
        Root::ROOT_MovementGraphNode* node = Actors::ReplaceWalker(*found);
        Follower* follower = found->addComponent<Follower>();
        Actors::StandOn(*follower, node);
        return follower;
    }
    engine::GameObject* object = Actors::InstantiateTemplate(name);
    if (!object) {
        Error(Actors::NO_TEMPLATE, name);
        return nullptr;
    }
    Follower* follower = object->addComponent<Follower>();
    Root::FUNCTIONS::CustomizeName(object, name);
    Actors::StandOn(*follower, place);
    return follower;
}

// Records the index of this customer's last released order and tells the current timeline about
// it.
void TimelineEventORDER::EnqueueOrder() {
    const std::string& id = CustomerTimelineId();
    if (id.empty()) return;
    const TM_LevelManager* levelManager = TM_Managers::LevelManager();
    // The rows are read from the level manager's object, or from this row's own object when there
    // is no manager.
    const engine::GameObject& owner = levelManager ? levelManager->gameObject() : gameObject();
    int released = -1;
    bool first = true;
    for (const TimelineEventORDER* event : owner.getComponents<TimelineEventORDER>()) {
        if (event->CustomerTimelineId() == id) {
            // Starting from -1, the customer's first row brings the index to 0, whatever
            // separators it holds. A second row with one separator holds two orders and brings it
            // to 2.
            released += first ? 1 : 1 + SeparatorCount(event->order);
            first = false;
        }
        // Stops after this row has been counted, so later rows of the same customer remain
        // unreleased.
        if (event == this) break;
    }
    if (TM_Timeline* timeline = TM_Managers::Timeline()) timeline->CustomerQueuedOrderPlayed()[id] = released;
    Root::ROOT_Timeline* current = Root::ROOT_Timeline::Current();
    if (current && current->onQueuedEventPlayed) current->onQueuedEventPlayed();
}

// Joins another sheet row to this one as further orders for the same customer.
void TimelineEventORDER::Extend(const Root::TimelineSheetData& row) {
    order.push_back(kSeparator);
    // Counted after the new separator but before the new items, which gives the index of the first
    // added order. For a list holding just a, adding b and c records 1 and leaves a, separator, b,
    // c.
    _customerQueuedOrdersIndexes.push_back(SeparatorCount(order));
    order.insert(order.end(), row.args.begin(), row.args.end());
    // Separators are dropped so that the places stay in step with the orders when ReadPlaceParams
    // looks them up by index.
    std::ranges::copy_if(row.places, std::back_inserter(placeArray),
                         [](const std::string& place) { return place != kSeparator; });
}

// Gives the row's orders to a customer that is already in the level and sends it on to checkout;
// no target is searched and nobody is spawned. A null customer leaves the row unfinished.
void TimelineEventORDER::PlayFromQueue(TM_Customer* queuedCustomer) {
    if (!queuedCustomer) return;
    for (const std::queue<std::string>& items : GetOrderSequence()) AddOrderToCustomer(*queuedCustomer, items);
    queuedCustomer->PerformAction(TM_Customer::Action::ProceedToCheckout);
    Finish();
}

void TimelineEventORDER::Error(const std::string& message, const std::string& value) const {
    ROOT_DebugManager::TimelineError(message, value, this);
}

void TimelineEventORDER::Warning(const std::string& message, const std::string& value) const {
    ROOT_DebugManager::TimelineWarning(message, value, this);
}

}  // namespace TimeManagement
