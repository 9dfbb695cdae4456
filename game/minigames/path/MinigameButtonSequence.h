#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/routine.h"
#include "engine/data/enums.h"
#include "engine/data/reflected.h"
#include "engine/ui/ui_event.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/minigames/path/ButtonSequenceObjectPlacer.h"

namespace engine {
class Collider2D;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Root {
class MinigameElementButton;
}

namespace Minigames {

// One entry of a button sequence: the object to spawn (buttonAmount copies), where it goes without random
// positions, and where the entry's check and fail marks show.
class ObjectsData : public engine::Reflected {
public:
    engine::Ptr<engine::GameObject> buttonTemplate;  // box 2D collider, MinigameElementButton, animator
    engine::Ptr<engine::Transform> buttonSpawn;
    engine::Ptr<engine::Transform> correctClickIconSpawn;
    int buttonAmount = 1;
    engine::UIEvent<> OnCorrectClick;    // while this entry is the current one
    engine::UIEvent<> OnIncorrectClick;  // while this entry is the current one
    engine::Ptr<engine::GameObject> correctCheckmark;  // made from the template at the first start when not set
    engine::Ptr<engine::GameObject> failCheckmark;

    void fields(engine::Fields& f) override;
};

// Objects spawned on the minigame's background to be clicked in a fixed order with number labels, in any
// order, or one after the other with only the next one shown. Each correct click shows a check mark, a
// wrong one a fail mark for a moment; with every check mark showing the run ends a moment later.
class MinigameButtonSequence : public Root::ROOT_Minigame {
public:
    enum class MinigameSettingsMode { ClickAndShowNextMode = 0, RequireClickOrder = 1, NoClickOrder = 2 };
    ENGINE_ENUM_MEMBER(MinigameSettingsMode, {"ClickAndShowNextMode", MinigameSettingsMode::ClickAndShowNextMode},
                       {"RequireClickOrder", MinigameSettingsMode::RequireClickOrder},
                       {"NoClickOrder", MinigameSettingsMode::NoClickOrder})

    static constexpr float FailMarkSeconds = 1.5f;
    static constexpr float FinishSeconds = 1.5f;

    MinigameSettingsMode minigameMode = MinigameSettingsMode::ClickAndShowNextMode;
    std::vector<ObjectsData> buttonsToSpawn;    // in sequence order
    engine::Ptr<engine::Image> minigameBackground;  // parent of the spawned objects
    engine::Vector2 minDistanceFromBorder;
    bool randomPositions = true;
    engine::Ptr<engine::GameObject> checkMarkTemplate;
    engine::Ptr<engine::GameObject> failMarkTemplate;
    engine::Color validButtonToPressColor = engine::Color::white();     // the next number to press
    engine::Color nonValidButtonToPressColor = engine::Color::white();  // the other numbers
    engine::Ptr<engine::Collider2D> missClickableArea;  // its release is a miss in ClickAndShowNextMode
    engine::UIEvent<> onMiss;
    engine::Ptr<engine::GameObject> FalseGameobject;
    engine::Vector2 mousePositon;  // the pointer at the last wrong click

    void fields(engine::Fields& f) override;

    void OnStart() override;
    void OnMinigameFinish(bool interrupted) override;
    void OnButtonUp(Root::MinigameElement* button) override;

    // Every entry that spawned objects had its last object pressed (its check mark shows, when it has one).
    bool AllButtonsPressed() const;
    void SpawnObjects();
    void RestoreButtons();
    void PrepareCheckmarks();
    void ApplyNumberIndicators();
    void ShowCorrectClickIcon(bool correctClick);
    void UnlockNextButton(bool showNextButton);
    static void HideCheckmark(engine::GameObject* object);
    engine::Routine HideCheckmarkAfterDelay(engine::Ptr<engine::GameObject> object, float delay);
    engine::Routine FinishAfterDelay(float delay);
    void OnClickMissClickableArea();
    // The pointer as a world point of the minigame, seen through the popup's picture.
    engine::Vector2 InterpreterMouseInputPosition() const;
    void ShowFalseWithAnimationName(const std::string& trigger);

    const std::vector<engine::Ptr<engine::GameObject>>& SpawnedObjects() const { return _buttonsToPressObjects; }
    const std::vector<engine::Ptr<engine::Text>>& NumberIndicators() const { return _numberIndicators; }
    // The entry each spawned object belongs to, in spawn order.
    const std::vector<size_t>& ObjectEntries() const { return _objectEntries; }
    int ButtonsPressedCount() const { return _buttonsPressedCount; }
    bool MinigameFinished() const { return _minigameFinished; }
    const engine::Bounds& BoundsArea() const { return _boundsArea; }
    // The draws of the scatter; the game's shared generator unless a test gives its own.
    void SetRandom(engine::Random* random) { _random = random; }

private:
    int IndexOf(const Root::MinigameElement* button) const;
    // The entry of the object at _buttonsPressedCount; none without objects.
    ObjectsData* CurrentEntry();
    // The current object is the last of its entry: its correct click completes the entry.
    bool CurrentCompletesEntry() const;
    void MeasureSpawnArea();
    engine::GameObject* BackgroundObject() const;
    engine::GameObject* ObjectAt(int index) const;
    engine::Text* LabelAt(int index) const;
    static void SetColliderEnabled(engine::GameObject* object, bool enabled);

    std::vector<engine::Ptr<Root::MinigameElementButton>> _buttonsToPress;
    std::vector<engine::Ptr<engine::GameObject>> _buttonsToPressObjects;
    std::vector<size_t> _objectEntries;
    std::vector<bool> _entriesDone;  // by entry: its last object was pressed this run
    std::vector<engine::Bounds> _buttonsBounds;
    std::vector<engine::Ptr<engine::Text>> _numberIndicators;  // one per object; none where it has no label
    std::optional<ButtonSequenceObjectPlacer> _objectPlacer;
    int _buttonsPressedCount = 0;  // correct clicks, capped at the objects less one: the current object
    engine::Bounds _boundsArea;  // the minigame's own collider, measured at the first start
    bool _firstStart = true;
    bool _minigameFinished = false;
    engine::RoutineHandle hideCheckmarkRoutine;
    engine::Random* _random = nullptr;
};

}  // namespace Minigames
