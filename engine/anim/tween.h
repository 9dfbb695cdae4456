#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/base/math.h"
#include "engine/core/methods.h"

namespace engine {

class CanvasGroup;
class GameObject;
class Graphic;
class Object;
class SpriteRenderer;

namespace detail {
struct TweenState;
}

// What a tween steps through: a value tween's own type, a position, a scale, an angle, a colour or an alpha.
using TweenValue = std::variant<float, Vector2, Vector3, Color>;

// Configures one tween after Tween created it. Cheap to copy; it stays valid after its tween ends, when
// every setter does nothing. Setters return the descriptor so that calls chain.
class TweenDescriptor {
public:
    TweenDescriptor() = default;

    // Unique for the run; 0 for an empty descriptor (a tween that could not start).
    int id() const { return m_id; }
    // Waiting, running or paused: neither completed nor stopped nor dropped.
    bool isActive() const;

    // Seconds of the tween's clock before it starts; start values are read when it does.
    TweenDescriptor& setDelay(float seconds);
    // Default Ease::OutExpo. Punches, shakes and glides follow their own curves.
    TweenDescriptor& setEase(Ease ease);
    // By camelCase name ("outBack"); an unknown name is logged and keeps the current ease.
    TweenDescriptor& setEase(std::string_view name);
    TweenDescriptor& setName(std::string name);
    // Passes to play (default 1); 0 or less loops until stopped. Keeps the loop type.
    TweenDescriptor& setLoopCount(int loops);
    // Each pass restarts from the start values; loops as in setLoopCount, forever by default.
    TweenDescriptor& setLoopClamp(int loops = 0);
    // Each loop goes to the end and back (two times the tween's time); loops as in setLoopCount.
    TweenDescriptor& setLoopPingPong(int loops = 0);
    // Real time (unscaled), running while the time scale is 0.
    TweenDescriptor& setIgnoreTimeScale(bool ignore = true);

    // Called once, after the last step; never for a stopped or dropped tween.
    TweenDescriptor& setOnComplete(std::function<void()> callback);
    // A method by name on target, with an optional argument; skipped once target is destroyed.
    TweenDescriptor& setOnCompleteTarget(Object& target, std::string method, MethodArgument argument = {});
    // Called every step with the current value; the type must be the tween's (logged and ignored if not).
    TweenDescriptor& setOnUpdate(std::function<void(float)> callback);
    TweenDescriptor& setOnUpdate(std::function<void(Vector2)> callback);
    TweenDescriptor& setOnUpdate(std::function<void(Vector3)> callback);
    TweenDescriptor& setOnUpdate(std::function<void(Color)> callback);
    // A method by name on target every step: with the value when the tween steps a float and target has a
    // method taking one, else with no argument.
    TweenDescriptor& setOnUpdateTarget(Object& target, std::string method);

private:
    friend class Tween;
    explicit TweenDescriptor(const std::shared_ptr<detail::TweenState>& state);
    // The running tween, or null once it ended.
    std::shared_ptr<detail::TweenState> live() const;
    template <class T>
    TweenDescriptor& setStepCallback(std::function<void(T)> callback);

    std::weak_ptr<detail::TweenState> m_state;
    int m_id = 0;
};

// Creates and controls tweens. A tween belongs to a game object and dies with it; it runs on game time
// unless told to ignore the time scale, and a TweenSystem in the loop advances it.
class Tween {
public:
    // Position to `to` over `time` seconds: world or local.
    static TweenDescriptor move(GameObject& object, Vector3 to, float time);
    static TweenDescriptor moveLocal(GameObject& object, Vector3 to, float time);
    // Along a smooth curve through every point (at least 2), from the first to the last.
    static TweenDescriptor movePath(GameObject& object, std::vector<Vector3> points, float time);
    static TweenDescriptor moveLocalPath(GameObject& object, std::vector<Vector3> points, float time);
    // Glides towards `to` with critically damped smoothing and completes on arrival. Called again while
    // the object glides, it re-aims the running glide, keeping its speed.
    static TweenDescriptor moveUpdate(GameObject& object, Vector3 to, float smoothTime = 0.1f);
    static TweenDescriptor moveUpdateLocal(GameObject& object, Vector3 to, float smoothTime = 0.1f);
    // Local position or scale swings out by `amount` and back, ending where it started.
    static TweenDescriptor punchPosition(GameObject& object, Vector3 amount, float time);
    static TweenDescriptor punchScale(GameObject& object, Vector3 amount, float time);
    // Local position wobbles by up to `amount` at `frequency` oscillations a second, back at its start after
    // each pass of `time` seconds; loops until stopped.
    static TweenDescriptor shake(GameObject& object, Vector3 amount, float time, float frequency);
    static TweenDescriptor scale(GameObject& object, Vector3 to, float time);
    // Local z angle in degrees, counted from the current angle: 0 to 360 is a full turn.
    static TweenDescriptor rotateZ(GameObject& object, float degrees, float time);

    static TweenDescriptor color(Graphic& graphic, Color to, float time);
    static TweenDescriptor color(SpriteRenderer& sprite, Color to, float time);
    // The object's Graphic, else its SpriteRenderer; an empty descriptor (logged) when it has neither.
    static TweenDescriptor color(GameObject& object, Color to, float time);
    static TweenDescriptor alpha(Graphic& graphic, float to, float time);
    static TweenDescriptor alpha(CanvasGroup& group, float to, float time);
    static TweenDescriptor alpha(SpriteRenderer& sprite, float to, float time);
    // The object's CanvasGroup, else its Graphic, else its SpriteRenderer; empty (logged) with none.
    static TweenDescriptor alpha(GameObject& object, float to, float time);

    // Steps a value from `from` to `to`, owned by `owner`; read it through setOnUpdate.
    static TweenDescriptor value(GameObject& owner, float from, float to, float time);
    static TweenDescriptor value(GameObject& owner, Vector2 from, Vector2 to, float time);
    static TweenDescriptor value(GameObject& owner, Vector3 from, Vector3 to, float time);
    static TweenDescriptor value(GameObject& owner, Color from, Color to, float time);

    // Stopped tweens never complete; what they changed stays as it is.
    static void stopAll(GameObject& object);
    static void stopValueTweens(GameObject& object);
    static void stop(GameObject& object, std::string_view name);
    static void stop(int id);
    static void pause(GameObject& object);
    static void resume(GameObject& object);
    // Whether the object owns a tween that has not ended (paused and delayed ones count).
    static bool isTweening(GameObject& object);
    static bool isTweening(GameObject& object, std::string_view name);
};

}  // namespace engine
