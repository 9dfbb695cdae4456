/*
 * Runs a game of clicking spawned objects whose rules depend on minigameMode. OnStart spawns the
 * objects once and restores them on later runs, then scatters, numbers or hides them as the
 * settings ask. Each release goes to OnButtonUp, which judges it against _buttonsPressedCount,
 * updates the marks, and then unlocks the next object or starts the delayed finish. The object
 * lists share one index, and _objectEntries leads from it to the entry in buttonsToSpawn. Marks
 * and done flags belong to entries, while the progress count runs over objects.
 */
#include "game/minigames/path/MinigameButtonSequence.h"

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/input/input.h"
#include "engine/media/audio_source.h"
#include "engine/media/camera.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/Managers.h"
#include "game/levels/modes/MinigameElement.h"
#include "game/ui/input/ROOT_ClickCallback.h"
#include "game/ui/popups/MinigamePopup.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, MinigameButtonSequence, Root::ROOT_Minigame)

namespace {

constexpr const char* SHOW_ICON_TRIGGER = "ShowIcon";
constexpr const char* CLICKED_TRIGGER = "clicked";

void ShowIcon(engine::GameObject* mark) {
    if (!mark) return;
    mark->setActive(true);
    if (engine::Animator* animator = mark->getComponent<engine::Animator>()) animator->setTrigger(SHOW_ICON_TRIGGER);
}

engine::GameObject* MakeMark(const engine::Ptr<engine::GameObject>& markTemplate, const engine::Transform* spawn) {
    const engine::GameObject* original = markTemplate.get();
    if (!original) return nullptr;
    const engine::Vector3 position = spawn ? spawn->position() : engine::Vector3{};
    return engine::instantiate(*original, position, engine::Quaternion::identity());
}

}  // namespace

void ObjectsData::fields(engine::Fields& f) {
    f("buttonTemplate", buttonTemplate)("buttonSpawn", buttonSpawn)("correctClickIconSpawn", correctClickIconSpawn)(
        "buttonAmount", buttonAmount)("OnCorrectClick", OnCorrectClick)("OnIncorrectClick", OnIncorrectClick)(
        "correctCheckmark", correctCheckmark)("failCheckmark", failCheckmark);
}

void MinigameButtonSequence::fields(engine::Fields& f) {
    ROOT_Minigame::fields(f);
    f("minigameMode", minigameMode)("buttonsToSpawn", buttonsToSpawn)("minigameBackground", minigameBackground)(
        "minDistanceFromBorder", minDistanceFromBorder)("randomPositions", randomPositions)(
        "checkMarkTemplate", checkMarkTemplate)("failMarkTemplate", failMarkTemplate)(
        "validButtonToPressColor", validButtonToPressColor)("nonValidButtonToPressColor", nonValidButtonToPressColor)(
        "missClickableArea", missClickableArea)("onMiss", onMiss)("FalseGameobject", FalseGameobject);
}

// --- Start ---

void MinigameButtonSequence::OnStart() {
    _buttonsPressedCount = 0;
    _minigameFinished = false;
    _entriesDone.assign(buttonsToSpawn.size(), false);
    // Done on the first start alone: a second call would add the miss action to the click callback
    // again.
    if (_firstStart) MeasureSpawnArea();
    // Objects are kept between runs. If a start spawned none, the next one tries again.
    if (!_buttonsToPressObjects.empty()) {
        RestoreButtons();
    } else {
        SpawnObjects();
    }
    PrepareCheckmarks();
    // Made after the spawning because it takes the number of objects, and then kept. Two entries
    // with amounts 2 and 3 give a count of 5, so the depths run from -5 to -1.
    if (!_objectPlacer) {
        _objectPlacer.emplace(static_cast<int>(_buttonsToPressObjects.size()), minigameBackground.get(),
                              minDistanceFromBorder, _random);
    }
    if (randomPositions) {
        engine::GameObject* parent = BackgroundObject();
        // In ClickAndShowNextMode the objects appear one after another, so sharing a spot is
        // allowed and the redraws are skipped.
        _objectPlacer->PlaceObjectsOnRandomSpots(_buttonsToPressObjects, _boundsArea, &parent->transform(),
                                                 _buttonsBounds,
                                                 minigameMode == MinigameSettingsMode::ClickAndShowNextMode);
    }
    if (minigameMode == MinigameSettingsMode::RequireClickOrder) ApplyNumberIndicators();
    if (minigameMode == MinigameSettingsMode::ClickAndShowNextMode) {
        for (const engine::Ptr<engine::GameObject>& object : _buttonsToPressObjects) {
            if (object) object->setActive(false);
        }
        if (engine::GameObject* first = ObjectAt(0)) first->setActive(true);
    }
    _firstStart = false;
    ROOT_Minigame::OnStart();
}

void MinigameButtonSequence::MeasureSpawnArea() {
    gameObject().setActive(true);
    // The collider only measures the area: disabled, it takes no clicks from the objects on it.
    if (engine::Collider2D* area = getComponent<engine::Collider2D>()) {
        _boundsArea = area->bounds();
        area->setEnabled(false);
    } else {
        // An area without size makes the placer's free range this single point, whatever the
        // object's extent.
        _boundsArea = {transform().position(), {}};
        if (randomPositions) LogError("no 2D collider to scatter the objects on; they all go to its middle");
    }
    if (minigameMode != MinigameSettingsMode::ClickAndShowNextMode) return;
    engine::Collider2D* miss = missClickableArea.get();
    if (Root::ROOT_ClickCallback* callback = miss ? miss->getComponent<Root::ROOT_ClickCallback>() : nullptr) {
        callback->AddAction(Root::ActionButtonEventType::ButtonUp,
                            [self = engine::Ptr<MinigameButtonSequence>(this)] {
                                if (self) self->OnClickMissClickableArea();
                            });
    }
}

// Builds the object lists in step: each copy adds one element to each of them, even when its
// button component is missing, so that one index fits all. The label list is filled in
// RequireClickOrder alone and stays empty in other modes.
void MinigameButtonSequence::SpawnObjects() {
    _buttonsToPress.clear();
    _buttonsToPressObjects.clear();
    _objectEntries.clear();
    _buttonsBounds.clear();
    _numberIndicators.clear();
    engine::GameObject* background = BackgroundObject();
    for (size_t entry = 0; entry < buttonsToSpawn.size(); ++entry) {
        const ObjectsData& data = buttonsToSpawn[entry];
        const engine::GameObject* original = data.buttonTemplate.get();
        if (!original || data.buttonAmount < 1) {
            // Such an entry has no object to press; it is left out of the sequence rather than blocking it.
            LogError("entry " + std::to_string(entry + 1) + " spawns no object (no template or buttonAmount below 1)");
            continue;
        }
        for (int i = 1; i <= data.buttonAmount; ++i) {
            engine::GameObject* copy = engine::instantiate(*original);
            if (!copy) continue;
            const engine::Collider2D* box = copy->getComponent<engine::Collider2D>();
            // Taken before the copy is moved. That is enough, because the placer reads the extents
            // and not the centre.
            _buttonsBounds.push_back(box ? box->bounds() : engine::Bounds{copy->transform().position(), {}});
            if (!randomPositions) {
                if (const engine::Transform* spawn = data.buttonSpawn.get()) {
                    copy->transform().setPosition(spawn->position());
                } else {
                    LogError("button template " + original->name() + " has an empty buttonSpawn field!");
                }
            }
            copy->setParent(background, true);
            copy->setActive(true);  // templates may wait inactive in the scene
            copy->setName(original->name() + " " + std::to_string(i));
            const int index = static_cast<int>(_buttonsToPressObjects.size());
            _buttonsToPressObjects.emplace_back(copy);
            // Amounts of 2 and 3 make this list 0, 0, 1, 1, 1. A skipped entry does not appear in
            // it.
            _objectEntries.push_back(entry);
            Root::MinigameElementButton* button = copy->getComponent<Root::MinigameElementButton>();
            _buttonsToPress.emplace_back(button);
            if (button) button->Init();
            if (minigameMode != MinigameSettingsMode::RequireClickOrder) continue;
            // Numbered by the object's place in the order, which is the entry's number for single objects.
            engine::Text* label = copy->getComponentInChildren<engine::Text>(true);
            if (label) label->setText(std::to_string(index + 1));
            _numberIndicators.emplace_back(label);
            if (index > 0) SetColliderEnabled(copy, false);
        }
    }
    if (_buttonsToPressObjects.empty()) LogError("no objects to press: the run can only be closed");
}

void MinigameButtonSequence::RestoreButtons() {
    for (const engine::Ptr<engine::GameObject>& object : _buttonsToPressObjects) {
        if (object) object->setActive(true);
    }
    // UnlockNextButton turned this collider off when it moved on to the second object, so a new
    // run has to turn it on again.
    SetColliderEnabled(ObjectAt(0), true);
}

void MinigameButtonSequence::PrepareCheckmarks() {
    for (ObjectsData& data : buttonsToSpawn) {
        // An entry that already has a mark keeps it, so later runs reuse the marks instead of
        // making more.
        if (!data.correctCheckmark) data.correctCheckmark = MakeMark(checkMarkTemplate, data.correctClickIconSpawn.get());
        if (!data.failCheckmark) data.failCheckmark = MakeMark(failMarkTemplate, data.correctClickIconSpawn.get());
        HideCheckmark(data.correctCheckmark.get());
        HideCheckmark(data.failCheckmark.get());
    }
}

void MinigameButtonSequence::ApplyNumberIndicators() {
    for (int index = 0; index < static_cast<int>(_numberIndicators.size()); ++index) {
        engine::Text* label = LabelAt(index);
        if (!label) continue;
        // UnlockNextButton hides the label of a pressed object, so a new run has to show them all
        // again.
        label->gameObject().setActive(true);
        label->color = index == _buttonsPressedCount ? validButtonToPressColor : nonValidButtonToPressColor;
    }
}

// --- Clicks ---

void MinigameButtonSequence::OnButtonUp(Root::MinigameElement* button) {
    ROOT_Minigame::OnButtonUp(button);
    // The run is decided; clicks until it closes change nothing.
    if (_minigameFinished) return;
    const int index = IndexOf(button);
    // An index of -1 means null or an element not spawned here, and is wrong in every mode.
    // Outside RequireClickOrder any spawned object is accepted, whatever its place.
    const bool wrong =
        index < 0 || (minigameMode == MinigameSettingsMode::RequireClickOrder && index != _buttonsPressedCount);
    ObjectsData* entry = CurrentEntry();
    if (wrong) {
        mousePositon = InterpreterMouseInputPosition();
        ShowCorrectClickIcon(false);
        if (entry) entry->OnIncorrectClick.invoke();
        return;
    }
    // Has to run before the count is raised, because it reads the current object to decide whether
    // its entry is done. The entry for the event was fetched earlier for the same reason.
    ShowCorrectClickIcon(true);
    if (entry) entry->OnCorrectClick.invoke();
    // Stops at the last index, which keeps CurrentEntry valid: three objects give 0, 1, 2 and then
    // 2 again. The end of the run is therefore told by the done flags and not by the count.
    if (_buttonsPressedCount < static_cast<int>(_buttonsToPressObjects.size()) - 1) ++_buttonsPressedCount;
    // The button is not null here: IndexOf gives -1 for null, and that case has returned above.
    engine::GameObject& pressed = button->gameObject();
    if (engine::Animator* animator = pressed.getComponent<engine::Animator>()) animator->setTrigger(CLICKED_TRIGGER);
    if (Root::ROOT_AudioManager* audio = Root::Managers::AudioManager()) {
        audio->PlaySound(Root::MinigameSoundMarker::ButtonSequenceClick, &pressed);
    }
    if (AllButtonsPressed()) {
        // Set at once, so that clicks during the delay are ignored and cannot start a second
        // finish routine.
        _minigameFinished = true;
        startRoutine(FinishAfterDelay(FinishSeconds));
        return;
    }
    if (minigameMode == MinigameSettingsMode::RequireClickOrder) UnlockNextButton(false);
    if (minigameMode == MinigameSettingsMode::ClickAndShowNextMode) UnlockNextButton(true);
}

bool MinigameButtonSequence::AllButtonsPressed() const {
    // Without objects the run is never won; all_of alone would be true for an empty list. Entries
    // skipped in SpawnObjects own no objects, so their flags are not asked for and do not hold up
    // the end.
    if (_objectEntries.empty()) return false;
    return std::ranges::all_of(_objectEntries,
                               [this](size_t entry) { return entry < _entriesDone.size() && _entriesDone[entry]; });
}

void MinigameButtonSequence::ShowCorrectClickIcon(bool correctClick) {
    ObjectsData* entry = CurrentEntry();
    if (!entry) return;
    if (correctClick) {
        // The pending hide is no longer needed, as the fail mark is hidden right here. The current
        // entry changes on correct clicks alone, so that routine belongs to this same entry.
        stopRoutine(hideCheckmarkRoutine);
        HideCheckmark(entry->failCheckmark.get());
        // An entry of several objects is done with its last one.
        if (!CurrentCompletesEntry()) return;
        _entriesDone[_objectEntries[static_cast<size_t>(_buttonsPressedCount)]] = true;
        ShowIcon(entry->correctCheckmark.get());
        return;
    }
    ShowIcon(entry->failCheckmark.get());
    // A new wrong click restarts the full delay; if the older routine ran on, it would hide the
    // mark too early.
    stopRoutine(hideCheckmarkRoutine);
    hideCheckmarkRoutine = startRoutine(HideCheckmarkAfterDelay(entry->failCheckmark, FailMarkSeconds));
}

void MinigameButtonSequence::UnlockNextButton(bool showNextButton) {
    // The count has already been raised, so this is the object to press now and next - 1 is the
    // one just pressed. At 0 there is no earlier object to lock.
    const int next = _buttonsPressedCount;
    if (next < 1) return;
    engine::GameObject* object = ObjectAt(next);
    SetColliderEnabled(object, true);
    SetColliderEnabled(ObjectAt(next - 1), false);
    if (showNextButton && object) object->setActive(true);
    // LabelAt gives null outside RequireClickOrder, so the label steps do nothing there.
    if (engine::Text* pressed = LabelAt(next - 1)) pressed->gameObject().setActive(false);
    if (engine::Text* label = LabelAt(next)) label->color = validButtonToPressColor;
    if (object && !object->getComponent<engine::Collider2D>()) {
        LogError("Minigame button sequencer -object " + object->name() + " don't have collider 2D component!");
    }
}

void MinigameButtonSequence::OnClickMissClickableArea() {
    // A miss raises the event and leaves the progress as it is.
    if (!_minigameFinished) onMiss.invoke();
}

// --- Marks and finish ---

void MinigameButtonSequence::HideCheckmark(engine::GameObject* object) {
    if (!object) return;
    if (engine::Animator* animator = object->getComponent<engine::Animator>()) animator->resetTrigger(SHOW_ICON_TRIGGER);
    object->setActive(false);
}

// The Ptr is taken by value, so the routine holds its own copy across the wait, where a reference
// could dangle.
engine::Routine MinigameButtonSequence::HideCheckmarkAfterDelay(engine::Ptr<engine::GameObject> object, float delay) {
    co_await engine::WaitSeconds{delay};
    HideCheckmark(object.get());
}

engine::Routine MinigameButtonSequence::FinishAfterDelay(float delay) {
    StopSlider();
    co_await engine::WaitSeconds{delay};
    // Looked up after the wait, so that no pointer to the manager is held across it.
    Root::ROOT_AudioManager* audio = Root::Managers::AudioManager();
    if (engine::AudioSource* sound = audio ? audio->sound : nullptr) {
        sound->stop();
        sound->clearClip();
    }
    OnMinigameFinish(false);
}

void MinigameButtonSequence::OnMinigameFinish(bool interrupted) {
    ROOT_Minigame::OnMinigameFinish(interrupted);
    for (ObjectsData& data : buttonsToSpawn) {
        HideCheckmark(data.correctCheckmark.get());
        HideCheckmark(data.failCheckmark.get());
    }
}

void MinigameButtonSequence::ShowFalseWithAnimationName(const std::string& trigger) {
    engine::GameObject* target = FalseGameobject.get();
    if (engine::Animator* animator = target ? target->getComponent<engine::Animator>() : nullptr) {
        animator->setTrigger(trigger);
    }
}

// Maps the pointer into the popup's first child and from there through the minigame's camera into
// the world. When a needed part is absent or the mapping fails, the raw screen coordinates come
// back instead, which are in a different space.
engine::Vector2 MinigameButtonSequence::InterpreterMouseInputPosition() const {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    const Root::MinigamePopup* popup = MinigamePopup.get();
    const Root::ROOT_CameraManager* cameras = Root::Managers::CameraManager();
    const engine::GameObject* picture = popup && popup->gameObject().childCount() > 0 ? popup->gameObject().child(0) : nullptr;
    const engine::RectTransform* rect = picture ? engine::rectTransformOf(*picture) : nullptr;
    const engine::Camera* minigameCamera = UsedCamera.get();
    if (!rect || !cameras || !minigameCamera) return {pointer.x, pointer.y};
    engine::Vector2 local;
    if (!engine::RectTransformUtility::screenPointToLocalPointInRectangle(*rect, {pointer.x, pointer.y},
                                                                          cameras->InGamePopupsCamera(), local)) {
        return {pointer.x, pointer.y};
    }
    // Half the size is added to move the origin from the picture's centre to its lower left
    // corner: in a 200 by 100 picture the local point (0, 0) becomes (100, 50).
    const engine::Vector3 world =
        minigameCamera->screenToWorldPoint({local.x + rect->width() / 2, local.y + rect->height() / 2, 0});
    return {world.x, world.y};
}

// --- Lookups ---

int MinigameButtonSequence::IndexOf(const Root::MinigameElement* button) const {
    if (!button) return -1;
    const auto found = std::ranges::find_if(_buttonsToPress, [&](const engine::Ptr<Root::MinigameElementButton>& own) {
        return own.get() == button;
    });
    return found == _buttonsToPress.end() ? -1 : static_cast<int>(found - _buttonsToPress.begin());
}

// The result points into buttonsToSpawn, so it must not be kept across a change of that list. It
// is null when nothing was spawned.
ObjectsData* MinigameButtonSequence::CurrentEntry() {
    if (_buttonsPressedCount < 0 || _buttonsPressedCount >= static_cast<int>(_objectEntries.size())) return nullptr;
    return &buttonsToSpawn[_objectEntries[static_cast<size_t>(_buttonsPressedCount)]];
}

bool MinigameButtonSequence::CurrentCompletesEntry() const {
    const size_t current = static_cast<size_t>(_buttonsPressedCount);
    // For the entries 0, 0, 1 the answers are false, true, true: the next object belongs to the
    // same entry, belongs to another, or does not exist.
    return current + 1 >= _objectEntries.size() || _objectEntries[current + 1] != _objectEntries[current];
}

engine::GameObject* MinigameButtonSequence::BackgroundObject() const {
    engine::Image* background = minigameBackground.get();
    // The fallback to the component's own object means the result is never null, which OnStart
    // relies on when it takes the parent's transform.
    return background ? &background->gameObject() : &gameObject();
}

engine::GameObject* MinigameButtonSequence::ObjectAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_buttonsToPressObjects.size())) return nullptr;
    return _buttonsToPressObjects[static_cast<size_t>(index)].get();
}

engine::Text* MinigameButtonSequence::LabelAt(int index) const {
    // Out of range gives null, which also covers the modes that fill no labels.
    if (index < 0 || index >= static_cast<int>(_numberIndicators.size())) return nullptr;
    return _numberIndicators[static_cast<size_t>(index)].get();
}

void MinigameButtonSequence::SetColliderEnabled(engine::GameObject* object, bool enabled) {
    if (engine::Collider2D* collider = object ? object->getComponent<engine::Collider2D>() : nullptr) {
        collider->setEnabled(enabled);
    }
}

}  // namespace Minigames
