#pragma once

// The mode's enumerations that the level flow and the simulation both name. Each owner class re-exports
// its own under the nested name (`TM_Customer::Action`), so either side can use them from a forward
// declaration of the class alone.

namespace TimeManagement {

// What a customer does next at its order target.
enum class TM_CustomerAction { Occupy = 0, Think, Order, Consume, ProceedToCheckout, Checkout, Leave, Despawn, ForcedLeave };
enum class TM_CustomerMood { Happy = 0, Neutral, Annoyed, Angry };

// How a customer pays for what it had at an order target.
enum class PaymentType { AtDesk = 0, Here, Auto, None };
enum class TM_OrderTargetType { Default = 0, Table, ChangingRoom, Boat, HotelRoom, Visit, Funeral, MeasureSpot };

// The slot of an operative in the level manager's operatives array.
enum class TM_OperativeRole { Main = 0, Helper1, Helper2, Helper3 };
// NoNo is a refused interaction.
enum class OperativeInteractionType { Default = 0, Service, Cleaning, Checkout, NoNo };
enum class PostInteractionTargetBehaviourType { Always = 0, OnSuccess, WhenIdle };

// Decides whether an item is carried, served by flying, held in hand or served by a minigame.
enum class ItemType { Service = -3, AutoServe = -2, Virtual = -1, Default = 0, Food, Drink, Text, Minigame, Minigame_ServeItem };
enum class ItemCookerState { Idle = 0, Cooking, Done, Burned, BeforeBurned };
enum class TM_StockerAutoRestockType {
    None = 0,
    WhenNotFull,
    WhenEmpty,
    WhenEmptyAndNotInTray,
    WhenEmptyAndNotInTrayAndNeverDelivered,
    Destock
};

// The mode's bonuses, in the order of their labels and sounds.
enum class BonusType { Critter = 0, AllClean, FullOrder, Combo, QuickService, InARow, MultiOrder, TipForOrder };

}  // namespace TimeManagement
