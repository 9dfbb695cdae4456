#pragma once

#include <vector>

#include "engine/core/component.h"

namespace TimeManagement {

class IngredientSlot;

// Scene data of a set of ingredient places; nothing in the mode acts on it.
class Inventory : public engine::Component {
public:
    int size = 6;
    std::vector<engine::Ptr<IngredientSlot>> slots;

    // Makes `size` empty slots.
    void Init();

    void fields(engine::Fields& f) override;
};

}  // namespace TimeManagement
