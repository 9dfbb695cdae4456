#pragma once

#include "engine/core/component.h"

namespace TimeManagement {

class Item;

// Scene data of one ingredient place; nothing in the mode acts on it.
class IngredientSlot : public engine::Component {
public:
    engine::Ptr<Item> item;
    int counter = 0;
    bool useCounter = false;
    engine::Ptr<IngredientSlot> targetSlot;
    int capacity = 0;

    void fields(engine::Fields& f) override;
};

}  // namespace TimeManagement
