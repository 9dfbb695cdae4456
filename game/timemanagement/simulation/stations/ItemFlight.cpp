/*
 * Turns an item's picture into flight options and hands them, with the arrival callback, to the UI
 * manager's flying canvas, which launches the flight; without a canvas or template the callback
 * runs inside the call.
 */
#include "game/timemanagement/simulation/stations/ItemFlight.h"

#include <memory>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/managers/Managers.h"
#include "game/meta/ROOT_FlyingCanvas.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace TimeManagement::ItemFlight {

Root::ROOT_FlyingObject* Fly(const Item& item, engine::Vector3 from, engine::GameObject& target, bool sizeToTarget,
                             Root::ROOT_FlyingObject::FadeType fade, Root::ROOT_FlyingObject::FlyingAnimationType animation,
                             std::function<void()> onArrival) {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    Root::ROOT_FlyingCanvas* canvas = ui ? ui->FlyingCanvas() : nullptr;
    if (!canvas || !canvas->Template()) {
        // Nothing to draw it on: it lands at once.
        if (onArrival) onArrival();
        return nullptr;
    }
    Root::ROOT_FlyingCanvas::FlightOptions options;
    if (std::shared_ptr<engine::Sprite> picture = item.InventorySprite()) options.sprites = {picture};
    // The move comes after the early return, which still has to run the callback itself.
    options.callback = std::move(onArrival);
    options.fade = fade;
    options.flyingAnimationType = animation;
    options.target = &target;
    // The cast gives null for a target whose transform is not a RectTransform, such as a plain
    // scene object. A request for the target's size then ends in the unscaled branch below.
    const auto* rect = sizeToTarget ? dynamic_cast<const engine::RectTransform*>(&target.transform()) : nullptr;
    if (rect) {
        options.imageSizeDelta = {rect->width(), rect->height()};
    } else {
        options.scaleImage = false;
    }
    return canvas->FlyItem(*canvas->Template(), Root::FlyingObjectType::Item, from,
                           Root::ROOT_FlyingCanvas::WorldPointOf(target.transform()), std::move(options));
}

}  // namespace TimeManagement::ItemFlight
