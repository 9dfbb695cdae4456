#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace TimeManagement {

class Item;
class TM_Operative;

// Counts the picks of one item, drawn from an item group of the level's orders when the objective opens.
class SideObjectivePickUpNItems : public SideObjectiveBase {
public:
    std::string itemName;  // item group of the Orders sheet

    void fields(engine::Fields& f) override;
    std::string Name() const override { return "_pick_n_items"; }
    void Init() override;

    void OnItemPicked(TM_Operative* operative, Item* item);

    // The objective's icon shows the item's tray picture, when it has a named one.
    static void TakeIcon(std::optional<Root::Sprite>& icon, const Item& item);

private:
    engine::Ptr<Item> _item;
};

}  // namespace TimeManagement
