/*
 * Builds two reverse indexes, from an output item to the stations whose recipes make it, and
 * answers lookups from them. The stations come from the level facts or from the caller, and one
 * pass fills both maps, either at construction or at a later Init when initialization is delayed.
 * Until that pass has run, lookups return empty lists. The keys are item addresses, so a lookup
 * matches the same scene object and not another item of equal type.
 */
#include "game/timemanagement/simulation/stations/ItemCatalogue.h"

#include "game/timemanagement/base/TM_LevelFacts.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"
#include "game/timemanagement/simulation/stations/ItemMaker.h"

namespace TimeManagement {

namespace {

// Entries whose pointer tests false are left out, so the result can be shorter than the stored
// list.
template <class Station>
std::vector<Station*> Alive(const std::unordered_map<const Item*, std::vector<engine::Ptr<Station>>>& map,
                            const Item* item) {
    std::vector<Station*> stations;
    const auto found = item ? map.find(item) : map.end();
    if (found == map.end()) return stations;
    for (const engine::Ptr<Station>& station : found->second) {
        if (station) stations.push_back(station.get());
    }
    return stations;
}

template <class Recipe, class Station>
void Enter(std::unordered_map<const Item*, std::vector<engine::Ptr<Station>>>& map,
           const std::vector<Recipe>& recipes, Station* station) {
    for (const Recipe& recipe : recipes) {
        // Recipes without an output have no key and are skipped. A station with two recipes for
        // one output is listed twice under it.
        if (recipe.output) map[recipe.output.get()].emplace_back(station);
    }
}

}  // namespace

ItemCatalogue::ItemCatalogue(bool delayInitialization) {
    // The station lists are copied here even when initialization is delayed, so a later Init works
    // on the lists as they stood at construction.
    TakeLevelStations();
    if (!delayInitialization) Init();
}

ItemCatalogue::ItemCatalogue(std::vector<engine::Ptr<ItemMaker>> itemMakers,
                             std::vector<engine::Ptr<ItemCooker>> itemCookers, bool delayInitialization)
    : _itemMakers(std::move(itemMakers)), _itemCookers(std::move(itemCookers)) {
    if (!delayInitialization) Init();
}

void ItemCatalogue::TakeLevelStations() {
    const TM_LevelFacts* level = TM_Managers::LevelFacts();
    if (!level) return;
    _itemMakers = level->itemMakers;
    _itemCookers = level->itemCookers;
}

void ItemCatalogue::Init() {
    if (!_initialized) CreateDictionaries();
}

void ItemCatalogue::CreateDictionaries() {
    itemToItemMakerDictionary.clear();
    itemToItemCookerDictionary.clear();
    for (const engine::Ptr<ItemMaker>& maker : _itemMakers) {
        if (maker) Enter(itemToItemMakerDictionary, maker->recipes, maker.get());
    }
    // A cooker is also in the maker list, so its plain recipes are entered twice.
    for (const engine::Ptr<ItemCooker>& cooker : _itemCookers) {
        if (!cooker) continue;
        Enter(itemToItemCookerDictionary, cooker->cookerRecipes, cooker.get());
        // The cast makes the pointer type agree with the maker map; with an ItemCooker pointer the
        // template could not deduce one Station type.
        Enter(itemToItemMakerDictionary, cooker->recipes, static_cast<ItemMaker*>(cooker.get()));
    }
    _initialized = true;
}

std::vector<ItemMaker*> ItemCatalogue::GetItemMakers(const Item* item) const {
    return Alive(itemToItemMakerDictionary, item);
}

std::vector<ItemCooker*> ItemCatalogue::GetItemCookers(const Item* item) const {
    return Alive(itemToItemCookerDictionary, item);
}

}  // namespace TimeManagement
