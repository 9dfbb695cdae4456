#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/data/enums.h"
#include "engine/ui/ui_event.h"
#include "game/core/util/Extensions.h"
#include "game/levels/modes/ROOT_BackgroundBasedMinigame.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class Renderer;
class Transform;
}  // namespace engine

namespace Minigames {

class ROOT_DraggedAndDropped;

// The minigame in which the player drags elements onto their slots. At every start it picks the pairs
// that take part and places them; a drop near the element's own slot places it, any other drop may send
// elements back. Won when every element is placed or every slot holds one.
class ROOT_MinigameDragAndDrop : public Root::ROOT_BackgroundBasedMinigame {
public:
    enum class VictoryCondition { PlaceAllElements = 0, FillAllSlots = 1 };
    ENGINE_ENUM_MEMBER(VictoryCondition, {"PlaceAllElements", VictoryCondition::PlaceAllElements},
                       {"FillAllSlots", VictoryCondition::FillAllSlots})
    enum class ObjectsUsing { NormalPlacement = 0, SpawnPointsPlacement = 1 };
    ENGINE_ENUM_MEMBER(ObjectsUsing, {"NormalPlacement", ObjectsUsing::NormalPlacement},
                       {"SpawnPointsPlacement", ObjectsUsing::SpawnPointsPlacement})
    enum class PositionResetGroup { None = 0, ElementsNotPlacedInSlots = 1, ElementsPlacedInSlots = 2, AllElements = 3 };
    ENGINE_ENUM_MEMBER(PositionResetGroup, {"None", PositionResetGroup::None},
                       {"ElementsNotPlacedInSlots", PositionResetGroup::ElementsNotPlacedInSlots},
                       {"ElementsPlacedInSlots", PositionResetGroup::ElementsPlacedInSlots},
                       {"AllElements", PositionResetGroup::AllElements})
    enum class DragType { Pivot = 0, Offset = 1 };
    ENGINE_ENUM_MEMBER(DragType, {"Pivot", DragType::Pivot}, {"Offset", DragType::Offset})

    // An element, the slot it belongs on and where it rests once placed (optional).
    struct ElementPair : engine::Reflected {
        engine::Ptr<ROOT_DraggedAndDropped> draggedElement;
        engine::Ptr<engine::GameObject> slotObject;
        engine::Ptr<engine::Transform> placeForElement;
        void fields(engine::Fields& f) override;
    };
    struct SlotData : engine::Reflected {
        engine::Ptr<engine::GameObject> slotObject;
        float slotFillingDistance = 0.1f;
        void fields(engine::Fields& f) override;
    };
    struct SpawnPoint : engine::Reflected {
        engine::Ptr<engine::Transform> draggedObjectsSpawnPoint;
        engine::Ptr<engine::Transform> slotObjectsSpawnPoint;
        void fields(engine::Fields& f) override;
    };

    // A slot of the running start.
    struct Slot {
        engine::Ptr<engine::GameObject> object;
        float FillingDistance = 0.1f;  // an element this close counts as on the slot
        int initialCount = 0;          // taking-part elements that belong here
        int Count = 0;                 // of those, still to be placed
        bool ConstHighlight = false;
        engine::Ptr<engine::Renderer> renderer;

        void SetInitialCount(int count) { initialCount = Count = count; }
        bool Filled() const { return Count < initialCount; }
        void Highlight(bool isOn);
        void ResetCount() { Count = initialCount; }
    };

    // An element of the running start.
    struct Element {
        engine::Ptr<ROOT_DraggedAndDropped> Button;
        size_t slot = 0;  // index into the slots
        engine::Ptr<engine::Transform> FilledElementPlace;
        bool Placed = false;
        bool HighlightSlot = false;
        bool ConstHighlight = false;
        engine::Ptr<engine::Collider2D> Collider;
        bool colliderWasEnabled = false;
        engine::Vector3 OriginalPosition;
        engine::Vector3 startScale{1, 1, 1};
        engine::Ptr<engine::Renderer> renderer;

        engine::Transform& transform() const;
        engine::GameObject& gameObject() const;
        void Scale(bool up, float upScale);
        void Hide();
        void Show();
        void Highlight(bool isOn);
        // Back to its start, pickable again.
        void Reset();
    };

    static constexpr float CAMERA_PADDING = 0.1f;
    static constexpr float Z_SHIFT = 0.01f;
    static constexpr int RANDOM_PLACEMENT_TRIES = 10;

    VictoryCondition victoryCondition = VictoryCondition::PlaceAllElements;
    ObjectsUsing objectsUsing = ObjectsUsing::NormalPlacement;
    bool withDisappearing = false;
    bool initialiseElementsBehindBackground = true;
    bool forceGlobalSlotFillingDistance = true;
    float slotFillingDistance = 0.1f;
    bool useObjectsCount = true;
    int objectsCount = 1;
    bool placeRandomly = false;
    float horizontalBoundariesDistance = 0;
    float verticalBoundariesDistance = 0;
    float outOfBoundObjectPercentage = 0;
    engine::Ptr<engine::BoxCollider2D> randomPlacementLimiter;
    float slotFillingDistanceCollisionMultiplayer = 1;
    bool highlightElementsSlots = false;
    bool elementsHighlighted = false;
    bool slotsHighlighted = false;
    bool withFailedDelay = false;
    float failedAttemptDelay = 1;
    PositionResetGroup positionResetGroup = PositionResetGroup::None;
    DragType dragType = DragType::Pivot;
    float maxOutsidePercent = 0.5f;
    float scaleUp = 0;
    std::vector<ElementPair> pairs;
    std::vector<SlotData> slotsData;
    std::vector<SpawnPoint> spawnPointsPairs;
    engine::UIEvent<> onVictory;
    engine::UIEvent<engine::GameObject*> onProperSlotPicked;
    engine::UIEvent<engine::GameObject*> onWrongSlotPicked;
    engine::UIEvent<engine::GameObject*> onElementPicked;

    void fields(engine::Fields& f) override;

    std::string Name() const override { return "MinigameDragAndDrop"; }
    // Drops every taking-part pair's element on its slot, one every 0.2 seconds.
    engine::Routine AutoPlayToFinish() override;
    void OnButtonDown(Root::MinigameElement* button) override;
    void OnButtonUp(Root::MinigameElement* button) override;
    void OnButtonHold(Root::MinigameElement* button) override;
    void Finish(const std::string& levelName, bool interrupted) override;
    // Colliders and positions back as before the start; the records go.
    void Clear() override;
    void FirstLaunchInitialization() override;
    void EveryLaunchInitialization() override;

    // The background's hold and release.
    void OnHold();
    void OnUp();

    const std::vector<Slot>& Slots() const { return _slots; }
    const std::vector<Element>& Elements() const { return _elements; }
    const Element* DraggedElement() const { return _dragged ? &_elements[*_dragged] : nullptr; }

private:
    using Pairs = std::vector<const ElementPair*>;

    static Pairs Usable(const Pairs& candidates);
    void ValidateSlotsData();
    Pairs RemoveNotVisibleSlots(const Pairs& all);
    void ValidateSpawnPoints();
    // The dragged-objects and slot points, paired index by index (shuffled with placeRandomly).
    std::vector<std::pair<engine::Transform*, engine::Transform*>> PrepareSpawnPoints() const;
    Pairs PreparePairsWithSpawnPoints(const Pairs& all, size_t pointCount) const;
    Pairs UseObjectsCountLimiter(const Pairs& all) const;
    void ConnectPairs(const Pairs& kept);
    size_t SlotFor(engine::GameObject& slotObject);
    void MovePairsToSpawnPoints(const std::vector<std::pair<engine::Transform*, engine::Transform*>>& points);
    static void HideNotUsed(const Pairs& all, const Pairs& kept);
    void AdjustElementsToBackground();
    void WarnAboutOverlappingSlots();
    void MoveElementsRandomly();
    // The camera area inset by the padding and the margins, cut by the limiter.
    Extensions::Vector4 RandomPlacementBoundaries() const;
    float KeepOffDistance(const Slot& slot) const;
    bool FindRandomSpot(const Element& element, Extensions::Vector4 area, engine::Vector2& spot) const;

    bool CameraArea(Extensions::Vector4& area) const;
    static bool Inside(Extensions::Vector4 area, engine::Vector2 point);
    // In the x-y plane.
    static float SquaredDistance(engine::Vector3 a, engine::Vector3 b);
    bool IsOverlappingItsSlot(const Element& element) const;
    // The nearest slot within its own filling distance of the point; none when no slot is that close.
    Slot* NearestSlotWithin(engine::Vector3 point);
    Element* RecordOf(Root::MinigameElement* button);

    void Picked(size_t index);
    // Puts the picked element in front of the others; its index afterwards.
    size_t MoveToFront(size_t index);
    void MoveDragged(engine::Vector3 pointer);
    void Dropped();
    void PlaceDragged();
    void DropDraggedElsewhere();
    void ResetAfterWrongDrop();
    engine::Routine ShowAfterFailedDelay(engine::Ptr<engine::GameObject> object, int run);
    void CheckVictoryConditions();
    engine::Routine Victory();

    std::vector<Slot> _slots;
    std::vector<Element> _elements;
    std::optional<size_t> _dragged;
    engine::Vector2 _previousPointer;
    bool _won = false;
    int _run = 0;  // counts starts, so a routine of an earlier start does nothing
};

}  // namespace Minigames
