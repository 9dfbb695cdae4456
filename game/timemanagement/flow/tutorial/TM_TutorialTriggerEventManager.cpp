/*
 * Turns events of the level's hub into tutorial triggers, which are looked up by name in a table
 * with the framework's names as fallback. A trigger gets its action and data through Init,
 * subscribes in AssignEvent, and from then on its handler either fires at once or first compares
 * the event with the trigger's data. Order shown, item picked and order complete have two handlers
 * each, and the Init overload decides which one is used. For these three Init must come before
 * AssignEvent, which otherwise subscribes to nothing.
 */
#include "game/timemanagement/flow/tutorial/TM_TutorialTriggerEventManager.h"

#include <charconv>
#include <map>
#include <optional>
#include <system_error>

#include "engine/base/text.h"
#include "engine/core/game_object.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/stations/Item.h"

namespace TimeManagement {

using Manager = TM_TutorialTriggerEventManager;

namespace {

// How many customers must be in range at the same moment. The running count is compared for
// equality after each increment, so a value below 1 would never fire.
constexpr int SATISFACTION_BELOW_CUSTOMERS = 3;

// Fires once for every object to spotlight of that name.
void FireForEachObjectNamed(Root::ROOT_TutorialTriggerEvent& trigger, const std::string& name) {
    // With objects named A, B, A and the name A, the action runs twice; a name that is not listed
    // runs nothing.
    for (const Root::TutorialObjectToSpotlight& object : trigger.Data().ObjectsToSpotlight) {
        if (object.ObjectToSelect == name) trigger.HandleAction();
    }
}

// The result points into the trigger's own data and is valid only as long as that list is
// unchanged. Null means there is no object to spotlight.
const std::string* FirstObjectName(const Root::ROOT_TutorialTriggerEvent& trigger) {
    const auto& objects = trigger.Data().ObjectsToSpotlight;
    return objects.empty() ? nullptr : &objects.front().ObjectToSelect;
}

// A null component gives an empty name, which would equal an empty eventValue or list entry; the
// handlers therefore test the pointer before comparing names.
std::string ObjectName(const engine::Component* component) {
    return component ? component->gameObject().name() : std::string();
}

// Null when the order has no customer or the customer shows no bubble. Callers pass that null on,
// so a missing bubble does not stop the trigger.
engine::GameObject* CustomerBubbleObject(const TM_Order& order) {
    TM_Customer* customer = order.customer.get();
    Root::Bubble* bubble = customer ? customer->Bubble() : nullptr;
    return bubble ? &bubble->gameObject() : nullptr;
}

// Hands the object over under the first object's name, then fires.
void HandOverAndFire(Root::ROOT_TutorialTriggerEvent& trigger, const std::string& firstName, engine::GameObject* object) {
    // Assigning comes first so that whatever the action starts can already use the object. An
    // empty assign handler is skipped and the trigger still fires; a handler that is set must cope
    // with a null object.
    if (const auto& assign = trigger.AssignAction()) assign(Root::AssignableObject{firstName, object});
    trigger.HandleAction();
}


// Compares identity, not names. Without a level manager no worker counts as the main one, so the
// item triggers stay silent.
bool IsMainOperative(const TM_Operative* operative) {
    const TM_LevelManager* level = TM_Managers::LevelManager();
    return operative && level && level->GetMainOperative() == operative;
}

// The whole text as a number with "." as the decimal point, whatever the device's number format; a ","
// makes it no number.
std::optional<float> ParseDecimal(const std::string& text) {
    // from_chars does not skip leading whitespace, hence the trim.
    const std::string trimmed = engine::trim(text);
    float number = 0;
    const char* end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, number);
    // Requiring the parse to reach the end rejects partial numbers: "0.5" gives 0.5, while "0,5"
    // stops at the comma after reading 0 and gives nothing. A leading plus sign is refused as
    // well.
    if (trimmed.empty() || error != std::errc() || stop != end) return std::nullopt;
    return number;
}

// The lookup table holds plain function pointers, and a constructor's address cannot be taken, so
// each trigger class gets a function of one common signature.
template <class Trigger>
std::unique_ptr<Root::ROOT_TutorialTriggerEvent> Make() {
    return std::make_unique<Trigger>();
}

}  // namespace

void Manager::CookerDoneTutorialTriggerEvent::AssignEvent() {
    Listen(&TM_EventManager::CookerChangeState, &CookerDoneTutorialTriggerEvent::OnCookerChangeState);
}
void Manager::CookerDoneTutorialTriggerEvent::OnCookerChangeState(ItemCooker* cooker, ItemCookerState state,
                                                                  const ItemCooker::CookerRecipe* /*recipe*/) {
    // The cooker is matched against the objects to spotlight here, not against eventValue as in
    // the cooking-started trigger below.
    if (cooker && state == ItemCookerState::Done) FireForEachObjectNamed(*this, ObjectName(cooker));
}

void Manager::RestockerDecrementTutorialTriggerEvent::AssignEvent() {
    Listen(&TM_EventManager::StockerDecrement, &RestockerDecrementTutorialTriggerEvent::OnRestockerDecrement);
}
void Manager::RestockerDecrementTutorialTriggerEvent::OnRestockerDecrement(TM_Stocker* /*stocker*/) { HandleAction(); }

void Manager::CookerStartTutorialTriggerEvent::AssignEvent() {
    Listen(&TM_EventManager::CookerChangeState, &CookerStartTutorialTriggerEvent::OnCookerChangeState);
}
void Manager::CookerStartTutorialTriggerEvent::OnCookerChangeState(ItemCooker* cooker, ItemCookerState state,
                                                                   const ItemCooker::CookerRecipe* /*recipe*/) {
    // Fires at most once for a state change, however many objects the tutorial spotlights.
    if (cooker && state == ItemCookerState::Cooking && ObjectName(cooker) == eventValue) HandleAction();
}

void Manager::CritterShowedTutorialTriggerEvent::AssignEvent() {
    Listen(&TM_EventManager::CritterShowed, &CritterShowedTutorialTriggerEvent::OnCritterShowed);
}
void Manager::CritterShowedTutorialTriggerEvent::OnCritterShowed(Critter* /*critter*/) { HandleAction(); }

// This trigger and the paid trigger below look at neither the customer nor eventValue, so a value
// given to them narrows nothing.
void Manager::CustomerCheckoutTutorialTriggerEvent::AssignEvent() {
    Listen(&TM_EventManager::CustomerCheckout, &CustomerCheckoutTutorialTriggerEvent::OnCustomerCheckout);
}
void Manager::CustomerCheckoutTutorialTriggerEvent::OnCustomerCheckout(TM_Customer* /*customer*/) { HandleAction(); }

void Manager::CustomerPaidTutorialTriggerEvent::AssignEvent() {
    Listen(&TM_EventManager::CustomerPaid, &CustomerPaidTutorialTriggerEvent::OnCustomerPaid);
}
void Manager::CustomerPaidTutorialTriggerEvent::OnCustomerPaid(TM_Customer* /*customer*/) { HandleAction(); }

void Manager::CleanActionTutorialTriggerEvent::AssignEvent() {
    Listen(&TM_EventManager::CleanEvent, &CleanActionTutorialTriggerEvent::OnCleanEvent);
}
void Manager::CleanActionTutorialTriggerEvent::OnCleanEvent(Root::BubbleSpeaker* speaker) {
    if (speaker) FireForEachObjectNamed(*this, ObjectName(speaker));
}

// The overload without an assign action selects the handler that accepts any order. AssignEvent
// reads this choice when it subscribes, so a later Init switches handlers only once the event is
// assigned again.
void Manager::OrderShownTutorialTriggerEvent::Init(TriggerAction action, const Root::TutorialData& data) {
    ROOT_TutorialTriggerEvent::Init(std::move(action), data);
    _targetTriggerAction = &OrderShownTutorialTriggerEvent::OnOrderShown;
}
// The overload alone selects the filtering handler: an empty assignAction still ends up here, and
// then the hand-over is merely skipped.
void Manager::OrderShownTutorialTriggerEvent::Init(TriggerAction action, AssignHandler assignAction,
                                                   const Root::TutorialData& data) {
    ROOT_TutorialTriggerEvent::Init(std::move(action), std::move(assignAction), data);
    _targetTriggerAction = &OrderShownTutorialTriggerEvent::OnTargetOrderShown;
}
void Manager::OrderShownTutorialTriggerEvent::AssignEvent() {
    // Null until one of the Init overloads has run; subscribing then would leave the hub calling a
    // null member pointer.
    if (!_targetTriggerAction) return;
    Listen(&TM_EventManager::OrderShown, _targetTriggerAction);
}
void Manager::OrderShownTutorialTriggerEvent::OnOrderShown(TM_Order* /*order*/, Root::Bubble* /*bubble*/) {
    HandleAction();
}
void Manager::OrderShownTutorialTriggerEvent::OnTargetOrderShown(TM_Order* order, Root::Bubble* bubble) {
    const std::string* first = FirstObjectName(*this);
    // If the first object is named "burger", an order of burger and fries fires and an order of
    // fries alone is ignored. Without objects to spotlight this variant never fires.
    if (!first || !order || !order->ContainsItemName(*first)) return;
    HandOverAndFire(*this, *first, bubble ? &bubble->gameObject() : nullptr);
}

void Manager::NewItemShownTutorialTriggerEvent::AssignEvent() {
    Listen(&TM_EventManager::NewItemShown, &NewItemShownTutorialTriggerEvent::OnNewItemShown);
}
void Manager::NewItemShownTutorialTriggerEvent::OnNewItemShown(Item* item) {
    if (item) FireForEachObjectNamed(*this, ObjectName(item));
}

void Manager::InventoryFullTutorialTriggerEvent::AssignEvent() {
    Listen(&TM_EventManager::InventoryFull, &InventoryFullTutorialTriggerEvent::OnInventoryFull);
}
void Manager::InventoryFullTutorialTriggerEvent::OnInventoryFull() { HandleAction(); }

// Both variants share the Matches test. This one fires right after it, while the other also needs
// an active order to point at.
void Manager::ItemPickedTutorialTriggerEvent::Init(TriggerAction action, const Root::TutorialData& data) {
    ROOT_TutorialTriggerEvent::Init(std::move(action), data);
    _targetTriggerAction = &ItemPickedTutorialTriggerEvent::OnItemPicked;
}
void Manager::ItemPickedTutorialTriggerEvent::Init(TriggerAction action, AssignHandler assignAction,
                                                   const Root::TutorialData& data) {
    ROOT_TutorialTriggerEvent::Init(std::move(action), std::move(assignAction), data);
    _targetTriggerAction = &ItemPickedTutorialTriggerEvent::OnTargetItemPicked;
}
void Manager::ItemPickedTutorialTriggerEvent::AssignEvent() {
    if (!_targetTriggerAction) return;
    Listen(&TM_EventManager::ItemPicked, _targetTriggerAction);
}
bool Manager::ItemPickedTutorialTriggerEvent::Matches(const TM_Operative* operative, const Item* item) const {
    // IsMainOperative also rejects a null worker, so only the item needs its own null test.
    return item && IsMainOperative(operative) && ObjectName(item) == eventValue;
}
void Manager::ItemPickedTutorialTriggerEvent::OnItemPicked(TM_Operative* operative, Item* item) {
    if (Matches(operative, item)) HandleAction();
}
// Two names play different parts here: eventValue picks out the item, while the first object's
// name is only the label under which the bubble is handed over.
void Manager::ItemPickedTutorialTriggerEvent::OnTargetItemPicked(TM_Operative* operative, Item* item) {
    const std::string* first = FirstObjectName(*this);
    if (!first || !Matches(operative, item)) return;
    const TM_OrderManager* orders = TM_Managers::OrderManager();
    // The search is by the item itself, not by its name. When no active order holds it, nothing is
    // handed over and the trigger does not fire.
    const TM_Order* order = orders ? orders->FindActiveOrderContainingItem(item) : nullptr;
    if (order) HandOverAndFire(*this, *first, CustomerBubbleObject(*order));
}

void Manager::MLAnimationTransitionEndedTutorialTriggerEvent::AssignEvent() {
    Listen(&TM_EventManager::MLTransitionAnimationEnded, &MLAnimationTransitionEndedTutorialTriggerEvent::OnMLTransitionAnimationEnded);
}
void Manager::MLAnimationTransitionEndedTutorialTriggerEvent::OnMLTransitionAnimationEnded() { HandleAction(); }

void Manager::CustomerHeartsChangedTutorialTriggerEvent::AssignEvent() {
    Listen(&TM_EventManager::CustomerHeartsChange, &CustomerHeartsChangedTutorialTriggerEvent::OnCustomerHeartsChange);
}
// The changed customer and its hearts only prompt a fresh count over all hintable customers. With
// a threshold of 2.5 and satisfactions 2, 0, 1, 3, 2, the values 0 and 3 are skipped and the fifth
// customer brings the count to three, which fires.
void Manager::CustomerHeartsChangedTutorialTriggerEvent::OnCustomerHeartsChange(TM_Customer* /*customer*/,
                                                                                int /*hearts*/) {
    const std::optional<float> threshold = ParseDecimal(eventParam);
    const TM_OrderManager* orders = TM_Managers::OrderManager();
    if (!threshold || !orders) return;
    int below = 0;
    for (const TM_Customer* customer : orders->GetHintableCustomers()) {
        if (!customer || customer->satisfaction <= 0 || customer->satisfaction >= *threshold) continue;
        // Returning at the limit keeps it to one firing per event. Nothing is remembered between
        // events, so while enough customers stay in range the next change fires again.
        if (++below == SATISFACTION_BELOW_CUSTOMERS) {
            HandleAction();
            return;
        }
    }
}

void Manager::OrderCompleteTutorialTriggerEvent::Init(TriggerAction action, const Root::TutorialData& data) {
    ROOT_TutorialTriggerEvent::Init(std::move(action), data);
    _targetTriggerAction = &OrderCompleteTutorialTriggerEvent::OnOrderComplete;
}
void Manager::OrderCompleteTutorialTriggerEvent::Init(TriggerAction action, AssignHandler assignAction,
                                                      const Root::TutorialData& data) {
    ROOT_TutorialTriggerEvent::Init(std::move(action), std::move(assignAction), data);
    _targetTriggerAction = &OrderCompleteTutorialTriggerEvent::OnTargetOrderComplete;
}
void Manager::OrderCompleteTutorialTriggerEvent::AssignEvent() {
    if (!_targetTriggerAction) return;
    Listen(&TM_EventManager::OrderComplete, _targetTriggerAction);
}
bool Manager::OrderCompleteTutorialTriggerEvent::Matches(const TM_Order* order, bool success) const {
    // An empty eventValue accepts everything, even a failed or null order. With "burger" the order
    // must be present, successful and contain a burger.
    return eventValue.empty() || (success && order && order->ContainsItemName(eventValue));
}
void Manager::OrderCompleteTutorialTriggerEvent::OnOrderComplete(TM_Order* order, bool success) {
    if (Matches(order, success)) HandleAction();
}
// Two orders are involved: the served one has to pass Matches, and a waiting one supplies the
// bubble. With eventValue "burger" and first object "fries", serving a burger points at the first
// active order containing fries, and without such an order nothing fires.
void Manager::OrderCompleteTutorialTriggerEvent::OnTargetOrderComplete(TM_Order* order, bool success) {
    const std::string* first = FirstObjectName(*this);
    if (!first || !Matches(order, success)) return;
    const TM_OrderManager* orders = TM_Managers::OrderManager();
    // Searched by name, since a served order brings no particular item to look for, unlike a
    // picked item.
    const TM_Order* waiting = orders ? orders->FindActiveOrderContainingItemNamed(*first) : nullptr;
    if (waiting) HandOverAndFire(*this, *first, CustomerBubbleObject(*waiting));
}

std::unique_ptr<Root::ROOT_TutorialTriggerEvent> Manager::GetTutorialTriggerEventByName(const std::string& name) {
    using Factory = std::unique_ptr<Root::ROOT_TutorialTriggerEvent> (*)();
    // Built once, on the first call. The keys are independent of the class names, for example
    // "OnOrderServed" makes the order complete trigger, so a class can be renamed freely, but a
    // changed key sends the old name to the framework.
    static const std::map<std::string, Factory> triggers = {
        {"OnCookerDone", &Make<CookerDoneTutorialTriggerEvent>},
        {"StockerChangedCount", &Make<RestockerDecrementTutorialTriggerEvent>},
        {"OnCookerStartCooking", &Make<CookerStartTutorialTriggerEvent>},
        {"CritterShowed", &Make<CritterShowedTutorialTriggerEvent>},
        {"OnCustomerCheckout", &Make<CustomerCheckoutTutorialTriggerEvent>},
        {"CustomerPaid", &Make<CustomerPaidTutorialTriggerEvent>},
        {"CleanEvent", &Make<CleanActionTutorialTriggerEvent>},
        {"OrderShown", &Make<OrderShownTutorialTriggerEvent>},
        {"NewItemShown", &Make<NewItemShownTutorialTriggerEvent>},
        {"InventoryFull", &Make<InventoryFullTutorialTriggerEvent>},
        {"ItemPicked", &Make<ItemPickedTutorialTriggerEvent>},
        {"MLTransitionAnimationEnded", &Make<MLAnimationTransitionEndedTutorialTriggerEvent>},
        {"CustomersSatisfactionBelow", &Make<CustomerHeartsChangedTutorialTriggerEvent>},
        {"OnOrderServed", &Make<OrderCompleteTutorialTriggerEvent>},
    };
    const auto found = triggers.find(name);
    // The table is consulted first, so a name known to both is answered by the mode's trigger.
    // Each call makes a separate object, so triggers share no subscription.
    if (found != triggers.end()) return found->second();
    return ROOT_TutorialTriggerEventManager::GetTutorialTriggerEventByName(name);
}

}  // namespace TimeManagement
