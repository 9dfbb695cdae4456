/*
 * Runs the tracing minigame: each launch picks one valid set-up at random, hides all authored
 * pieces, shows the chosen pair and puts it in front of the background. Pressing the painter
 * starts a drag, and hold events from the painter or the background both end in OnHold, which
 * moves the painter, then either checks for victory or resets the attempt. The selected pair lives
 * from launch to Clear(), while the dragged painter is set only during a drag, so an empty one
 * turns later hold and release events into no-ops.
 */
#include "game/minigames/trace/ROOT_MinigameTrace.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/Extensions.h"
#include "game/minigames/trace/ROOT_TracePainter.h"
#include "game/minigames/trace/ROOT_TraceShape.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, ROOT_MinigameTrace, Root::ROOT_BackgroundBasedMinigame)

namespace {

// Both offsets are subtracted from the background's z, so smaller z is nearer the viewer: a
// background at 10 puts the shape at 9.5 and the painter at 9.
constexpr float SHAPE_IN_FRONT = 0.5f;
constexpr float PAINTER_IN_FRONT = 1.0f;

void SetDepth(engine::Transform& transform, float z) {
    const engine::Vector3 at = transform.position();
    transform.setPosition({at.x, at.y, z});
}

}  // namespace

// --- Records ---

void ROOT_MinigameTrace::ShapeSetupData::fields(engine::Fields& f) {
    f("painter", painter)("shape", shape)("drawWithoutOrder", drawWithoutOrder)("markStartingPoint", markStartingPoint)(
        "emptyAllowedPercent", emptyAllowedPercent);
}

ROOT_MinigameTrace::Painter::Painter(ROOT_TracePainter* painter) : TracePainter(painter) {
    // A null painter leaves Transform null as well, so users of this record test TracePainter
    // before touching Transform.
    if (!painter) return;
    Transform = &painter->transform();
    OriginalPosition = Transform->position();
}

void ROOT_MinigameTrace::Painter::GoToOriginalPosition() const {
    if (!TracePainter) return;
    const engine::Vector3 at = Transform->position();
    // OriginalPosition was recorded before AssignPositionOrder changed the depth, so restoring its
    // z would undo the layering in front of the shape.
    Transform->setPosition({OriginalPosition.x, OriginalPosition.y, at.z});
}

ROOT_MinigameTrace::ShapeAndPainter::ShapeAndPainter(ROOT_MinigameTrace::Shape traceShape,
                                                     ROOT_MinigameTrace::Painter tracePainter, bool drawInOrder,
                                                     float percentToFill, bool markStartingPoint)
    : shape(std::move(traceShape)),
      painter(std::move(tracePainter)),
      DrawInOrder(drawInOrder),
      MarkStartingPoint(markStartingPoint),
      _percentToFill(percentToFill) {}

void ROOT_MinigameTrace::ShapeAndPainter::AssignPositionOrder(float z) const {
    if (shape.TraceShape) SetDepth(shape.TraceShape->transform(), z - SHAPE_IN_FRONT);
    if (painter.TracePainter) SetDepth(*painter.Transform, z - PAINTER_IN_FRONT);
}

void ROOT_MinigameTrace::ShapeAndPainter::Init() const {
    ROOT_TraceShape* traceShape = shape.TraceShape.get();
    ROOT_TracePainter* tracePainter = painter.TracePainter.get();
    if (!traceShape || !tracePainter) return;
    // HideNotUsed() has switched off every authored piece, this pair included, so both are
    // switched on again here.
    traceShape->gameObject().setActive(true);
    tracePainter->gameObject().setActive(true);
    // Built at its first launch only: a shape keeps that launch's painter and order.
    traceShape->Init(tracePainter, DrawInOrder);
    // A shape used in an earlier launch is not rebuilt, so this redraw is what clears the paint
    // left on it.
    RedrawShape();
}

bool ROOT_MinigameTrace::ShapeAndPainter::IsFinished() const {
    const ROOT_TraceShape* traceShape = shape.TraceShape.get();
    if (!traceShape) return false;
    // The share to fill plays no part when drawing in order. Without order, an allowed empty share
    // of 0.25 means the stroke is finished from 0.75 painted.
    return DrawInOrder ? traceShape->IsFilled() : traceShape->FilledPercent() >= _percentToFill;
}

// Leaves the drag itself running; callers drop _draggedPainter afterwards.
void ROOT_MinigameTrace::ShapeAndPainter::Reset() const {
    painter.GoToOriginalPosition();
    RedrawShape();
}

void ROOT_MinigameTrace::ShapeAndPainter::RedrawShape() const {
    ROOT_TraceShape* traceShape = shape.TraceShape.get();
    if (!traceShape) return;
    traceShape->Refresh();
    // The starting point has meaning only when the order counts, so the mark setting is ignored
    // for strokes drawn without order.
    if (DrawInOrder && MarkStartingPoint) traceShape->MarkBeginning();
}

// --- Fields ---

void ROOT_MinigameTrace::fields(engine::Fields& f) {
    ROOT_BackgroundBasedMinigame::fields(f);
    f("resetProgressOnPartialDraw", resetProgressOnPartialDraw)("allowOutOfShape", allowOutOfShape)(
        "maxOutsidePercent", maxOutsidePercent)("shapesData", shapesData)("onVictory", onVictory)(
        "onShapeAreaLeft", onShapeAreaLeft)("onPainterPicked", onPainterPicked);
}

// --- Set-up ---

void ROOT_MinigameTrace::FirstLaunchInitialization() {
    // The callbacks are held by the background side, so they capture a checked pointer and do
    // nothing once this minigame is gone.
    auto self = engine::Ptr<ROOT_MinigameTrace>(this);
    AddBackgroundCallbacks(
        [self] {
            // Holds reported by the background keep the drag going when the pointer is no longer
            // over the painter.
            if (self && self->BackgroundClickCallback) self->OnHold(*self->BackgroundClickCallback);
        },
        [self] {
            if (self) self->OnUp();
        });
}

void ROOT_MinigameTrace::EveryLaunchInitialization() { PrepareData(); }

// The result points into shapesData, so it must not be kept across a change to that vector. An
// entry lacking both parts logs two errors, and an empty result logs one more.
std::vector<const ROOT_MinigameTrace::ShapeSetupData*> ROOT_MinigameTrace::FilterPairs() const {
    std::vector<const ShapeSetupData*> valid;
    for (size_t i = 0; i < shapesData.size(); ++i) {
        const ShapeSetupData& data = shapesData[i];
        const std::string at = "In " + name() + " in shapesData at index " + std::to_string(i);
        if (!data.painter) Root::ROOT_DebugManager::Error(at + " there is no painter!");
        if (!data.shape) Root::ROOT_DebugManager::Error(at + " there is no shape!");
        if (data.painter && data.shape) valid.push_back(&data);
    }
    if (valid.empty()) Root::ROOT_DebugManager::Error("There are no valid object in shapesData to use in " + name() + "!");
    return valid;
}

void ROOT_MinigameTrace::HideNotUsed() const {
    // Walks the full list rather than the valid entries, so the lone piece of an incomplete entry
    // is hidden too.
    for (const ShapeSetupData& data : shapesData) {
        if (data.painter) data.painter->gameObject().setActive(false);
        if (data.shape) data.shape->gameObject().setActive(false);
    }
}

void ROOT_MinigameTrace::PrepareData() {
    const std::vector<const ShapeSetupData*> valid = FilterPairs();
    // Without a usable entry no pair is selected here; the input handlers check for a missing pair
    // themselves.
    if (valid.empty()) return;
    const ShapeSetupData& drawn = *Extensions::GetRandom(valid);
    // Records the resting position, so it has to come before AssignPositionOrder() and before the
    // player can drag.
    Painter painter(drawn.TracePainter());
    Shape shape{drawn.shape};
    // Must precede Init(), which shows the chosen pair; the other way round the pair would be
    // hidden again.
    HideNotUsed();
    // The authored values are turned around here: drawWithoutOrder becomes its opposite, and the
    // share that may stay empty becomes the share to fill, for example 0.2 becomes 0.8.
    _selectedPair.emplace(std::move(shape), std::move(painter), !drawn.drawWithoutOrder,
                          1 - drawn.emptyAllowedPercent, drawn.markStartingPoint);
    _draggedPainter.reset();
    const float z = background ? background->transform().position().z : 0.f;
    _selectedPair->AssignPositionOrder(z);
    _selectedPair->Init();
}

// --- Input ---

bool ROOT_MinigameTrace::IsPainterInShape() const {
    return _selectedPair && _selectedPair->shape.TraceShape && _selectedPair->shape.TraceShape->IsPainterInside();
}

void ROOT_MinigameTrace::OnButtonDown(Root::MinigameElement* button) {
    // A press during a drag is ignored, so the painter cannot be picked twice without being
    // released.
    if (!button || _draggedPainter || !_selectedPair) return;
    if (button != _selectedPair->painter.TracePainter.get()) return;
    // Listeners run before the drag is recorded, so IsPainterHeld() is still false for them.
    onPainterPicked.invoke(&button->gameObject());
    _draggedPainter = _selectedPair->painter;
}

void ROOT_MinigameTrace::OnButtonHold(Root::MinigameElement* button) {
    if (!_draggedPainter || !button || button != _draggedPainter->TracePainter.get()) return;
    if (const Root::ROOT_ClickCallback* callback = button->ClickCallback()) OnHold(*callback);
}

void ROOT_MinigameTrace::OnHold(const Root::ROOT_ClickCallback& callback) {
    if (!_draggedPainter || !_selectedPair) return;
    // The move comes first so that the shape test and the victory check below see the new
    // position.
    MoveHeldElement(callback.eventPosition.x, callback.eventPosition.y);
    if (allowOutOfShape || IsPainterInShape()) {
        CheckVictory();
        return;
    }
    // Listeners are told while the painter is still where it left the stroke; Reset() then takes
    // it back. Dropping the drag last means the player has to press the painter again to go on.
    onShapeAreaLeft.invoke();
    _selectedPair->Reset();
    _draggedPainter.reset();
}

void ROOT_MinigameTrace::MoveHeldElement(float x, float y) const {
    if (!_draggedPainter || !_draggedPainter->TracePainter) return;
    engine::Transform& transform = *_draggedPainter->Transform;
    // Keeps z, so dragging does not disturb the layering set at launch.
    transform.setPosition({x, y, transform.position().z});
    const Root::ROOT_CameraManager* cameras = Root::Managers::CameraManager();
    if (cameras && UsedCamera) {
        // Runs after the move and corrects it, so the position tested against the shape is the one
        // already held to the view. The authored share is limited to 0 to 1 here.
        cameras->ClampToBoundaries(transform, *UsedCamera, CAMERA_PADDING, std::clamp(maxOutsidePercent, 0.f, 1.f));
    }
}

// Which element was released does not matter: a release reported for another element ends the drag
// as well.
void ROOT_MinigameTrace::OnButtonUp(Root::MinigameElement* /*button*/) { OnUp(); }

void ROOT_MinigameTrace::OnUp() {
    if (!_draggedPainter) return;
    // Without this setting the paint and the painter stay where they are, and the next press on
    // the painter carries on from there.
    if (resetProgressOnPartialDraw && _selectedPair) _selectedPair->Reset();
    _draggedPainter.reset();
}

// --- Victory and end ---

void ROOT_MinigameTrace::CheckVictory() {
    if (!_selectedPair || !_selectedPair->IsFinished()) return;
    startRoutine(OnVictoryConditionsFulfilled());
    // Ends the drag at once, so the release that follows does not reach the reset in OnUp() and
    // wipe the finished stroke, and further holds of this drag do not start the routine again.
    _draggedPainter.reset();
}

engine::Routine ROOT_MinigameTrace::OnVictoryConditionsFulfilled() {
    onVictory.invoke();
    co_await OnMinigameFinishWithDelay();
}

void ROOT_MinigameTrace::Finish(const std::string& levelName, bool interrupted) {
    ROOT_BackgroundBasedMinigame::Finish(levelName, interrupted);
    // Clearing comes after the base class has ended the minigame, so the selected pair still
    // exists during that call.
    Clear();
}

void ROOT_MinigameTrace::Clear() {
    // Done before the pair is dropped, since the resting position is stored in it. The next launch
    // records the painter's position anew, and without this step it would take the end of the last
    // drag as the resting place.
    if (_selectedPair) _selectedPair->painter.GoToOriginalPosition();
    _selectedPair.reset();
    _draggedPainter.reset();
}

}  // namespace Minigames
