#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
}  // namespace engine

namespace Root {
class SelectableObject;
}

namespace TimeManagement {

class Item;

// One slot of the HUD's tray: shows what the main operative's tray holds at its position, faded while
// the item is still on its way, and throws the item away a moment after a click on it.
class ItemView : public engine::Component {
public:
    static constexpr float REMOVE_TIME = 0.75f;

    // Drawn over a slot whose item is being thrown away.
    engine::Ptr<engine::Image> cancelMark;

    void fields(engine::Fields& f) override;

    // Slot index (0-based) and what runs after the slot's item was removed.
    void Init(int slotNumber, std::function<void()> onItemRemovedAction);
    // The tray's data for this slot: the item or none, still arriving or only booked, being discarded.
    void Refresh(Item* item, bool isPlaceholder, bool isUnderRemove, float timeLeftToRemove);
    // Ends a running discard at once: the item leaves the tray and counts as wasted.
    void ForceRemoveItem();
    // The click handler: starts the discard countdown unless a tutorial forbids it.
    void RemoveInventoryItem();
    void Clear();
    void StopRemoveRoutine();
    bool InventoryIsRemovingItem() const { return _currentRemoveRoutine.isRunning(); }

    // A punch of the object's scale over the given time.
    static void DoPulse(engine::GameObject& object, float seconds);

    Item* CurrentItem() const { return _currentItem.get(); }
    bool IsPlaceholder() const { return _isPlaceholder; }
    bool IsUnderRemove() const { return _isUnderRemove; }
    int SlotNumber() const { return _slotNumber; }
    engine::Image* ItemObjectImage() const { return _itemObjectImage.get(); }

protected:
    void awake() override;
    void start() override;

private:
    engine::Routine RemoveItem();
    engine::Routine ContinueRemovingItem(float timeLeft);
    // Counts the discard down by one frame, kept in the operative's tray.
    void CountDown(float& timeLeft);
    void RemoveCurrentItem();
    void ShowItem(const Item& item);
    void ShowCancelMark(bool show);
    void EnsureItemObject();

    engine::Ptr<Item> _currentItem;
    engine::Ptr<engine::GameObject> _itemObject;
    engine::Ptr<engine::Image> _itemObjectImage;
    engine::Ptr<engine::Button> _button;
    engine::Ptr<Root::SelectableObject> _selectableObject;
    std::shared_ptr<engine::Sprite> _transparentSprite;
    bool _isPlaceholder = false;
    bool _isUnderRemove = false;
    int _slotNumber = 0;
    std::function<void()> _onItemRemovedAction;
    engine::RoutineHandle _currentRemoveRoutine;
};

}  // namespace TimeManagement
