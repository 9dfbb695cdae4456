#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr_field.h"
#include "game/timemanagement/base/TM_SimulationTypes.h"

namespace engine {
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace TimeManagement {

class Item;
class ItemMaker;
class OperativeTarget;
class StockerCounter;
class TM_Operative;

// A counted supply at a station: the operative takes items from it, and it is refilled by a restock
// at an item maker, by a timer of its own or by the gameplay timeline.
class TM_Stocker : public engine::Component {
public:
    using AutoRestockType = TM_StockerAutoRestockType;

    // Added by one restock step.
    int incrementValue = 1;
    bool flyingItemsCountDependentOnIncrement = true;
    float flyingItemDelay = 0.1f;  // seconds between restock flights
    int initialCount = 3;
    int maxCount = 5;
    bool autoScheduleRestock = false;
    bool visibleWhenEmpty = true;
    AutoRestockType autoRestockType = AutoRestockType::None;
    float autoRestockDelay = 0;  // seconds between automatic restock steps
    engine::Ptr<engine::Renderer> meshRenderer;
    // Item makers that restock this stocker.
    std::vector<engine::Ptr<ItemMaker>> restockers;

    int Count() const { return _count; }
    int DisplayedCount() const { return _displayedCount; }
    int MaxCount() const { return maxCount; }
    // A new authored capacity: the next Init adds the extra capacity to it.
    void SetMaxCount(int n) {
        maxCount = n;
        _authoredMaxCount.reset();
    }
    void SetInitialCount(int n) { initialCount = n; }
    bool AutoScheduleRestock() const { return autoScheduleRestock; }
    const std::vector<engine::Ptr<ItemMaker>>& Restockers() const { return restockers; }
    bool IsInitialized() const { return _initialized; }
    StockerCounter* Counter() const { return _counter.get(); }

    // Level preparation: the authored capacity plus the balance's extra, count back to its initial value,
    // counter set up. The level prepares and then resets its components, so Init runs more than once.
    virtual void Init();
    // One restock step, capped at the capacity. Callers refresh the display.
    void Increment();
    // No floor: a count below 0 shows nothing.
    void Decrement(int value);
    // Kept within 0..capacity.
    void SetCounter(int count);
    // Renderers shown unless empty and hidden when empty; the counter catches up one step.
    void RefreshDisplay();
    void RefreshDisplay(int /*increment*/) { RefreshDisplay(); }
    // The distinct outputs of the object's item maker, in recipe order.
    std::vector<Item*> GetItemsToRestock() const;

    void fields(engine::Fields& f) override;

protected:
    // Takes the partners on the object; an initial count outside 0..capacity is logged and clamped.
    void start() override;
    // The automatic restock.
    void update() override;

private:
    int _count = 0;
    int _displayedCount = 0;
    bool _initialized = false;
    std::optional<int> _authoredMaxCount;
    bool _setUp = false;
    bool _counterShowsImages = false;
    float _autoRestockTimer = 0;
    engine::Ptr<StockerCounter> _counter;
    engine::Ptr<engine::SpriteRenderer> _spriteRenderer;
    std::vector<engine::Ptr<Item>> _items;
    engine::Ptr<OperativeTarget> _operativeTarget;
    engine::Ptr<TM_Operative> _operative;

    // Runs once, on the first frame or at the first Init or display refresh before it.
    void SetUp();
    bool AutoRestockWanted() const;
    bool EmptyAndNotInTray() const;
    bool NeverDelivered() const;
    // The level's operative of the own target's role (the main one without a target).
    TM_Operative* Operative();
    bool OperativeIsAtOwnTarget() const;
};

}  // namespace TimeManagement
