/*
 * Keeps the shared state around hints, while the current mode's hint manager makes the choices.
 * Init opens the frame ticks to the mode and Clear stops them; the pointer, the popup
 * subscriptions and the timers outlast Clear. Hints show only when two switches agree: a flag here
 * that popups flip, and the profile's setting. The timers are owned here, but update itself does
 * not advance them, it only frees a cooldown that has run out.
 */
#include "game/ui/hints/ROOT_HintManager.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/modes/IHintManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/ui/hints/HintPoint.h"
#include "game/ui/hints/ROOT_HintPointer.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_HintManager, engine::Component)

ROOT_HintManager* Managers::HintManager() {
    return Managers::Lookup<ROOT_HintManager>();
}

void ROOT_HintManager::fields(engine::Fields& f) {
    f("hintPointerTemplate", hintPointerTemplate)("hintTimeCooldown", hintTimeCooldown);
    f("hintSpawnDelay", hintSpawnDelay);
}

Mechanics::IHintManager* ROOT_HintManager::ModeHints() {
    const Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    return model ? model->HintManager() : nullptr;
}

void ROOT_HintManager::Init() {
    if (!HintPointer) MakeHintPointer();
    HideHint();
    _hintPoints.clear();
    // Without a profile the flag keeps its last value; HintsEnabled is false then anyway.
    if (const ROOT_PlayerProfile* profile = Managers::PlayerProfile()) _hintsEnabled = profile->ShowHints();
    SubscribeToPopups();
    // Prepare finds the pointer hidden, the old points gone and the flag reread. Initialized is
    // set after it, so on a first Init, or after Clear, it is still false while the mode prepares.
    if (Mechanics::IHintManager* mode = ModeHints()) mode->Prepare();
    ++_initCount;
    Initialized = true;
}

// Under this manager's object, so the pointer lives as long as the manager, not the level's scene.
void ROOT_HintManager::MakeHintPointer() {
    const engine::GameObject* pointerTemplate = hintPointerTemplate.get();
    // HintPointer then stays null and the next Init tries again; HideHint and HintPointerActive
    // allow for that.
    if (!pointerTemplate) return;
    engine::GameObject* pointer = engine::instantiate(*pointerTemplate, &gameObject(), true);
    if (!pointer) return;
    HintPointer = pointer->getComponent<ROOT_HintPointer>();
    // A template without the component gets the base pointer, with its default offset and
    // rotation.
    if (!HintPointer) HintPointer = pointer->addComponent<ROOT_HintPointer>();
}

void ROOT_HintManager::SubscribeToPopups() {
    ROOT_EventManager* events = Managers::EventManager();
    // Init runs again for each gameplay start, so a bus already subscribed to is skipped, or each
    // popup would be handled twice. A different bus first drops the old subscriptions.
    if (!events || events == _subscribedBus.get()) return;
    UnsubscribeFromPopups();
    _subscribedBus = events;
    _popupOpened = events->FirstInteractivePopupOpened.subscribe(this, &ROOT_HintManager::OnFirstInteractivePopupOpened);
    _popupClosed = events->LastInteractivePopupClosed.subscribe(this, &ROOT_HintManager::OnLastInteractivePopupClosed);
}

void ROOT_HintManager::UnsubscribeFromPopups() {
    _popupOpened.reset();
    _popupClosed.reset();
    _subscribedBus = nullptr;
}

// The handlers are bound to this object, so they must be gone before it is.
void ROOT_HintManager::onDestroy() { UnsubscribeFromPopups(); }

void ROOT_HintManager::Clear() {
    // A repeated Clear, or one before the first Init, does not reach the mode.
    if (!Initialized) return;
    HideHint();
    if (Mechanics::IHintManager* mode = ModeHints()) mode->Clear();
    Initialized = false;
}

void ROOT_HintManager::update() {
    // Comes before the Initialized check, so a finished cooldown is freed even after Clear.
    if (_hintCooldownDone) ClearHintCooldown();
    if (!Initialized) return;
    if (Mechanics::IHintManager* mode = ModeHints()) mode->OnUpdate();
}

bool ROOT_HintManager::HintsEnabled() const {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // Both switches are read at each call. With ShowHints true, an opened popup sets _hintsEnabled
    // to false and the result is false; closing the last popup makes it true again.
    return _hintsEnabled && Managers::IsPlayerProfileInitialized() && profile && profile->ShowHints();
}

bool ROOT_HintManager::HintPointerActive() const {
    const ROOT_HintPointer* pointer = HintPointer.get();
    return pointer && pointer->IsActive();
}

void ROOT_HintManager::HideHint() {
    if (HintPointerActive()) HintPointer->Hide();
}

void ROOT_HintManager::EnableHints() { _hintsEnabled = true; }

void ROOT_HintManager::DisableHints() {
    _hintsEnabled = false;
    HideHint();
}

void ROOT_HintManager::ToggleHints(bool value) {
    _hintsEnabled = value;
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->SetShowHints(value);
    // Told last, so the mode already reads the new setting. The pointer is not touched here,
    // unlike in DisableHints.
    if (Mechanics::IHintManager* mode = ModeHints()) mode->OnHintsToggled();
}

void ROOT_HintManager::DisableCurrentHint() {
    if (!HintsEnabled()) HideHint();
}

void ROOT_HintManager::RegisterHintPoint(engine::GameObject* target, HintPoint* hintPoint) {
    if (!target || !hintPoint) return;
    // A new target gets an empty entry here, which the next line fills. An entry whose point has
    // been destroyed also tests as empty, so a new point can take its place.
    engine::Ptr<HintPoint>& registered = _hintPoints[target->instanceId()];
    if (!registered) registered = hintPoint;
}

bool ROOT_HintManager::TryGetHintPoint(const engine::Component* target, HintPoint*& hintPoint) const {
    hintPoint = nullptr;
    if (!target) return false;
    const auto found = _hintPoints.find(target->gameObject().instanceId());
    if (found != _hintPoints.end()) hintPoint = found->second.get();
    // An entry whose point is gone counts as not found, so true means that hintPoint is not null.
    return hintPoint != nullptr;
}

void ROOT_HintManager::SetHintCooldown(float timeToWait) {
    SetHintCooldown(std::make_unique<ROOT_Timer>(timeToWait, [this] { _hintCooldownDone = true; }));
}

void ROOT_HintManager::SetHintCooldown(std::unique_ptr<ROOT_Timer> timer) {
    // This also resets _hintCooldownDone. If the flag stayed set from the old timer, HintCooldown
    // would hide the new one and the next update would free it.
    ClearHintCooldown();
    _hintCooldown = std::move(timer);
}

void ROOT_HintManager::ClearHintCooldown() {
    ClearTimer(_hintCooldown);
    _hintCooldownDone = false;
}

// A finished timer is hidden at once although it still exists: the expiry sets the flag in one
// frame, HintCooldownExpired is true from then on, and the next update frees the timer.
ROOT_Timer* ROOT_HintManager::HintCooldown() const { return _hintCooldownDone ? nullptr : _hintCooldown.get(); }

void ROOT_HintManager::SetHintPreSpawnTimer(std::unique_ptr<ROOT_Timer> timer) {
    ClearHintPreSpawnTimer();
    _hintPreSpawnTimer = std::move(timer);
}

void ROOT_HintManager::ClearHintPreSpawnTimer() { ClearTimer(_hintPreSpawnTimer); }

void ROOT_HintManager::ClearTimer(std::unique_ptr<ROOT_Timer>& timer) {
    // The timer's own OnDestroy runs before it is freed; an empty pointer is accepted.
    if (timer) timer->OnDestroy();
    timer.reset();
}

bool ROOT_HintManager::UpdateTimer(ROOT_Timer* timer, float delta) { return !timer || timer->UpdateTimer(delta); }

void ROOT_HintManager::OnFirstInteractivePopupOpened(ROOT_Popup* /*popup*/) { DisableHints(); }

// Raises only the flag here. A player who turned hints off still gets none, since HintsEnabled
// also asks the profile.
void ROOT_HintManager::OnLastInteractivePopupClosed(ROOT_Popup* /*popup*/) { EnableHints(); }

}  // namespace Root
