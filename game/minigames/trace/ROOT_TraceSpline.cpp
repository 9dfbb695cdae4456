/*
 * Samples a chain of Bezier points into curve points, builds the stroke mesh and its collider
 * outline from them, and keeps track of which points are painted. Each curve point holds the
 * shared mesh and the indices of the vertices it owns, so marking a point and calling PaintMesh
 * recolours just its part of the stroke. Mesh and outline use the same strip walk and half-disc
 * list, so their pieces correspond. Triggers are created last because they need the curve points,
 * and in a sequence the previous shape must be filled before this one can be painted in order.
 */
#include "game/minigames/trace/ROOT_TraceSpline.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/material.h"
#include "engine/media/mesh.h"
#include "engine/media/mesh_renderer.h"
#include "engine/physics/colliders2d.h"
#include "game/minigames/trace/ROOT_MovableBezierPoint.h"
#include "game/minigames/trace/ROOT_PaintingTrigger.h"
#include "game/minigames/trace/ROOT_TracePainter.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, ROOT_TraceSpline, Minigames::ROOT_TraceShape)

namespace {

using PointOnCurve = ROOT_TraceSpline::PointOnCurve;
using CurvePoints = ROOT_TraceSpline::CurvePoints;

constexpr float DEGREES_TO_RADIANS = 0.017453292f;
// RemoveTriggers recognises triggers by this text in a child's name, so every trigger name must
// contain it and other children must not.
constexpr const char* TRIGGER_NAME_PART = "Trigger";

// A curve point in the spline object's space: the edge offsets are turned by the orientation only.
struct LocalFrame {
    ROOT_OrientedPoint point;

    // The offset goes to each side, so a half width of 0.5 gives edges 1 apart.
    engine::Vector3 Left(float halfWidth) const { return point.Position + point.Orientation * engine::Vector3{-halfWidth, 0, 0}; }
    engine::Vector3 Right(float halfWidth) const { return point.Position + point.Orientation * engine::Vector3{halfWidth, 0, 0}; }
};

// A piece of the stroke mesh built on its own; its indices already count from where it will sit.
struct SimpleMesh {
    // The base index is the vertex count of the target at this moment, so the piece must be
    // appended before any other vertices are.
    explicit SimpleMesh(int baseIndex) : BaseIndex(baseIndex), CurrentIndex(baseIndex) {}

    std::vector<engine::Vector3> Vertices;
    std::vector<int> Indices;
    int BaseIndex;
    int CurrentIndex;
};

// A strip of vertex pairs, two triangles between consecutive pairs.
struct LineMesh : SimpleMesh {
    using SimpleMesh::SimpleMesh;

    void AddLine(engine::Vector3 first, engine::Vector3 second) {
        Vertices.push_back(first);
        Vertices.push_back(second);
        // The first pair makes no triangle and leaves CurrentIndex at the base; from then on
        // CurrentIndex is the index of the newest pair's first vertex. With base 10, the second
        // pair gives c = 12 and the triangles 12, 13, 10 and 10, 13, 11.
        if (Vertices.size() < 3) return;
        CurrentIndex += 2;
        const int c = CurrentIndex;
        Indices.insert(Indices.end(), {c, c + 1, c - 2, c - 2, c + 1, c - 1});
    }
};

// A fan over half a disc: the centre, then the rim from offset degrees through 180 more, in the curve frame
// (0 degrees to the right of travel, 90 ahead).
struct SemicircleMesh : SimpleMesh {
    using SimpleMesh::SimpleMesh;

    void Create(float radius, const ROOT_OrientedPoint& point, int steps, float offset) {
        Vertices.push_back(point.Position);
        // Yields steps + 1 rim vertices, both ends included: 2 steps with offset 0 give 0, 90 and
        // 180 degrees. Below one step the loop is skipped before it can divide by zero, and just
        // the centre remains.
        for (int i = 0; steps >= 1 && i <= steps; ++i) {
            const float a = (static_cast<float>(i) * 180.f / static_cast<float>(steps) + offset) * DEGREES_TO_RADIANS;
            Vertices.push_back(point.GetInLocalSpace({std::cos(a) * radius, std::sin(a) * radius, point.Position.z}));
        }
        // One triangle per neighbouring pair of rim vertices. Four vertices (the centre and three
        // on the rim) give i = 1 and 2, hence the triangles base, base + 2, base + 1 and base,
        // base + 3, base + 2.
        for (int i = 1; i <= static_cast<int>(Vertices.size()) - 2; ++i) {
            Indices.insert(Indices.end(), {BaseIndex, BaseIndex + i + 1, BaseIndex + i});
        }
    }
};

// A half disc of the stroke: around which curve point, which point owns its vertices, and its turn.
struct HalfDisc {
    size_t around;
    size_t owner;
    float offset;
};

// Corners (two half discs per non-smooth point, around its neighbours), then the two caps.
std::vector<HalfDisc> HalfDiscsOf(const CurvePoints& points) {
    std::vector<HalfDisc> discs;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        if (points[i]->IsSmooth) continue;
        // At an inner anchor the neighbours are the end sample of the previous segment and the
        // start sample of the next, both at the anchor but each with its own segment's direction.
        // The first disc rounds off the incoming stroke ahead, the second the outgoing stroke
        // behind, which closes the gap of a sharp corner.
        if (i > 0) discs.push_back({i - 1, i, 0.f});
        if (i + 1 < n) discs.push_back({i + 1, i, 180.f});
    }
    // A single curve point gets both caps around itself, which makes a full disc.
    if (n > 0) {
        discs.push_back({0, 0, 180.f});
        discs.push_back({n - 1, n - 1, 0.f});
    }
    return discs;
}

// Walks P[1] .. P[n-2]: a strip begins at a Bezier point (but the last one walked) and ends at the next
// Bezier point, which may begin the next strip. begin gets the starting point, extend every later one.
void WalkStrips(const CurvePoints& points, const std::function<void(PointOnCurve&)>& begin,
                const std::function<void(PointOnCurve&)>& extend, const std::function<void()>& end) {
    const size_t n = points.size();
    bool open = false;
    // With 3 anchors and sampling 4 there are 13 points, Bezier ones at 0, 1, 5, 6, 7, 11 and 12.
    // The strips are then 1 to 5, 5 to 6, 6 to 7 and 7 to 11; the outermost points 0 and 12 belong
    // to no strip and are drawn by half discs alone.
    for (size_t i = 1; i + 1 < n; ++i) {
        PointOnCurve& point = *points[i];
        if (open) {
            extend(point);
            if (!point.IsBezierPoint) continue;
            end();
            open = false;
        } else if (!point.IsBezierPoint) {
            continue;
        }
        // No later point is walked that could close a strip begun here.
        if (i == n - 2) continue;
        begin(point);
        open = true;
    }
}

LocalFrame LocalFrameOf(const ROOT_TraceSpline& spline, const PointOnCurve& point) {
    return {{spline.transform().inverseTransformPoint(point.Point.Position), point.Point.Orientation}};
}

std::vector<engine::Vector2> Flat(const std::vector<engine::Vector3>& points) {
    std::vector<engine::Vector2> flat;
    flat.reserve(points.size());
    for (const engine::Vector3& point : points) flat.push_back(point.xy());
    return flat;
}

bool EnclosesArea(const std::vector<engine::Vector2>& path) {
    constexpr float MIN_DOUBLE_AREA = 1e-8f;
    float doubleArea = 0;
    // Shoelace sum over the closed path: a unit square gives 2 or -2 depending on its winding,
    // which is why the absolute value is compared. An empty path sums to 0 and encloses nothing.
    for (size_t i = 0; i < path.size(); ++i) doubleArea += engine::cross(path[i], path[(i + 1) % path.size()]);
    return std::abs(doubleArea) > MIN_DOUBLE_AREA;
}

}  // namespace

ROOT_TraceSpline::PointOnCurve::PointOnCurve(ROOT_OrientedPoint point, bool isBezierPoint, bool isSmooth,
                                             float iconWidth, std::shared_ptr<engine::Mesh> mesh)
    : Point(point), IsBezierPoint(isBezierPoint), IsSmooth(isSmooth), IconWidth(iconWidth), Mesh(std::move(mesh)) {}

void ROOT_TraceSpline::PointOnCurve::PaintMesh(engine::Color filled, engine::Color empty) const {
    if (!Mesh) return;
    // The whole colour list is read, changed at this point's vertices and written back, so the
    // colours of other points on the shared mesh are kept. Indices outside the list are skipped.
    std::vector<engine::Color> colors = Mesh->colors();
    for (int vertex : Vertices) {
        if (vertex >= 0 && vertex < static_cast<int>(colors.size())) colors[vertex] = IsMarked ? filled : empty;
    }
    Mesh->setColors(std::move(colors));
}

void ROOT_TraceSpline::fields(engine::Fields& f) {
    ROOT_TraceShape::fields(f);
    f("width", width)("sampling", sampling)("endsCirclesSampling", endsCirclesSampling)("filledColor", filledColor)(
        "emptyColor", emptyColor)("shapeAreaWidth", shapeAreaWidth)("paintingDistance", paintingDistance)(
        "showPaintingDistance", showPaintingDistance)("points", points);
}

// At least one step even for a zero or negative setting, so that a fan has a triangle and exactly
// steps + 2 vertices, as CreateTriangles assumes when it assigns owners.
int ROOT_TraceSpline::HalfDiscSampling() const { return std::max(1, endsCirclesSampling); }

// --- Geometry ---

ROOT_TraceSpline::CurvePoints ROOT_TraceSpline::GetCurvePoints() const {
    CurvePoints result;
    auto add = [&](const ROOT_OrientedPoint& point, bool isBezier, bool isSmooth) {
        result.push_back(std::make_shared<PointOnCurve>(point, isBezier, isSmooth, verticesIconSize, _mesh));
    };
    const size_t n = points.size();
    if (n == 1) {
        const ROOT_MovableBezierPoint* only = points.front().get();
        if (only) add({only->transform().localPosition(), engine::Quaternion::identity()}, true, only->smoothCurve);
        return result;
    }
    // Declared outside the loop because the closing point after it is taken from the last segment
    // that was set.
    ROOT_BezierCurve curve;
    for (size_t s = 0; s + 1 < n; ++s) {
        const ROOT_MovableBezierPoint* start = points[s].get();
        const ROOT_MovableBezierPoint* end = points[s + 1].get();
        // A missing point drops the segments on both sides of it; the remaining ones are still
        // sampled.
        if (!start || !end) continue;
        curve.SetPoints(start->ToBezierPoint(), end->ToBezierPoint());
        ROOT_OrientedPoint point;
        // Repeats the position of t = 0 to carry the authored smooth flag, while the samples below
        // count as smooth. If each evaluation succeeds, every segment adds sampling + 2 points and
        // the end adds one more: 3 anchors with sampling 4 give 2 * 6 + 1 = 13.
        if (curve.TryGetPoint(0, point)) add(point, true, start->smoothCurve);
        for (int i = 0; sampling >= 1 && i <= sampling; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(sampling);
            if (curve.TryGetPoint(t, point)) add(point, i == 0 || i == sampling, true);
        }
    }
    const ROOT_MovableBezierPoint* last = n >= 2 ? points.back().get() : nullptr;
    ROOT_OrientedPoint point;
    if (last && curve.TryGetPoint(1, point)) add(point, true, last->smoothCurve);
    return result;
}

void ROOT_TraceSpline::CreateTriangles() {
    CurvePoints curve = GetCurvePoints();

    std::vector<engine::Vector3> vertices;
    std::vector<int> indices;
    auto append = [&](const SimpleMesh& piece) {
        vertices.insert(vertices.end(), piece.Vertices.begin(), piece.Vertices.end());
        indices.insert(indices.end(), piece.Indices.begin(), piece.Indices.end());
    };

    std::optional<LineMesh> strip;
    auto addPair = [&](PointOnCurve& point) {
        const LocalFrame frame = LocalFrameOf(*this, point);
        strip->AddLine(frame.Left(width), frame.Right(width));
        // AddLine has just moved CurrentIndex to this pair. The indices are added to the list, not
        // assigned, because a Bezier point can end one strip and begin the next and then owns a
        // pair in both.
        point.Vertices.insert(point.Vertices.end(), {strip->CurrentIndex, strip->CurrentIndex + 1});
    };
    WalkStrips(
        curve,
        [&](PointOnCurve& point) {
            strip.emplace(static_cast<int>(vertices.size()));
            // A non-smooth point contributes no pair to the strip it begins, so that strip starts
            // with the direction of the following sample and is not twisted at the corner.
            if (point.IsSmooth) addPair(point);
        },
        addPair,
        [&] {
            append(*strip);
            strip.reset();
        });

    const int steps = HalfDiscSampling();
    for (const HalfDisc& disc : HalfDiscsOf(curve)) {
        SemicircleMesh piece(static_cast<int>(vertices.size()));
        piece.Create(width, LocalFrameOf(*this, *curve[disc.around]).point, steps, disc.offset);
        std::vector<int>& owned = curve[disc.owner]->Vertices;
        // The centre and the steps + 1 rim vertices, so 8 steps give the owner 10 indices. The
        // owner can differ from the point the disc is centred on: a corner is coloured when the
        // anchor's own point is painted.
        for (int k = 0; k < steps + 2; ++k) owned.push_back(piece.BaseIndex + k);
        append(piece);
    }

    // Stored even when there is no mesh to fill, since triggers and fill state need the points
    // too.
    _curvePoints = std::move(curve);
    if (!_mesh) return;
    _mesh->clear();
    // Read before the vertices are moved away. Each vertex needs a colour entry, because PaintMesh
    // skips indices beyond the colour list; the stroke stays clear until the points are painted.
    const size_t vertexCount = vertices.size();
    _mesh->setVertices(std::move(vertices));
    _mesh->setTriangles(std::move(indices));
    _mesh->setColors(std::vector<engine::Color>(vertexCount, engine::Color::clear()));
    _mesh->recalculateNormals();
}

std::vector<std::vector<engine::Vector2>> ROOT_TraceSpline::GetCollisionMesh(float collisionWidth) const {
    // Samples points of its own, so building the outline changes neither the marks nor the vertex
    // lists of the painted curve.
    const CurvePoints curve = GetCurvePoints();

    std::vector<std::vector<engine::Vector2>> paths;
    std::vector<engine::Vector2> left;
    std::vector<engine::Vector2> right;
    auto addPair = [&](PointOnCurve& point) {
        const LocalFrame frame = LocalFrameOf(*this, point);
        left.push_back(frame.Left(collisionWidth).xy());
        right.push_back(frame.Right(collisionWidth).xy());
    };
    WalkStrips(
        curve,
        [&](PointOnCurve& point) {
            left.clear();
            right.clear();
            if (point.IsSmooth) addPair(point);
        },
        addPair,
        [&] {
            // Left edge forwards, then right edge backwards: pairs L0 R0 and L1 R1 become L0, L1,
            // R1, R0. With the right edge forwards the outline would cross itself.
            std::vector<engine::Vector2> path = left;
            path.insert(path.end(), right.rbegin(), right.rend());
            paths.push_back(std::move(path));
        });

    for (const HalfDisc& disc : HalfDiscsOf(curve)) {
        // Only the vertex positions are used here, so the base index does not matter.
        SemicircleMesh piece(0);
        piece.Create(collisionWidth, LocalFrameOf(*this, *curve[disc.around]).point, HalfDiscSampling(), disc.offset);
        paths.push_back(Flat(piece.Vertices));
    }
    return paths;
}

// --- Mesh and outline set-up ---

void ROOT_TraceSpline::AddMeshFilter() {
    engine::GameObject& object = gameObject();
    engine::MeshFilter* filter = object.getComponent<engine::MeshFilter>();
    if (!filter) filter = object.addComponent<engine::MeshFilter>();
    engine::MeshRenderer* renderer = object.getComponent<engine::MeshRenderer>();
    if (!renderer) renderer = object.addComponent<engine::MeshRenderer>();
    // Each call gives the renderer a new material and replaces the one it had.
    renderer->sharedMaterial = std::make_shared<engine::Material>();
    _meshFilter = filter;
}

void ROOT_TraceSpline::AddCollider() {
    if (!_shapeAreaCollider) {
        engine::PolygonCollider2D* collider = getComponent<engine::PolygonCollider2D>();
        if (!collider) collider = gameObject().addComponent<engine::PolygonCollider2D>();
        // Solid, because contact with the painter is tracked through the collision callbacks and
        // not the trigger ones.
        collider->setIsTrigger(false);
        _shapeAreaCollider = collider;
    }
    gameObject().setLayer(0);
}

void ROOT_TraceSpline::AttachMeshToCollider() {
    AddCollider();
    const std::vector<std::vector<engine::Vector2>> paths = GetCollisionMesh(shapeAreaWidth);
    engine::PolygonCollider2D& collider = *_shapeAreaCollider;
    // Dropping all paths first keeps an outline of an earlier build from surviving in a slot that
    // the loop below skips.
    collider.setPathCount(0);
    collider.setPathCount(static_cast<int>(paths.size()));
    // The short strips between the repeats of one anchor enclose nothing: those paths stay empty.
    for (size_t k = 0; k < paths.size(); ++k) {
        if (EnclosesArea(paths[k])) collider.setPath(static_cast<int>(k), paths[k]);
    }
}

void ROOT_TraceSpline::CreateMesh() {
    if (_curvePoints) _curvePoints->clear();
    // The new mesh must exist before CreateTriangles runs, because each sampled point takes a
    // reference to it. Per-point triggers made earlier still hold the old points and the old mesh,
    // so CreateTriggers has to follow a rebuild.
    _mesh = std::make_shared<engine::Mesh>();
    CreateTriangles();
    if (!_meshFilter) AddMeshFilter();
    _meshFilter->mesh = _mesh;
    AttachMeshToCollider();
}

void ROOT_TraceSpline::InnerInit() {
    AddMeshFilter();
    CreateMesh();
    AttachMeshToCollider();
    // Runs after the build because the new mesh is fully clear until its points are painted, here
    // in the empty colour.
    Refresh();
    initialised = true;
}

void ROOT_TraceSpline::ClearVisualisation() {
    if (_meshFilter) {
        // Just the display goes: the curve points keep their marks and their own references to the
        // mesh, so the fill state can still be read.
        _meshFilter->mesh.reset();
        _mesh.reset();
    }
    if (_shapeAreaCollider) _shapeAreaCollider->setPathCount(0);
}

// --- Painting ---

void ROOT_TraceSpline::PaintAll() const {
    if (!_curvePoints) return;
    for (const auto& point : *_curvePoints) point->PaintMesh(filledColor, emptyColor);
}

void ROOT_TraceSpline::SetAllMarks(bool marked) {
    // CreateMesh leaves a point list behind in every case, if perhaps an empty one, so the
    // dereference below holds.
    if (!_curvePoints) CreateMesh();
    for (const auto& point : *_curvePoints) point->IsMarked = marked;
    PaintAll();
}

void ROOT_TraceSpline::Refresh() {
    if (_curvePoints) {
        for (const auto& point : *_curvePoints) point->IsMarked = false;
    }
    PaintAll();
    for (const auto& trigger : triggers) {
        if (trigger) trigger->Activate();
    }
    // The in-order trigger may have walked along the curve or gone to the next shape, so re-arming
    // it is not enough and a new one is made. It comes after the unmarking, since it is placed on
    // the first unmarked point.
    if (paintInOrder) CreateTriggers();
}

void ROOT_TraceSpline::MarkBeginning() {
    // A lone point is left unmarked, because marking it would fill the whole shape at once.
    if (!_curvePoints || _curvePoints->size() < 2) return;
    PointOnCurve& first = *_curvePoints->front();
    first.IsMarked = true;
    first.PaintMesh(filledColor, emptyColor);
}

ROOT_PaintingTrigger& ROOT_TraceSpline::NewTrigger(const char* triggerName, engine::Vector3 at) {
    engine::GameObject& object = engine::GameObject::create(triggerName, &gameObject());
    object.transform().setPosition(at);
    auto& circle = *object.addComponent<engine::CircleCollider2D>();
    circle.setRadius(paintingDistance);
    circle.setIsTrigger(true);
    ROOT_PaintingTrigger& trigger = *object.addComponent<ROOT_PaintingTrigger>();
    // The caller must still call Init; until then the trigger has no painter and ignores contacts.
    triggers.push_back(&trigger);
    return trigger;
}

void ROOT_TraceSpline::CreateTriggers() {
    RemoveTriggers();
    if (!_curvePoints || _curvePoints->empty()) return;
    if (paintInOrder) {
        // While the previous shape is unfilled no trigger is made here; this shape receives one by
        // hand-over.
        if (previousShape && !previousShape->IsFilled()) return;
        // The position is provisional: Init moves the trigger onto the first unmarked point.
        ROOT_PaintingTrigger& trigger = NewTrigger("Trigger_InOrder", transform().position());
        trigger.Init(this, tracePainter.get(), filledColor, emptyColor);
        _paintingTrigger = &trigger;
        return;
    }
    // Repeated points at one anchor get a trigger each, because IsFilled needs every one of them
    // marked.
    for (const auto& point : *_curvePoints) {
        NewTrigger(TRIGGER_NAME_PART, point->Point.Position).Init(point, tracePainter.get(), filledColor, emptyColor);
    }
    for (size_t i = 0; i < triggers.size(); ++i) {
        triggers[i]->gameObject().setName(std::string(TRIGGER_NAME_PART) + "_" + std::to_string(i));
    }
}

void ROOT_TraceSpline::RemoveTriggers() {
    // A trigger taken over from the previous shape is not in this list, so the children are
    // searched by name as well.
    triggers.clear();
    // Collected first, so that destroying children cannot disturb the walk over them.
    std::vector<engine::GameObject*> doomed;
    for (int i = 0; i < gameObject().childCount(); ++i) {
        engine::GameObject* child = gameObject().child(i);
        if (child->name().find(TRIGGER_NAME_PART) != std::string::npos) doomed.push_back(child);
    }
    for (engine::GameObject* child : doomed) engine::destroy(*child);
}

ROOT_PaintingTrigger* ROOT_TraceSpline::TakeTrigger() {
    ROOT_PaintingTrigger* taken = _paintingTrigger.get();
    _paintingTrigger = nullptr;
    return taken;
}

void ROOT_TraceSpline::SetTrigger(ROOT_PaintingTrigger* trigger) {
    _paintingTrigger = trigger;
    // Init re-arms the trigger with this shape's painter and colours and moves it under this
    // shape.
    if (trigger) trigger->Init(this, tracePainter.get(), filledColor, emptyColor);
}

void ROOT_TraceSpline::TakeTriggerFromPrev() {
    // Relies on both links of the sequence: the previous shape gets here through its nextShape,
    // and this one reaches back through previousShape. If the previous shape holds no trigger,
    // this shape ends up with none either.
    if (previousShape) SetTrigger(previousShape->TakeTrigger());
}

ROOT_TraceSpline::PointOnCurve* ROOT_TraceSpline::GetFirstUnmarkedPoint() const {
    // Null can mean that the previous shape is unfilled, that nothing is built yet or that every
    // point is marked. PaintInOrder may read it as finished because it asks right after marking a
    // point, which rules out the first two.
    if (previousShape && !previousShape->IsFilled()) return nullptr;
    if (!_curvePoints) return nullptr;
    const auto unmarked = std::find_if(_curvePoints->begin(), _curvePoints->end(),
                                       [](const auto& point) { return !point->IsMarked; });
    return unmarked == _curvePoints->end() ? nullptr : unmarked->get();
}

bool ROOT_TraceSpline::IsFilled() const {
    // An unbuilt shape is not filled, but a built one with no points is, so it does not hold up
    // the next shape.
    if (!_curvePoints) return false;
    return std::all_of(_curvePoints->begin(), _curvePoints->end(), [](const auto& point) { return point->IsMarked; });
}

float ROOT_TraceSpline::FilledPercent() const {
    if (!_curvePoints || _curvePoints->empty()) return 0;
    // The share goes by points and not by length, and repeated anchor points count too: 3 marked
    // of 12 give 0.25.
    const auto marked = std::count_if(_curvePoints->begin(), _curvePoints->end(),
                                      [](const auto& point) { return point->IsMarked; });
    return static_cast<float>(marked) / static_cast<float>(_curvePoints->size());
}

// --- Outline contact ---

bool ROOT_TraceSpline::IsOwnPainter(const engine::Collision2D& collision) const {
    // With no painter assigned, an object lacking the component would otherwise match as null
    // against null.
    if (!collision.gameObject || !tracePainter) return false;
    return collision.gameObject->getComponent<ROOT_TracePainter>() == tracePainter.get();
}

void ROOT_TraceSpline::onCollisionEnter2D(engine::Collision2D& collision) {
    if (IsOwnPainter(collision)) _isPainterInside = true;
}

void ROOT_TraceSpline::onCollisionExit2D(engine::Collision2D& collision) {
    if (IsOwnPainter(collision)) _isPainterInside = false;
}

}  // namespace Minigames
