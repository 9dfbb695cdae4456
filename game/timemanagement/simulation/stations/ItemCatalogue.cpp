#include "game/timemanagement/simulation/stations/ItemCatalogue.h"

namespace TimeManagement {

ItemCatalogue::ItemCatalogue(bool delayInitialization) {
    (void)delayInitialization;
}

ItemCatalogue::ItemCatalogue(std::vector<engine::Ptr<ItemMaker>> itemMakers, std::vector<engine::Ptr<ItemCooker>> itemCookers,
                             bool delayInitialization) {
    (void)itemMakers;
    (void)itemCookers;
    (void)delayInitialization;
}

void ItemCatalogue::Init() {}

void ItemCatalogue::CreateDictionaries() {}

std::vector<ItemMaker*> ItemCatalogue::GetItemMakers(const Item*) const { return {}; }

std::vector<ItemCooker*> ItemCatalogue::GetItemCookers(const Item*) const { return {}; }

void ItemCatalogue::TakeLevelStations() {}

}  // namespace TimeManagement
