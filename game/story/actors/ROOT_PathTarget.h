#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr_field.h"
#include "engine/media/renderer.h"
#include "engine/media/sprite_renderer.h"
#include "game/levels/launcher/IPathTarget.h"
#include "game/story/actors/Chair.h"
#include "game/story/actors/ROOT_MovementGraph.h"

namespace Root {

class ROOT_PathWalker;

// A destination on one node of a movement graph. It keeps the guide tree of its node, so walkers need
// no search, and it can blink to show that it can be clicked. Stations, seats and queues derive from it.
class ROOT_PathTarget : public engine::Component, public IPathTarget {
public:
    using Direction = ROOT_MovementGraphNode::Direction;
    using GuideTree = ROOT_MovementGraph::GuideTree;

    engine::Ptr<ROOT_MovementGraphNode> node;
    // Facing of a character working or standing here.
    Direction workDirection = Direction::S;
    engine::Ptr<Chair> seat;
    // Walk animation of a walk request that names none.
    std::string defaultAnimation = "walk";
    // Blink only the listed sprites.
    bool forceSpriteToBlink = false;
    std::vector<engine::Ptr<engine::SpriteRenderer>> forceSpriteRendererToBlink;

    // Where to step from the node toward this target; none when the node cannot reach it (logged) or
    // is the target's own node.
    std::optional<Direction> Guide(const ROOT_MovementGraphNode& from) const;
    // How far the node still is; none as for Guide.
    std::optional<float> GuideDistance(const ROOT_MovementGraphNode& from) const;
    // Orders guide distances nearest first, with an unreachable one last.
    static bool NearerGuide(std::optional<float> a, std::optional<float> b);
    void SetGuides(std::shared_ptr<const GuideTree> guides) { _guides = std::move(guides); }
    bool HasGuides() const { return _guides != nullptr; }

    // The base target only lets the walker idle; onFinish is for derived targets.
    virtual void Interact(ROOT_PathWalker& walker, std::function<void()> onFinish);

    // Starts the blink unless it runs already.
    void StartBlinking();
    // The blink restores the looks and ends on its next step.
    void StopBlinking() { blink = false; }
    bool IsBlinking() const { return blink; }

    // 3t^2 - 2t^3.
    static float Hermite(float t);
    using Sprites = std::vector<engine::Ptr<engine::SpriteRenderer>>;
    using Meshes = std::vector<engine::Ptr<engine::Renderer>>;
    // Grey (c, c, c) with each sprite's own alpha.
    static void ChangeSpritesColor(const Sprites& renderers, float c);
    // The "_FillPhase" shader value, clamped to 0..1.
    static void ChangeMeshesFillAlpha(const Meshes& renderers, float v);

    void fields(engine::Fields& f) override;

protected:
    virtual engine::Routine Blink();
    // The listed sprites when forced, else every active sprite under the target.
    virtual Sprites GetSpriteRenderersToBlink() const;
    virtual Meshes GetMeshRenderersToBlink() const;

    bool blink = false;
    float _blinkSpeed = 3;
    float _blinkStrength = 0.5f;  // darkening at the blink's peak

private:
    // The guide of the node, logging what is missing; none for the target's own node.
    const ROOT_MovementGraph::Guide* FindGuide(const ROOT_MovementGraphNode& from) const;

    std::shared_ptr<const GuideTree> _guides;
    engine::RoutineHandle _blinking;
};

}  // namespace Root
