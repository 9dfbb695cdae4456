/*
 * Moves one picture along a five-point arch, scales, fades and swaps its sprites on the way, runs
 * the caller's callback once on landing and then destroys its object. Fly and FlyWithSpeed store
 * the flight and lead to PlayFlyAnimation, which builds the path and starts the tweens and a timed
 * routine beside them. Fade and scale must be set before that, because they are read at the start.
 * The flight ends through the tween's completion, the loss of its target or the destruction of the
 * object, and _landed lets only the first of these run the callback.
 */
#include "game/data/economy/ROOT_FlyingObject.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/destroy.h"
#include "engine/core/methods.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/util/ROOT_ResourcesIds.h"
#include "game/meta/ROOT_FlyingCanvas.h"
#include "game/ui/manager/IResourcesCountersController.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_FlyingObject, engine::Component)
ENGINE_METHOD(ROOT_FlyingObject, OnAppearAnimationFinish)

namespace {

// The counters controller of the UI manager, when there is one.
IResourcesCountersController* Counters() {
    ROOT_UIManager* ui = Managers::UIManager();
    IResourcesCountersController* counters = nullptr;
    if (ui) ui->TryGetResourcesCountersController(counters);
    return counters;
}

// Names the path tween so that TargetReached can stop that one.
constexpr const char* FlightTweenName = "flight";

engine::Vector3 Flat(engine::Vector3 point) { return {point.x, point.y, 0}; }

}  // namespace

void ROOT_FlyingObject::fields(engine::Fields& f) {
    Component::fields(f);
    f("image", image)("animator", animator)("scaleImage", scaleImage)("peakOffset", peakOffset);
    f("itemMaxScale", itemMaxScale)("itemLoopTime", itemLoopTime)("flyingTime", flyingTime)("fadeTime", fadeTime);
}

// The picture stays hidden until SetSprites, ShowSprite or OnAppearAnimationFinish turns it on.
// The parent canvas is kept as a fallback for the bounds in CalculatePath.
void ROOT_FlyingObject::awake() {
    if (engine::Image* picture = image.get()) picture->gameObject().setActive(false);
    _canvas = getComponentInParent<ROOT_FlyingCanvas>(true);
}

// The path is not updated when the target moves. _hasTarget records that there was one, since an
// empty _target alone could not tell a destroyed target from a flight without one.
void ROOT_FlyingObject::FollowTarget(engine::Ptr<engine::GameObject> target) {
    _target = target;
    _hasTarget = static_cast<bool>(target);
}

void ROOT_FlyingObject::StoreFlight(engine::Vector3 from, engine::Vector3 to, std::function<void()> callback,
                                    bool peakInX, FlyingAnimationType flyingAnimationType) {
    _callback = std::move(callback);
    _beginPos = Flat(from);
    _endPos = Flat(to);
    _peakInX = peakInX;
    _flyingAnimationType = flyingAnimationType;
}

void ROOT_FlyingObject::Fly(engine::Vector3 from, engine::Vector3 to, std::function<void()> callback, bool peakInX,
                            FlyingAnimationType flyingAnimationType) {
    StoreFlight(from, to, std::move(callback), peakInX, flyingAnimationType);
    // A star's appearance animation calls OnAppearAnimationFinish at its end.
    if (animator && flyingObjectType == FlyingObjectType::Star) return;
    OnAppearAnimationFinish();
}

// flightTime is a duration in seconds, used in place of flyingTime. No appearance animation is
// waited for, and the picture's active state is left as it is.
void ROOT_FlyingObject::FlyWithSpeed(engine::Vector3 from, engine::Vector3 to, float flightTime,
                                     std::function<void()> callback, bool peakInX,
                                     FlyingAnimationType flyingAnimationType) {
    StoreFlight(from, to, std::move(callback), peakInX, flyingAnimationType);
    PlayFlyAnimation(flightTime);
}

void ROOT_FlyingObject::OnAppearAnimationFinish() {
    if (engine::Image* picture = image.get()) picture->gameObject().setActive(true);
    PlayFlyAnimation(flyingTime);
}

void ROOT_FlyingObject::SetParams(FadeType newFade, bool newScale, engine::Vector3 to) {
    fade = newFade;
    scale = newScale;
    _to = to;
}

// An empty list keeps the sprites set earlier but still takes sizeToSprite and restarts the cycle.
// With sizeToSprite off, the picture keeps its size.
void ROOT_FlyingObject::SetSprites(std::vector<std::shared_ptr<engine::Sprite>> list, bool sizeToSprite,
                                   engine::Vector2 imageSizeDelta) {
    scaleImage = sizeToSprite;
    if (!list.empty()) {
        sprites = std::move(list);
        engine::Image* picture = image.get();
        if (picture && sprites.front()) {
            picture->setSprite(sprites.front());
            auto* rect = dynamic_cast<engine::RectTransform*>(&picture->transform());
            if (scaleImage && rect) {
                // Compares the squared length with a small bound rather than testing for exact
                // zero; a size of {64, 64} gives 8192 and is used as given.
                const bool zero = imageSizeDelta.x * imageSizeDelta.x + imageSizeDelta.y * imageSizeDelta.y < 1e-10f;
                rect->setSizeDelta(zero ? sprites.front()->texture()->size() : imageSizeDelta);
            }
            picture->gameObject().setActive(true);
        } else if (picture) {
            picture->setSprite(nullptr);
        }
    }
    spriteIndex = 0;
    // Each sprite gets an equal share of itemLoopTime; the check for an empty list avoids a
    // division by zero.
    timeForChangeSprite = sprites.empty() ? 0 : itemLoopTime / static_cast<float>(sprites.size());
}

void ROOT_FlyingObject::ChangeAlpha(float value) {
    engine::Image* picture = image.get();
    if (!picture) return;
    picture->color.a = std::clamp(value, 0.0f, 1.0f);
}

// Decides by position: the flight counts as bound for the premium counter when the squared
// distance is below 1e-10, that is, within 0.00001 units. This is why _to keeps the world point
// apart from the flattened _endPos.
ROOT_ResourceId ROOT_FlyingObject::HighlightTargetPosition(engine::Vector3 to) const {
    IResourcesCountersController* counters = Counters();
    if (!counters) return ROOT_ResourcesIds::None;
    const engine::Vector3 premium = counters->GetCounterPosition(CONSTANTS::PREMIUM_CURRENCY_RESOURCE_NAME);
    const engine::Vector3 d{to.x - premium.x, to.y - premium.y, to.z - premium.z};
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f ? ROOT_ResourcesIds::Premium : ROOT_ResourcesIds::None;
}

// The peak lies the given offset above the higher end, but not above limit; the ends themselves
// are not clamped. From (0, 0) to (100, 40) with peak 100 and no limit, a is 140 and the points
// are (0, 0), (25, 105), (50, 140), (75, 115) and (100, 40).
std::array<engine::Vector3, 5> ROOT_FlyingObject::ArchInY(engine::Vector3 b, engine::Vector3 e, float peak,
                                                          float limit) {
    float a = peak + std::max(b.y, e.y);
    if (limit <= a) a = limit;
    return {{{b.x, b.y, 0},
             {b.x + 0.25f * (e.x - b.x), b.y + 0.75f * (a - b.y), 0},
             {b.x + 0.5f * (e.x - b.x), a, 0},
             {b.x + 0.75f * (e.x - b.x), e.y + 0.75f * (a - e.y), 0},
             {e.x, e.y, 0}}};
}

// The same arch with the axes swapped, bulging towards larger x. From (0, 0) to (40, 100) with
// peak 100 and no limit, the inner points are (105, 25), (140, 50) and (115, 75).
std::array<engine::Vector3, 5> ROOT_FlyingObject::ArchInX(engine::Vector3 b, engine::Vector3 e, float peak,
                                                          float limit) {
    float a = peak + std::max(b.x, e.x);
    if (limit <= a) a = limit;
    return {{{b.x, b.y, 0},
             {b.x + 0.75f * (a - b.x), b.y + 0.25f * (e.y - b.y), 0},
             {a, b.y + 0.5f * (e.y - b.y), 0},
             {e.x + 0.75f * (a - e.x), b.y + 0.75f * (e.y - b.y), 0},
             {e.x, e.y, 0}}};
}

void ROOT_FlyingObject::CalculatePath() {
    // The arch stays under the edge of the normal flying canvas, with room for half the pulsed image.
    ROOT_UIManager* ui = Managers::UIManager();
    // The object's own parent canvas serves only when the UI manager has no normal one.
    ROOT_FlyingCanvas* canvas = ui && ui->FlyingCanvas() ? ui->FlyingCanvas() : _canvas.get();
    const engine::Rect bounds = canvas ? canvas->CanvasRect() : engine::Rect{};
    const auto* imageRect = image ? dynamic_cast<const engine::RectTransform*>(&image->transform()) : nullptr;
    const engine::Rect picture = imageRect ? imageRect->rect() : engine::Rect{};
    // With the pulse on, the room grows with itemMaxScale. For a coin at scale 2 with a picture
    // 100 high, on a canvas whose top edge is at 540, the peak is held to 540 - 100 * 1 = 440.
    const float grown = 0.5f * (scale ? itemMaxScale : 1.0f);
    // An empty rectangle means that no bounds are known; the infinite limit then leaves the peak
    // as computed.
    const bool bounded = bounds.width > 0 && bounds.height > 0;
    if (_peakInX) {
        const float limit = bounded ? bounds.x + bounds.width - picture.width * grown : INFINITY;
        path = ArchInX(_beginPos, _endPos, peakOffset, limit);
    } else {
        const float limit = bounded ? bounds.y + bounds.height - picture.height * grown : INFINITY;
        path = ArchInY(_beginPos, _endPos, peakOffset, limit);
    }
}

// The tweens ignore the time scale and the routine waits on real time, so a changed time scale
// leaves them in step. _newFlyingTime is set before the routine starts, as its waits compute with
// it.
void ROOT_FlyingObject::PlayFlyAnimation(float newFlyingTime) {
    CalculatePath();
    _newFlyingTime = newFlyingTime;
    _flying = true;
    // The completion callback can outlive this object, so it holds a pointer it can test in place
    // of a bare this.
    engine::Ptr<ROOT_FlyingObject> self(this);
    engine::Tween::moveLocalPath(gameObject(), {path.begin(), path.end()}, newFlyingTime)
        .setEase(engine::Ease::Linear)
        .setName(FlightTweenName)
        .setIgnoreTimeScale()
        .setOnComplete([self] {
            if (self) self->TargetReached();
        });
    engine::Image* picture = image.get();
    if (picture && scale) {
        picture->transform().setLocalScale({0, 0, 1});
        // Grows from 0 to itemMaxScale in the first half and shrinks back in the second: a coin
        // flight of 1 second reaches scale 2 at 0.5 seconds and is back at 0 on landing.
        engine::Tween::scale(picture->gameObject(), {itemMaxScale, itemMaxScale, 1}, newFlyingTime * 0.5f)
            .setEase(engine::Ease::Linear)
            .setLoopPingPong()
            .setIgnoreTimeScale();
    } else if (picture) {
        picture->transform().setLocalScale({1, 1, 1});
    }
    // fadeTime is a share of the flight, not seconds: at 0.1 and a flight of 0.5 seconds the
    // picture fades in over the first 0.05 seconds.
    if (picture && fade == FadeType::FadeIn) {
        ChangeAlpha(0);
        engine::Tween::alpha(*picture, 1, fadeTime * newFlyingTime).setEase(engine::Ease::Linear).setIgnoreTimeScale();
    } else if (picture) {
        ChangeAlpha(1);
        if (fade == FadeType::FadeOut) {
            // The delay makes the fade end together with the flight: at a share of 0.1 and 0.5
            // seconds it starts at 0.45. A share of 1 fades over the entire flight without delay.
            engine::Tween::alpha(*picture, 0, fadeTime * newFlyingTime)
                .setEase(engine::Ease::Linear)
                .setDelay((1 - fadeTime) * newFlyingTime)
                .setIgnoreTimeScale();
        }
    }
    startRoutine(AnimateFlyingObject());
}

// Waits are measured from the common start, so late frames do not add up: in a flight of 2
// seconds, 50 ends at 1 second and 95 at 1.9. The condition captures the computed time by value
// and does not touch the object.
engine::Routine ROOT_FlyingObject::WaitUntilShare(double startRealTime, float percent) const {
    const double until = startRealTime + percent / 100.0 * _newFlyingTime;
    co_await engine::WaitUntil{[until] { return engine::Time::realtimeSinceStartup() >= until; }};
}

// Runs beside the path tween and does not decide the landing; with type NONE it does nothing.
engine::Routine ROOT_FlyingObject::AnimateFlyingObject() {
    const double start = engine::Time::realtimeSinceStartup();
    if (_flyingAnimationType == FlyingAnimationType::PURCHASE) {
        const ROOT_ResourceId highlighted = HighlightTargetPosition(_to);
        const engine::Vector3 at = transform().position();
        transform().setPosition({at.x, at.y, -1});
        co_await WaitUntilShare(start, 50);
        if (animator) animator->play("Grow");
        co_await WaitUntilShare(start, 95);
        if (animator) animator->play("Shrink");
        co_await WaitUntilShare(start, 100);
        if (animator) animator->play("Hide");
        // The counters are looked up again after the waits, since a pointer fetched when the
        // flight started could be outdated by now.
        IResourcesCountersController* counters = Counters();
        if (counters && highlighted == ROOT_ResourcesIds::Premium) {
            counters->AnimateCounterFor(CONSTANTS::PREMIUM_CURRENCY_RESOURCE_NAME);
        }
    } else if (_flyingAnimationType == FlyingAnimationType::RESTOCKER) {
        co_await WaitUntilShare(start, 80);
        if (animator) animator->play("LevelButtunUnlockerIndicatorControllerLanding");
    }
}

void ROOT_FlyingObject::update() {
    // Flown to an object that has gone: there is nothing left to reach.
    if (_flying && !targetReached && _hasTarget && !_target) TargetReached();
    if (!targetReached) CycleSprite();
}

// The timer is reset to a full share, not reduced by the overrun, so one frame changes the sprite
// at most once however long it took. The index wraps: with 3 sprites it runs 1, 2, 0.
void ROOT_FlyingObject::CycleSprite() {
    if (sprites.empty()) return;
    timeForChangeSprite -= static_cast<float>(engine::Time::deltaTime());
    if (timeForChangeSprite > 0) return;
    timeForChangeSprite = itemLoopTime / static_cast<float>(sprites.size());
    spriteIndex = (spriteIndex + 1) % static_cast<int>(sprites.size());
    ShowSprite(sprites[static_cast<size_t>(spriteIndex)]);
}

// A null sprite is a blank step in the cycle: the picture is turned off, and the next real sprite
// turns it on again.
void ROOT_FlyingObject::ShowSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    engine::Image* picture = image.get();
    if (!picture) return;
    picture->setSprite(sprite);
    picture->gameObject().setActive(static_cast<bool>(sprite));
    auto* rect = dynamic_cast<engine::RectTransform*>(&picture->transform());
    if (sprite && scaleImage && rect) rect->setSizeDelta(sprite->texture()->size());
}

// Reached from the tween's end, or from update when the target is gone. _landed is set before the
// callback runs, so if the callback destroys this object, onDestroy finds nothing left to do.
void ROOT_FlyingObject::TargetReached() {
    if (_landed) return;
    _landed = true;
    targetReached = true;
    // Matters when the target is lost: the path tween is then still moving the object.
    engine::Tween::stop(gameObject(), FlightTweenName);
    // The callback may end this object's scene; take it out first so that it runs once.
    std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
    // The callback may have destroyed this object, so it is checked again. An inactive object is
    // destroyed directly rather than through a routine, which needs an active one.
    if (isAlive() && gameObject().activeInHierarchy()) {
        startRoutine(DestroyNextFrame());
    } else if (isAlive()) {
        engine::destroy(gameObject());
    }
}

engine::Routine ROOT_FlyingObject::DestroyNextFrame() {
    co_await engine::NextFrame{};
    engine::destroy(gameObject());
}

// A caller that counts on the callback gets it even when something else destroys the object. No
// tween is stopped and no destruction is requested here, as the object is already going. After a
// normal landing _landed makes this return at once.
void ROOT_FlyingObject::onDestroy() {
    // Destroyed in flight (its canvas cleared or gone): it lands at once.
    if (_landed) return;
    _landed = true;
    targetReached = true;
    std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
}

}  // namespace Root
