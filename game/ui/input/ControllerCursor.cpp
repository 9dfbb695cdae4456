/*
 * Moves a cursor object in world space by stick input and swaps the UI input modules as it is
 * switched on and off. It holds one receiver at a time: a later registration replaces the earlier
 * one, and GetReceiver checks that it is still active before handing out its object.
 */
#include "game/ui/input/ControllerCursor.h"

#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/input_module.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/Managers.h"
#include "game/ui/input/CursorReceiver.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/input/ReticleCursorInputModule.h"
#include "game/ui/navigation/SelectableObject.h"

namespace Root {

ENGINE_REGISTER(Root, ControllerCursor, engine::Component)

void ControllerCursor::fields(engine::Fields& f) { f("interactionRange", interactionRange)("speed", speed); }

void ControllerCursor::SetActive(bool active) {
    if (const ROOT_InputManager* input = Managers::InputManager()) {
        if (ReticleCursorInputModule* reticle = input->reticleCursorInputModule.get()) reticle->setEnabled(active);
        if (engine::StandaloneInputModule* standard = input->standaloneInputModule.get()) standard->setEnabled(!active);
    }
    // Reached without an input manager too: the cursor still switches, and the modules stay as
    // they were.
    _isActive = active;
    gameObject().setActive(active);
}

void ControllerCursor::Move(engine::Vector2 stick) {
    // Unscaled time keeps the cursor moving while the game's time is slowed or stopped. At speed
    // 5, a full stick over a frame of 0.02 seconds moves it 0.1 units.
    const float step = speed * static_cast<float>(engine::Time::unscaledDeltaTime());
    transform().setPosition(transform().position() + engine::Vector3{stick.x, stick.y, 0} * step);
    const ROOT_CameraManager* cameras = Managers::CameraManager();
    const engine::Camera* camera = cameras ? cameras->GameplayCamera() : nullptr;
    // Without a gameplay camera the move is not clamped.
    if (camera) cameras->ClampToBoundaries(transform(), *camera, 0, 0);
}

void ControllerCursor::PlaceAt(engine::Vector2 position) {
    transform().setPosition({position.x, position.y, transform().position().z});
}

void ControllerCursor::SetPosition(const SelectableObject& selectableObject) {
    PlaceAt(selectableObject.transform().position().xy());
}

void ControllerCursor::ResetCursorPosition() { PlaceAt({0, 0}); }

void ControllerCursor::RegisterReceiver(CursorReceiver* receiver) { _currentReceiver = receiver; }

void ControllerCursor::UnregisterReceiver(const CursorReceiver* receiver) {
    // Another receiver may have registered since: if A registers and then B, A's later
    // unregistering must leave B in place.
    if (_currentReceiver.get() == receiver) _currentReceiver = nullptr;
}

engine::GameObject* ControllerCursor::GetReceiver() {
    CursorReceiver* receiver = _currentReceiver.get();
    if (!receiver) return nullptr;
    if (receiver->IsActive()) return &receiver->gameObject();
    // Becoming active again is not enough to be returned here; the receiver has to register again.
    _currentReceiver = nullptr;
    return nullptr;
}

}  // namespace Root
