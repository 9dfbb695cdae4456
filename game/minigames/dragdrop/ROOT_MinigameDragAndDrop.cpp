/*
 * Runs a drag-and-drop minigame from set-up to victory. Each launch filters the configured pairs,
 * turns the kept ones into Element and Slot records, and places them at spawn points, at random
 * spots or where they stand. Input picks one element into _dragged, moves it with the pointer, and
 * on release either places it in its slot or treats the drop as a miss. Elements refer to their
 * slot by index into _slots, while a pick may reorder _elements, so _dragged takes the index
 * MoveToFront returns. _run tells delayed work whether its run is still current.
 */
#include "game/minigames/dragdrop/ROOT_MinigameDragAndDrop.h"

#include <algorithm>
#include <utility>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/camera.h"
#include "engine/media/renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/colliders2d.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/Managers.h"
#include "game/minigames/dragdrop/ROOT_DraggedAndDropped.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, ROOT_MinigameDragAndDrop, Root::ROOT_BackgroundBasedMinigame)

namespace {

constexpr const char* HIGHLIGHT_PROPERTY = "_UseHighlight";
constexpr float AUTOPLAY_STEP_SECONDS = 0.2f;
// Both offsets are subtracted from the background's z. With the background at z 10, slots go to
// 9.9 and elements to 9.5, so the two kinds never share a depth.
constexpr float SLOT_BEHIND_BACKGROUND = 0.1f;
constexpr float ELEMENT_BEHIND_BACKGROUND = 0.5f;

void SetHighlight(engine::Renderer* renderer, bool on) {
    if (renderer) renderer->setInt(HIGHLIGHT_PROPERTY, on ? 1 : 0);
}

void SetXY(engine::Transform& transform, engine::Vector2 xy, float z) { transform.setPosition({xy.x, xy.y, z}); }

}  // namespace

// --- Records ---

void ROOT_MinigameDragAndDrop::ElementPair::fields(engine::Fields& f) {
    f("draggedElement", draggedElement)("slotObject", slotObject)("placeForElement", placeForElement);
}

void ROOT_MinigameDragAndDrop::SlotData::fields(engine::Fields& f) {
    f("slotObject", slotObject)("slotFillingDistance", slotFillingDistance);
}

void ROOT_MinigameDragAndDrop::SpawnPoint::fields(engine::Fields& f) {
    f("draggedObjectsSpawnPoint", draggedObjectsSpawnPoint)("slotObjectsSpawnPoint", slotObjectsSpawnPoint);
}

// ConstHighlight wins over the argument: Highlight(false) returns the slot to its resting look,
// which is still lit when slotsHighlighted was set.
void ROOT_MinigameDragAndDrop::Slot::Highlight(bool isOn) { SetHighlight(renderer.get(), ConstHighlight || isOn); }

// Both accessors dereference Button without a test, so code that may run after the button is gone
// has to check it first, as Clear does.
engine::Transform& ROOT_MinigameDragAndDrop::Element::transform() const { return Button->transform(); }
engine::GameObject& ROOT_MinigameDragAndDrop::Element::gameObject() const { return Button->gameObject(); }

// Adds upScale to x and y instead of multiplying: a start scale of (2, 3) with 0.5 becomes (2.5,
// 3.5). It works from startScale each time, so the repeated calls during a drag don't build up.
void ROOT_MinigameDragAndDrop::Element::Scale(bool up, float upScale) {
    const float added = up ? upScale : 0;
    transform().setLocalScale({startScale.x + added, startScale.y + added, startScale.z});
}

void ROOT_MinigameDragAndDrop::Element::Hide() { gameObject().setActive(false); }
void ROOT_MinigameDragAndDrop::Element::Show() { gameObject().setActive(true); }
void ROOT_MinigameDragAndDrop::Element::Highlight(bool isOn) { SetHighlight(renderer.get(), ConstHighlight || isOn); }

// Puts one element back to its state at the start of the run. It leaves the slot's Count alone, so
// a caller that resets a placed element must correct the count itself.
void ROOT_MinigameDragAndDrop::Element::Reset() {
    Placed = false;
    transform().setPosition(OriginalPosition);
    if (Collider) Collider->setEnabled(true);
    Highlight(false);
    Scale(false, 0);
    Show();
    // Comes last so that listeners see the element already moved back, shown and at its normal
    // scale.
    Button->OnReset();
}

// --- Fields ---

void ROOT_MinigameDragAndDrop::fields(engine::Fields& f) {
    ROOT_BackgroundBasedMinigame::fields(f);
    f("victoryCondition", victoryCondition)("objectsUsing", objectsUsing)("withDisappearing", withDisappearing)(
        "initialiseElementsBehindBackground", initialiseElementsBehindBackground)(
        "forceGlobalSlotFillingDistance", forceGlobalSlotFillingDistance)("slotFillingDistance", slotFillingDistance);
    f("useObjectsCount", useObjectsCount)("objectsCount", objectsCount)("placeRandomly", placeRandomly)(
        "horizontalBoundariesDistance", horizontalBoundariesDistance)(
        "verticalBoundariesDistance", verticalBoundariesDistance)(
        "outOfBoundObjectPercentage", outOfBoundObjectPercentage)("randomPlacementLimiter", randomPlacementLimiter)(
        "slotFillingDistanceCollisionMultiplayer", slotFillingDistanceCollisionMultiplayer);
    f("highlightElementsSlots", highlightElementsSlots)("elementsHighlighted", elementsHighlighted)(
        "slotsHighlighted", slotsHighlighted)("withFailedDelay", withFailedDelay)(
        "failedAttemptDelay", failedAttemptDelay)("positionResetGroup", positionResetGroup)("dragType", dragType)(
        "maxOutsidePercent", maxOutsidePercent)("scaleUp", scaleUp);
    f("pairs", pairs)("slotsData", slotsData)("spawnPointsPairs", spawnPointsPairs)("onVictory", onVictory)(
        "onProperSlotPicked", onProperSlotPicked)("onWrongSlotPicked", onWrongSlotPicked)(
        "onElementPicked", onElementPicked);
}

// --- Set-up ---

void ROOT_MinigameDragAndDrop::FirstLaunchInitialization() {
    // The callbacks hold an engine::Ptr and test it before use, so a background event that arrives
    // after this object is gone does nothing.
    auto self = engine::Ptr<ROOT_MinigameDragAndDrop>(this);
    AddBackgroundCallbacks(
        [self] {
            if (self) self->OnHold();
        },
        [self] {
            if (self) self->OnUp();
        });
}

// Builds the records of a run. The order matters: pairs are filtered first, records are made from
// what is left, and only then are objects moved, because the placement steps work on _elements and
// _slots.
void ROOT_MinigameDragAndDrop::EveryLaunchInitialization() {
    // A start without a finish before it: the earlier records go back first instead of piling up.
    if (!_slots.empty() || !_elements.empty()) Clear();
    // A new number makes any ShowAfterFailedDelay still waiting from an earlier run fail its
    // check.
    ++_run;
    _won = false;
    ValidateSlotsData();
    Pairs all;
    // Pairs holds pointers into the pairs field, and HideNotUsed compares them by address, so
    // pairs must not change while set-up is running.
    for (const ElementPair& pair : pairs) all.push_back(&pair);
    Pairs placed;
    std::vector<std::pair<engine::Transform*, engine::Transform*>> points;
    if (objectsUsing == ObjectsUsing::NormalPlacement) {
        placed = RemoveNotVisibleSlots(all);
    } else {
        ValidateSpawnPoints();
        points = PrepareSpawnPoints();
        placed = PreparePairsWithSpawnPoints(all, points.size());
    }
    // The limit is applied before ConnectPairs, so a slot's initial count covers only elements
    // that really take part.
    const Pairs kept = UseObjectsCountLimiter(placed);
    ConnectPairs(kept);
    // With spawn points, placeRandomly has already shuffled the points in PrepareSpawnPoints.
    // Random spots inside the camera area apply to normal placement only.
    if (objectsUsing == ObjectsUsing::SpawnPointsPlacement) {
        MovePairsToSpawnPoints(points);
    } else if (placeRandomly) {
        MoveElementsRandomly();
    }
    // Depth is set after the placement steps, because moving to a spawn point also takes over that
    // point's z.
    if (initialiseElementsBehindBackground && background) AdjustElementsToBackground();
    WarnAboutOverlappingSlots();
}

// Keeps the pairs that have both an element and a slot, in their given order. Later steps
// dereference both without testing them.
ROOT_MinigameDragAndDrop::Pairs ROOT_MinigameDragAndDrop::Usable(const Pairs& candidates) {
    Pairs usable;
    for (const ElementPair* pair : candidates) {
        if (pair->draggedElement && pair->slotObject) usable.push_back(pair);
    }
    return usable;
}

// Only reports problems and leaves slotsData as it is. When a slot is listed twice, SlotFor uses
// the first entry and the later one has no effect.
void ROOT_MinigameDragAndDrop::ValidateSlotsData() {
    std::vector<const engine::GameObject*> seen;
    for (const SlotData& data : slotsData) {
        const engine::GameObject* slot = data.slotObject.get();
        if (!slot) {
            LogError("Slot object not assigned in slotsData");
            continue;
        }
        if (std::find(seen.begin(), seen.end(), slot) != seen.end()) {
            LogError(slot->name() + " was already added to slotsData. Add slots only once!");
            continue;
        }
        seen.push_back(slot);
    }
}

// Keeps complete pairs whose slot centre lies inside the camera area, edges included. The size of
// the slot is not considered, and the element's own position plays no part.
ROOT_MinigameDragAndDrop::Pairs ROOT_MinigameDragAndDrop::RemoveNotVisibleSlots(const Pairs& all) {
    const Pairs usable = Usable(all);
    Extensions::Vector4 area;
    // Without a camera there is nothing to measure against, so every complete pair stays in play.
    if (!CameraArea(area)) {
        HideNotUsed(all, usable);
        return usable;
    }
    Pairs visible;
    for (const ElementPair* pair : usable) {
        if (Inside(area, pair->slotObject->transform().position().xy())) {
            visible.push_back(pair);
            continue;
        }
        LogWarning("Slot " + pair->slotObject->name() +
                   " is outside of the minigame boundaries! It will not be used! Load base scene in order to see "
                   "boundaries!");
    }
    HideNotUsed(all, visible);
    return visible;
}

// Only logs. A row with one missing point still gives its other point to PrepareSpawnPoints, and a
// shortage of pairs leaves some points unused.
void ROOT_MinigameDragAndDrop::ValidateSpawnPoints() {
    for (size_t i = 0; i < spawnPointsPairs.size(); ++i) {
        const SpawnPoint& point = spawnPointsPairs[i];
        const std::string at = " in spawnPointsPairs at " + std::to_string(i) + " is not connected!";
        if (!point.draggedObjectsSpawnPoint) LogError("DraggedObjectsSpawnPoint" + at);
        if (!point.slotObjectsSpawnPoint) LogError("SlotObjectsSpawnPoint" + at);
    }
    if (pairs.size() < spawnPointsPairs.size()) LogError("There is not enough pairs for all spawnPointsPairs!");
}

// Collects element points and slot points in two separate lists, skipping empty ones, then joins
// them by position. Rows (A, none) and (B, X) therefore give the single pair A with X. The longer
// list is cut to the length of the shorter.
std::vector<std::pair<engine::Transform*, engine::Transform*>> ROOT_MinigameDragAndDrop::PrepareSpawnPoints() const {
    std::vector<engine::Transform*> elementPoints;
    std::vector<engine::Transform*> slotPoints;
    for (const SpawnPoint& point : spawnPointsPairs) {
        if (point.draggedObjectsSpawnPoint) elementPoints.push_back(point.draggedObjectsSpawnPoint.get());
        if (point.slotObjectsSpawnPoint) slotPoints.push_back(point.slotObjectsSpawnPoint.get());
    }
    if (placeRandomly) {
        auto shuffle = [](std::vector<engine::Transform*>& list) {
            const int count = static_cast<int>(list.size());
            for (int i = 0; i < count; ++i) {
                // Draws among the first count - i entries, which are those not drawn yet, and
                // moves the drawn one to the end. From A, B, C, drawing index 1, then 0, then 0
                // gives A, C, B, then C, B, A, and finally B, A, C, which is the draw order.
                const auto drawn = list.begin() + engine::Random::shared().range(0, count - i);
                engine::Transform* entry = *drawn;
                list.erase(drawn);
                list.push_back(entry);
            }
        };
        // The lists are shuffled independently, so an element point can be joined with the slot
        // point of another row.
        shuffle(elementPoints);
        shuffle(slotPoints);
    }
    std::vector<std::pair<engine::Transform*, engine::Transform*>> paired;
    for (size_t i = 0; i < std::min(elementPoints.size(), slotPoints.size()); ++i) {
        paired.emplace_back(elementPoints[i], slotPoints[i]);
    }
    return paired;
}

namespace {

// count entries drawn one by one, each uniformly among those not drawn yet, in draw order.
template <class T>
std::vector<T> Draw(std::vector<T> from, size_t count) {
    std::vector<T> drawn;
    while (drawn.size() < count && !from.empty()) {
        // The upper bound has to be exclusive, since an index equal to the size would be past the
        // end. The loop condition keeps the range from being empty.
        const auto pick = from.begin() + engine::Random::shared().range(0, static_cast<int>(from.size()));
        drawn.push_back(*pick);
        from.erase(pick);
    }
    return drawn;
}

}  // namespace

ROOT_MinigameDragAndDrop::Pairs ROOT_MinigameDragAndDrop::PreparePairsWithSpawnPoints(const Pairs& all,
                                                                                     size_t pointCount) const {
    // Draw returns its picks in random order even when there are enough points for all pairs, so
    // which pair lands on which point varies between launches. Incomplete pairs can be among the
    // picks; UseObjectsCountLimiter drops them afterwards.
    const Pairs drawn = Draw(all, pointCount);
    HideNotUsed(all, drawn);
    return drawn;
}

// Drops incomplete pairs in either placement mode, then applies the optional limit. With five
// usable pairs, a limit of 3 keeps three random ones, a limit of 5 or more keeps all in order, and
// zero or less keeps none.
ROOT_MinigameDragAndDrop::Pairs ROOT_MinigameDragAndDrop::UseObjectsCountLimiter(const Pairs& all) const {
    const Pairs usable = Usable(all);
    Pairs kept = usable;
    if (useObjectsCount) {
        if (objectsCount <= 0) {
            kept.clear();
        } else if (static_cast<size_t>(objectsCount) < usable.size()) {
            kept = Draw(usable, static_cast<size_t>(objectsCount));
        }
    }
    HideNotUsed(all, kept);
    return kept;
}

// Turns the kept pairs into records. Several pairs may name the same slot and then share one Slot
// record, whose initial count rises by one for each element.
void ROOT_MinigameDragAndDrop::ConnectPairs(const Pairs& kept) {
    for (size_t i = 0; i < kept.size(); ++i) {
        const ElementPair& pair = *kept[i];
        ROOT_DraggedAndDropped* button = pair.draggedElement.get();
        const bool known = std::any_of(_elements.begin(), _elements.end(),
                                       [button](const Element& element) { return element.Button.get() == button; });
        // The first pair with a given element wins. The check stands before SlotFor, because
        // otherwise the second slot would count an element that can never be placed in it.
        if (known) {
            LogWarning("Element " + button->name() + " in pair at index " + std::to_string(i) +
                       " was already added to another slot! Skipping...");
            continue;
        }
        const size_t slot = SlotFor(*pair.slotObject);
        _slots[slot].SetInitialCount(_slots[slot].initialCount + 1);
        // The element may still be inactive from an earlier run, where it was not used,
        // disappeared into its slot or was waiting out a failed delay.
        button->gameObject().setActive(true);
        Element element;
        element.Button = button;
        // Stored as an index, not a pointer, because _slots can reallocate while further pairs are
        // being connected.
        element.slot = slot;
        element.FilledElementPlace = pair.placeForElement;
        element.HighlightSlot = highlightElementsSlots;
        element.ConstHighlight = elementsHighlighted;
        element.Collider = button->getComponent<engine::Collider2D>();
        if (engine::Collider2D* collider = element.Collider.get()) {
            // The earlier state is remembered so that Clear can give it back; during the run the
            // collider is on until the element is placed.
            element.colliderWasEnabled = collider->enabled();
            collider->setEnabled(true);
        }
        element.startScale = button->transform().localScale();
        // This is the position resets return to. MovePairsToSpawnPoints and MoveElementsRandomly
        // overwrite it when they move the element.
        element.OriginalPosition = button->transform().position();
        element.renderer = button->getComponent<engine::Renderer>();
        element.Highlight(false);
        _elements.push_back(std::move(element));
    }
}

// Returns the index of the record for slotObject and creates the record on first use, so pairs
// that share a slot get the same index.
size_t ROOT_MinigameDragAndDrop::SlotFor(engine::GameObject& slotObject) {
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].object.get() == &slotObject) return i;
    }
    slotObject.setActive(true);
    Slot slot;
    slot.object = &slotObject;
    const auto data = std::find_if(slotsData.begin(), slotsData.end(),
                                   [&slotObject](const SlotData& entry) { return entry.slotObject.get() == &slotObject; });
    // The slot's own distance counts only if it has an entry in slotsData and the global one is
    // not forced; otherwise the common slotFillingDistance applies.
    slot.FillingDistance =
        forceGlobalSlotFillingDistance || data == slotsData.end() ? slotFillingDistance : data->slotFillingDistance;
    slot.ConstHighlight = slotsHighlighted;
    slot.renderer = slotObject.getComponent<engine::Renderer>();
    slot.Highlight(false);
    _slots.push_back(std::move(slot));
    return _slots.size() - 1;
}

// Elements and slots are moved by their own index, not pair by pair. If three elements share two
// slots at three points, all three elements move, the third slot point stays empty, and the slot
// warning is logged.
void ROOT_MinigameDragAndDrop::MovePairsToSpawnPoints(
    const std::vector<std::pair<engine::Transform*, engine::Transform*>>& points) {
    for (size_t i = 0; i < points.size() && i < _elements.size(); ++i) {
        _elements[i].transform().setPosition(points[i].first->position());
        // Without this, a reset would send the element back to where it stood before the spawn
        // point was assigned.
        _elements[i].OriginalPosition = points[i].first->position();
    }
    for (size_t i = 0; i < points.size() && i < _slots.size(); ++i) {
        _slots[i].object->transform().setPosition(points[i].second->position());
    }
    if (_elements.size() < points.size()) {
        LogWarning("Not all spawnPoints got element because there is not enough elements after initialization.");
    }
    if (_slots.size() < points.size()) {
        LogWarning("Not all spawnPoints got slot because there is not enough slots after initialization.");
    }
}

// Deactivates the objects of pairs that dropped out. It can run again on a smaller list, so each
// filtering step passes the list it started from and the one it kept.
void ROOT_MinigameDragAndDrop::HideNotUsed(const Pairs& all, const Pairs& kept) {
    auto isKept = [&kept](const ElementPair* pair) { return std::find(kept.begin(), kept.end(), pair) != kept.end(); };
    for (const ElementPair* pair : all) {
        if (isKept(pair)) continue;
        if (pair->draggedElement) pair->draggedElement->gameObject().setActive(false);
        engine::GameObject* slot = pair->slotObject.get();
        // A slot stays visible as long as one kept pair still uses it, even if another pair with
        // the same slot was dropped.
        const bool slotUsed = std::any_of(kept.begin(), kept.end(), [slot](const ElementPair* other) {
            return other->slotObject.get() == slot;
        });
        if (slot && !slotUsed) slot->setActive(false);
    }
}

// Changes depth only; x and y stay as placement left them.
void ROOT_MinigameDragAndDrop::AdjustElementsToBackground() {
    const float z = background->transform().position().z;
    for (Slot& slot : _slots) {
        engine::Transform& transform = slot.object->transform();
        SetXY(transform, transform.position().xy(), z - SLOT_BEHIND_BACKGROUND);
    }
    for (Element& element : _elements) {
        SetXY(element.transform(), element.transform().position().xy(), z - ELEMENT_BEHIND_BACKGROUND);
    }
}

// Compares x and y separately, which is a square around the slot and not a circle. With a filling
// distance of 1, a slot 0.9 away on both axes is reported although it is about 1.27 away. The
// result is a warning only.
void ROOT_MinigameDragAndDrop::WarnAboutOverlappingSlots() {
    for (const Slot& slot : _slots) {
        const engine::Vector3 own = slot.object->transform().position();
        const bool close = std::any_of(_slots.begin(), _slots.end(), [&](const Slot& other) {
            if (&other == &slot) return false;
            const engine::Vector3 at = other.object->transform().position();
            return std::abs(at.x - own.x) <= slot.FillingDistance && std::abs(at.y - own.y) <= slot.FillingDistance;
        });
        if (close) {
            LogWarning("Slot " + slot.object->name() +
                       " is too close to other slots! Try to use the same slot for multiple elements if slots are "
                       "overlapping!");
        }
    }
}

// --- Random placement ---

void ROOT_MinigameDragAndDrop::MoveElementsRandomly() {
    // Areas are stored as x = lowest x, y = highest x, z = lowest y and w = highest y. The empty
    // box returned without a camera fails the next test and ends here too.
    const Extensions::Vector4 area = RandomPlacementBoundaries();
    if (area.x >= area.y || area.z >= area.w) {
        LogError("Camera boundaries are overlapping! Try changing parameters in " + name() +
                 " or changing randomPlacementLimiter. Objects will not be placed randomly.");
        return;
    }
    // Each element is kept clear of the slots only, not of other elements, so two elements may end
    // up on top of each other.
    for (Element& element : _elements) {
        engine::Vector2 spot;
        if (!FindRandomSpot(element, area, spot)) {
            LogError("Could not find spot for " + element.gameObject().name() + "! Element didn't move.");
            continue;
        }
        SetXY(element.transform(), spot, element.transform().position().z);
        // The drawn spot becomes the home position, so a reset returns the element there.
        element.OriginalPosition = element.transform().position();
    }
}

Extensions::Vector4 ROOT_MinigameDragAndDrop::RandomPlacementBoundaries() const {
    Extensions::Vector4 area;
    // Without a camera there is no area to place in: an empty box.
    if (!CameraArea(area)) return {0, 0, 0, 0};
    // Pulls each edge inwards: a camera area from -8 to 8 with a horizontal distance of 1 becomes
    // -7 to 7.
    area = {area.x + horizontalBoundariesDistance, area.y - horizontalBoundariesDistance,
            area.z + verticalBoundariesDistance, area.w - verticalBoundariesDistance};
    if (const engine::BoxCollider2D* limiter = randomPlacementLimiter.get()) {
        const engine::Bounds box = limiter->bounds();
        // Intersects with the limiter, which can only shrink the area: -7 to 7 with a limiter from
        // -3 to 10 gives -3 to 7. If they don't meet, the lower bound passes the upper one and
        // MoveElementsRandomly gives up.
        area = {std::max(area.x, box.min().x), std::min(area.y, box.max().x), std::max(area.z, box.min().y),
                std::min(area.w, box.max().y)};
    }
    return area;
}

// Scales the filling distance for random placement, so elements can start further from a slot than
// the distance at which they count as placed: 0.5 with a multiplier of 1.5 keeps 0.75 clear.
float ROOT_MinigameDragAndDrop::KeepOffDistance(const Slot& slot) const {
    const float distance = forceGlobalSlotFillingDistance ? slotFillingDistance : slot.FillingDistance;
    return distance * slotFillingDistanceCollisionMultiplayer;
}

// Looks for a point clear of the slots within a limited number of tries. On failure it returns
// false and leaves spot unwritten.
bool ROOT_MinigameDragAndDrop::FindRandomSpot(const Element& element, Extensions::Vector4 area,
                                              engine::Vector2& spot) const {
    engine::Vector2 margin;
    if (const engine::Collider2D* collider = element.Collider.get()) {
        const engine::Vector3 size = collider->bounds().size();
        // Insets the draw range by a share of the collider's size: a width of 2 with 0.5 keeps the
        // centre 1 away from the left and right edges. Without a collider the margin stays zero.
        margin = {size.x * outOfBoundObjectPercentage, size.y * outOfBoundObjectPercentage};
    }
    // A slot that keeps off no distance cannot be raised past: it is left out, so the raising ends.
    auto near = [this](float value, float slotValue, const Slot& slot) {
        const float distance = KeepOffDistance(slot);
        return distance > 0 && std::abs(value - slotValue) <= distance;
    };
    engine::Random& random = engine::Random::shared();
    for (int attempt = 0; attempt < RANDOM_PLACEMENT_TRIES; ++attempt) {
        const float x = random.range(area.x + margin.x, area.y - margin.x);
        float y = random.range(area.z + margin.y, area.w - margin.y);
        // If x is far enough from the x of every slot, no slot can be near whatever y is, so y
        // needs no check.
        const bool clearInX = std::none_of(_slots.begin(), _slots.end(), [&](const Slot& slot) {
            return near(x, slot.object->transform().position().x, slot);
        });
        if (!clearInX) {
            // Raises y past one blocking slot at a time, then searches all slots again, as the new
            // y may be near another. For a slot at y 0 with distance 1, a start of -0.4 goes to
            // 0.6 and then to 1.6, which is clear.
            for (;;) {
                const auto blocking = std::find_if(_slots.begin(), _slots.end(), [&](const Slot& slot) {
                    return near(y, slot.object->transform().position().y, slot);
                });
                if (blocking == _slots.end() || y >= area.w) break;
                y += KeepOffDistance(*blocking);
            }
            // The climb ran out at the top of the area, so this try is given up and new
            // coordinates are drawn.
            if (y >= area.w) continue;
        }
        spot = {x, y};
        return true;
    }
    return false;
}

// --- Geometry ---

bool ROOT_MinigameDragAndDrop::CameraArea(Extensions::Vector4& area) const {
    const Root::ROOT_CameraManager* cameras = Root::Managers::CameraManager();
    const engine::Camera* camera = UsedCamera.get();
    // On false, area is left as the caller passed it, so callers have to handle that case
    // themselves.
    if (!cameras || !camera) return false;
    area = cameras->GetCameraBoundaries(*camera, CAMERA_PADDING);
    return true;
}

bool ROOT_MinigameDragAndDrop::Inside(Extensions::Vector4 area, engine::Vector2 point) {
    return point.x >= area.x && point.x <= area.y && point.y >= area.z && point.y <= area.w;
}

// Squared distances compared squared: an element exactly the filling distance away counts as on the slot.
float ROOT_MinigameDragAndDrop::SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
    // z is left out, because elements are moved in depth while being dragged and that must not
    // affect whether they hit a slot.
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Tests the element against its own slot only; being on another slot counts as a miss here.
bool ROOT_MinigameDragAndDrop::IsOverlappingItsSlot(const Element& element) const {
    const Slot& slot = _slots[element.slot];
    return SquaredDistance(element.transform().position(), slot.object->transform().position()) <=
           slot.FillingDistance * slot.FillingDistance;
}

// Finds the closest slot whose own filling distance reaches the point, or null if there is none.
// At equal distance the earlier slot in _slots stays.
ROOT_MinigameDragAndDrop::Slot* ROOT_MinigameDragAndDrop::NearestSlotWithin(engine::Vector3 point) {
    Slot* nearest = nullptr;
    float best = 0;
    for (Slot& slot : _slots) {
        const float distance = SquaredDistance(point, slot.object->transform().position());
        if (distance > slot.FillingDistance * slot.FillingDistance) continue;
        if (nearest && distance >= best) continue;
        nearest = &slot;
        best = distance;
    }
    return nearest;
}

// The pointer leads into _elements, so it must not be kept across MoveToFront, which can put
// another record in that place, or across Clear.
ROOT_MinigameDragAndDrop::Element* ROOT_MinigameDragAndDrop::RecordOf(Root::MinigameElement* button) {
    for (Element& element : _elements) {
        if (element.Button.get() == button) return &element;
    }
    return nullptr;
}

// --- Input ---

void ROOT_MinigameDragAndDrop::OnButtonDown(Root::MinigameElement* button) {
    // One drag at a time: a second press is ignored until the first element is released, and after
    // a victory nothing can be picked up.
    if (_dragged || _won || !button) return;
    for (size_t i = 0; i < _elements.size(); ++i) {
        if (_elements[i].Button.get() != button || _elements[i].Placed) continue;
        Picked(i);
        // The search has to stop here, since Picked may have reordered _elements.
        break;
    }
    if (!_dragged) return;
    if (const Root::ROOT_ClickCallback* callback = button->ClickCallback()) _previousPointer = callback->eventPosition.xy();
}

void ROOT_MinigameDragAndDrop::Picked(size_t index) {
    Element& element = _elements[index];
    element.Highlight(true);
    if (element.HighlightSlot) _slots[element.slot].Highlight(true);
    element.Button->OnPickedUp();
    element.Scale(true, scaleUp);
    // Taken before MoveToFront, because afterwards the element reference may name a different
    // record.
    engine::GameObject* object = &element.gameObject();
    _dragged = MoveToFront(index);
    onElementPicked.invoke(object);
}

void ROOT_MinigameDragAndDrop::OnButtonHold(Root::MinigameElement* button) {
    if (!_dragged || !button || _elements[*_dragged].Button.get() != button) return;
    if (const Root::ROOT_ClickCallback* callback = button->ClickCallback()) MoveDragged(callback->eventPosition);
}

void ROOT_MinigameDragAndDrop::OnHold() {
    const Root::ROOT_ClickCallback* callback = BackgroundClickCallback.get();
    if (!_dragged || !callback) return;
    MoveDragged(callback->eventPosition);
    // Replaces the element position that MoveDragged stored, so the next relative step runs from
    // pointer to pointer. With the element at 5 and the pointer going from 4 to 4.5, the element
    // moves to 5.5 and 4.5 is remembered.
    _previousPointer = callback->eventPosition.xy();
}

void ROOT_MinigameDragAndDrop::OnButtonUp(Root::MinigameElement* /*button*/) { OnUp(); }

void ROOT_MinigameDragAndDrop::OnUp() {
    // A release can arrive through both the button and the background; the first one empties
    // _dragged and the second ends here.
    if (!_dragged) return;
    if (IsOverlappingItsSlot(_elements[*_dragged])) {
        PlaceDragged();
    } else {
        DropDraggedElsewhere();
    }
    // Must come after either branch, since both still read *_dragged and this call resets it.
    Dropped();
}

// Needs _dragged to be set; the callers check that. Pivot puts the element's position on the
// pointer, otherwise the element moves by as much as the pointer did.
void ROOT_MinigameDragAndDrop::MoveDragged(engine::Vector3 pointer) {
    Element& element = _elements[*_dragged];
    engine::Transform& transform = element.transform();
    const engine::Vector3 at = transform.position();
    const engine::Vector2 target = dragType == DragType::Pivot
                                       ? pointer.xy()
                                       : engine::Vector2{at.x + pointer.x - _previousPointer.x,
                                                         at.y + pointer.y - _previousPointer.y};
    SetXY(transform, target, at.z);
    const Root::ROOT_CameraManager* cameras = Root::Managers::CameraManager();
    if (cameras && UsedCamera) {
        // maxOutsidePercent is forced into 0 to 1 before use, so a configured value of 1.5 acts as
        // 1.
        cameras->ClampToBoundaries(transform, *UsedCamera, CAMERA_PADDING, std::clamp(maxOutsidePercent, 0.f, 1.f));
    }
    _previousPointer = transform.position().xy();
    // The element stays enlarged while it is off its slot and drops to normal scale within filling
    // distance, which shows the player that letting go here will count.
    element.Scale(!IsOverlappingItsSlot(element), scaleUp);
}

// Moves the picked element to the end of _elements, gives it the largest depth shift, and returns
// its new index. Earlier indices and references into _elements are no longer reliable after this.
size_t ROOT_MinigameDragAndDrop::MoveToFront(size_t index) {
    // Behind the background the depths are fixed by the set-up.
    if (initialiseElementsBehindBackground) return index;
    const ROOT_DraggedAndDropped* picked = _elements[index].Button.get();
    std::stable_sort(_elements.begin(), _elements.end(), [](const Element& a, const Element& b) {
        return a.transform().position().z < b.transform().position().z;
    });
    const auto at = std::find_if(_elements.begin(), _elements.end(),
                                 [picked](const Element& element) { return element.Button.get() == picked; });
    // Moves just the picked record to the end and keeps the order of the rest: a, P, b, c becomes
    // a, b, c, P.
    std::rotate(at, at + 1, _elements.end());
    for (size_t i = 0; i < _elements.size(); ++i) {
        Element& element = _elements[i];
        // Placed elements keep the depth they got in their slot but still use up an index, so the
        // shifts of the others can have gaps.
        if (element.Placed) continue;
        const engine::Vector3 position = element.transform().position();
        // The shift starts from the original depth, so repeated picks don't push elements further
        // and further. With four elements the last one gets three times Z_SHIFT.
        SetXY(element.transform(), position.xy(), element.OriginalPosition.z - Z_SHIFT * static_cast<float>(i));
    }
    return _elements.size() - 1;
}

void ROOT_MinigameDragAndDrop::Dropped() {
    Element& element = _elements[*_dragged];
    element.Highlight(false);
    if (element.HighlightSlot) _slots[element.slot].Highlight(false);
    _dragged.reset();
}

void ROOT_MinigameDragAndDrop::PlaceDragged() {
    Element& element = _elements[*_dragged];
    Slot& slot = _slots[element.slot];
    element.Placed = true;
    // A placed element takes no more pointer hits through its collider until Reset or Clear turns
    // it back on.
    if (element.Collider) element.Collider->setEnabled(false);
    // Placed and Count change together: a reset that clears Placed has to give the count back, as
    // ResetAfterWrongDrop does.
    --slot.Count;
    element.Button->OnDroppedOnProper();
    const engine::Vector3 slotAt = slot.object->transform().position();
    if (withDisappearing) {
        element.Hide();
    } else {
        // The optional place supplies x and y only; depth comes from the slot, less Z_SHIFT, so
        // the element doesn't share the slot's z.
        const engine::Vector3 rest = element.FilledElementPlace ? element.FilledElementPlace->position() : slotAt;
        SetXY(element.transform(), rest.xy(), slotAt.z - Z_SHIFT);
    }
    InvokeClick(slot.object.get());
    engine::GameObject* object = &element.gameObject();
    // Runs after Placed and Count are updated, since the victory conditions are judged from the
    // records.
    CheckVictoryConditions();
    onProperSlotPicked.invoke(object);
}

// Handles a release away from the element's own slot: reset the configured group, optionally hide
// the element for a while, then report the miss.
void ROOT_MinigameDragAndDrop::DropDraggedElsewhere() {
    Element& element = _elements[*_dragged];
    // Measured where the player let go, before a reset sends the element back.
    const engine::Vector3 droppedAt = element.transform().position();
    ResetAfterWrongDrop();
    element.Scale(false, 0);
    if (withFailedDelay) {
        // Hiding has to follow the reset, because Element::Reset shows the element again.
        element.Hide();
        startRoutine(ShowAfterFailedDelay(&element.gameObject(), _run));
    }
    engine::GameObject* object = &element.gameObject();
    // A hit means the element was let go on some other slot, since OnUp has already ruled out its
    // own. Dropping on empty ground skips this block.
    if (Slot* wrong = NearestSlotWithin(droppedAt)) {
        wrong->Highlight(false);
        onWrongSlotPicked.invoke(object);
        element.Button->OnDroppedOnWrong();
    }
    // Sent for every miss, so after a drop on a wrong slot listeners get this event in addition to
    // OnDroppedOnWrong.
    element.Button->OnDroppedNotOnProper();
}

void ROOT_MinigameDragAndDrop::ResetAfterWrongDrop() {
    switch (positionResetGroup) {
        case PositionResetGroup::AllElements:
            for (Slot& slot : _slots) {
                slot.ResetCount();
                slot.Highlight(false);
            }
            for (Element& element : _elements) element.Reset();
            break;
        // Sends back only elements already placed; the one just dropped stays where it was let go.
        // Each step undoes one decrement from PlaceDragged, so a slot that held two elements gets
        // two back.
        case PositionResetGroup::ElementsPlacedInSlots:
            for (Element& element : _elements) {
                if (!element.Placed) continue;
                Slot& slot = _slots[element.slot];
                ++slot.Count;
                slot.Highlight(false);
                element.Reset();
            }
            break;
        // Includes the element just dropped. Counts stay as they are, because unplaced elements
        // never lowered them.
        case PositionResetGroup::ElementsNotPlacedInSlots:
            for (Element& element : _elements) {
                if (!element.Placed) element.Reset();
            }
            break;
        case PositionResetGroup::None: break;
    }
}

// Takes the object and run number by value, because the coroutine goes on after its caller has
// returned and _elements may have been reordered or cleared by then.
engine::Routine ROOT_MinigameDragAndDrop::ShowAfterFailedDelay(engine::Ptr<engine::GameObject> object, int run) {
    co_await engine::WaitSeconds{failedAttemptDelay};
    // A finished or restarted run shows its elements itself.
    if (object && run == _run && IsActive) object->setActive(true);
}

// --- Victory and end ---

void ROOT_MinigameDragAndDrop::CheckVictoryConditions() {
    // The two conditions can differ: the first looks at the elements themselves, the second only
    // asks whether each slot reports itself filled.
    const bool won = victoryCondition == VictoryCondition::PlaceAllElements
                         ? std::all_of(_elements.begin(), _elements.end(), [](const Element& e) { return e.Placed; })
                         : std::all_of(_slots.begin(), _slots.end(), [](const Slot& s) { return s.Filled(); });
    if (!won || _won) return;
    // Set before the routine starts, so a later check can't start a second victory and
    // OnButtonDown refuses new picks.
    _won = true;
    startRoutine(Victory());
}

engine::Routine ROOT_MinigameDragAndDrop::Victory() {
    onVictory.invoke();
    co_await OnMinigameFinishWithDelay();
}

// Plays each complete pair through the normal press and release handlers, so events, counts and
// victory behave as in real play. It walks pairs and not _elements, because picks can reorder the
// latter.
engine::Routine ROOT_MinigameDragAndDrop::AutoPlayToFinish() {
    for (const ElementPair& pair : pairs) {
        ROOT_DraggedAndDropped* element = pair.draggedElement.get();
        const engine::GameObject* slot = pair.slotObject.get();
        if (!element || !slot) continue;
        // For an element without a record in this run nothing is picked, and the matching
        // OnButtonUp returns at once.
        OnButtonDown(element);
        element->transform().setPosition(slot->transform().position());
        OnButtonUp(element);
        co_await engine::WaitSeconds{AUTOPLAY_STEP_SECONDS};
    }
}

void ROOT_MinigameDragAndDrop::Finish(const std::string& levelName, bool interrupted) {
    // The base class finishes first, while the element and slot records still exist.
    ROOT_BackgroundBasedMinigame::Finish(levelName, interrupted);
    Clear();
}

// Hands the objects back and drops the records. Position returns to OriginalPosition, which is the
// spawn point or random spot if set-up moved the element there.
void ROOT_MinigameDragAndDrop::Clear() {
    for (Element& element : _elements) {
        // The button may have been destroyed in the meantime, and the calls below would
        // dereference it.
        if (!element.Button) continue;
        if (element.Collider) element.Collider->setEnabled(element.colliderWasEnabled);
        element.transform().setPosition(element.OriginalPosition);
        element.Scale(false, 0);
    }
    _elements.clear();
    _slots.clear();
    // The index would otherwise point into an emptied list, and it would also block the first pick
    // of the next run.
    _dragged.reset();
}

}  // namespace Minigames
