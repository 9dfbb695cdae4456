// The framework's level manager header comes first: it names the framework's namespace, which the
// station base hides inside this namespace once declared.
#include "game/levels/modes/BaseLevelManager.h"
#include "game/timemanagement/base/TM_LevelFacts.h"

#include "game/timemanagement/base/TM_Balance.h"
#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"

#include <algorithm>

#include "engine/core/destroy.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite_renderer.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleCanvas.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/bubbles/ROOT_BubbleShowData.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_GameplayScoring.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/base/TM_TrayView.h"
#include "game/timemanagement/simulation/operatives/TM_OperativeActionManager.h"
#include "game/levels/modes/IMinigameLauncher.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ServiceCondition.h"
#include "game/timemanagement/simulation/stations/ItemFlight.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"
#include "game/timemanagement/simulation/targets/KeySetter.h"
#include "game/timemanagement/simulation/targets/Stageable.h"
#include "game/timemanagement/simulation/targets/TM_CheckoutRegister.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_ServicePoint, TimeManagement::OperativeTarget)

namespace {

// Items may be destroyed while a routine waits, so raw pointers are turned into engine handles,
// which can be tested later, before they are passed to one.
std::vector<engine::Ptr<Item>> Handles(const std::vector<Item*>& items) {
    return {items.begin(), items.end()};
}

bool AnyOfType(const std::vector<Item*>& items, std::initializer_list<ItemType> types) {
    return std::any_of(items.begin(), items.end(), [&types](const Item* item) {
        return item && std::find(types.begin(), types.end(), item->type) != types.end();
    });
}

// A running minigame pauses the work clocks of the mode.
bool MainGameplayIsCurrent() {
    TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    // Without level facts there is nothing to compare, and the clocks run on rather than stop for
    // good.
    return !levelManager || levelManager->CurrGameplay() == levelManager->MainGameplay();
}

// The level's main operative wins over the fallback, even if the fallback made the visit; the
// fallback counts only when the level has none.
TM_Operative* MainOperative(TM_Operative* fallback) {
    TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    TM_Operative* main = levelManager ? levelManager->GetMainOperative() : nullptr;
    return main ? main : fallback;
}


bool HasMinigameLauncher(const engine::Component& component) {
    for (Mechanics* mechanics : component.getComponents<Mechanics>()) {
        if (mechanics->IsMinigameLauncher()) return true;
    }
    return false;
}

// A station that is no launcher counts as attached, as it has no set-up to miss. The dynamic cast
// is needed because IMinigameLauncher is a separate base beside Mechanics.
bool LauncherIsAttached(Mechanics& station) {
    auto* launcher = station.IsMinigameLauncher() ? dynamic_cast<IMinigameLauncher*>(&station) : nullptr;
    return !launcher || launcher->IsAttached();
}

void HideBubbleOf(TM_Customer* customer) {
    if (!customer) return;
    if (Root::Bubble* bubble = customer->Bubble()) bubble->Hide();
}

}  // namespace

void TM_ServicePoint::start() {
    // The place is known before the first visit: a press on it may send an action worker first.
    orderTarget = getComponent<TM_OrderTarget>();
    _serviceConditions.clear();
    for (ServiceCondition* condition : getComponents<ServiceCondition>()) _serviceConditions.emplace_back(condition);
    stageable = getComponent<Stageable>();
    CustomItemsForOperatives.clear();
    for (const ItemOperativePair& pair : customItemsForOperatives) {
        if (!pair.item) continue;
        // emplace keeps the first pair of an item, so a second pair is reported and its role is
        // ignored.
        if (!CustomItemsForOperatives.emplace(pair.item.get(), pair.operativeRole).second) {
            Root::ROOT_DebugManager::Error("Item " + pair.item->name() + " has two operatives at " + name());
        }
    }
    _bubbleSpeaker = getComponent<Root::BubbleSpeaker>();
}

void TM_ServicePoint::SetCustomer(TM_Customer* value) { customer = value; }

void TM_ServicePoint::SetCleaningServicePointParent(TM_ServicePoint* parent) { _cleaningServicePointParent = parent; }

// Entry point of a visit. The place and its customer are read afresh, since both may have changed
// since the last one. Decide then starts serving, settling, cleaning or a refusal, and onFinish
// travels down the chosen path to tell the walker's side that the visit is over.
void TM_ServicePoint::Interact(Root::ROOT_PathWalker& walker, std::function<void()> onFinish) {
    // Comes before the working test, so visits that are turned away are recorded too.
    RecordVisit();
    // Another operative works here: this visit ends at once so its schedule moves on.
    if (working) {
        if (onFinish) onFinish();
        return;
    }
    // Null for a walker that is not a TM_Operative; NoNo and ServeRoutine then turn to the level's
    // main operative.
    operative = dynamic_cast<TM_Operative*>(&walker);
    orderTarget = getComponent<TM_OrderTarget>();
    customer = orderTarget ? orderTarget->Customer.get() : nullptr;
    interactionType = Decide(walker, std::move(onFinish));
    if (giveInARowBonus) {
        if (TM_GameplayScoring* core = TM_Managers::GameplayScoring()) core->CheckInteractionSeries(interactionType);
    }
    if (!operative) return;
    operative->SetVirtualItem(nullptr);
    // While the schedule holds another visit to this point, it goes on blinking.
    if (!operative->HasTargetInSchedule(this)) StopBlinking();
}

void TM_ServicePoint::RecordVisit() {
    TM_OperativeActionManager* actions = TM_Managers::OperativeActionManager();
    TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    if (actions && levelManager) actions->VisitOperativeTarget(name(), levelManager->LevelID());
}

// The order of the tests is the order of priority. Unmet conditions refuse the visit whatever else
// is waiting, an unserved customer comes before dirt, and a dirty place is cleaned only when no
// such customer is there. A customer whose next action is neither Leave nor Consume leads to a
// refusal.
OperativeTarget::InteractionType TM_ServicePoint::Decide(Root::ROOT_PathWalker& walker, std::function<void()> onFinish) {
    if (!CheckIfConditionsMet()) return Refuse(std::move(onFinish));
    const bool served = orderTarget && orderTarget->Served;
    if (customer && !served) {
        if (customer->nextAction == TM_Customer::Action::Leave) return Settle(walker, std::move(onFinish));
        if (customer->nextAction == TM_Customer::Action::Consume) return TryServe(walker, std::move(onFinish));
        return Refuse(std::move(onFinish));
    }
    if (orderTarget && orderTarget->cleanable && orderTarget->IsDirty) {
        // The handle is kept so that SelfClean can stop the cleaning half way.
        _currentInteractionRoutine = startRoutine(Clean(&walker, std::move(onFinish)));
        // Cleaning with an item counts as a service for the series; Clean and SelfClean follow the
        // same rule.
        return orderTarget->CleaningItem ? InteractionType::Service : InteractionType::Cleaning;
    }
    return Refuse(std::move(onFinish));
}

// Without autoBill the customer pays here and now. With it the payment belongs to the checkout
// register, so the operative is sent on and this visit itself counts as NoNo.
OperativeTarget::InteractionType TM_ServicePoint::Settle(Root::ROOT_PathWalker& walker, std::function<void()> onFinish) {
    if (!autoBill) {
        Bill(walker, std::move(onFinish));
        return InteractionType::Checkout;
    }
    if (noAnimationDisabler) {
        if (onFinish) onFinish();
    } else {
        startRoutine(GoToCheckout(operative, std::move(onFinish)));
    }
    return InteractionType::NoNo;
}

OperativeTarget::InteractionType TM_ServicePoint::TryServe(Root::ROOT_PathWalker& walker, std::function<void()> onFinish) {
    TM_Order* order = customer->order.get();
    if (!order || !order->CanBeServed(operative.get())) {
        // An order that cannot be served reacts by itself first; noAnimationDisabler silences that
        // as well as the refusal.
        if (order && !noAnimationDisabler) order->HandleServiceResult();
        return Refuse(std::move(onFinish));
    }
    if (order->ItemsHaveMinigame()) {
        // Raised before the routine starts; Interaction lowers it again if the launcher turns out
        // to be incomplete.
        if (TM_LevelFacts* levelManager = TM_Managers::LevelFacts()) levelManager->MinigameIsBeingServed = true;
    }
    customer->HasItemNeededForOrder = order->CheckIfOperativeHasItemsNeededForOrder(operative.get());
    PlayInteractionAnimation(walker, workAnimation);
    currentMechanics = TryGetMinigame();
    startRoutine(Interaction(operative, std::move(onFinish), currentMechanics));
    return InteractionType::Service;
}

OperativeTarget::InteractionType TM_ServicePoint::Refuse(std::function<void()> onFinish) {
    // Nothing plays, but the operative still hears that the visit ended.
    if (noAnimationDisabler) {
        if (onFinish) onFinish();
        // Interact writes this value back into interactionType, so a silent refusal leaves the
        // stored type as it was.
        return interactionType;
    }
    startRoutine(NoNo(operative, std::move(onFinish)));
    return InteractionType::NoNo;
}

// One service from start to end. It launches the minigame if there is one, fills the work time
// with a dialogue or a plain wait, lets Serve hand the items over and then waits for the
// minigame's outcome before it calls onFinish. The worker, order and station are held by handle,
// because they may disappear during a wait.
engine::Routine TM_ServicePoint::Interaction(engine::Ptr<TM_Operative> worker, std::function<void()> onFinish,
                                             engine::Ptr<Mechanics> mechanics) {
    // Once working is false again a later visit can change customer while this routine still
    // waits, so the order of this visit is kept apart.
    engine::Ptr<TM_Order> order = customer ? customer->order.get() : nullptr;
    _serviceFailed = false;
    if (mechanics) {
        // The minigame reports back at a time of its own, so the callbacks hold handles and test
        // them rather than rely on this point still being there.
        engine::Ptr<TM_ServicePoint> self(this);
        auto finished = [self, order, worker](bool success) {
            if (order) {
                if (success) order->OrderMinigameIsFinishedSuccess(worker.get(), {});
                else order->OrderMinigameIsFinishedFailed(worker.get(), {});
            }
            if (self) self->_currentServiceHasMinigame = false;
        };
        // Marked before the start: a minigame that ends at once must find the service waiting for it.
        _currentServiceHasMinigame = true;
        if (order) order->RefreshMinigameAtributes();
        actionStarted = mechanics->TryActionStart(worker.get(), [finished] { finished(true); },
                                                  [finished] { finished(false); });
        // A launcher missing its minigame or reward starts nothing and reports nothing: the visit fails
        // here rather than wait for ever.
        if (!LauncherIsAttached(*mechanics)) {
            if (TM_LevelFacts* levelManager = TM_Managers::LevelFacts()) levelManager->MinigameIsBeingServed = false;
            finished(false);
        }
    }
    working = true;
    if (customer) {
        const bool hardcodedMood = orderTarget && !orderTarget->useCustomerMoodForAnimations;
        customer->GroupPlayAnimation(customerBeingServedAnimation, hardcodedMood, true);
    }
    if (hideWhileWorking || hideBubbleImmediately) HideBubbleOf(customer.get());
    // This also marks the dialogue as used, so it is called just once per service.
    Dialogue* dialogue = ChooseDialogue();
    if (hideWhileWorking) ShowWhileWorking(false);
    // customWorkTime counts only without a dialogue. A dialogue lasts serveWithTextTime for each
    // turn, so 4 turns take four times that value.
    if (dialogue) co_await PlayDialogue(DialogueTurns(*dialogue, true), worker, order);
    else co_await engine::WaitSeconds{customWorkTime > 0 ? customWorkTime : TM_Balance::ForObject("serveTime", gameObject())};

    ShowWhileWorking(true);
    if (worker) Root::BubbleSpeaker::HideBubble(worker->bubbleSpeaker.get());
    // Cleared before the items fly and before the wait for the minigame, so from here on the point
    // can take another visit.
    working = false;
    Serve(worker.get());
    // Either mark is enough: the order may carry a minigame itself, or this point's launcher may
    // have started one that has not reported yet. A service called off by EndFailedService skips
    // the wait, as its outcome may not come.
    const bool waitsForMinigame = order && (order->OrderHasMinigame || _currentServiceHasMinigame);
    if (waitsForMinigame && !_serviceFailed) {
        // Named, not a temporary: the compiler destroys a temporary awaitable of a nested block twice.
        engine::WaitUntil minigameComplete{[order] { return !order || order->_orderMinigameComplete; }};
        // An order that has been destroyed ends the wait too, otherwise the visit would hang.
        co_await std::move(minigameComplete);
        // For an order with a minigame, being complete is not enough: it must have succeeded, or
        // this service's own minigame must still be marked as running.
        if (order && order->Complete && (!order->OrderHasMinigame || _currentServiceHasMinigame || order->Success)) {
            InteractStageable();
        }
    } else if (order && order->Complete) {
        InteractStageable();
    }
    HandlePostInteractionTarget(InteractionType::Default, false);
    co_await engine::NextFrame{};
    if (onFinish) onFinish();
}

void TM_ServicePoint::InteractStageable() {
    if (stageable) stageable->Interact();
}

// The listed objects are toggled at each call, the point's own sprite only with hideWhileWorking.
// Interaction hides under that flag but shows again without asking, which leaves the sprite alone
// when the flag is off.
void TM_ServicePoint::ShowWhileWorking(bool show) {
    ToggleObjectsToHide(show);
    if (!hideWhileWorking) return;
    if (engine::SpriteRenderer* sprite = getComponent<engine::SpriteRenderer>()) sprite->setEnabled(show);
}

// A negative dialogueOptionIndex means no fixed choice: the first unused dialogue is taken if the
// customer allows it, else none. An index past the list gives none as well. A fixed choice is
// marked as used too, so GetAutoDialog passes it over later. The result points into dialogues and
// is valid only while that vector does not change.
TM_ServicePoint::Dialogue* TM_ServicePoint::ChooseDialogue() {
    if (!customer) return nullptr;
    const int index = customer->dialogueOptionIndex;
    Dialogue* dialogue = nullptr;
    if (index < 0) dialogue = customer->useAutoDialog ? GetAutoDialog() : nullptr;
    else if (index < static_cast<int>(dialogues.size())) dialogue = &dialogues[static_cast<size_t>(index)];
    if (dialogue) dialogue->wasUsed = true;
    return dialogue;
}

// Turns alternate from operativeFirst until both lists are used up. An operative without lines
// left gives the turn to the customer's next line, while a customer without lines repeats the turn
// before. With the operative first, lines A, B, C against x give A, x, B, B, C; line A against x,
// y gives A, x, y.
std::vector<TM_ServicePoint::DialogueLine> TM_ServicePoint::DialogueTurns(const Dialogue& dialogue, bool translate) {
    std::vector<std::string> operativeLines = dialogue.operativeTexts;
    std::vector<std::string> customerLines = dialogue.customerTexts;
    size_t nextOperative = 0;
    size_t nextCustomer = 0;
    bool operativeTurn = dialogue.operativeFirst;
    std::vector<DialogueLine> turns;
    while (nextOperative < operativeLines.size() || nextCustomer < customerLines.size()) {
        if (operativeTurn && nextOperative < operativeLines.size()) {
            turns.push_back({true, operativeLines[nextOperative++]});
        } else if (nextCustomer < customerLines.size()) {
            turns.push_back({false, customerLines[nextCustomer++]});
        } else if (!turns.empty()) {
            // A customer without lines left: the previous line and speaker stay for this turn.
            turns.push_back(turns.back());
        }
        // Flips even if nothing was added. A customer who should begin but has no lines thus
        // passes the turn on; without the flip the loop would never end.
        operativeTurn = !operativeTurn;
    }
    if (!translate) return turns;
    Root::ROOT_LangManager* lang = Root::Managers::LangManager();
    // Without a language manager the turns keep the stored strings as they are.
    if (!lang) return turns;
    for (DialogueLine& line : turns) line.text = lang->Item(line.text);
    return turns;
}

engine::Routine TM_ServicePoint::PlayDialogue(std::vector<DialogueLine> turns, engine::Ptr<TM_Operative> worker,
                                              engine::Ptr<TM_Order> order) {
    const float lineTime = TM_Balance::ForObject("serveWithTextTime", gameObject());
    engine::Ptr<Root::BubbleSpeaker> previous;
    for (const DialogueLine& line : turns) {
        // An order completed in the meantime cuts the talk short before the next line.
        if (order && order->Complete) break;
        // Closes the line before, so the bubble of the last line is still open when the loop ends;
        // Interaction then hides the worker's.
        Root::BubbleSpeaker::HideBubble(previous.get());
        previous = SpeakerOf(line.byOperative, worker.get());
        ShowLine(previous.get(), line.text);
        co_await engine::WaitSeconds{lineTime};
    }
}

// A missing worker or customer gives no speaker. ShowLine then shows nothing, but the turn still
// takes its time.
Root::BubbleSpeaker* TM_ServicePoint::SpeakerOf(bool byOperative, TM_Operative* worker) const {
    if (byOperative) return worker ? worker->bubbleSpeaker.get() : nullptr;
    return customer ? customer->getComponent<Root::BubbleSpeaker>() : nullptr;
}

void TM_ServicePoint::ShowLine(Root::BubbleSpeaker* speaker, const std::string& text) {
    Root::BubbleCanvas* canvas = Root::BubbleCanvas::Main();
    if (!canvas || !speaker) return;
    Root::ROOT_BubbleShowData data;
    data.BubbleSpeaker = speaker;
    data.Argument = text;
    canvas->ShowBubble(data);
}

// Sends an operative straight to the checkout register when payment is what the customer here
// waits for. This needs autoBill, a register with the same operative role, a place that does not
// have to be cleaned first and a customer whose current action is Checkout. In all other cases the
// point itself stays the target.
OperativeTarget* TM_ServicePoint::GetTarget() {
    TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    TM_CheckoutRegister* checkout = levelManager ? levelManager->CheckoutRegister() : nullptr;
    if (!checkout || !autoBill || checkout->operativeRole != operativeRole) return this;
    TM_OrderTarget* place = getComponent<TM_OrderTarget>();
    if (!place || (place->cleanable && place->IsDirty)) return this;
    TM_Customer* seated = place->Customer.get();
    if (!seated || seated->CurrentAction() != TM_Customer::Action::Checkout) return this;
    return checkout;
}

float TM_ServicePoint::GetCleaningTime() {
    // Balance times are looked up per object, so a point with a parent takes the parent's time
    // instead of its own.
    const TM_ServicePoint* source = _cleaningServicePointParent ? _cleaningServicePointParent.get() : this;
    return TM_Balance::ForObject("operativeCleanTime", source->gameObject());
}

// Each condition has to be met. A point without conditions passes, and a condition that has been
// destroyed since start is skipped.
bool TM_ServicePoint::CheckIfConditionsMet() const {
    return std::all_of(_serviceConditions.begin(), _serviceConditions.end(),
                       [](const engine::Ptr<ServiceCondition>& condition) { return !condition || condition->CheckIfMet(); });
}

Mechanics* TM_ServicePoint::TryGetMinigame() const {
    for (Mechanics* mechanics : getComponents<Mechanics>()) {
        // The first launcher found is used; other stations on the object are passed over. A null
        // result makes Interaction run as a plain service.
        if (mechanics->IsMinigameLauncher()) return mechanics;
    }
    return nullptr;
}

void TM_ServicePoint::Bill(Root::ROOT_PathWalker&, std::function<void()> onFinish) {
    // The lookup covers a call that comes while orderTarget is unset. A place without a customer
    // takes no payment, but the visit still ends normally.
    TM_OrderTarget* place = orderTarget ? orderTarget.get() : getComponent<TM_OrderTarget>();
    if (place && place->Customer) place->Customer->Pay(true);
    if (onFinish) onFinish();
}

engine::Routine TM_ServicePoint::GoToCheckout(engine::Ptr<TM_Operative> worker, std::function<void()> onFinish) {
    TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    TM_CheckoutRegister* checkout = levelManager ? levelManager->CheckoutRegister() : nullptr;
    // The register joins the schedule before onFinish runs, so the worker already has its next
    // target when this visit ends.
    if (worker && checkout) worker->AddTarget(checkout, true, false, false, false, true);
    if (onFinish) onFinish();
    // The body needs a co_await or co_return to be a coroutine at all; the real work is done by
    // now.
    co_await engine::NextFrame{};
}

engine::Routine TM_ServicePoint::NoNo(engine::Ptr<TM_Operative> worker, std::function<void()> onFinish) {
    TM_Operative* refusing = worker ? worker.get() : MainOperative(nullptr);
    // onFinish waits for the refusal to play out; with no operative to be found it follows without
    // this wait.
    if (refusing) co_await refusing->NoRoutine();
    HandlePostInteractionTarget(InteractionType::NoNo, false);
    if (onFinish) onFinish();
}

// Cleans the place over the balance's cleaning time, using up the cleaning item if the place asks
// for one. EndCleaning closes both ways out, so the stored callback is handed on in either case.
engine::Routine TM_ServicePoint::Clean(engine::Ptr<Root::ROOT_PathWalker> walker, std::function<void()> onFinish) {
    InteractionType type = InteractionType::Cleaning;
    // Kept in a member rather than in the coroutine, so that SelfClean can stop this routine and
    // still call it.
    _currentOnCleanFinishAction = onFinish;
    engine::Ptr<TM_Operative> main = MainOperative(dynamic_cast<TM_Operative*>(walker.get()));
    engine::Ptr<TM_OrderTarget> place = orderTarget;
    Item* cleaningItem = place ? place->CleaningItem.get() : nullptr;
    // A place that asks for an item is not cleaned unless the main operative carries it, even if
    // someone else made the visit. The routine then ends without calling SetDirty(false).
    if (!place || (cleaningItem && !(main && main->HasInventoryItem(cleaningItem, false)))) {
        EndCleaning(type);
        co_return;
    }
    place->IsBeingCleaned = true;
    if (cleaningItem) {
        if (TM_TrayView* view = TM_TrayView::Current(); view && place->animateFlyingItemOnClean &&
                                                           view->ShowsItem(cleaningItem)) {
            engine::Ptr<TM_ServicePoint> self(this);
            engine::Ptr<Item> flying(cleaningItem);
            // The bubble is ticked off when the item's flight is over, not when it leaves the
            // tray. The point may be gone by then, hence the handle and its test.
            invokeAfter(FlightTime, [self, flying] {
                if (!self) return;
                self->CheckItem(flying.get());
                Root::BubbleSpeaker::HideBubble(self->_bubbleSpeaker.get());
            });
        }
        // Comes after the ShowsItem test, so the tray is asked about an item that is still
        // carried.
        if (main) main->RemoveInventoryItem(cleaningItem);
        type = InteractionType::Service;
    }
    if (walker) PlayInteractionAnimation(*walker, cleanAnimation);
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnCleanStarted();
    if (!place->animateFlyingItemOnClean) Root::BubbleSpeaker::HideBubble(_bubbleSpeaker.get());

    double timeLeft = GetCleaningTime();
    // Frames in which another gameplay is current do not count, so a running minigame holds the
    // cleaning up. A time of 0 or less finishes without a wait.
    while (timeLeft > 0) {
        co_await engine::NextFrame{};
        if (MainGameplayIsCurrent()) timeLeft -= engine::Time::deltaTime();
    }
    FinishCleaning(main.get());
    EndCleaning(type);
}

void TM_ServicePoint::EndCleaning(InteractionType type) {
    // Taken out, and the members cleared, before OnCleanFinish runs it: the callback may lead to a
    // new cleaning, whose action and routine must not be wiped afterwards.
    std::function<void()> onFinish = std::move(_currentOnCleanFinishAction);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    _currentOnCleanFinishAction = nullptr;
    _currentInteractionRoutine = {};
    OnCleanFinish(type, std::move(onFinish));
}

// Makes the place clean and usable again or, if it was opened with a key, sends the key back and
// removes the place. The answer is true only in the second case, and SelfClean passes it on as
// keySetterRemoved.
bool TM_ServicePoint::FinishCleaning(TM_Operative* worker) {
    TM_OrderTarget* place = orderTarget ? orderTarget.get() : getComponent<TM_OrderTarget>();
    if (!place) return false;
    if (TM_GameplayScoring* core = TM_Managers::GameplayScoring()) core->SetCleaningFlag();
    place->SetDirty(false);
    place->IsBeingCleaned = false;
    // An unreserved place takes the next customer from the queue right away. One with a key does
    // not, as it is about to go; it calls a customer further down only if the key has no stocker
    // to return to.
    if (!place->IsReserved() && !place->key) place->CallCustomerFromQueue();
    if (!place->key) return false;
    KeySetter* setter = KeySetterOf(place->key.get());
    if (!setter) return false;
    TM_Stocker* keyStocker = setter->getComponent<TM_Stocker>();
    if (!keyStocker) {
        place->CallCustomerFromQueue();
        return false;
    }
    // The key flies back to its stocker, which counts it once it lands.
    engine::Ptr<TM_Stocker> stocker(keyStocker);
    auto land = [stocker] {
        if (!stocker) return;
        stocker->Increment();
        stocker->RefreshDisplay();
    };
    // Started before the place is removed, while the key and this point's position are still there
    // to fly from.
    ItemFlight::Fly(*place->key.get(), transform().position(), keyStocker->gameObject(), false,
                    Root::ROOT_FlyingObject::FadeType::None, Root::ROOT_FlyingObject::FlyingAnimationType::NONE,
                    std::move(land));
    RemoveKeyedPlace(*place, worker, *setter);
    return true;
}

KeySetter* TM_ServicePoint::KeySetterOf(const Item* key) {
    for (KeySetter* setter : engine::findObjectsOfType<KeySetter>(true)) {
        // Compared by address, so another item of the same kind does not count as this key.
        if (setter->getComponent<Item>() == key) return setter;
    }
    return nullptr;
}

void TM_ServicePoint::RemoveKeyedPlace(TM_OrderTarget& place, TM_Operative* worker, engine::Component& host) {
    // The place leaves the order points and the worker's schedule at once, although its object
    // lives on until the deferred call, so neither of them leads to it in between.
    if (TM_OrderManager* orders = TM_Managers::OrderManager()) {
        std::erase_if(orders->orderPoints, [&place](const engine::Ptr<TM_OrderTarget>& p) {
            return p.identity() == &place;
        });
    }
    if (worker) worker->DeleteTargetFromSchedule(this);
    if (TM_EventManager* events = TM_Managers::EventManager()) events->ServicePointDespawned.raise(this);
    // The place's object carries this point, whose cleaning is still running: another object removes it.
    engine::Ptr<engine::GameObject> doomed(&place.gameObject());
    // The key setter hosts the call, so it does not depend on the object that is being removed.
    // The handle covers an object that has been destroyed sooner.
    host.invokeAfter(0, [doomed] {
        if (!doomed) return;
        doomed->setActive(false);
        engine::destroy(*doomed);
    });
}

// Cleans the place at once, without the cleaning time and without asking for the item. A cleaning
// that is under way is stopped first, and its visitor is told that the visit has ended, so that
// operative is not left waiting.
void TM_ServicePoint::SelfClean(bool& keySetterRemoved, std::function<void()> onFinish) {
    if (_currentInteractionRoutine) {
        stopRoutine(_currentInteractionRoutine);
        // The action is moved out and the member emptied before the call, so it cannot run a
        // second time.
        std::function<void()> pending = std::move(_currentOnCleanFinishAction);
        _currentOnCleanFinishAction = nullptr;
        if (pending) pending();
    }
    keySetterRemoved = false;
    orderTarget = getComponent<TM_OrderTarget>();
    if (!orderTarget) return;
    const InteractionType type = orderTarget->CleaningItem ? InteractionType::Service : InteractionType::Cleaning;
    Root::BubbleSpeaker::HideBubble(_bubbleSpeaker.get());
    keySetterRemoved = FinishCleaning(operative.get());
    OnCleanFinish(type, std::move(onFinish));
}

void TM_ServicePoint::OnCleanFinish(InteractionType bonusInteractionType, std::function<void()> onFinish) {
    TM_GameplayScoring* core = TM_Managers::GameplayScoring();
    TM_Operative* main = MainOperative(operative.get());
    // The bonus goes to the main operative's object, even if another operative did the cleaning.
    if (core && main) core->CheckSeriesBonus(bonusInteractionType, &main->gameObject());
    HandlePostInteractionTarget(InteractionType::Default, false);
    if (onFinish) onFinish();
    // Comes last and only schedules the removal, since the routine that called this may still be
    // running on the object.
    if (destroyAfterClean) DestroyNextFrame(gameObject());
}

void TM_ServicePoint::DestroyNextFrame(engine::GameObject& object) {
    engine::Ptr<engine::GameObject> doomed(&object);
    invokeAfter(0, [doomed] {
        if (doomed) engine::destroy(*doomed);
    });
}

// Announces the service and leaves the items to a routine of their own, so Interaction goes on
// without waiting for their flights.
void TM_ServicePoint::Serve(TM_Operative* worker) {
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnStartOrderService(worker);
    startRoutine(ServeRoutine(worker));
}

// Hands the items over to the customer. Orders with service or minigame items are served at once,
// without flights; otherwise the items fly one by one and the last landing serves the customer. A
// customer with a single order who pays at the place is served before the flights, and
// _customerItemsServed then keeps the landing from serving again.
engine::Routine TM_ServicePoint::ServeRoutine(engine::Ptr<TM_Operative> worker) {
    _customerItemsServed = false;
    if (!worker) worker = MainOperative(nullptr);
    engine::Ptr<TM_Customer> served = customer;
    if (!served || !served->order) co_return;
    // The checks before the service marked the carried items as counted; this count starts afresh.
    if (TM_Operative* tray = MainOperative(worker.get())) tray->RefreshBusyItems();
    std::vector<Item*> items = served->order->GetItemsToServe(worker.get(), false);
    if (served->OrderTarget) served->OrderTarget->ActivateObjectsByItems(Handles(items));
    TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    // A minigame item is not served while a minigame is active; the routine ends without touching
    // the items.
    if (AnyOfType(items, {ItemType::Minigame}) && levelManager && levelManager->MinigameIsActive()) co_return;
    if (AnyOfType(items, {ItemType::Service, ItemType::Minigame})) {
        ServeCustomer(worker.get(), items);
        co_await engine::NextFrame{};
        co_return;
    }
    // FinishServiceAnimation or EndFailedService clears this again.
    _serviceAnimating = true;
    const bool paysHere = served->OrderTarget && served->OrderTarget->paymentType == PaymentType::Here;
    if (paysHere && served->orders.size() <= 1) {
        _customerItemsServed = true;
        ServeCustomer(worker.get(), items);
    }
    co_await FlyItems(worker, Handles(items));
    co_await engine::NextFrame{};
}

// Starts the flights FlightGap apart, and each lands FlightTime after its start. With three items
// on the tray they leave at 0, 1 and 2 gaps, and the order is handed over at 2 gaps plus
// FlightTime.
engine::Routine TM_ServicePoint::FlyItems(engine::Ptr<TM_Operative> worker, std::vector<engine::Ptr<Item>> items) {
    TM_TrayView* view = TM_TrayView::Current();
    TM_OrderManager* orders = TM_Managers::OrderManager();
    bool lastLands = false;
    std::vector<Item*> served(items.size());
    std::transform(items.begin(), items.end(), served.begin(), [](const engine::Ptr<Item>& p) { return p.get(); });
    engine::Ptr<TM_ServicePoint> self(this);
    for (size_t i = 0; i < items.size(); ++i) {
        Item* item = items[i].get();
        if (!item) continue;
        // Without a tray view on screen the items still leave the tray; only the picture is missing.
        if (view && !view->ShowsItem(item)) continue;
        if (orders) orders->currentlyDeliveringItems.emplace_back(item);
        // Judged by the position in the list, not by the flights made. If the final entry is
        // skipped, lastLands stays false and the call after the loop does the hand-over.
        const bool last = i + 1 == items.size();
        lastLands = lastLands || last;
        engine::Ptr<Item> flying(item);
        // The landing may come after this routine has ended, so the lambda holds copies and
        // handles instead of references to locals.
        invokeAfter(FlightTime, [self, worker, flying, last, served] {
            if (!self) return;
            self->CheckItem(flying.get());
            if (last) self->OnLastItemServeAction(worker.get(), served);
        });
        if (worker) worker->RemoveInventoryItem(item, -1);
        co_await engine::WaitSeconds{FlightGap};
    }
    // The last item had no flight: the hand-over must not wait for a landing that never comes.
    if (!lastLands) OnLastItemServeAction(worker.get(), served);
}

// Starts the order's own serving routine and does not wait for it. The answer is false when the
// customer or order is gone or the launchers clash, and OnLastItemServeAction then leaves out the
// animation.
bool TM_ServicePoint::ServeCustomer(TM_Operative* worker, std::vector<Item*> itemsToServe) {
    if (!customer || !customer->order) return false;
    // Items are checked only while this point's own minigame is marked as running, since two
    // launchers can clash only then.
    if (_currentServiceHasMinigame && !CheckMinigameSetUp(itemsToServe)) {
        EndFailedService();
        return false;
    }
    startRoutine(customer->order->Serve(worker, Handles(itemsToServe)));
    return true;
}

bool TM_ServicePoint::CheckMinigameSetUp(const std::vector<Item*>& itemsToServe) const {
    bool fine = true;
    for (const Item* item : itemsToServe) {
        // Items of other types, and minigame items without a launcher, cannot clash. The loop goes
        // on after a clash, so each item concerned is named in a message of its own.
        if (!item || item->type != ItemType::Minigame || !HasMinigameLauncher(*item)) continue;
        Root::ROOT_DebugManager::ErrorPrompt("Item: " + item->name() +
                                             " has a MinigameLauncher connected. TM_ServicePoint: " + name() +
                                             " has a MinigameLauncher connected too. In this case Item should not "
                                             "have a MinigameLauncher connected!");
        fine = false;
    }
    if (!fine) {
        Root::ROOT_DebugManager::ErrorPrompt(
            "MinigameLauncher connected on two objects that should not have it connected at the same time.");
    }
    return fine;
}

// _serviceFailed lets Interaction skip its wait for a minigame, and the other flags go back to
// idle so that the point can be visited again.
void TM_ServicePoint::EndFailedService() {
    _serviceFailed = true;
    working = false;
    _currentServiceHasMinigame = false;
    _serviceAnimating = false;
}

void TM_ServicePoint::OnLastItemServeAction(TM_Operative* worker, std::vector<Item*> itemsToServe) {
    // The flag is tested first, so a customer already served by ServeRoutine is not served twice;
    // the animation follows in both cases.
    if (!_customerItemsServed && !ServeCustomer(worker, itemsToServe)) return;
    AnimateService(std::move(itemsToServe));
}

void TM_ServicePoint::AnimateService(std::vector<Item*> itemsToServe) {
    if (!customer || !customer->order) return;
    // The handle is kept so that StopServiceAnimation can break the animation off.
    _currentAnimationRoutine = startRoutine(customer->order->AnimateService(Handles(itemsToServe), nullptr));
}

void TM_ServicePoint::StopServiceAnimation() {
    if (_currentAnimationRoutine) stopRoutine(_currentAnimationRoutine);
    // A stopped routine does not reach its own end, so the closing state is set from here.
    FinishServiceAnimation(customer ? customer->getComponent<Root::BubbleSpeaker>() : nullptr);
}

void TM_ServicePoint::FinishServiceAnimation(Root::BubbleSpeaker* speaker, Item*) {
    // Only a bubble that is on checkout is hidden; one in another state stays. The flag below is
    // cleared even if there is no speaker.
    if (speaker && speaker->bubble && speaker->bubble->IsOnCheckout()) speaker->bubble->Hide();
    _serviceAnimating = false;
}

// Reads the customer at the moment of landing, so with the customer, bubble or item gone nothing
// is ticked off.
void TM_ServicePoint::CheckItem(Item* item) {
    TM_Customer* served = customer.get();
    Root::Bubble* bubble = served ? served->Bubble() : nullptr;
    if (bubble && item) bubble->CheckItem(item->InventorySprite());
}

TM_ServicePoint::Dialogue* TM_ServicePoint::GetAutoDialog() {
    for (Dialogue& dialogue : dialogues) {
        // ChooseDialogue sets wasUsed on what it takes, so the dialogues come up in list order,
        // and none is left once each has been used.
        if (!dialogue.wasUsed) return &dialogue;
    }
    return nullptr;
}

bool TM_ServicePoint::HasCustomOperativeForAnyItemInOrder(const std::vector<engine::Ptr<Item>>& orderItems,
                                                          Item*& item) const {
    for (const engine::Ptr<Item>& candidate : orderItems) {
        // start enters no null keys, so an empty handle in the order cannot match. The first match
        // in the order's own sequence wins.
        if (CustomItemsForOperatives.contains(candidate.get())) {
            item = candidate.get();
            return true;
        }
    }
    item = nullptr;
    return false;
}

void TM_ServicePoint::Dialogue::fields(engine::Fields& f) {
    f("wasUsed", wasUsed)("operativeFirst", operativeFirst)("operativeTexts", operativeTexts)("customerTexts",
                                                                                               customerTexts);
}

void TM_ServicePoint::ItemOperativePair::fields(engine::Fields& f) {
    f("item", item)("operativeRole", operativeRole);
}

void TM_ServicePoint::fields(engine::Fields& f) {
    OperativeTarget::fields(f);
    // start turns customItemsForOperatives into the map that the lookups use, so a later change to
    // the list has no effect on them.
    f("dialogues", dialogues)("hideBubbleImmediately", hideBubbleImmediately)("destroyAfterClean", destroyAfterClean)(
        "autoBill", autoBill)("cleaner", cleaner)("workAnimation", workAnimation)("cleanAnimation", cleanAnimation)(
        "customerBeingServedAnimation", customerBeingServedAnimation)("giveInARowBonus", giveInARowBonus)(
        "customItemsForOperatives", customItemsForOperatives);
}

}  // namespace TimeManagement
