/*
 * Turns rows of a timeline sheet into event components and keeps the lists of customers and
 * clickable actors that decide when a timeline is finished and what a clear or skip removes.
 * CreateEvent looks the row's keyword up in a table, and the matching maker checks the row, adds
 * the component to the timeline's own object and initialises it. Orders are special, since later
 * rows can extend an existing ORDER event instead of creating one. The lists hold engine pointers
 * that can become empty when an object is destroyed, so they are walked through Live. OnFinish
 * draws on the spawned customers, which OnClear empties, so it finds nothing to collect after a
 * clear.
 */
#include "game/timemanagement/flow/timeline/TM_Timeline.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "engine/base/numbers.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"
#include "game/levels/modes/BaseGameplayCore.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/flow/timeline/TimelineEventCLICKABLEACTOR.h"
#include "game/timemanagement/flow/timeline/TimelineEventCRITTER.h"
#include "game/timemanagement/flow/timeline/TimelineEventINITAO.h"
#include "game/timemanagement/flow/timeline/TimelineEventINITPC.h"
#include "game/timemanagement/flow/timeline/TimelineEventINITSC.h"
#include "game/timemanagement/flow/timeline/TimelineEventINVENTORY.h"
#include "game/timemanagement/flow/timeline/TimelineEventORDER.h"
#include "game/timemanagement/flow/timeline/TimelineEventSETUP.h"
#include "game/timemanagement/flow/timeline/TimelineEventSIMPLESERVICE.h"
#include "game/timemanagement/flow/timeline/TimelineEventSTATE.h"
#include "game/timemanagement/flow/timeline/TimelineEventTRYREACHTARGET.h"
#include "game/timemanagement/simulation/customers/Follower.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_StoryCustomer.h"
#include "game/timemanagement/simulation/operatives/TM_ClickableActor.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_Timeline, ::Mechanics::BaseTimeline)

namespace {

using Row = Root::TimelineSheetData;

// What a keyword maker gets: the mode timeline whose object carries the event, and the row.
struct Making {
    TM_Timeline& mode;
    // May be null; the makers that use it treat that as a timeline without events or sheet.
    Root::ROOT_Timeline* timeline;
    // Not const, because one maker clears the row's arguments.
    Row& row;
};

// A maker that returns null has created no event, and continuesBlock then has no effect.
struct Keyword {
    std::string_view name;
    Root::TimelineEvent* (*make)(Making&);
    bool continuesBlock;
};

// The row's first actor; an error (and none) when the row names no actor.
const std::string* FirstActor(const Row& row) {
    // The pointer refers into the row itself, so it stays valid only as long as the row's actor
    // list is not changed.
    if (!row.actors.empty()) return &row.actors.front();
    Root::ROOT_DebugManager::TimelineError(row.EventName() + " requires an #actor", "");
    return nullptr;
}

const std::string* FirstPlace(const Row& row) {
    if (!row.places.empty()) return &row.places.front();
    Root::ROOT_DebugManager::TimelineError(row.EventName() + " requires a #place", "");
    return nullptr;
}

// Everyone after the first actor: A, B, C gives B, C. The size check keeps begin() + 1 from
// stepping past the end of an empty list.
std::vector<std::string> Followers(const Row& row) {
    if (row.actors.size() < 2) return {};
    return {row.actors.begin() + 1, row.actors.end()};
}

// Joins without a separator, so "table" and "1" become "table1".
std::string JoinedPlaces(const Row& row) {
    std::string joined;
    for (const std::string& place : row.places) joined += place;
    return joined;
}

// The component is attached to the mode timeline's object, and the caller gets a plain pointer
// that it does not own.
template <class Kind>
Kind* Add(Making& making) {
    return making.mode.gameObject().addComponent<Kind>();
}

Root::TimelineEvent* MakeInitSC(Making& m) {
    // The check comes before Add, so a rejected row leaves no half-prepared component on the
    // object. The actor list is passed on as it is, even when empty.
    const std::string* place = FirstPlace(m.row);
    if (!place) return nullptr;
    auto* te = Add<TimelineEventINITSC>(m);
    te->Init(m.row.actors, *place);
    return te;
}

Root::TimelineEvent* MakeInitPC(Making& m) {
    const std::string* actor = FirstActor(m.row);
    if (!actor) return nullptr;
    auto* te = Add<TimelineEventINITPC>(m);
    te->Init(*actor);
    return te;
}

Root::TimelineEvent* MakeInitAO(Making& m) {
    const std::string* actor = FirstActor(m.row);
    // The place is looked up only when there is an actor, so a row lacking both reports just the
    // missing actor, and the one null test below covers both cases.
    const std::string* place = actor ? FirstPlace(m.row) : nullptr;
    if (!place) return nullptr;
    auto* te = Add<TimelineEventINITAO>(m);
    te->Init(*actor, *place);
    return te;
}

// A missing configuration counts as no controller.
bool UsesController() {
    const Root::ROOT_MainConfig* config = Root::IMainManagerServices::Config();
    return config && config->useController;
}

Root::TimelineEvent* MakeClickableActor(Making& m) {
    const std::string* actor = FirstActor(m.row);
    const std::string* place = actor ? FirstPlace(m.row) : nullptr;
    if (!place) return nullptr;
    // The word may stand anywhere among the arguments, but it takes effect only when the
    // controller is in use.
    const bool igc = std::ranges::find(m.row.args, "igc") != m.row.args.end();
    auto* te = Add<TimelineEventCLICKABLEACTOR>(m);
    te->Init(*actor, *place, igc && UsesController());
    return te;
}

}  // namespace

// Finds the stocker and parses the amount at once, so that errors are reported while the row is
// being read, and leaves the change itself to the returned callback. An empty callback means the
// row could not be used.
std::function<void()> TM_Timeline::StockerSetupCallback(const Root::TimelineSheetData& row) {
    const std::string name = row.actors.empty() ? std::string() : row.actors.front();
    TM_Stocker* stocker = Root::FUNCTIONS::FindOfName<TM_Stocker>(name);
    if (!stocker) {
        Root::ROOT_DebugManager::TimelineError("Stocker not found", name);
        return {};
    }
    std::string arg = row.args.empty() ? std::string() : row.args.front();
    // A leading sign makes the amount relative. It is cut off before parsing and kept apart, with
    // '\0' standing for an absolute amount.
    const char sign = !arg.empty() && (arg.front() == '+' || arg.front() == '-') ? arg.front() : '\0';
    if (sign) arg.erase(0, 1);
    const std::optional<int> amount = engine::parseInt(arg);
    if (!amount) {
        Root::ROOT_DebugManager::TimelineError("STOCKER unsupported arg", arg);
        return {};
    }
    // The callback runs later and the stocker may be gone by then, so it holds an engine pointer
    // and tests it first.
    engine::Ptr<TM_Stocker> target = stocker;
    const int n = *amount;
    return [target, sign, n] {
        if (!target) return;
        // The count is read when the callback runs, not when the row is parsed. From a count of 5,
        // "+3" sets 8, "-3" sets 2 and "3" sets 3.
        const int count = sign == '+' ? target->Count() + n : sign == '-' ? target->Count() - n : n;
        target->SetCounter(count);
    };
}

namespace {

Root::TimelineEvent* MakeStocker(Making& m) {
    auto* te = Add<TimelineEventSETUP>(m);
    // A row that yields no callback still gets its event; only Init is skipped.
    if (std::function<void()> callback = TM_Timeline::StockerSetupCallback(m.row)) te->Init(std::move(callback));
    return te;
}

Root::TimelineEvent* MakeInventory(Making& m) {
    const std::string* actor = FirstActor(m.row);
    if (!actor) return nullptr;
    const std::string arg = m.row.args.empty() ? std::string() : m.row.args.front();
    std::optional<int> size = engine::parseInt(arg);
    if (!size) Root::ROOT_DebugManager::TimelineError("INVENTORY unable to set this count", arg);
    auto* te = Add<TimelineEventINVENTORY>(m);
    // An argument that is not a number is reported above, and the event is then set up with a size
    // of 0.
    te->Init(*actor, size.value_or(0));
    return te;
}

// The actor is optional, and a missing one is passed as an empty name without an error.
Root::TimelineEvent* MakeOrder(Making& m) {
    const std::string actor = m.row.actors.empty() ? std::string() : m.row.actors.front();
    auto* te = Add<TimelineEventORDER>(m);
    te->Init(actor, JoinedPlaces(m.row), Followers(m.row), m.row.args, m.row.text, m.row.timelineActor);
    // Has to follow Init, because both the queued check and the extension read what the order was
    // set up with. A queued order does not collect further rows itself.
    if (!te->IsQueuedOrder()) m.mode.ExtendByNextQueuedOrdersIfTheyExist(m.timeline, te);
    return te;
}

// Adds a bare ORDER event and passes nothing from the row. Rows without a keyword that come next
// can fill it, as ExtendPreviousOrder accepts it like any other order.
Root::TimelineEvent* MakeOrderTable(Making& m) { return Add<TimelineEventORDER>(m); }

Root::TimelineEvent* MakeSimpleService(Making& m) {
    const std::string* actor = FirstActor(m.row);
    if (!actor) return nullptr;
    // Unlike the actor, the place is optional here and becomes an empty name when missing.
    const std::string place = m.row.places.empty() ? std::string() : m.row.places.front();
    auto* te = Add<TimelineEventSIMPLESERVICE>(m);
    te->Init(*actor, place, Followers(m.row), m.row.args, m.row.text, "");
    return te;
}

Root::TimelineEvent* MakeTryReachTarget(Making& m) {
    // The last argument is the animation. It is copied before the arguments are cleared, and since
    // the row is passed by reference, the caller sees them cleared too.
    const std::string animation = m.row.args.empty() ? std::string() : m.row.args.back();
    m.row.args.clear();
    auto* te = Add<TimelineEventTRYREACHTARGET>(m);
    te->Init(m.row.actors, animation, m.row.places);
    return te;
}

Root::TimelineEvent* MakeState(Making& m) {
    const std::string* actor = FirstActor(m.row);
    if (!actor) return nullptr;
    const std::string status = m.row.args.empty() ? std::string() : m.row.args.front();
    auto* te = Add<TimelineEventSTATE>(m);
    te->Init(*actor, status);
    return te;
}

Root::TimelineEvent* MakeCritter(Making& m) {
    auto* te = Add<TimelineEventCRITTER>(m);
    te->Init(m.row.actors, m.row.args);
    return te;
}

// A row without a keyword adds its orders to the ORDER event just before it.
Root::TimelineEvent* ExtendPreviousOrder(Making& m) {
    // Without a timeline the list is empty, which leads to the error below just as a last event of
    // another type does.
    const auto& events = m.timeline ? m.timeline->Events() : std::vector<engine::Ptr<Root::TimelineEvent>>{};
    auto* previous = events.empty() ? nullptr : dynamic_cast<TimelineEventORDER*>(events.back().get());
    if (previous) {
        previous->Extend(m.row);
    } else {
        Root::ROOT_DebugManager::Error(
            "Row has no #event specified, so it tried to extend ORDER, but previous event is not of type ORDER");
    }
    // Null even on success, because no new event came into being; CreateEvent therefore leaves the
    // caller's block flag alone.
    return nullptr;
}

// Names must match the whole event name exactly, and the first match wins. The empty name catches
// rows without a keyword. The flag at the end tells whether the block may continue after the
// event.
constexpr Keyword Keywords[] = {
    {"INIT_SC", &MakeInitSC, false},
    {"INIT_PC", &MakeInitPC, false},
    {"INIT_AO", &MakeInitAO, false},
    {"CLICKABLE_ACTOR", &MakeClickableActor, false},
    {"STOCKER", &MakeStocker, false},
    {"INVENTORY", &MakeInventory, false},
    {"ORDER", &MakeOrder, true},
    {"ORDERTABLE", &MakeOrderTable, true},
    {"SIMPLE_SERVICE", &MakeSimpleService, true},
    {"TRY_REACH_TARGET", &MakeTryReachTarget, false},
    {"STATE", &MakeState, false},
    {"CRITTER", &MakeCritter, true},
    {"", &ExtendPreviousOrder, false},
};

// Live entries only: every walk over a list skips what was destroyed meanwhile.
template <class T>
std::vector<T*> Live(const std::vector<engine::Ptr<T>>& list) {
    // The result is a separate list, so a loop over it keeps valid iterators even if the original
    // list changes during the walk.
    std::vector<T*> live;
    for (const engine::Ptr<T>& entry : list) {
        if (entry) live.push_back(entry.get());
    }
    return live;
}

template <class T>
bool Listed(const std::vector<engine::Ptr<T>>& list, const T* entry) {
    return std::ranges::any_of(list, [entry](const engine::Ptr<T>& p) { return p.identity() == entry; });
}

template <class T>
void Unlist(std::vector<engine::Ptr<T>>& list, const T* entry) {
    // Removes every entry for the object, and does nothing when there is none.
    std::erase_if(list, [entry](const engine::Ptr<T>& p) { return p.identity() == entry; });
}

// A live customer whose object carries a customer component.
bool IsCustomer(const TM_Customer* customer) {
    return customer && customer->gameObject().getComponent<TM_Customer>() != nullptr;
}

Root::ROOT_LevelLauncher* Launcher() { return Root::Managers::LevelLauncher(); }

void ClearStoryBubbleFlag() {
    if (Root::ROOT_LevelLauncher* launcher = Launcher()) launcher->StoryBubble = false;
}

// Clearing then destroys every spawned customer, not only those that allow it.
bool ClearsAllCustomers(bool cleanNow) {
    // An immediate clean always takes everyone. Otherwise it depends on the launcher skipping
    // gameplay outside a standalone cutscene, and without a launcher the answer is false.
    if (cleanNow) return true;
    const Root::ROOT_LevelLauncher* launcher = Launcher();
    return launcher && launcher->SkipGameplay() && !launcher->IsCutsceneStandalone();
}

}  // namespace

void TM_Timeline::start() {
    BaseTimeline::start();
    // Registers this timeline with the managers after the base class has started.
    TM_Managers::SetTimeline(this);
}

// The flag is only ever raised, never lowered, so the caller's earlier value survives a row that
// does not continue the block. An unknown keyword gives null without an error message.
Root::TimelineEvent* TM_Timeline::CreateEvent(Root::ROOT_Timeline* timeline, Root::TimelineSheetData& row,
                                              bool& allowToContinueBlock) {
    for (const Keyword& keyword : Keywords) {
        if (keyword.name != row.ev) continue;
        Making making{*this, timeline, row};
        Root::TimelineEvent* te = keyword.make(making);
        if (te && keyword.continuesBlock) allowToContinueBlock = true;
        return te;
    }
    return nullptr;
}

// Empty pointers count as gone, so a customer destroyed without RemoveActiveCustomer does not keep
// the timeline running.
bool TM_Timeline::Finished() const {
    return std::ranges::none_of(_activeCustomers, [](const engine::Ptr<TM_Customer>& c) { return bool(c); });
}

// Rebuilds the leftovers from scratch, which also drops entries added earlier through
// TryAddLeftoverCustomer. Only followers that are customers in their own right are collected, not
// the spawned customers who lead them.
void TM_Timeline::OnFinish() {
    _leftoverCustomers.clear();
    for (TM_Customer* customer : Live(_spawnedCustomers)) {
        for (Follower* follower : Live(customer->followers)) {
            if (auto* asCustomer = follower->gameObject().getComponent<TM_Customer>()) _leftoverCustomers.emplace_back(asCustomer);
        }
    }
}

void TM_Timeline::SkipToBreak(bool /*startNextTimeline*/, bool /*ignoreBrakes*/) { DeleteLeftoverCustomers(); }

void TM_Timeline::DeleteLeftoverCustomers() {
    for (TM_Customer* leftover : Live(_leftoverCustomers)) {
        // A story customer is not despawned as a customer but through its Follower component. One
        // without that component is left in the scene, though it still drops off the list.
        if (!dynamic_cast<TM_StoryCustomer*>(leftover)) {
            leftover->Despawn();
        } else if (Follower* follower = leftover->gameObject().getComponent<Follower>()) {
            follower->Despawn();
        }
    }
    _leftoverCustomers.clear();
}

void TM_Timeline::OnSkip() { ClearStoryBubbleFlag(); }

void TM_Timeline::OnClear(bool cleanNow) {
    const bool all = ClearsAllCustomers(cleanNow);
    for (TM_Customer* customer : Live(_spawnedCustomers)) {
        // Customers that do not allow deletion survive an ordinary clear, but both lists below are
        // emptied anyway, so they no longer hold up Finished.
        if (all || customer->CanDeleteCustomer()) engine::destroy(customer->gameObject());
    }
    // Customers already on their way out are destroyed only by an immediate clean; otherwise they
    // stay listed and may finish leaving.
    if (cleanNow) DestroyLeavingCustomers();
    _spawnedCustomers.clear();
    _activeCustomers.clear();
    ClearStoryBubbleFlag();
    BaseTimeline::OnClear(cleanNow);
}

void TM_Timeline::OnFail(Root::ROOT_Minigame* mainGameplay, bool& goalCompleted,
                         std::map<Root::PaymentPopupGoal, bool>& goals) {
    // Any other kind of gameplay, or none, gives a null cast and so an uncompleted goal. The
    // result goes both to the output flag and into the goal map, replacing earlier values.
    const auto* core = dynamic_cast<const ::Mechanics::BaseGameplayCore*>(mainGameplay);
    goalCompleted = core && core->CritterFound();
    goals[Root::PaymentPopupGoal::Critter] = goalCompleted;
}

void TM_Timeline::OnClearSpawnedActor(engine::GameObject* actor) {
    TM_Operative* operative = actor ? actor->getComponent<TM_Operative>() : nullptr;
    // The manager is fetched only for an actor that is an operative, so the single null test below
    // covers every reason to stop.
    TM_LevelManager* levelManager = operative ? TM_Managers::LevelManager() : nullptr;
    if (!levelManager) return;
    // The loop does not stop at the first match, so an operative entered under several roles is
    // cleared from each slot.
    for (engine::Ptr<TM_Operative>& slot : levelManager->operatives) {
        if (slot.identity() == operative) slot = nullptr;
    }
}

void TM_Timeline::TryAddActiveCustomer(TM_Customer* customer) {
    // Each customer is listed once at most, however often it is reported.
    if (customer && !Listed(_activeCustomers, customer)) _activeCustomers.emplace_back(customer);
}

void TM_Timeline::RemoveActiveCustomer(TM_Customer* customer) { Unlist(_activeCustomers, customer); }

void TM_Timeline::TryAddSpawnedCustomer(TM_Customer* customer) {
    if (IsCustomer(customer)) _spawnedCustomers.emplace_back(customer);
}

void TM_Timeline::TryAddLeavingCustomer(TM_Customer* customer) {
    if (IsCustomer(customer)) _leavingCustomers.emplace_back(customer);
}

void TM_Timeline::TryAddLeftoverCustomer(TM_Customer* customer) {
    if (IsCustomer(customer)) _leftoverCustomers.emplace_back(customer);
}

void TM_Timeline::TryRemovingLeavingCustomer(TM_Customer* customer) {
    if (!IsCustomer(customer)) return;
    const auto found = std::ranges::find_if(
        _leavingCustomers, [customer](const engine::Ptr<TM_Customer>& p) { return p.identity() == customer; });
    // Erases a single entry, the counterpart of one TryAddLeavingCustomer call: a customer added
    // twice is still listed after the first removal.
    if (found != _leavingCustomers.end()) _leavingCustomers.erase(found);
}

void TM_Timeline::AddClickableActor(TM_ClickableActor* clickableActor) {
    if (clickableActor && !Listed(_clickableActors, clickableActor)) _clickableActors.emplace_back(clickableActor);
}

// Handles the two groups that the list clean-up in OnClear(false) does not touch: leaving
// customers and clickable actors.
void TM_Timeline::ClearAfterGameplaySkip() {
    DestroyLeavingCustomers();
    RemoveClickableActors();
}

void TM_Timeline::DestroyLeavingCustomers() {
    for (TM_Customer* customer : Live(_leavingCustomers)) engine::destroy(customer->gameObject());
    _leavingCustomers.clear();
}

void TM_Timeline::RemoveClickableActors() {
    // Passes the component itself, whereas the leaving customers above are destroyed by their game
    // object.
    for (TM_ClickableActor* clickableActor : Live(_clickableActors)) engine::destroy(*clickableActor);
    _clickableActors.clear();
}

// Adds the rows meant for the same customer to an order that already exists. It needs a timeline
// with a sheet and an order with a customer id, and otherwise does nothing.
void TM_Timeline::ExtendByNextQueuedOrdersIfTheyExist(Root::ROOT_Timeline* timeline, TimelineEventORDER* baseOrder) {
    const Root::ROOT_TimelineSheet* sheet = timeline ? timeline->SheetWorkingCopy() : nullptr;
    if (!sheet || !baseOrder || !baseOrder->HasCustomerTimelineId()) return;
    const std::string& id = baseOrder->CustomerTimelineId();
    for (const Row& row : sheet->Rows()) {
        // The id must be the row's only actor: a row naming the id and a follower is skipped.
        // Matching rows are added in sheet order, provided their conditions are met at this
        // moment.
        if (row.actors.size() == 1 && row.actors.front() == id &&
            Root::ROOT_TimelineSheet::AnyEventConditionMet(row.conditions)) {
            baseOrder->Extend(row);
        }
    }
}

// Gives null when the registered roster is missing or is not a TM_Timeline, so callers have to
// check the result.
TM_Timeline* TM_Managers::Timeline() { return dynamic_cast<TM_Timeline*>(CustomerRoster()); }

}  // namespace TimeManagement
