#pragma once

#include "engine/data/enums.h"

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
// How a service condition compares its stocker's count.
enum class ServiceConditionStockerType {
    Empty = 0,
    Full,
    EqualsTargetCount,
    GreaterThanTargetCount,
    LessThanTargetCount,
    NotEmpty,
    NotFull,
    NotEqualsTargetCount,
    NotGreaterThanTargetCount,
    NotLessThanTargetCount
};

// Scene files and saves name the values.
ENGINE_ENUM(TM_CustomerAction,
           {"Occupy", TM_CustomerAction::Occupy}, {"Think", TM_CustomerAction::Think},
            {"Order", TM_CustomerAction::Order}, {"Consume", TM_CustomerAction::Consume},
            {"ProceedToCheckout", TM_CustomerAction::ProceedToCheckout}, {"Checkout", TM_CustomerAction::Checkout},
            {"Leave", TM_CustomerAction::Leave}, {"Despawn", TM_CustomerAction::Despawn},
            {"ForcedLeave", TM_CustomerAction::ForcedLeave})
ENGINE_ENUM(TM_CustomerMood,
           {"Happy", TM_CustomerMood::Happy}, {"Neutral", TM_CustomerMood::Neutral},
            {"Annoyed", TM_CustomerMood::Annoyed}, {"Angry", TM_CustomerMood::Angry})
ENGINE_ENUM(PaymentType,
           {"AtDesk", PaymentType::AtDesk}, {"Here", PaymentType::Here}, {"Auto", PaymentType::Auto},
            {"None", PaymentType::None})
ENGINE_ENUM(TM_OrderTargetType,
           {"Default", TM_OrderTargetType::Default}, {"Table", TM_OrderTargetType::Table},
            {"ChangingRoom", TM_OrderTargetType::ChangingRoom}, {"Boat", TM_OrderTargetType::Boat},
            {"HotelRoom", TM_OrderTargetType::HotelRoom}, {"Visit", TM_OrderTargetType::Visit},
            {"Funeral", TM_OrderTargetType::Funeral}, {"MeasureSpot", TM_OrderTargetType::MeasureSpot})
ENGINE_ENUM(TM_OperativeRole,
           {"Main", TM_OperativeRole::Main}, {"Helper1", TM_OperativeRole::Helper1},
            {"Helper2", TM_OperativeRole::Helper2}, {"Helper3", TM_OperativeRole::Helper3})
ENGINE_ENUM(OperativeInteractionType,
           {"Default", OperativeInteractionType::Default}, {"Service", OperativeInteractionType::Service},
            {"Cleaning", OperativeInteractionType::Cleaning}, {"Checkout", OperativeInteractionType::Checkout},
            {"NoNo", OperativeInteractionType::NoNo})
ENGINE_ENUM(PostInteractionTargetBehaviourType,
           {"Always", PostInteractionTargetBehaviourType::Always},
            {"OnSuccess", PostInteractionTargetBehaviourType::OnSuccess},
            {"WhenIdle", PostInteractionTargetBehaviourType::WhenIdle})
ENGINE_ENUM(ItemType,
           {"Service", ItemType::Service}, {"AutoServe", ItemType::AutoServe}, {"Virtual", ItemType::Virtual},
            {"Default", ItemType::Default}, {"Food", ItemType::Food}, {"Drink", ItemType::Drink},
            {"Text", ItemType::Text}, {"Minigame", ItemType::Minigame},
            {"Minigame_ServeItem", ItemType::Minigame_ServeItem})
ENGINE_ENUM(ItemCookerState,
           {"Idle", ItemCookerState::Idle}, {"Cooking", ItemCookerState::Cooking}, {"Done", ItemCookerState::Done},
            {"Burned", ItemCookerState::Burned}, {"BeforeBurned", ItemCookerState::BeforeBurned})
ENGINE_ENUM(TM_StockerAutoRestockType,
           {"None", TM_StockerAutoRestockType::None}, {"WhenNotFull", TM_StockerAutoRestockType::WhenNotFull},
            {"WhenEmpty", TM_StockerAutoRestockType::WhenEmpty},
            {"WhenEmptyAndNotInTray", TM_StockerAutoRestockType::WhenEmptyAndNotInTray},
            {"WhenEmptyAndNotInTrayAndNeverDelivered", TM_StockerAutoRestockType::WhenEmptyAndNotInTrayAndNeverDelivered},
            {"Destock", TM_StockerAutoRestockType::Destock})
ENGINE_ENUM(BonusType,
           {"Critter", BonusType::Critter}, {"AllClean", BonusType::AllClean}, {"FullOrder", BonusType::FullOrder},
            {"Combo", BonusType::Combo}, {"QuickService", BonusType::QuickService}, {"InARow", BonusType::InARow},
            {"MultiOrder", BonusType::MultiOrder}, {"TipForOrder", BonusType::TipForOrder})
ENGINE_ENUM(ServiceConditionStockerType,
           {"Empty", ServiceConditionStockerType::Empty}, {"Full", ServiceConditionStockerType::Full},
            {"EqualsTargetCount", ServiceConditionStockerType::EqualsTargetCount},
            {"GreaterThanTargetCount", ServiceConditionStockerType::GreaterThanTargetCount},
            {"LessThanTargetCount", ServiceConditionStockerType::LessThanTargetCount},
            {"NotEmpty", ServiceConditionStockerType::NotEmpty}, {"NotFull", ServiceConditionStockerType::NotFull},
            {"NotEqualsTargetCount", ServiceConditionStockerType::NotEqualsTargetCount},
            {"NotGreaterThanTargetCount", ServiceConditionStockerType::NotGreaterThanTargetCount},
            {"NotLessThanTargetCount", ServiceConditionStockerType::NotLessThanTargetCount})

}  // namespace TimeManagement
