#pragma once

#include <vector>

#include "engine/core/event.h"
#include "game/core/config/GameSoundMarker.h"
#include "game/levels/modes/MechanicBases.h"
#include "game/timemanagement/base/TM_SimulationTypes.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"

namespace engine {
class GameObject;
}

namespace Root {
class HiddenObject;
}

namespace TimeManagement {

class Critter;
class OperativeTarget;
class TM_Customer;
class TM_Operative;
class TM_Order;
class TM_ProgressPoint;
class TM_ServicePoint;
class OrderTargetVariantSwitch;
class TM_OrderTarget;

// The mode's gameplay sounds: hub and bus events become sound markers, silent while no gameplay runs
// or the running one was interrupted.
class TM_AudioManager : public ::Mechanics::BaseAudioManager {
public:
    // Plays through the framework's audio manager, at the object when one is given.
    void OnPlayGameSound(Root::GameSoundMarker marker, const engine::GameObject* object);

    // The marker of a cooker's new state for the type of the item it makes; none for silent states.
    static bool CookerSound(ItemCookerState state, ItemType outputType, Root::GameSoundMarker& marker);
    // The marker of an ingredient added to a compound of that type; none for other types.
    static bool CompoundSound(ItemType type, bool first, Root::GameSoundMarker& marker);

protected:
    void Init() override;
    void onDestroy() override;

private:
    void OnItemPicked(TM_Operative* operative, Item* item);
    void OnCritterFound(const std::string& level);
    void OnCritterShowed(Critter* critter);
    void OnTargetAdded(OperativeTarget* target, TM_Operative* operative);
    void OnCustomerConsume(TM_Customer* customer);
    void OnStarReached(unsigned stars);
    void OnOrderComplete(TM_Order* order, bool success);
    void OnBonusEarned(BonusType type, int seriesSize, unsigned score);
    void OnCustomerOrder(TM_Customer* customer);
    void OnCustomerCheckout(TM_Customer* customer);
    void OnCookerChangeState(ItemCooker* cooker, ItemCookerState state, const ItemCooker::CookerRecipe* recipe);
    void OnOrderTargetSpawned(OrderTargetVariantSwitch* variantSwitch, TM_OrderTarget* target);
    void OnServicePointDespawned(TM_ServicePoint* servicePoint);
    void OnProgressPointComplete(TM_ProgressPoint* point);
    void OnHiddenObjectFound(Root::HiddenObject* hiddenObject);
    void OnCleanStarted();
    void OnCompoundIngredientAdded(Item* item, bool first);

    std::vector<engine::Subscription> _subscriptions;  // on the hub and the bus, per Init
};

}  // namespace TimeManagement
