/*
 * Answers where a walker should step next by looking up the tree that ROOT_MovementGraph hands
 * over through SetGuides, and runs the blink that marks the target. Guide and GuideDistance share
 * FindGuide, so they give no result in the same cases. The blink is a frame-by-frame routine
 * steered by the blink flag: StopBlinking only lowers it, and the routine then puts the colours
 * back itself.
 */
#include "game/story/actors/ROOT_PathTarget.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/actors/ROOT_PathWalker.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_PathTarget, engine::Component)

namespace {

constexpr const char* FillPhase = "_FillPhase";

// t bounced back and forth over 0..1.
float PingPong(float t) { return 1 - std::abs(std::fmod(t, 2.0f) - 1); }

}  // namespace

const ROOT_MovementGraph::Guide* ROOT_PathTarget::FindGuide(const ROOT_MovementGraphNode& from) const {
    if (!_guides) {
        ROOT_DebugManager::Error("Guides for path target: " + toString() + " are null");
        return nullptr;
    }
    auto found = _guides->find(&from);
    if (found == _guides->end()) {
        ROOT_DebugManager::Error("Node: " + from.toString() + "not found in the guides : " + toString());
        return nullptr;
    }
    // An entry without a guide is the target's own node, which is no error and is not logged.
    return found->second ? &*found->second : nullptr;
}

std::optional<ROOT_PathTarget::Direction> ROOT_PathTarget::Guide(const ROOT_MovementGraphNode& from) const {
    const ROOT_MovementGraph::Guide* guide = FindGuide(from);
    if (!guide) return std::nullopt;
    return guide->dir;
}

std::optional<float> ROOT_PathTarget::GuideDistance(const ROOT_MovementGraphNode& from) const {
    const ROOT_MovementGraph::Guide* guide = FindGuide(from);
    if (!guide) return std::nullopt;
    return guide->distance;
}

bool ROOT_PathTarget::NearerGuide(std::optional<float> a, std::optional<float> b) {
    constexpr float unreachable = std::numeric_limits<float>::infinity();
    // An absent distance counts as infinity: 5 comes before none, and two absent ones are not less
    // than each other, which sorting needs.
    return a.value_or(unreachable) < b.value_or(unreachable);
}

void ROOT_PathTarget::Interact(ROOT_PathWalker& walker, std::function<void()> /*onFinish*/) { walker.Idle(); }

void ROOT_PathTarget::StartBlinking() {
    if (blink) return;
    // A blink told to stop has not restored the looks yet: it goes on instead.
    if (_blinking.isRunning()) {
        // The running routine still holds the original colours. A second one would save the
        // darkened greys as the originals and restore those.
        blink = true;
        return;
    }
    _blinking = startRoutine(Blink());
}

float ROOT_PathTarget::Hermite(float t) { return 3 * t * t - 2 * t * t * t; }

void ROOT_PathTarget::ChangeSpritesColor(const Sprites& renderers, float c) {
    for (const auto& renderer : renderers) {
        if (renderer) renderer->color = {c, c, c, renderer->color.a};
    }
}

void ROOT_PathTarget::ChangeMeshesFillAlpha(const Meshes& renderers, float v) {
    for (const auto& renderer : renderers) {
        if (renderer) renderer->setFloat(FillPhase, std::clamp(v, 0.0f, 1.0f));
    }
}

engine::Routine ROOT_PathTarget::Blink() {
    blink = true;
    float t = 0;
    const Meshes meshes = GetMeshRenderersToBlink();
    const Sprites sprites = GetSpriteRenderersToBlink();
    std::vector<std::optional<engine::Color>> colours;
    for (const auto& sprite : sprites) {
        if (!sprite) ROOT_DebugManager::Info("A sprite to blink of " + toString() + " is missing");
        // A missing sprite still adds an entry, so colours[i] belongs to sprites[i] in the restore
        // below.
        colours.push_back(sprite ? std::optional(sprite->color) : std::nullopt);
    }
    while (blink) {
        // With strength 0.5, t = 0.5 gives h = 0.25, so sprites turn grey 0.75 and meshes fill to
        // 0.25; at t = 1 both reach 0.5. A full cycle takes 2 units of t.
        const float h = Hermite(PingPong(t)) * _blinkStrength;
        ChangeSpritesColor(sprites, 1 - h);
        ChangeMeshesFillAlpha(meshes, h);
        t += static_cast<float>(engine::Time::deltaTime()) * _blinkSpeed;
        co_await engine::NextFrame{};
    }
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (sprites[i]) sprites[i]->color = colours[i].value_or(engine::Color{1, 1, 1, 1});
    }
    // No fill value was saved beforehand: meshes end at 0 whatever they had.
    ChangeMeshesFillAlpha(meshes, 0);
}

ROOT_PathTarget::Sprites ROOT_PathTarget::GetSpriteRenderersToBlink() const {
    // A forced list is taken as it is: empty means no sprite blinks, and null entries are passed
    // over later.
    if (forceSpriteToBlink) return forceSpriteRendererToBlink;
    Sprites sprites;
    for (engine::SpriteRenderer* sprite : getComponentsInChildren<engine::SpriteRenderer>()) sprites.emplace_back(sprite);
    return sprites;
}

ROOT_PathTarget::Meshes ROOT_PathTarget::GetMeshRenderersToBlink() const {
    Meshes meshes;
    engine::SkeletonAnimation* own = getComponent<engine::SkeletonAnimation>();
    const ROOT_Actor* actor = getComponent<ROOT_Actor>();
    engine::SkeletonAnimation* actors = actor ? actor->skeletonAnimation.get() : nullptr;
    if (actors) meshes.emplace_back(actors);
    // The actor's skeleton may be the one on this object; it is then listed once.
    if (own && own != actors) meshes.emplace_back(own);
    return meshes;
}

void ROOT_PathTarget::fields(engine::Fields& f) {
    Component::fields(f);
    f("node", node)("workDirection", workDirection)("seat", seat)("defaultAnimation", defaultAnimation)(
        "forceSpriteToBlink", forceSpriteToBlink)("forceSpriteRendererToBlink", forceSpriteRendererToBlink)(
        "_blinkSpeed", _blinkSpeed)("_blinkStrength", _blinkStrength);
}

}  // namespace Root
