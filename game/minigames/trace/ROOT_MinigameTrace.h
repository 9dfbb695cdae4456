#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/data/reflected.h"
#include "engine/ui/ui_event.h"
#include "game/levels/modes/ROOT_BackgroundBasedMinigame.h"

namespace engine {
class Transform;
}

namespace Minigames {

class ROOT_TracePainter;
class ROOT_TraceShape;

// The player drags a painter along a stroke until it is painted. Each launch draws one of the authored
// set-ups (stroke, painter, in order or not, how much may stay unpainted); leaving the stroke while dragging
// resets the attempt, and so may letting go.
class ROOT_MinigameTrace : public Root::ROOT_BackgroundBasedMinigame {
public:
    // One authored set-up.
    struct ShapeSetupData : engine::Reflected {
        engine::Ptr<ROOT_TracePainter> painter;
        engine::Ptr<ROOT_TraceShape> shape;
        bool drawWithoutOrder = false;
        bool markStartingPoint = false;
        float emptyAllowedPercent = 0;  // share of the stroke that may stay unpainted, 0 to 1

        void fields(engine::Fields& f) override;

        ROOT_TracePainter* TracePainter() const { return painter.get(); }
        ROOT_TraceShape* TraceShape() const { return shape.get(); }
        bool DrawWithoutOrder() const { return drawWithoutOrder; }
        float EmptyAllowedPercent() const { return emptyAllowedPercent; }
        bool MarkStartingPoint() const { return markStartingPoint; }
    };

    // The painter of a launch and where it rested when the launch began.
    struct Painter {
        explicit Painter(ROOT_TracePainter* painter);

        engine::Ptr<ROOT_TracePainter> TracePainter;
        engine::Transform* Transform = nullptr;
        engine::Vector3 OriginalPosition;

        // x and y back where it rested; z unchanged.
        void GoToOriginalPosition() const;
    };

    struct Shape {
        engine::Ptr<ROOT_TraceShape> TraceShape;
    };

    // The set-up of a launch.
    struct ShapeAndPainter {
        ShapeAndPainter(ROOT_MinigameTrace::Shape traceShape, ROOT_MinigameTrace::Painter tracePainter, bool drawInOrder,
                        float percentToFill, bool markStartingPoint);

        ROOT_MinigameTrace::Shape shape;
        ROOT_MinigameTrace::Painter painter;
        bool DrawInOrder = false;
        bool MarkStartingPoint = false;

        // The stroke just in front of z, the painter in front of the stroke.
        void AssignPositionOrder(float z) const;
        // Shows both and builds the stroke (once per shape), then redraws it.
        void Init() const;
        // In order: every curve point painted; else at least the share to fill.
        bool IsFinished() const;
        // The painter goes back and the stroke is redrawn.
        void Reset() const;
        // Unpainted, with its starting point marked when asked.
        void RedrawShape() const;

    private:
        float _percentToFill = 1;
    };

    static constexpr float CAMERA_PADDING = 0.1f;

    bool resetProgressOnPartialDraw = false;  // letting go before the stroke is done wipes the paint
    bool allowOutOfShape = false;             // the painter may leave the stroke without a reset
    float maxOutsidePercent = 0.5f;           // how far the dragged painter may stick out of the view
    std::vector<ShapeSetupData> shapesData;
    engine::UIEvent<> onVictory;
    engine::UIEvent<> onShapeAreaLeft;
    engine::UIEvent<engine::GameObject*> onPainterPicked;

    void fields(engine::Fields& f) override;

    std::string Name() const override { return "MinigameTrace"; }
    void OnButtonDown(Root::MinigameElement* button) override;
    void OnButtonUp(Root::MinigameElement* button) override;
    void OnButtonHold(Root::MinigameElement* button) override;
    void Finish(const std::string& levelName, bool interrupted) override;
    void Clear() override;
    void FirstLaunchInitialization() override;
    void EveryLaunchInitialization() override;

    bool IsPainterInShape() const;
    // Draws the set-up of this launch and builds it.
    void PrepareData();
    // The entries with both a painter and a shape; the others are logged.
    std::vector<const ShapeSetupData*> FilterPairs() const;
    // Hides every authored painter and shape.
    void HideNotUsed() const;
    void OnHold(const Root::ROOT_ClickCallback& callback);
    void OnUp();
    void MoveHeldElement(float x, float y) const;
    void CheckVictory();

    const std::optional<ShapeAndPainter>& SelectedPair() const { return _selectedPair; }
    bool IsPainterHeld() const { return _draggedPainter.has_value(); }

private:
    engine::Routine OnVictoryConditionsFulfilled();

    std::optional<ShapeAndPainter> _selectedPair;
    std::optional<Painter> _draggedPainter;
};

}  // namespace Minigames
