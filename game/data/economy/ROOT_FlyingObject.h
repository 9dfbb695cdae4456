#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/util/ROOT_ResourceId.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Sprite;
}  // namespace engine

namespace Root {

class ROOT_FlyingCanvas;

// What flies; it picks the flight's time, fade share and pulse.
enum class FlyingObjectType { Item = 0, Coin = 1, Star = 2, Spell = 3 };

// The component on a spawned flying object: flies it along its arch in real time, pulses, fades and
// cycles its sprites, reports the arrival once and then destroys the object. Defined beside
// ROOT_FlyingCanvas, which spawns it.
class ROOT_FlyingObject : public engine::Component {
public:
    enum class FadeType { None = 0, FadeIn = 1, FadeOut = 2 };
    enum class FlyingAnimationType { PURCHASE = 0, SIDE_OBJECTIVE = 1, RESTOCKER = 2, FLOWER = 3, BUBBLE = 4, NONE = 5 };

    engine::Ptr<engine::Image> image;
    engine::Ptr<engine::Animator> animator;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    FadeType fade = FadeType::None;
    bool scale = false;
    float timeForChangeSprite = 0;  // seconds until the next sprite
    int spriteIndex = 0;
    bool targetReached = false;
    bool scaleImage = true;      // size the image to its sprite's texture
    float peakOffset = 100;      // canvas units of the arch above the higher end
    float itemMaxScale = 1.2f;   // largest scale of the pulse
    float itemLoopTime = 5;      // seconds for one pass through all sprites
    float flyingTime = 10;       // seconds, when the caller gives none
    float fadeTime = 0.1f;       // share of the flight time a fade takes
    std::array<engine::Vector3, 5> path{};
    FlyingObjectType flyingObjectType = FlyingObjectType::Item;

    void fields(engine::Fields& f) override;

    // Flies from `from` to `to` (canvas points) once the appearance is over: a star with an animation
    // state machine waits for its appearance animation to call OnAppearAnimationFinish.
    void Fly(engine::Vector3 from, engine::Vector3 to, std::function<void()> callback, bool peakInX,
             FlyingAnimationType flyingAnimationType);
    // As Fly, started at once with the given time.
    void FlyWithSpeed(engine::Vector3 from, engine::Vector3 to, float flightTime, std::function<void()> callback,
                      bool peakInX, FlyingAnimationType flyingAnimationType);
    void OnAppearAnimationFinish();
    void SetSprites(std::vector<std::shared_ptr<engine::Sprite>> list, bool sizeToSprite, engine::Vector2 imageSizeDelta);
    void SetParams(FadeType newFade, bool newScale, engine::Vector3 to);
    void ChangeAlpha(float value);
    // Premium when `to` is where the premium counter stands, else None.
    virtual ROOT_ResourceId HighlightTargetPosition(engine::Vector3 to) const;
    // Ends the flight: runs the arrival action once and destroys the object a frame later.
    void TargetReached();
    // Once this object is gone the flight lands at once.
    void FollowTarget(engine::Ptr<engine::GameObject> target);
    float FlightTime() const { return _newFlyingTime; }

    // The five points of an arch from begin to end with its peak at least `peak` above (or, sideways,
    // beside) the higher end, lowered to `limit` (the canvas's edge minus half the scaled image).
    static std::array<engine::Vector3, 5> ArchInY(engine::Vector3 begin, engine::Vector3 end, float peak, float limit);
    static std::array<engine::Vector3, 5> ArchInX(engine::Vector3 begin, engine::Vector3 end, float peak, float limit);

protected:
    void awake() override;
    void onDestroy() override;
    virtual engine::Routine AnimateFlyingObject();

private:
    void update() override;
    void StoreFlight(engine::Vector3 from, engine::Vector3 to, std::function<void()> callback, bool peakInX,
                     FlyingAnimationType flyingAnimationType);
    void PlayFlyAnimation(float newFlyingTime);
    void CalculatePath();
    void CycleSprite();
    void ShowSprite(const std::shared_ptr<engine::Sprite>& sprite);
    engine::Routine WaitUntilShare(double startRealTime, float percent) const;
    engine::Routine DestroyNextFrame();

    engine::Vector3 _beginPos;
    engine::Vector3 _endPos;
    engine::Vector3 _to;
    std::function<void()> _callback;
    FlyingAnimationType _flyingAnimationType = FlyingAnimationType::NONE;
    float _newFlyingTime = 0;
    bool _peakInX = false;
    bool _flying = false;
    bool _landed = false;  // the arrival action ran
    engine::Ptr<engine::GameObject> _target;
    bool _hasTarget = false;
    engine::Ptr<ROOT_FlyingCanvas> _canvas;
};

}  // namespace Root
