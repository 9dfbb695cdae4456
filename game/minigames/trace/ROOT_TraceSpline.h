#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/contacts2d.h"
#include "game/minigames/trace/ROOT_BezierCurve.h"
#include "game/minigames/trace/ROOT_TraceShape.h"

namespace engine {
class Mesh;
class MeshFilter;
class PolygonCollider2D;
}  // namespace engine

namespace Minigames {

class ROOT_MovableBezierPoint;

// A stroke drawn through authored Bezier points: the sampled curve points that painting marks, the stroke
// mesh whose vertex colours show the paint, and the solid outline that tells whether the painter is on it.
// Built once, when the minigame first initialises it; painting then only rewrites vertex colours.
class ROOT_TraceSpline : public ROOT_TraceShape, public engine::ICollisionHandler2D {
public:
    // One sampled point of the curve with the stroke vertices that show its paint.
    class PointOnCurve {
    public:
        PointOnCurve(ROOT_OrientedPoint point, bool isBezierPoint, bool isSmooth, float iconWidth,
                     std::shared_ptr<engine::Mesh> mesh);

        ROOT_OrientedPoint Point;  // world position and curve orientation
        bool IsBezierPoint = false;  // lies on a segment end
        bool IsSmooth = true;
        bool IsMarked = false;
        float IconWidth = 0;  // authoring display only
        std::vector<int> Vertices;  // stroke mesh vertices that take this point's colour
        std::shared_ptr<engine::Mesh> Mesh;

        // Writes the filled colour (marked) or the empty one into the point's vertices of the mesh.
        void PaintMesh(engine::Color filledColor, engine::Color emptyColor) const;
    };
    using CurvePoints = std::vector<std::shared_ptr<PointOnCurve>>;

    float width = 0.5f;  // half width of the drawn stroke
    int sampling = 5;    // samples per curve segment
    int endsCirclesSampling = 5;  // rim steps of every half disc; below 1 counts as 1
    engine::Color filledColor{1, 1, 1, 1};
    engine::Color emptyColor{0, 0, 0, 1};
    float shapeAreaWidth = 0.5f;    // half width of the collision outline
    float paintingDistance = 0.5f;  // radius of each painting trigger
    bool showPaintingDistance = false;  // authoring display only
    std::vector<engine::Ptr<ROOT_MovableBezierPoint>> points;  // in stroke order

    void fields(engine::Fields& f) override;

    void OnPaintingOrderChanged() override {}
    void OnTracePainterChanged() override {}
    void OnVerticesIconSizeChanged() override {}
    void InnerInit() override;
    void Refresh() override;
    void VisualiseMeshes() override { CreateMesh(); }
    void ClearVisualisation() override;
    void Fill() override { SetAllMarks(true); }
    void Empty() override { SetAllMarks(false); }
    void MarkBeginning() override;
    bool HasTrigger() const override { return static_cast<bool>(_paintingTrigger); }
    void CreateTriggers() override;
    void RemoveTriggers() override;
    ROOT_PaintingTrigger* TakeTrigger() override;
    void SetTrigger(ROOT_PaintingTrigger* trigger) override;
    void TakeTriggerFromPrev() override;
    bool IsFilled() const override;
    float FilledPercent() const override;
    bool IsPainterInside() const override { return _isPainterInside; }
    void AssignNeighbourShapes() override {}

    // The curve sampled from the authored points: (n - 1) * (sampling + 2) + 1 points for n >= 2, each
    // segment's start repeated (authored smoothness, then smooth) and the last anchor repeated.
    CurvePoints GetCurvePoints() const;
    // New mesh, curve points and outline.
    void CreateMesh();
    // Fills the current mesh from freshly sampled curve points.
    void CreateTriangles();
    // The outline as closed paths in the object's local space: strips, corner and cap half discs.
    std::vector<std::vector<engine::Vector2>> GetCollisionMesh(float collisionWidth) const;
    void AttachMeshToCollider();
    void AddCollider();
    void AddMeshFilter();
    // None while the previous shape is unfilled; else the first unmarked curve point.
    PointOnCurve* GetFirstUnmarkedPoint() const;

    // None before the first build.
    const std::optional<CurvePoints>& CurvePointList() const { return _curvePoints; }
    const std::vector<engine::Ptr<ROOT_PaintingTrigger>>& Triggers() const { return triggers; }
    ROOT_PaintingTrigger* PaintingTrigger() const { return _paintingTrigger.get(); }
    const engine::Mesh* StrokeMesh() const { return _mesh.get(); }
    engine::PolygonCollider2D* ShapeAreaCollider() const { return _shapeAreaCollider.get(); }

protected:
    void awake() override { AddMeshFilter(); }
    void onCollisionEnter2D(engine::Collision2D& collision) override;
    void onCollisionExit2D(engine::Collision2D& collision) override;

private:
    bool IsOwnPainter(const engine::Collision2D& collision) const;
    void SetAllMarks(bool marked);
    void PaintAll() const;
    ROOT_PaintingTrigger& NewTrigger(const char* triggerName, engine::Vector3 at);
    // The rim steps of a half disc, at least 1 so that no vertex index runs past the mesh.
    int HalfDiscSampling() const;

    std::shared_ptr<engine::Mesh> _mesh;
    engine::Ptr<engine::MeshFilter> _meshFilter;
    engine::Ptr<engine::PolygonCollider2D> _shapeAreaCollider;
    std::optional<CurvePoints> _curvePoints;
    bool _isPainterInside = false;
    std::vector<engine::Ptr<ROOT_PaintingTrigger>> triggers;
    engine::Ptr<ROOT_PaintingTrigger> _paintingTrigger;
};

}  // namespace Minigames
