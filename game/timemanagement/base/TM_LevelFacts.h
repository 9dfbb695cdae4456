#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/timemanagement/base/TM_SimulationTypes.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace Root {
class ROOT_Minigame;
class ROOT_Timeline;
}  // namespace Root

namespace TimeManagement {

class Item;
class ItemCooker;
class ItemMaker;
class TM_CheckoutRegister;
class TM_CustomerTarget;
class TM_Operative;
class TM_ProgressPoint;

// What the simulation reads and keeps of the level it plays in: the directory of workers, stations and
// despawn points, and the minigame in play. The flow's level manager fills the directory and answers the
// queries; the simulation reaches it through TM_Managers::LevelFacts().
class TM_LevelFacts {
public:
    static constexpr std::size_t OPERATIVE_SLOTS = 4;

    virtual ~TM_LevelFacts() = default;

    // The register of the current location; none when no register matches it.
    virtual TM_CheckoutRegister* CheckoutRegister() = 0;
    virtual TM_Operative* GetMainOperative() const = 0;
    virtual TM_Operative* GetOperativeByRole(TM_OperativeRole role) const = 0;
    // A weighted draw of the group from the Orders sheet (the name itself when it is no group); none when
    // the draw is empty or not available in this level.
    virtual Item* GetOrderItem(const std::string& groupName) const = 0;
    // Queued while a minigame runs: each finish starts the oldest queued start.
    virtual void AddMinigameStartIntoQueue(std::function<void()> action) = 0;
    virtual void OnActionOperativeClicked() = 0;
    // The framework level manager's answers.
    virtual std::string LevelID() const = 0;
    virtual bool MinigameIsActive() const = 0;
    virtual Root::ROOT_Minigame* CurrGameplay() const = 0;
    virtual Root::ROOT_Minigame* MainGameplay() const = 0;
    // Hosts routines that outlive the object that starts them.
    virtual engine::Component& RoutineHost() = 0;

    bool MinigameIsBeingServed = false;
    bool ActionOperativeTargeted = false;
    // A component on the mode timeline's object; none outside gameplay.
    engine::Ptr<Root::ROOT_Timeline> GameplayTimeline;
    std::vector<engine::Ptr<ItemMaker>> itemMakers;
    std::vector<engine::Ptr<ItemCooker>> itemCookers;
    std::vector<engine::Ptr<TM_ProgressPoint>> ProgressPoints;
    // Indexed by TM_OperativeRole.
    std::array<engine::Ptr<TM_Operative>, OPERATIVE_SLOTS> operatives;
    std::vector<engine::Ptr<engine::GameObject>> customersGoingToDespawn;
    engine::Ptr<TM_CustomerTarget> globalDespawn;
    engine::Ptr<TM_CustomerTarget> globalForceDespawn;
    std::map<std::string, engine::Ptr<Item>> availableItems;
};

}  // namespace TimeManagement
