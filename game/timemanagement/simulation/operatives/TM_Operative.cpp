/*
 * Runs an operative's queue of targets together with the tray of items it carries. AddTarget
 * queues a target and books a ghost entry for the item expected there; CheckTargets takes the
 * front event, StartVisit walks to it and interacts, and ReportVisit settles the result and calls
 * CheckTargets again until an empty schedule leads to Idle. A visit number lets each visit be
 * settled once, however many answers come in. Ghosts become real entries in AddInventoryItem, and
 * a helper's adding, removing and searching of items goes to the main operative's tray.
 */
#include "game/timemanagement/simulation/operatives/TM_Operative.h"

// Before any header that declares the station base, whose name hides the framework's namespace.
#include "game/levels/modes/BaseLevelManager.h"
#include "game/timemanagement/base/TM_LevelFacts.h"

#include <algorithm>

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/data/economy/ROOT_FlyingObject.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/actors/ROOT_Movement.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/timemanagement/base/TM_BalanceQueries.h"
#include "game/timemanagement/base/TM_CONSTANTS.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/base/TM_TrayView.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/operatives/IdleAnimations.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"
#include "game/timemanagement/simulation/stations/ItemMaker.h"
#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"
#include "game/timemanagement/simulation/targets/OperativeTarget.h"
#include "game/timemanagement/simulation/targets/TM_CheckoutRegister.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_Operative, Root::ROOT_PathWalker)

namespace {

using Entries = std::vector<std::unique_ptr<TM_Operative::InventoryItem>>;

float BalanceFloat(const std::string& name, float fallback) {
    const Root::ROOT_BalanceManager* balance = Root::Managers::BalanceManager();
    return balance ? balance->GetValueFloat(name, fallback) : fallback;
}

int BalanceInt(const std::string& name, int fallback) {
    const Root::ROOT_BalanceManager* balance = Root::Managers::BalanceManager();
    return balance ? balance->GetValueInt(name, fallback) : fallback;
}

TM_LevelFacts* LevelManager() { return TM_Managers::LevelFacts(); }

TM_EventManager* Events() { return TM_Managers::EventManager(); }

std::string ItemName(const Item* item) { return item ? item->gameObject().name() : std::string(); }

// The recipes of the station on the target's object; none without a station.
const std::vector<ItemMaker::Recipe>* RecipesAt(const Root::ROOT_PathTarget* target) {
    const ItemMaker* maker = target ? target->getComponent<ItemMaker>() : nullptr;
    return maker ? &maker->recipes : nullptr;
}

// Whether the station on the target's object has a recipe with the item at that end (input or output).
bool HasRecipeWith(const Root::ROOT_PathTarget* target, const Item* item, engine::Ptr<Item> ItemMaker::Recipe::*end) {
    // The member pointer picks the recipe end to compare, so one search serves inputs and outputs.
    // A null item matches a recipe whose chosen end is empty.
    const auto* recipes = RecipesAt(target);
    if (!recipes) return false;
    return std::any_of(recipes->begin(), recipes->end(),
                       [item, end](const ItemMaker::Recipe& r) { return (r.*end).get() == item; });
}

bool HasRecipeTaking(const Root::ROOT_PathTarget* target, const Item* item) {
    return HasRecipeWith(target, item, &ItemMaker::Recipe::input);
}

bool HasRecipeMaking(const Root::ROOT_PathTarget* target, const Item* item) {
    return HasRecipeWith(target, item, &ItemMaker::Recipe::output);
}

Entries::const_iterator FindEntry(const Entries& entries, const Item* item) {
    return std::find_if(entries.begin(), entries.end(), [item](const auto& e) { return e->item.get() == item; });
}

void RemoveEntry(Entries& entries, const TM_Operative::InventoryItem* entry) {
    if (!entry) return;
    // Compared by address, so other entries holding the same item stay.
    std::erase_if(entries, [entry](const auto& e) { return e.get() == entry; });
}

void Renumber(Entries& entries) {
    // Slot numbers follow the positions: after slot 1 of 0, 1, 2 is removed, the former 2 becomes
    // 1.
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i]->SetInventorySlotNumber(static_cast<float>(i));
}

bool CooksInto(const ItemCooker& cooker, const Item* item) {
    return std::any_of(cooker.cookerRecipes.begin(), cooker.cookerRecipes.end(),
                       [item](const ItemCooker::CookerRecipe& r) { return r.output.get() == item; });
}

const char* HomeName(TM_OperativeRole role) {
    switch (role) {
        case TM_OperativeRole::Helper1: return "Helper1 Home";
        case TM_OperativeRole::Helper2: return "Helper2 Home";
        case TM_OperativeRole::Helper3: return "Helper3 Home";
        // The main operative has no home object, so it idles where it stands.
        case TM_OperativeRole::Main: break;
    }
    return nullptr;
}

}  // namespace

TM_Operative::InventoryItem::InventoryItem(Item* item) : item(item) {}

void TM_Operative::Compound::StartCompound() {
    _compoundIngredients.clear();
    CompoundInProcess = true;
}

void TM_Operative::Compound::AddIngredient(Item* item) { _compoundIngredients.emplace_back(item); }

void TM_Operative::Compound::FinishCompound() {
    CompoundInProcess = false;
    _compoundIngredients.clear();
}

void TM_Operative::Compound::DecrementStockers() {
    for (const engine::Ptr<Item>& ingredient : _compoundIngredients) {
        if (!ingredient) continue;
        const ItemMaker* maker = ingredient->getComponent<ItemMaker>();
        if (!maker) continue;
        // The stocker set on the maker wins over one on the ingredient's own object. A Destock
        // stocker is not decremented, but its display is still refreshed.
        TM_Stocker* stocker = maker->stocker ? maker->stocker.get() : ingredient->getComponent<TM_Stocker>();
        if (!stocker) continue;
        if (stocker->autoRestockType != TM_StockerAutoRestockType::Destock) stocker->Decrement(1);
        stocker->RefreshDisplay();
    }
}

bool TM_Operative::Compound::IsBubbleShown() const {
    // The bubble can be known directly or through the speaker that holds it, so either one being
    // active counts as shown.
    if (const Root::Bubble* bubble = CurrentBubble.get(); bubble && bubble->IsActive()) return true;
    const Root::BubbleSpeaker* speaker = CurrentBubbleSpeaker.get();
    const Root::Bubble* held = speaker ? speaker->bubble.get() : nullptr;
    return held && held->IsActive();
}

void TM_Operative::Compound::HideCompoundBubble() {
    ShouldBubbleBeClosed = false;
    Root::BubbleSpeaker* speaker = CurrentBubbleSpeaker.get();
    if (speaker && speaker->bubble) {
        Root::BubbleSpeaker::HideBubble(speaker);
        return;
    }
    if (Root::Bubble* bubble = CurrentBubble.get()) bubble->Hide();
}

void TM_Operative::Compound::ClearBubbleSelection() {
    CurrentBubble = nullptr;
    CurrentBubbleSpeaker = nullptr;
}

void TM_Operative::Compound::HideBubbleAndClearSelection() {
    HideCompoundBubble();
    ClearBubbleSelection();
}

TM_Operative::TM_Operative() = default;
TM_Operative::~TM_Operative() = default;

void TM_Operative::Init() {
    SetInventorySize(BalanceInt("defaultInventorySize", 0));
    _idleMinTreshold = BalanceFloat("idleMinTime", 0);
    _idleMaxTreshold = BalanceFloat("idleMaxTime", 0);
    bubbleSpeaker = getComponent<Root::BubbleSpeaker>();
    if (auto* movement = getComponent<Root::ROOT_Movement>()) {
        // The present speed is the fallback, so a missing balance value leaves the movement
        // unchanged.
        movement->gameplaySpeed = BalanceFloat("operativeGameplaySpeed", movement->gameplaySpeed);
    }
    if (TM_EventManager* events = Events()) {
        _subscriptions.push_back(events->ServicePointDespawned.subscribe(this, &TM_Operative::OnTargetServicePointDespawn));
    }
}

void TM_Operative::SetInventorySize(int size) {
    // The modifier comes before the range check, so a modified size is clamped as well.
    if (TM_BalanceQueries* balance = TM_Managers::BalanceQueries()) size = balance->ModifyInventorySize(size);
    if (size < 0 || size > TM_CONSTANTS::INVENTORY_MAX_SIZE) {
        Root::ROOT_DebugManager::TimelineError("INVENTORY bad inventory size", std::to_string(size));
        // A tray the view cannot draw would hide items the player carries.
        size = std::clamp(size, 0, TM_CONSTANTS::INVENTORY_MAX_SIZE);
    }
    _inventorySize = size;
    if (TM_TrayView* view = TM_TrayView::Current()) view->Activate();
}

void TM_Operative::AddTarget(OperativeTarget* target, bool addAsFirst, bool breakLock, bool ignoreLock,
                             bool insertGhostItem, bool checkTargets) {
    if (!target) return;
    // Gets the target as it was asked for, before the redirect below may swap it for the register.
    SetInitTarget(target);
    target = RedirectToRegister(target);
    // A target another operative is already walking to is not queued and gets no ghost.
    if (IsWalkedToByAnother(target)) return;

    const auto position = addAsFirst ? _schedule.begin() : _schedule.end();
    // Taken before the insert, which invalidates the iterator. With two events queued it is 0 at
    // the front or 2 at the end, and it finds the new event again when the ghost is booked.
    const std::size_t index = static_cast<std::size_t>(position - _schedule.begin());
    _schedule.insert(position, Event{target, nullptr});
    target->OnTargetAdded();
    if (TM_EventManager* events = Events()) events->OnOperativeTargetAdded(target, this);

    _schedule[index].ghostItem = BookGhost(*target, insertGhostItem);

    if (!checkTargets) return;
    // A busy operative needs no push, because the end of its visit calls CheckTargets and reaches
    // the new event then.
    if (!_isBusy || breakLock) CheckTargets(breakLock, ignoreLock, true);
    StopIdleRoutine();
}

OperativeTarget* TM_Operative::RedirectToRegister(OperativeTarget* target) const {
    const TM_OrderTarget* orderTarget = target->getComponent<TM_OrderTarget>();
    TM_LevelFacts* level = LevelManager();
    TM_CheckoutRegister* reg = level ? level->CheckoutRegister() : nullptr;
    if (!orderTarget || !reg) return target;
    const TM_Customer* customer = orderTarget->Customer.get();
    // A dirty place that can be cleaned keeps its own target, even if its customer is ready to pay
    // and leave.
    if (!customer || (orderTarget->cleanable && orderTarget->IsDirty)) return target;
    // Only the operative whose role the register names is redirected; for the others the place
    // itself stays the target.
    if (level->GetOperativeByRole(reg->OperativeRole()) != this) return target;
    if (customer->nextAction != TM_CustomerAction::Leave) return target;
    return reg;
}

bool TM_Operative::IsWalkedToByAnother(const OperativeTarget* target) const {
    const TM_LevelFacts* level = LevelManager();
    if (!level) return false;
    // Compares walking targets only, so the same target waiting in another operative's schedule
    // does not count.
    return std::any_of(level->operatives.begin(), level->operatives.end(), [this, target](const auto& other) {
        return other && other.get() != this && other->GetCurrentTarget() == target;
    });
}

engine::Ptr<TM_Operative::InventoryItem> TM_Operative::BookGhost(OperativeTarget& target, bool insertGhostItem) {
    ItemMaker* maker = target.getComponent<ItemMaker>();
    const ItemMaker::Recipe* recipe = maker ? maker->GetScheduledRecipe(this) : nullptr;
    // No recipe, or one without input, begins something new, so the compound bubble is hidden
    // first. That call also resets ShouldBubbleBeClosed, so the flag can be set only after it. It
    // is set when the last ghost still has steps to go, and EventSucceded then closes the bubble
    // after the final step.
    if (!recipe || !recipe->input) {
        _compound.HideCompoundBubble();
        const InventoryItem* last = _inventoryGhosts.empty() ? nullptr : _inventoryGhosts.back().get();
        if (!_compound.IsBubbleShown() && last && !last->receipeSteps.empty()) _compound.ShouldBubbleBeClosed = true;
    }
    if (!recipe) return nullptr;

    InventoryItem* ghost = nullptr;
    const bool virtualInput = recipe->input && recipe->input->Type() == ItemType::Virtual;
    // A virtual input continues an item already in the making, so its ghost is extended instead of
    // a second one being booked. With a ghost for A and a recipe from A to B, step B is appended
    // and the tray still shows one ghost. A cooker always books an entry of its own.
    if (virtualInput && !dynamic_cast<ItemCooker*>(maker)) ghost = GetProperInventoryGhost(recipe->input.get());
    if (ghost) {
        ghost->receipeSteps.push_back(recipe->output);
        Root::ROOT_DebugManager::Info("Added recipe step: " + ItemName(ghost->item.get()));
    } else {
        const bool atFront = virtualInput && insertGhostItem;
        auto entry = std::make_unique<InventoryItem>();
        // Moving the unique_ptr into the list does not move the entry, so this pointer stays valid
        // for the lines below.
        ghost = entry.get();
        _inventoryGhosts.insert(atFront ? _inventoryGhosts.begin() : _inventoryGhosts.end(), std::move(entry));
    }
    ghost->item = recipe->output ? ItemMaker::GetOutputOfItem(recipe->output.get()) : nullptr;
    const Item* output = recipe->output.get();
    // When the output carries a stocker, the ghost stands for the target's own item instead of the
    // recipe's output.
    if (output && output->getComponent<TM_Stocker>()) ghost->item = target.getComponent<Item>();
    return ghost;
}

void TM_Operative::CheckTargets(bool breakLock, bool ignoreLock, bool removeGhostItem) {
    // A lock stops the schedule unless told otherwise: breakLock removes it, while ignoreLock
    // passes this once and leaves it set. If both are given, the lock also stays.
    if (targetLock && !ignoreLock) {
        if (!breakLock) return;
        targetLock = false;
    }
    currentInteractiontarget = nullptr;
    if (_schedule.empty()) {
        Idle();
        return;
    }
    // The walk under way goes on; its end reports the visit and comes back here for the next
    // event.
    if (GetCurrentTarget()) return;

    // Steps of one compound share a ghost, so it must survive from one event to the next. When the
    // next event has a different ghost, the old one is finished with: the speaker's bubble is
    // hidden and, if asked, the ghost is removed.
    if (_hasCurrentEvent && _currentEvent.ghostItem.get() != _schedule.front().ghostItem.get()) {
        Root::BubbleSpeaker::HideBubble(bubbleSpeaker.get());
        if (removeGhostItem) RemoveEntry(_inventoryGhosts, _currentEvent.ghostItem.get());
    }
    // Copied before the erase, because the visit, its result and GetInitTarget go on using the
    // event after it has left the schedule.
    _currentEvent = _schedule.front();
    _hasCurrentEvent = true;
    _schedule.erase(_schedule.begin());
    StartVisit();
}

void TM_Operative::StartVisit() {
    OperativeTarget* target = _currentEvent.operativeTarget.get();
    OperativeTarget* walkTarget = target ? target->GetTarget() : nullptr;
    // The callbacks below carry this number. If visit 4 answers late while visit 5 runs,
    // IsPending(4) is false and the answer is ignored.
    const int visit = ++_visitId;
    _visitPending = true;
    _visitWorking = false;
    _isBusy = true;
    if (!walkTarget) {
        // A vanished target fails through the usual path, which moves on to the next event. Each
        // such round uses up one event, so a queue of dead targets runs empty.
        ReportVisit(visit, false);
        return;
    }
    currentInteractiontarget = walkTarget;
    _walkTarget = walkTarget;
    DropVirtualItemUnusableAt(*walkTarget);

    const engine::Ptr<TM_Operative> self(this);
    const engine::Ptr<OperativeTarget> goal(walkTarget);
    WalkTo(
        walkTarget,
        [self, goal, visit] {
            if (!self || !self->IsPending(visit)) return;
            if (!goal) {
                self->ReportVisit(visit, false);
                return;
            }
            // Set before Interact, which may answer at once. That answer can already start the
            // next visit, and setting the flag afterwards would mark that visit as working while
            // it still walks.
            self->_visitWorking = true;
            goal->Interact(*self, [self, visit] {
                if (self) self->ReportVisit(visit, true);
            });
        },
        [self, visit] {
            if (self) self->ReportVisit(visit, false);
        },
        TargetUsesStorySpeed(walkTarget), "");
}

void TM_Operative::DropVirtualItemUnusableAt(const OperativeTarget& walkTarget) {
    const auto* recipes = RecipesAt(&walkTarget);
    // A target without a station leaves the virtual item alone, and so does one with a recipe that
    // takes it. At any other station the item is lost along with its bubble.
    if (!recipes || HasRecipeTaking(&walkTarget, virtualItem.get())) return;
    if (_compound.IsBubbleShown()) _compound.HideBubbleAndClearSelection();
    virtualItem = nullptr;
}

bool TM_Operative::IsPending(int visit) const { return _visitPending && visit == _visitId; }

void TM_Operative::ReportVisit(int visit, bool success) {
    if (!IsPending(visit)) return;
    // Cleared before anything else, so a second answer for the same visit stops at the check
    // above.
    _visitPending = false;
    _walkTarget = nullptr;
    if (success) EventSucceded();
    else EventFailed(true);
    // Comes last because it may start the next visit, which sets the pending flag and _walkTarget
    // anew; clearing them after this call would wipe out that visit.
    CheckTargets(false, false, true);
}

void TM_Operative::OnUpdate() {
    ROOT_PathWalker::OnUpdate();
    if (!_visitPending) return;
    // A target destroyed during the walk or the work never answers: the visit fails so the schedule goes on.
    const bool lost = _visitWorking ? !_walkTarget : !GetCurrentTarget();
    // During the walk the current target is watched; once the work has begun, the kept _walkTarget
    // is watched instead.
    if (lost) ReportVisit(_visitId, false);
}

void TM_Operative::EventSucceded() {
    InventoryItem* ghost = _currentEvent.ghostItem.get();
    // Without a virtual item the ghost is done with. If AddInventoryItem already moved it into the
    // tray, it is no longer among the ghosts and nothing is removed.
    if (!virtualItem) {
        RemoveEntry(_inventoryGhosts, ghost);
        return;
    }
    if (!ghost) return;
    auto& steps = ghost->receipeSteps;
    // Steps are ticked off from the front: with B and C booked and B in hand, B goes and C
    // remains. The bubble closes only after the last step, and only if BookGhost asked for that.
    if (!steps.empty() && steps.front() == virtualItem) {
        Root::ROOT_DebugManager::Info("Removed recipe step: " + ItemName(steps.front().get()));
        steps.erase(steps.begin());
        if (steps.empty() && _compound.ShouldBubbleBeClosed) _compound.HideBubbleAndClearSelection();
        return;
    }
    const bool inSteps = std::find(steps.begin(), steps.end(), ghost->item) != steps.end();
    // The item in hand is neither the next step nor the ghost's item, and the ghost's item is not
    // among the steps either. The bookings no longer match, so they are dropped, but the bubble
    // stays.
    if (ghost->item != virtualItem && !inSteps) EventFailed(false);
}

void TM_Operative::EventFailed(bool shouldHideCompound) {
    Root::ROOT_DebugManager::Info("Event failed");
    // Frees the marks set by TryUseGhostItem, so the carried items can be claimed again.
    for (const auto& entry : _inventory) entry->used = false;
    // All ghosts go, not just the one of the failed event, while the schedule itself is kept.
    _inventoryGhosts.clear();
    if (shouldHideCompound) _compound.HideBubbleAndClearSelection();
}

void TM_Operative::SetVirtualItem(Item* item) {
    virtualItem = item;
    if (item) Root::ROOT_DebugManager::Info("Virtual item set to: " + ItemName(item));
}

bool TM_Operative::HasTargetInSchedule(const OperativeTarget* target) const {
    if (!target) return false;
    // The target being walked to has already left the schedule, so it is checked separately.
    if (GetCurrentTarget() == target) return true;
    return std::any_of(_schedule.begin(), _schedule.end(),
                       [target](const Event& e) { return e.operativeTarget.get() == target; });
}

void TM_Operative::DeleteTargetFromSchedule(const OperativeTarget* target) {
    // Removes each waiting event for the target, duplicates included; a visit already started goes
    // on.
    std::erase_if(_schedule, [target](const Event& e) { return e.operativeTarget.get() == target; });
}

bool TM_Operative::TargetUsesStorySpeed(const Root::ROOT_PathTarget* pathTarget) const {
    const OperativeTarget* target = pathTarget ? pathTarget->getComponent<OperativeTarget>() : nullptr;
    return target && target->useStorySpeed;
}

void TM_Operative::OnTargetServicePointDespawn(TM_ServicePoint* servicePoint) {
    if (!servicePoint || GetCurrentTarget() != servicePoint) return;
    // Must come before the report, because CheckTargets starts no new visit while there is a
    // current target.
    _currTarget = nullptr;
    ReportVisit(_visitId, false);
}

bool TM_Operative::HasItemInSchedule(const Item* item) const {
    const Root::ROOT_PathTarget* walking = GetCurrentTarget();
    // When the operative is not walking, the answer is false whatever the schedule holds.
    if (!walking) return false;
    if (HasRecipeMaking(walking, item)) return true;
    return std::any_of(_schedule.begin(), _schedule.end(),
                       [item](const Event& e) { return HasRecipeMaking(e.operativeTarget.get(), item); });
}

OperativeTarget* TM_Operative::GetInitTarget() const { return _currentEvent.operativeTarget.get(); }

engine::Routine TM_Operative::NoRoutine() {
    if (Root::ROOT_Actor* actor = OwnActor()) actor->PlayAnimation(Root::SkeletonType::Default, "no", true);
    co_await engine::WaitSeconds{BalanceFloat("workTime", 0)};
}

void TM_Operative::Idle() {
    // Cleared first, because the next call may start a walk home that marks the operative busy
    // again.
    _isBusy = false;
    IdleAtHomeOrHere();
    if (GameplayTimelinePlays()) {
        // Stopped before a new start, so two random loops never play on the same actor.
        StopIdleRoutine();
        if (!ignoreIdleAnimation) _idleRoutine = startRoutine(IdleRoutine());
    }
    if (TM_EventManager* events = Events()) events->OnOperativeIdle(this);
}

void TM_Operative::IdleAtHomeOrHere() {
    const char* homeName = HomeName(role);
    // A helper holding a virtual item is not sent home and idles where it is.
    engine::GameObject* homeObject = homeName && !virtualItem ? engine::findObject(homeName) : nullptr;
    if (!homeObject) {
        PlayAmbientUnlessIgnored();
        return;
    }
    OperativeTarget* home = homeObject->getComponent<OperativeTarget>();
    if (!home) {
        Root::ROOT_DebugManager::Error(std::string(homeName) + " has no OperativeTarget");
        PlayAmbientUnlessIgnored();
        return;
    }
    // The first pass only starts the walk. Arrival calls CheckTargets, an empty schedule leads to
    // Idle again, and this time the node matches and the home animation plays.
    if (Current() != home->node.get()) {
        WalkHome(*home);
        return;
    }
    Root::ROOT_Actor* actor = OwnActor();
    if (home->interactionAnimation.empty() || !actor) {
        PlayAmbientUnlessIgnored();
        return;
    }
    bool flip = false;
    const Root::SkeletonType type = Root::ROOT_Actor::DirectionToSkeletonType(home->workDirection, flip);
    actor->PlayAnimation(type, home->interactionAnimation, true, flip);
}

void TM_Operative::WalkHome(OperativeTarget& home) {
    // Being busy makes AddTarget only queue a new target during the walk; the CheckTargets call on
    // arrival takes it up.
    _isBusy = true;
    if (!NextNode()) return;
    const engine::Ptr<TM_Operative> self(this);
    WalkTo(
        &home,
        [self] {
            if (self) self->CheckTargets(false, false, true);
        },
        [self] {
            // An unreachable home must not send the helper home again at once.
            if (!self) return;
            if (self->_schedule.empty()) {
                self->_isBusy = false;
                self->PlayAmbientUnlessIgnored();
                return;
            }
            self->CheckTargets(false, false, true);
        });
}

void TM_Operative::PlayAmbientUnlessIgnored() {
    // The flag works once: it skips a single ambient animation and clears itself.
    if (IgnoreNextAmbient) {
        IgnoreNextAmbient = false;
        return;
    }
    if (Root::ROOT_Actor* actor = OwnActor()) actor->Idle();
}

Root::ROOT_Actor* TM_Operative::OwnActor() const { return Actor() ? Actor() : getComponent<Root::ROOT_Actor>(); }

void TM_Operative::StopIdleRoutine() { stopRoutine(_idleRoutine); }

engine::Routine TM_Operative::IdleRoutine() {
    return RandomIdleAnimations([this] { return OwnActor(); }, _idleMinTreshold, _idleMaxTreshold);
}

void TM_Operative::Halt() {
    // Blinking is stopped first, while the current target and the schedule can still be reached;
    // both are given up below.
    if (Root::ROOT_PathTarget* walking = GetCurrentTarget()) walking->StopBlinking();
    for (const Event& e : _schedule) {
        if (OperativeTarget* target = e.operativeTarget.get()) target->StopBlinking();
    }
    ROOT_PathWalker::Halt();
    _schedule.clear();
    // A halted operative must take the next click at once.
    _visitPending = false;
    _walkTarget = nullptr;
    _isBusy = false;
    if (Root::ROOT_Actor* actor = OwnActor()) actor->PlayAnimation(Root::SkeletonType::Default, "ambient", false);
}

TM_Operative& TM_Operative::MainTray() {
    // The main operative returns itself, which is what ends the forwarding in the tray methods.
    // With no level or no main operative, a helper falls back to its own tray.
    if (role == Role::Main) return *this;
    const TM_LevelFacts* level = LevelManager();
    TM_Operative* main = level ? level->GetMainOperative() : nullptr;
    return main ? *main : *this;
}

// The cast lets both versions share one lookup, which changes nothing in the object.
const TM_Operative& TM_Operative::MainTray() const { return const_cast<TM_Operative*>(this)->MainTray(); }

void TM_Operative::AddInventoryItem(Item* item) {
    TM_Operative& main = MainTray();
    if (&main != this) {
        // A helper's item is dropped when the main tray is full, for instance the fifth item for a
        // size of 4.
        if (main.InventoryCount() >= main.InventorySize()) return;
        main.AddInventoryItem(item);
        return;
    }
    std::unique_ptr<InventoryItem> entry;
    InventoryItem* booked = _currentEvent.ghostItem.get();
    // The entry booked for this visit is reused if it expected this very item, so its flying
    // object and other data carry over into the tray.
    if (booked && booked->item.get() == item) {
        auto found = std::find_if(_inventoryGhosts.begin(), _inventoryGhosts.end(),
                                  [booked](const auto& e) { return e.get() == booked; });
        if (found != _inventoryGhosts.end()) {
            // Ownership moves out first; the erase then removes only the empty pointer left in the
            // ghost list.
            entry = std::move(*found);
            _inventoryGhosts.erase(found);
        }
    }
    if (!entry) {
        Root::ROOT_DebugManager::Info("GHOST sth unexpected happened, why I get not expected item?");
        entry = std::make_unique<InventoryItem>(item);
    }
    // The count before the push is the new entry's index, which keeps slot numbers equal to
    // positions.
    entry->SetInventorySlotNumber(static_cast<float>(_inventory.size()));
    _inventory.push_back(std::move(entry));
    if (TM_EventManager* events = Events()) events->OnItemPicked(this, item);
}

void TM_Operative::RemoveInventoryItem(Item* item, int removePosition) {
    TM_Operative& main = MainTray();
    if (&main != this) {
        // From a helper the position is not passed on, so the first entry with the item is
        // removed.
        main.RemoveInventoryItem(item, -1);
        return;
    }
    if (removePosition < 0) {
        auto found = FindEntry(_inventory, item);
        if (found == _inventory.end()) return;
        _inventory.erase(found);
    } else {
        // A given position must exist and must have been marked by SetItemOnUnderRemove. The item
        // is not compared in this case.
        if (removePosition >= InventoryCount() || !_inventory[removePosition]->isUnderRemove) return;
        _inventory.erase(_inventory.begin() + removePosition);
    }
    Renumber(_inventory);
}

bool TM_Operative::HasInventoryItem(Item* item, bool checkDuplicats) {
    TM_Operative& main = MainTray();
    if (&main != this) return main.HasInventoryItem(item, checkDuplicats);
    for (const auto& entry : _inventory) {
        if (entry->item.get() != item) continue;
        if (!checkDuplicats) return true;
        if (entry->temporaryBusy) continue;
        // Marks the entry as counted, so asking twice for the same item needs two entries. With
        // one in the tray the first call gives true and the second false, until RefreshBusyItems
        // clears the marks.
        entry->temporaryBusy = true;
        return true;
    }
    return false;
}

void TM_Operative::RefreshBusyItems() {
    for (const auto& entry : _inventory) entry->temporaryBusy = false;
}

int TM_Operative::GetItemCount(const Item* item) const {
    const TM_Operative& main = MainTray();
    return static_cast<int>(std::count_if(main._inventory.begin(), main._inventory.end(),
                                          [item](const auto& e) { return e->item.get() == item; }));
}

int TM_Operative::GetItemIndexInInventory(const Item* item) const {
    if (!item) return -1;
    const TM_Operative& main = MainTray();
    auto found = FindEntry(main._inventory, item);
    return found == main._inventory.end() ? -1 : static_cast<int>(found - main._inventory.begin());
}

Item* TM_Operative::GetFirstInventoryItemNotInList(const std::vector<engine::Ptr<Item>>& items) const {
    for (const auto& entry : _inventory) {
        // Carrying A and B with a list of A gives B. If everything carried is listed, the first
        // list entry is returned instead, or null for an empty list.
        if (std::find(items.begin(), items.end(), entry->item) == items.end()) return entry->item.get();
    }
    return items.empty() ? nullptr : items.front().get();
}

int TM_Operative::GetFirstIndexOfInventoryItemNotInList(const std::vector<engine::Ptr<Item>>& items) const {
    return GetItemIndexInInventory(GetFirstInventoryItemNotInList(items));
}

bool TM_Operative::HasInventoryGhostItem(const Item* item) const {
    return FindEntry(_inventoryGhosts, item) != _inventoryGhosts.end();
}

Item* TM_Operative::GetLastGhost() const {
    return _inventoryGhosts.empty() ? nullptr : _inventoryGhosts.back()->item.get();
}

bool TM_Operative::HasItemFromList(const std::vector<engine::Ptr<Item>>& items) {
    return std::any_of(items.begin(), items.end(), [this](const engine::Ptr<Item>& item) {
        return HasInventoryItem(item.get()) || HasInventoryGhostItem(item.get());
    });
}

bool TM_Operative::TryUseGhostItem(const Item* item) {
    // Carried items are claimed before ghosts. Each entry can be claimed once, so two requests for
    // one item need two entries.
    for (const Entries* entries : {&_inventory, &_inventoryGhosts}) {
        for (const auto& entry : *entries) {
            if (entry->item.get() != item || entry->used) continue;
            entry->used = true;
            return true;
        }
    }
    return false;
}

TM_Operative::InventoryItem* TM_Operative::GetProperInventoryGhost(const Item* recipeInput) const {
    auto found = FindEntry(_inventoryGhosts, recipeInput);
    if (found != _inventoryGhosts.end()) return found->get();
    // Without a ghost for this input the newest one is taken, so BookGhost opens a new entry for a
    // virtual input only when there are no ghosts, or at a cooker.
    return _inventoryGhosts.empty() ? nullptr : _inventoryGhosts.back().get();
}

void TM_Operative::SetFlyingItem(const Item* item, Root::ROOT_FlyingObject* flyingObject) {
    // Searched from the back, so of several ghosts for the same item the newest gets the flying
    // object.
    for (auto it = _inventoryGhosts.rbegin(); it != _inventoryGhosts.rend(); ++it) {
        if ((*it)->item.get() != item) continue;
        (*it)->flyingItem = flyingObject;
        return;
    }
}

void TM_Operative::ResetFlyingItem(const Item* item) {
    // Looks in the tray, not among the ghosts, because AddInventoryItem moves the entry there
    // together with its flying object. Entries without one are passed over, so two calls clear two
    // items.
    for (auto it = _inventory.rbegin(); it != _inventory.rend(); ++it) {
        if ((*it)->item.get() != item || !(*it)->flyingItem) continue;
        (*it)->flyingItem = nullptr;
        return;
    }
}

void TM_Operative::AddGhostItem(Item* item) { _inventoryGhosts.push_back(std::make_unique<InventoryItem>(item)); }

bool TM_Operative::IsGettingItem(const Item* item) const {
    if (!HasInventoryGhostItem(item)) return false;
    const TM_LevelFacts* level = LevelManager();
    if (!level) return true;
    for (const engine::Ptr<ItemCooker>& cooker : level->itemCookers) {
        // The first cooker that makes the item decides. A ghost booked there counts only once the
        // cooker is Done or BeforeBurned; an item no cooker makes counts as soon as it is booked.
        if (!cooker || !CooksInto(*cooker, item)) continue;
        const ItemCookerState state = cooker->currentSate;
        return state == ItemCookerState::Done || state == ItemCookerState::BeforeBurned;
    }
    return true;
}

bool TM_Operative::IsGonnaUseItemElsewhere(const Item* item, const OperativeTarget* checkTarget) const {
    const bool scheduled = std::any_of(_schedule.begin(), _schedule.end(), [item](const Event& e) {
        return HasRecipeTaking(e.operativeTarget.get(), item);
    });
    if (scheduled) return true;
    const OperativeTarget* last = currentInteractiontarget.get();
    // The present interaction counts too, unless it is at the place the caller is asking about.
    return last && last != checkTarget && HasRecipeTaking(last, item);
}

Item* TM_Operative::GetItemData(int index, bool& isGhost, bool& isUnderRemove, float& timeLeftToRemove) const {
    // Set before any return, so the caller reads defined values for an index that has no entry.
    isGhost = false;
    isUnderRemove = false;
    timeLeftToRemove = 0.0f;
    if (index < 0) return nullptr;
    const auto real = static_cast<std::size_t>(index);
    if (real < _inventory.size()) {
        const InventoryItem& entry = *_inventory[real];
        // A carried item still shows as a ghost while its flying object exists, and turns real
        // after ResetFlyingItem.
        isGhost = static_cast<bool>(entry.flyingItem);
        isUnderRemove = entry.isUnderRemove;
        timeLeftToRemove = entry.timeLeftToRemove;
        return entry.item.get();
    }
    // One index runs over both lists: with two carried items and one ghost, 0 and 1 are carried, 2
    // is the first ghost and 3 gives null.
    const std::size_t ghost = real - _inventory.size();
    if (ghost >= _inventoryGhosts.size()) return nullptr;
    isGhost = true;
    return _inventoryGhosts[ghost]->item.get();
}

void TM_Operative::SetItemOnUnderRemove(int slot) {
    if (slot < 0 || slot >= InventoryCount()) return;
    // RemoveInventoryItem with a position refuses a slot without this mark.
    _inventory[slot]->isUnderRemove = true;
}

void TM_Operative::SetItemRemovableTimeLeft(int slot, float seconds) {
    if (slot < 0 || slot >= InventoryCount()) {
        Root::ROOT_DebugManager::Error("Slot on number - " + std::to_string(slot) + " not found.");
        return;
    }
    _inventory[slot]->timeLeftToRemove = seconds;
}

}  // namespace TimeManagement
