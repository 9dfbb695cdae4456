#pragma once

#include "engine/core/component.h"

namespace engine {
class Transform;
}

namespace TimeManagement {

class Item;

// Scene marker of an item's flight; the flights themselves are the flying canvas's.
class FlyingItem : public engine::Component {
public:
    void Create(Item* item, engine::Transform* target);
};

}  // namespace TimeManagement
