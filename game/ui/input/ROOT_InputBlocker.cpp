/*
 * Blocks presses behind a full-screen button and forwards them to a single exception. Each Show
 * overload resets the old state and then stores its exception, with an area for a button or a
 * callback. While shown, update compares the pointer with that area and steers the UI selection;
 * Click then uses the result to forward or swallow the press. Other code asks GetCallbackByCaller
 * and GetButtonByCaller which target a press may reach.
 */
#include "game/ui/input/ROOT_InputBlocker.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/rect_transform.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/Extensions.h"
#include "game/ui/input/ROOT_ClickCallback.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/input/ROOT_PlayerUIController.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_InputBlocker, engine::Component)

namespace {
// UI rectangles are laid out in pixels, 100 to the world unit.
constexpr float PixelsPerUnit = 100;
}  // namespace

void ROOT_InputBlocker::fields(engine::Fields& f) { f("showDebugGizmos", showDebugGizmos); }

void ROOT_InputBlocker::SetButton(engine::Button* button) { _button = button; }

void ROOT_InputBlocker::Init() {
    _button = getComponentInChildren<engine::Button>(true);
    if (engine::Button* button = _button.get()) {
        // Both run-time listeners and persistent calls are dropped, so a repeated Init still
        // leaves Click attached once.
        button->onClick.removeAllListeners();
        button->onClick.setPersistentCalls({});
        button->onClick.addListener(this, &ROOT_InputBlocker::Click);
    }
    Hide();
}

// The overloads call this before they store their exception; the other way round, Clear would wipe
// it.
void ROOT_InputBlocker::Show() {
    Clear();
    gameObject().setActive(true);
    _blocking = true;
}

void ROOT_InputBlocker::Show(engine::Button* blockerExceptionButton) {
    Show();
    exceptionButton = blockerExceptionButton;
    if (blockerExceptionButton) SetButtonRect(*blockerExceptionButton);
}

void ROOT_InputBlocker::Show(ROOT_ClickCallback* blockerExceptionCallback) {
    Show();
    exceptionClickCallback = blockerExceptionCallback;
    const auto* collider = blockerExceptionCallback ? blockerExceptionCallback->getComponent<engine::Collider2D>() : nullptr;
    // Without a collider the area stays zero, yet the callback remains the exception for a game
    // controller and for ClickException.
    if (!collider) return;
    const engine::Bounds bounds = collider->bounds();
    // Depth is dropped: bounds from (1, 2) with size (3, 4) cover x 1 to 4 and y 2 to 6.
    _buttonBlockerExceptionRect = {bounds.min().x, bounds.min().y, bounds.size().x, bounds.size().y};
}

void ROOT_InputBlocker::Show(engine::GameObject* go, std::function<void()> exceptionAction) {
    Show();
    _exceptionObject = go;
    _exceptionObjectAction = std::move(exceptionAction);
}

void ROOT_InputBlocker::Hide() {
    Clear();
    gameObject().setActive(false);
    _blocking = false;
}

// Resets the camera choice and the hover flag too, since update may not rewrite them for the next
// exception.
void ROOT_InputBlocker::Clear() {
    exceptionButton = nullptr;
    exceptionClickCallback = nullptr;
    _exceptionObject = nullptr;
    _exceptionObjectAction = nullptr;
    mouseOverException = false;
    _buttonBlockerExceptionRect = {};
    _useUICamera = false;
}

void ROOT_InputBlocker::CallExceptionAction() {
    // Run from a copy: the action may hide the blocker, which drops the stored one.
    const std::function<void()> action = _exceptionObjectAction;
    if (action) action();
}

// The rectangle in world units around the button's pivot. The scales multiply rather than divide, so a
// zero scale gives an empty rectangle.
void ROOT_InputBlocker::SetButtonRect(const engine::Button& button) {
    const auto* rect = engine::rectTransformOf(button);
    if (!rect) return;
    // At scale 1 outside a world-space canvas, a 200 by 50 pixel button becomes 2 by 0.5 units.
    // With a centred pivot at (3, 1), its rectangle starts at (2, 0.75).
    engine::Vector2 factor{rect->localScale().x / PixelsPerUnit, rect->localScale().y / PixelsPerUnit};
    const auto* canvas = button.getComponentInParent<engine::Canvas>(true);
    if (canvas && canvas->renderMode == engine::Canvas::RenderMode::WorldSpace) {
        const engine::Vector3 canvasScale = canvas->transform().localScale();
        // A zero canvas scale gives a zero factor, and so an empty side, instead of a division by
        // zero.
        factor.x = canvasScale.x == 0 ? 0 : factor.x / canvasScale.x;
        factor.y = canvasScale.y == 0 ? 0 : factor.y / canvasScale.y;
    }
    const float width = rect->rect().width * factor.x;
    const float height = rect->rect().height * factor.y;
    const engine::Vector3 position = rect->position();
    _buttonBlockerExceptionRect = {position.x - rect->pivot().x * width, position.y - rect->pivot().y * height,
                                   width, height};
    const ROOT_CameraManager* cameras = Managers::CameraManager();
    // Decides which pointer position update compares, so that pointer and rectangle are measured
    // through the same camera.
    _useUICamera = Extensions::IsObjectOnUI(&button.gameObject()) && cameras && cameras->uiCamera;
}

void ROOT_InputBlocker::update() {
    engine::Button* button = exceptionButton.get();
    // An object exception has no area: the hover flag stays false as Clear left it, and the
    // selection is not touched.
    if (!button && !exceptionClickCallback) return;
    const ROOT_InputManager* input = Managers::InputManager();
    const engine::Vector3 pointer =
        !input ? engine::Vector3{} : (_useUICamera ? input->MousePositionUI() : input->MousePosition());
    mouseOverException = _buttonBlockerExceptionRect.contains(pointer.xy());
    engine::EventSystem* eventSystem = engine::EventSystem::current();
    if (!button || !eventSystem) return;
    // Repeated each frame, so a selection made elsewhere gives way to the exception button, or to
    // nothing while a press would not reach it.
    eventSystem->setSelectedGameObject(PassesToException() ? &button->gameObject() : nullptr);
}

bool ROOT_InputBlocker::PassesToException() const {
    // With a game controller there is no pointer to place, so the area test is skipped.
    return ROOT_PlayerUIController::IsUseController() || mouseOverException;
}

void ROOT_InputBlocker::Click() {
    if (PassesToException()) PressExceptionButtonOrCallback();
}

bool ROOT_InputBlocker::ClickException() {
    if (exceptionButton || exceptionClickCallback) {
        PressExceptionButtonOrCallback();
        return true;
    }
    // The action decides, not the object: one set through SetExceptionObject without an action
    // gives false.
    if (!_exceptionObjectAction) return false;
    CallExceptionAction();
    return true;
}

void ROOT_InputBlocker::PressExceptionButtonOrCallback() {
    if (engine::Button* button = exceptionButton.get()) {
        button->onClick.invoke();
        return;
    }
    if (ROOT_ClickCallback* callback = exceptionClickCallback.get()) {
        const engine::Vector3 pointer = engine::Input::mousePosition();
        // Press and release share one position, so a callback with StaticOnButtonUp still runs its
        // release actions. The local pointer lets the release follow even when a press action
        // hides the blocker and clears the stored exception.
        callback->Click(ActionButtonEventType::ButtonDown, pointer);
        callback->Click(ActionButtonEventType::ButtonUp, pointer);
    }
}

ROOT_ClickCallback* ROOT_InputBlocker::GetCallbackByCaller(ROOT_ClickCallback* callerCallback) const {
    if (!callerCallback) return nullptr;
    if (callerCallback == exceptionClickCallback.get() || IsAboveBlocker(callerCallback->gameObject())) {
        return callerCallback;
    }
    return nullptr;
}

engine::Button* ROOT_InputBlocker::GetButtonByCaller(engine::Button* callerButton) const {
    if (callerButton && IsExceptionButton(callerButton)) return callerButton;
    if (callerButton && IsAboveBlocker(callerButton->gameObject())) return callerButton;
    // A blocked or null caller gets the blocker's own button, unlike GetCallbackByCaller, which
    // answers null.
    return _button.get();
}

bool ROOT_InputBlocker::IsExceptionButton(const engine::Button* buttonToTest) const {
    const engine::Button* exception = exceptionButton.get();
    return exception && exception == buttonToTest;
}

bool ROOT_InputBlocker::IsAboveBlocker(const engine::GameObject& object) {
    const ROOT_InputManager* input = Managers::InputManager();
    const engine::RectTransform* marker = input ? input->ButtonsAboveButtonBlockerParent() : nullptr;
    // Siblings of the marker count as above too. Without an input manager, marker or parent,
    // nothing does.
    const engine::GameObject* parent = marker ? marker->gameObject().parent() : nullptr;
    return parent && object.isChildOf(*parent);
}

}  // namespace Root
