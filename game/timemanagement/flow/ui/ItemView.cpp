/*
 * Draws one tray slot and runs the timed discard of its item. A click starts RemoveItem, which
 * marks the item in the main operative's tray and counts down there frame by frame. Refresh brings
 * the tray's state back each time: it stops a countdown the tray no longer knows of, or starts
 * ContinueRemovingItem when a removal is pending but no routine runs. Both routines, and
 * ForceRemoveItem, end in RemoveCurrentItem, which takes the item out, reports it wasted and
 * notifies the owner.
 */
#include "game/timemanagement/flow/ui/ItemView.h"

// Before any header that declares the station base, whose name hides the framework's namespace.
#include "game/timemanagement/flow/level/TM_LevelManager.h"

#include <utility>

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ITutorialBlockingEvent.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/skins/ROOT_SkinableManager.h"
#include "game/ui/skins/SkinParts.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, ItemView, engine::Component)

namespace {

constexpr float kPlaceholderAlpha = 0.5f;

TM_Operative* MainOperative() {
    const TM_LevelManager* level = TM_Managers::LevelManager();
    return level ? level->GetMainOperative() : nullptr;
}

std::shared_ptr<engine::Sprite> TransparentSprite() {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    const Root::ROOT_SkinableManager* skins = ui ? ui->SkinableManager() : nullptr;
    return skins ? Root::SkinParts::EngineSprite(skins->transparentSprite) : nullptr;
}

// The click the tutorial waits for on this object: it ends the tutorial's step. True when it was.
bool FinishTutorialStepOn(const engine::GameObject& object) {
    Root::ROOT_InputManager* input = Root::Managers::InputManager();
    Root::ITutorialBlockingEvent* blocking = nullptr;
    engine::GameObject* blockedObject = nullptr;
    // Only a block set on this very object counts; a step waiting for another object is left
    // untouched.
    if (!input || !input->TryGetTutorialBlockingEvent(blocking, blockedObject) || blockedObject != &object) return false;
    // Blockers are cleared before Finish, so a block that Finish might set up would not be wiped
    // by this call.
    input->ClearTutorialBlockers();
    blocking->Finish();
    return true;
}

bool TutorialBlocksInput() {
    const Root::ROOT_InputManager* input = Root::Managers::InputManager();
    return input && input->TutorialBlockActive();
}

}  // namespace

void ItemView::fields(engine::Fields& f) { f("cancelMark", cancelMark); }

void ItemView::awake() {
    _selectableObject = getComponent<Root::SelectableObject>();
    _transparentSprite = TransparentSprite();
}

void ItemView::start() {
    engine::Button* button = getComponent<engine::Button>();
    // Reuses a button already on the object and adds one only if there is none.
    _button = button ? button : gameObject().addComponent<engine::Button>();
    engine::Ptr<ItemView> self(this);
    _button->onClick.addListener([self] {
        if (self) self->RemoveInventoryItem();
    });
    ShowCancelMark(false);
}

void ItemView::Init(int slotNumber, std::function<void()> onItemRemovedAction) {
    _slotNumber = slotNumber;
    _onItemRemovedAction = std::move(onItemRemovedAction);
}

void ItemView::Clear() { ShowCancelMark(false); }

void ItemView::StopRemoveRoutine() { stopRoutine(_currentRemoveRoutine); }

void ItemView::Refresh(Item* item, bool isPlaceholder, bool isUnderRemove, float timeLeftToRemove) {
    // Three cases: no removal in the tray stops the routine and hides the mark; a removal with a
    // running routine is left alone, so calling this every frame doesn't restart it; a removal
    // without one resumes from the time the tray kept.
    if (!isUnderRemove) {
        StopRemoveRoutine();
        ShowCancelMark(false);
    } else if (!InventoryIsRemovingItem() && gameObject().activeInHierarchy()) {
        _currentRemoveRoutine = startRoutine(ContinueRemovingItem(timeLeftToRemove));
    }
    _currentItem = item;
    _isUnderRemove = isUnderRemove;
    _isPlaceholder = isPlaceholder;
    if (Root::SelectableObject* selectable = _selectableObject.get()) selectable->setEnabled(item != nullptr);
    if (item) {
        ShowItem(*item);
        return;
    }
    // An empty slot keeps its image object for the next item and only swaps the sprite. A slot
    // that never held an item has no image yet, and none is created for it.
    if (engine::Image* image = _itemObjectImage.get()) image->setSprite(_transparentSprite);
}

void ItemView::ShowItem(const Item& item) {
    EnsureItemObject();
    engine::Image& image = *_itemObjectImage;
    image.setSprite(item.InventorySprite());
    if (_isUnderRemove && !_isPlaceholder && cancelMark) {
        // The item object is created at run time, so the mark is moved behind it in sibling order
        // to stay drawn on top.
        cancelMark->gameObject().setAsLastSibling();
        ShowCancelMark(true);
    }
    // The alpha is written straight into the colour field, so setDirty has to follow for the
    // change to be noticed.
    image.color.a = _isPlaceholder ? kPlaceholderAlpha : 1;
    image.setDirty();
}

void ItemView::EnsureItemObject() {
    if (_itemObject && _itemObjectImage) return;
    engine::GameObject& object = engine::GameObject::create("Item Object", &gameObject(), std::make_unique<engine::RectTransform>());
    auto& rect = static_cast<engine::RectTransform&>(object.transform());
    // Anchors at the parent's opposite corners with zero offsets make the item fill the slot at
    // any size: an 80 by 60 slot gives an 80 by 60 image.
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({1, 1});
    rect.setOffsetMin({0, 0});
    rect.setOffsetMax({0, 0});
    _itemObject = &object;
    _itemObjectImage = object.addComponent<engine::Image>();
}

void ItemView::ShowCancelMark(bool show) {
    if (engine::Image* mark = cancelMark.get()) mark->setEnabled(show);
}

void ItemView::RemoveInventoryItem() {
    // Ignores an item that hasn't arrived yet and a second click during a discard, which would
    // otherwise start a second countdown.
    if (_isPlaceholder || _isUnderRemove || InventoryIsRemovingItem()) return;
    _currentRemoveRoutine = startRoutine(RemoveItem());
}

engine::Routine ItemView::RemoveItem() {
    // The order matters: a click the tutorial waits for ends its step and goes on to the discard.
    // Any other click during a tutorial block is only reported as an attempt.
    if (!FinishTutorialStepOn(gameObject()) && TutorialBlocksInput()) {
        if (TM_EventManager* hub = TM_Managers::EventManager()) hub->OnDeleteItemAttempt();
        co_return;
    }
    _isUnderRemove = true;
    // The tray must know of the removal before the next Refresh, which would otherwise see none
    // and stop this routine.
    if (TM_Operative* main = MainOperative()) main->SetItemOnUnderRemove(_slotNumber);
    ShowCancelMark(true);
    if (cancelMark) DoPulse(cancelMark->gameObject(), REMOVE_TIME);
    float timeLeft = REMOVE_TIME;
    // With frames of 0.25 seconds, 0.75 falls to 0.5, 0.25 and 0, and the item goes one frame
    // after the third step.
    do {
        CountDown(timeLeft);
        co_await engine::NextFrame{};
    } while (timeLeft > 0);
    RemoveCurrentItem();
}

engine::Routine ItemView::ContinueRemovingItem(float timeLeft) {
    // A time already at or below zero skips the loop and removes the item without waiting.
    while (timeLeft > 0) {
        CountDown(timeLeft);
        co_await engine::NextFrame{};
    }
    RemoveCurrentItem();
}

void ItemView::CountDown(float& timeLeft) {
    timeLeft -= static_cast<float>(engine::Time::deltaTime());
    // The remaining time is stored in the tray because the routine may be stopped; Refresh hands
    // it back to the routine that continues.
    if (TM_Operative* main = MainOperative()) main->SetItemRemovableTimeLeft(_slotNumber, timeLeft);
}

void ItemView::ForceRemoveItem() {
    Root::ROOT_DebugManager::Info("ForceRemoveItem");
    // Stopped first, or the countdown would reach its own end and remove once more.
    StopRemoveRoutine();
    RemoveCurrentItem();
}

void ItemView::RemoveCurrentItem() {
    // The handle is dropped before the callback, which can reach StopRemoveRoutine on this same
    // slot. The routine now executing is thus not asked to stop itself.
    _currentRemoveRoutine = {};
    ShowCancelMark(false);
    Item* item = _currentItem.get();
    if (TM_Operative* main = MainOperative(); main && item) main->RemoveInventoryItem(item, _slotNumber);
    if (TM_EventManager* events = TM_Managers::EventManager(); events && item) events->OnItemWasted(item);
    // Runs even if the item has vanished meanwhile, so the owner still resets the other
    // countdowns.
    if (_onItemRemovedAction) _onItemRemovedAction();
}

void ItemView::DoPulse(engine::GameObject& object, float seconds) {
    engine::Tween::punchScale(object, {1.5f, 1.5f, 0}, seconds);
}

}  // namespace TimeManagement
