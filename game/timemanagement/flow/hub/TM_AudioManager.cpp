/*
 * Turns gameplay events into game sounds. Init subscribes one handler per event on the mode's
 * event hub and one on the framework's event bus; each handler picks a marker and, where it has
 * one, a source object. They all end in OnPlayGameSound, which drops the sound unless a minigame
 * is in play and not interrupted. The subscriptions are kept in one list, which onDestroy empties.
 * Two static functions hold the choice of markers for cookers and compound items.
 */
#include "game/timemanagement/flow/hub/TM_AudioManager.h"

// Before any header that declares the station base, whose name hides the framework's namespace.
#include "game/timemanagement/flow/level/TM_LevelManager.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_AudioManager, ::Mechanics::BaseAudioManager)

namespace {

using Marker = Root::GameSoundMarker;

// Cooking, Done and Burned markers per output type.
struct CookerMarkers {
    Marker cooking;
    Marker done;
    Marker burned;
};

// Always yields a full set: types without markers of their own, such as Service, AutoServe and the
// minigame types, share the default set.
CookerMarkers CookerMarkersOf(ItemType type) {
    switch (type) {
        case ItemType::Food: return {Marker::CookerCookingFood, Marker::CookerDoneFood, Marker::CookerBurnedFood};
        case ItemType::Drink: return {Marker::CookerCookingDrink, Marker::CookerDoneDrink, Marker::CookerBurnedDrink};
        case ItemType::Text: return {Marker::CookerCookingText, Marker::CookerDoneText, Marker::CookerBurnedText};
        case ItemType::Virtual:
            return {Marker::CookerCookingVirtual, Marker::CookerDoneVirtual, Marker::CookerBurnedVirtual};
        default: return {Marker::CookerCookingDefault, Marker::CookerDoneDefault, Marker::CookerBurndedDefault};
    }
}

// Passes null through, so a handler can hand over an optional component without a check of its
// own; the sound is then requested without an object.
const engine::GameObject* ObjectOf(const engine::Component* component) {
    return component ? &component->gameObject() : nullptr;
}

}  // namespace

// Writes marker only when it returns true. Idle and BeforeBurned have no sound and return false,
// leaving marker as it was. For example, Done with a Drink output gives CookerDoneDrink.
bool TM_AudioManager::CookerSound(ItemCookerState state, ItemType outputType, Marker& marker) {
    const CookerMarkers markers = CookerMarkersOf(outputType);
    switch (state) {
        case ItemCookerState::Cooking: marker = markers.cooking; return true;
        case ItemCookerState::Done: marker = markers.done; return true;
        case ItemCookerState::Burned: marker = markers.burned; return true;
        default: return false;
    }
}

// Unlike the cooker sounds there is no default set: a type other than Food, Drink or Text returns
// false and stays silent. The first Food ingredient gives CompoundStartFood, each later one
// CompoundAddFood.
bool TM_AudioManager::CompoundSound(ItemType type, bool first, Marker& marker) {
    switch (type) {
        case ItemType::Food: marker = first ? Marker::CompoundStartFood : Marker::CompoundAddFood; return true;
        case ItemType::Drink: marker = first ? Marker::CompoundStartDrink : Marker::CompoundAddDrink; return true;
        case ItemType::Text: marker = first ? Marker::CompoundStartText : Marker::CompoundAddText; return true;
        default: return false;
    }
}

// Appends without clearing, so a second call before onDestroy would add a second set of
// subscriptions. The hub must already be findable here: when it is missing, its events are skipped
// for good, as nothing here tries again.
void TM_AudioManager::Init() {
    if (TM_EventManager* hub = TM_Managers::EventManager()) {
        _subscriptions.push_back(hub->ItemPicked.subscribe(this, &TM_AudioManager::OnItemPicked));
        _subscriptions.push_back(hub->CritterFound.subscribe(this, &TM_AudioManager::OnCritterFound));
        _subscriptions.push_back(hub->OperativeTargetAdded.subscribe(this, &TM_AudioManager::OnTargetAdded));
        _subscriptions.push_back(hub->CustomerConsume.subscribe(this, &TM_AudioManager::OnCustomerConsume));
        _subscriptions.push_back(hub->StarReached.subscribe(this, &TM_AudioManager::OnStarReached));
        _subscriptions.push_back(hub->OrderComplete.subscribe(this, &TM_AudioManager::OnOrderComplete));
        _subscriptions.push_back(hub->BonusEarned.subscribe(this, &TM_AudioManager::OnBonusEarned));
        _subscriptions.push_back(hub->CustomerOrder.subscribe(this, &TM_AudioManager::OnCustomerOrder));
        _subscriptions.push_back(hub->CustomerCheckout.subscribe(this, &TM_AudioManager::OnCustomerCheckout));
        _subscriptions.push_back(hub->CritterShowed.subscribe(this, &TM_AudioManager::OnCritterShowed));
        _subscriptions.push_back(hub->CookerChangeState.subscribe(this, &TM_AudioManager::OnCookerChangeState));
        _subscriptions.push_back(hub->OrderTargetSpawned.subscribe(this, &TM_AudioManager::OnOrderTargetSpawned));
        _subscriptions.push_back(hub->ServicePointDespawned.subscribe(this, &TM_AudioManager::OnServicePointDespawned));
        _subscriptions.push_back(hub->ProgressPointComplete.subscribe(this, &TM_AudioManager::OnProgressPointComplete));
        _subscriptions.push_back(hub->CleanStarted.subscribe(this, &TM_AudioManager::OnCleanStarted));
        _subscriptions.push_back(hub->CompoundIngredientAdded.subscribe(this, &TM_AudioManager::OnCompoundIngredientAdded));
    }
    // Checked apart from the hub, so hidden-object sounds work even when the mode's own event
    // manager is missing.
    if (Root::ROOT_EventManager* bus = Root::Managers::EventManager()) {
        _subscriptions.push_back(bus->HiddenObjectFound.subscribe(this, &TM_AudioManager::OnHiddenObjectFound));
    }
}

// The bus outlives the level scene: its handler goes with the scene.
void TM_AudioManager::onDestroy() { _subscriptions.clear(); }

// The single gate for the sounds of this class. A sound refused here is dropped, not queued for
// later. A null object is an accepted argument, used by handlers that have no source to name.
void TM_AudioManager::OnPlayGameSound(Marker marker, const engine::GameObject* object) {
    const TM_LevelManager* level = TM_Managers::LevelManager();
    const Root::ROOT_Minigame* gameplay = level ? level->CurrGameplay() : nullptr;
    // A missing level manager also ends here, since gameplay is null in that case.
    if (!gameplay || gameplay->Interrupted()) return;
    if (Root::ROOT_AudioManager* audio = Root::Managers::AudioManager()) audio->PlaySound(marker, object);
}

void TM_AudioManager::OnItemPicked(TM_Operative*, Item* item) { OnPlayGameSound(Marker::ItemPick, ObjectOf(item)); }

void TM_AudioManager::OnCritterFound(const std::string&) { OnPlayGameSound(Marker::CritterFound, nullptr); }

// Shares its marker with OnCritterFound, so a critter showing up and a critter being found sound
// alike.
void TM_AudioManager::OnCritterShowed(Critter*) { OnPlayGameSound(Marker::CritterFound, nullptr); }

void TM_AudioManager::OnTargetAdded(OperativeTarget*, TM_Operative*) { OnPlayGameSound(Marker::TargetAdded, nullptr); }

void TM_AudioManager::OnCustomerConsume(TM_Customer* customer) {
    // The source is the customer's order target, not the customer; without a customer or a target
    // the sound is requested with no object.
    OnPlayGameSound(Marker::CustomerConsume, customer ? ObjectOf(customer->OrderTarget.get()) : nullptr);
}

void TM_AudioManager::OnStarReached(unsigned stars) {
    static constexpr std::array<Marker, 3> kStarMarkers{Marker::Star1Reached, Marker::Star2Reached,
                                                        Marker::Star3Reached};
    // The range check must come before the subtraction: stars is unsigned, so 0 - 1 would wrap to
    // a huge index. Two stars read index 1, Star2Reached; 0 or 4 plays nothing.
    if (stars < 1 || stars > kStarMarkers.size()) return;
    OnPlayGameSound(kStarMarkers[stars - 1], nullptr);
}

void TM_AudioManager::OnOrderComplete(TM_Order*, bool success) {
    OnPlayGameSound(success ? Marker::OrderComplete : Marker::OrderFail, nullptr);
}

// Only a full order has a sound in this handler; the other bonus types are ignored.
void TM_AudioManager::OnBonusEarned(BonusType type, int, unsigned) {
    if (type == BonusType::FullOrder) OnPlayGameSound(Marker::CustomerServeFull, nullptr);
}

void TM_AudioManager::OnCustomerOrder(TM_Customer*) { OnPlayGameSound(Marker::CustomerOrder, nullptr); }

void TM_AudioManager::OnCustomerCheckout(TM_Customer*) { OnPlayGameSound(Marker::CustomerCheckout, nullptr); }

void TM_AudioManager::OnCookerChangeState(ItemCooker* cooker, ItemCookerState state,
                                          const ItemCooker::CookerRecipe* recipe) {
    // A missing recipe, or one without an output, counts as the Default type, so the cooker is
    // still heard: Done without a recipe gives CookerDoneDefault.
    const Item* output = recipe ? recipe->output.get() : nullptr;
    Marker marker{};
    // States without a sound leave here, before the empty marker could be played.
    if (!CookerSound(state, output ? output->Type() : ItemType::Default, marker)) return;
    OnPlayGameSound(marker, ObjectOf(cooker));
}

void TM_AudioManager::OnOrderTargetSpawned(OrderTargetVariantSwitch*, TM_OrderTarget*) {
    OnPlayGameSound(Marker::OrderTargetSpawn, nullptr);
}

void TM_AudioManager::OnServicePointDespawned(TM_ServicePoint*) { OnPlayGameSound(Marker::OrderTargetDespawn, nullptr); }

// The source is this manager's own object, not the progress point that completed.
void TM_AudioManager::OnProgressPointComplete(TM_ProgressPoint*) {
    OnPlayGameSound(Marker::ProgressBarFullProgress, &gameObject());
}

void TM_AudioManager::OnHiddenObjectFound(Root::HiddenObject*) { OnPlayGameSound(Marker::HiddenObjectFound, &gameObject()); }

void TM_AudioManager::OnCleanStarted() { OnPlayGameSound(Marker::CleanTable, &gameObject()); }

void TM_AudioManager::OnCompoundIngredientAdded(Item* item, bool first) {
    Marker marker{};
    // The null test comes first because the item's type is read next. The marker is used only
    // after CompoundSound has set it.
    if (item && CompoundSound(item->Type(), first, marker)) OnPlayGameSound(marker, nullptr);
}

// Defined beside the class, so the base's TM_Managers.cpp does not have to include this flow
// header.
TM_AudioManager* TM_Managers::AudioManager() { return Root::Managers::Lookup<TM_AudioManager>(); }

}  // namespace TimeManagement
