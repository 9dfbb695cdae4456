#pragma once

#include <functional>

#include "engine/base/math.h"
#include "game/data/economy/ROOT_FlyingObject.h"

namespace engine {
class GameObject;
}

namespace TimeManagement {

class Item;

// An item's tray picture flown on the UI manager's flying canvas, by stations and service points.
namespace ItemFlight {

// Flies the picture from the world point `from` to `target`, a scene or HUD object, sized like the target
// when `sizeToTarget` (a tray slot), else like the flying template. The flight lands at once when the
// target goes. Null, with the arrival run at once, without a flying canvas to draw it.
Root::ROOT_FlyingObject* Fly(const Item& item, engine::Vector3 from, engine::GameObject& target, bool sizeToTarget,
                             Root::ROOT_FlyingObject::FadeType fade, Root::ROOT_FlyingObject::FlyingAnimationType animation,
                             std::function<void()> onArrival);

}  // namespace ItemFlight

}  // namespace TimeManagement
