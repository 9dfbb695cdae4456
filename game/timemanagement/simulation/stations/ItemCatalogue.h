#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace TimeManagement {

class Item;
class ItemMaker;
class ItemCooker;

// Answers, for the level being played, which stations produce a given item.
class ItemCatalogue : public engine::Object {
public:
    // Takes the level manager's item makers and cookers.
    explicit ItemCatalogue(bool delayInitialization = false);
    // Takes the given stations instead of the level manager's.
    ItemCatalogue(std::vector<engine::Ptr<ItemMaker>> itemMakers, std::vector<engine::Ptr<ItemCooker>> itemCookers,
                  bool delayInitialization = false);

    // Builds the maps when either is missing.
    void Init();
    void CreateDictionaries();

    // The makers whose recipes produce the item; empty for no item or an unknown one.
    std::vector<ItemMaker*> GetItemMakers(const Item* item) const;
    std::vector<ItemMaker*> operator[](const Item* item) const { return GetItemMakers(item); }
    // The cookers whose cooker recipes produce the item.
    std::vector<ItemCooker*> GetItemCookers(const Item* item) const;

    bool IsInitialized() const { return _initialized; }

    std::unordered_map<const Item*, std::vector<engine::Ptr<ItemMaker>>> itemToItemMakerDictionary;
    std::unordered_map<const Item*, std::vector<engine::Ptr<ItemCooker>>> itemToItemCookerDictionary;

private:
    void TakeLevelStations();

    std::vector<engine::Ptr<ItemMaker>> _itemMakers;
    std::vector<engine::Ptr<ItemCooker>> _itemCookers;
    bool _initialized = false;
};

}  // namespace TimeManagement
