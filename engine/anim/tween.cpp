#include "engine/anim/tween.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/anim/tween_store.h"
#include "engine/anim/tween_tracks.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/media/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

using detail::PropertyTrack;
using detail::TweenState;
using detail::TweenStore;
using StatePtr = std::shared_ptr<TweenState>;

namespace {

template <class T>
size_t valueIndexOf() {
    return TweenValue(std::in_place_type<T>).index();
}

std::string_view valueTypeName(size_t index) {
    static constexpr std::array<std::string_view, 4> names{"a float", "a Vector2", "a Vector3", "a Color"};
    return index < names.size() ? names[index] : "a value";
}

// Negative or NaN times are a caller's mistake: the tween then ends at once.
float checkedSeconds(float seconds, std::string_view call) {
    if (seconds >= 0) return seconds;
    log::warning(std::string(call) + ": a time of " + std::to_string(seconds) + " s is not a duration; using 0");
    return 0;
}

GameObject& ownerOf(GameObject& object) { return object; }
GameObject& ownerOf(Component& component) { return component.gameObject(); }

// A tween writing shape(start, progress) into a property of target.
template <class C, class T>
StatePtr startTrack(C& target, typename PropertyTrack<C, T>::Getter get, typename PropertyTrack<C, T>::Setter set,
                    typename PropertyTrack<C, T>::Shape shape, float time, T from = {}) {
    auto track = std::make_unique<PropertyTrack<C, T>>(target, get, set, std::move(shape), from);
    StatePtr state = TweenStore::get().add(ownerOf(target), std::move(track), valueIndexOf<T>());
    state->time = checkedSeconds(time, "Tween");
    return state;
}

// From the property's value when the tween starts to `to`.
template <class C, class T>
StatePtr blendTo(C& target, typename PropertyTrack<C, T>::Getter get, typename PropertyTrack<C, T>::Setter set, T to,
                 float time) {
    return startTrack<C, T>(
        target, get, set, [to](const T& from, float ratio) { return detail::blend(from, to, ratio); }, time);
}

template <class T>
StatePtr valueTween(GameObject& owner, T from, T to, float time) {
    StatePtr state = startTrack<GameObject, T>(
        owner, nullptr, nullptr, [to](const T& start, float ratio) { return detail::blend(start, to, ratio); }, time,
        from);
    state->isValue = true;
    return state;
}

Vector3 worldPosition(const Transform& t) { return t.position(); }
void setWorldPosition(Transform& t, Vector3 v) { t.setPosition(v); }
Vector3 localPosition(const Transform& t) { return t.localPosition(); }
void setLocalPosition(Transform& t, Vector3 v) { t.setLocalPosition(v); }
Vector3 localScale(const Transform& t) { return t.localScale(); }
void setLocalScale(Transform& t, Vector3 v) { t.setLocalScale(v); }
float zAngle(const Transform& t) { return t.localEulerAngles().z; }
void setZAngle(Transform& t, float degrees) {
    const Vector3 angles = t.localEulerAngles();
    t.setLocalEulerAngles({angles.x, angles.y, degrees});
}

Color graphicColor(const Graphic& g) { return g.color; }
void setGraphicColor(Graphic& g, Color c) { g.color = c; }
float graphicAlpha(const Graphic& g) { return g.color.a; }
void setGraphicAlpha(Graphic& g, float a) { g.color.a = a; }
float groupAlpha(const CanvasGroup& g) { return g.alpha; }
void setGroupAlpha(CanvasGroup& g, float a) { g.alpha = a; }
Color spriteColor(const SpriteRenderer& s) { return s.color; }
void setSpriteColor(SpriteRenderer& s, Color c) { s.color = c; }
float spriteAlpha(const SpriteRenderer& s) { return s.color.a; }
void setSpriteAlpha(SpriteRenderer& s, float a) { s.color.a = a; }

// The start value plus amount times a curve that ends where it began.
StatePtr offsetTrack(GameObject& object, PropertyTrack<Transform, Vector3>::Getter get,
                     PropertyTrack<Transform, Vector3>::Setter set, PropertyTrack<Transform, Vector3>::Shape shape,
                     float time) {
    StatePtr state = startTrack<Transform, Vector3>(object.transform(), get, set, std::move(shape), time);
    state->eased = false;
    return state;
}

StatePtr punch(GameObject& object, PropertyTrack<Transform, Vector3>::Getter get,
               PropertyTrack<Transform, Vector3>::Setter set, Vector3 amount, float time) {
    return offsetTrack(
        object, get, set, [amount](const Vector3& from, float ratio) { return from + amount * easing::punch(ratio); },
        time);
}

StatePtr path(GameObject& object, PropertyTrack<Transform, Vector3>::Setter set, std::vector<Vector3> points,
              float time) {
    if (points.size() < 2) {
        log::error("Tween: a path through " + std::to_string(points.size()) + " point(s) on '" + object.name() +
                   "' needs at least 2; nothing moves");
        return nullptr;
    }
    auto shape = [points = std::move(points)](const Vector3&, float ratio) {
        return detail::pointOnPath(points, ratio);
    };
    return startTrack<Transform, Vector3>(object.transform(), nullptr, set, std::move(shape), time);
}

StatePtr glide(GameObject& object, TweenState::Glide kind, Vector3 to, float smoothTime) {
    StatePtr running;
    TweenStore::get().forEachOf(object, [&](const StatePtr& state) {
        if (!running && state->glide == kind) running = state;
    });
    if (running) {
        static_cast<detail::GlideTrack&>(*running->track).aim(to, smoothTime);
        return running;
    }
    const bool world = kind == TweenState::Glide::World;
    auto track = std::make_unique<detail::GlideTrack>(object.transform(), world ? worldPosition : localPosition,
                                                      world ? setWorldPosition : setLocalPosition, to, smoothTime);
    StatePtr state = TweenStore::get().add(object, std::move(track), valueIndexOf<Vector3>());
    state->glide = kind;
    state->eased = false;
    return state;
}

void missingTarget(std::string_view call, const GameObject& object, std::string_view wanted) {
    log::warning(std::string(call) + ": '" + object.name() + "' has no " + std::string(wanted) + "; nothing fades");
}

}  // namespace

TweenDescriptor::TweenDescriptor(const StatePtr& state) : m_state(state), m_id(state ? state->id : 0) {}

StatePtr TweenDescriptor::live() const {
    StatePtr state = m_state.lock();
    return state && !state->ended ? state : nullptr;
}

bool TweenDescriptor::isActive() const {
    StatePtr state = live();
    return state && state->owner;
}

TweenDescriptor& TweenDescriptor::setDelay(float seconds) {
    if (StatePtr state = live()) state->delay = checkedSeconds(seconds, "TweenDescriptor::setDelay");
    return *this;
}

TweenDescriptor& TweenDescriptor::setEase(Ease ease) {
    if (StatePtr state = live()) state->ease = ease;
    return *this;
}

TweenDescriptor& TweenDescriptor::setEase(std::string_view name) {
    std::optional<Ease> ease = easeFromName(name);
    if (!ease) {
        log::warning("TweenDescriptor::setEase: no ease is named '" + std::string(name) + "'; the ease stays");
        return *this;
    }
    return setEase(*ease);
}

TweenDescriptor& TweenDescriptor::setName(std::string name) {
    if (StatePtr state = live()) state->name = std::move(name);
    return *this;
}

TweenDescriptor& TweenDescriptor::setLoopCount(int loops) {
    if (StatePtr state = live()) state->loops = loops;
    return *this;
}

TweenDescriptor& TweenDescriptor::setLoopClamp(int loops) {
    if (StatePtr state = live()) state->loopMode = detail::LoopMode::Clamp;
    return setLoopCount(loops);
}

TweenDescriptor& TweenDescriptor::setLoopPingPong(int loops) {
    if (StatePtr state = live()) state->loopMode = detail::LoopMode::PingPong;
    return setLoopCount(loops);
}

TweenDescriptor& TweenDescriptor::setIgnoreTimeScale(bool ignore) {
    if (StatePtr state = live()) state->ignoreTimeScale = ignore;
    return *this;
}

TweenDescriptor& TweenDescriptor::setOnComplete(std::function<void()> callback) {
    if (StatePtr state = live()) state->onComplete = std::move(callback);
    return *this;
}

TweenDescriptor& TweenDescriptor::setOnCompleteTarget(Object& target, std::string method, MethodArgument argument) {
    if (StatePtr state = live()) {
        state->completeTarget = Ptr<Object>(&target);
        state->completeMethod = std::move(method);
        state->completeArgument = std::move(argument);
    }
    return *this;
}

template <class T>
TweenDescriptor& TweenDescriptor::setStepCallback(std::function<void(T)> callback) {
    StatePtr state = live();
    if (!state) return *this;
    if (state->valueIndex != valueIndexOf<T>()) {
        log::warning("TweenDescriptor::setOnUpdate: tween " + std::to_string(state->id) + " steps " +
                     std::string(valueTypeName(state->valueIndex)) + ", not " +
                     std::string(valueTypeName(valueIndexOf<T>())) + "; the callback is ignored");
        return *this;
    }
    state->onUpdate = [callback = std::move(callback)](const TweenValue& value) {
        if (callback) callback(std::get<T>(value));
    };
    return *this;
}

TweenDescriptor& TweenDescriptor::setOnUpdate(std::function<void(float)> callback) {
    return setStepCallback(std::move(callback));
}
TweenDescriptor& TweenDescriptor::setOnUpdate(std::function<void(Vector2)> callback) {
    return setStepCallback(std::move(callback));
}
TweenDescriptor& TweenDescriptor::setOnUpdate(std::function<void(Vector3)> callback) {
    return setStepCallback(std::move(callback));
}
TweenDescriptor& TweenDescriptor::setOnUpdate(std::function<void(Color)> callback) {
    return setStepCallback(std::move(callback));
}

TweenDescriptor& TweenDescriptor::setOnUpdateTarget(Object& target, std::string method) {
    if (StatePtr state = live()) {
        state->updateTarget = Ptr<Object>(&target);
        state->updateMethod = std::move(method);
    }
    return *this;
}

TweenDescriptor Tween::move(GameObject& object, Vector3 to, float time) {
    return TweenDescriptor(blendTo<Transform, Vector3>(object.transform(), worldPosition, setWorldPosition, to, time));
}

TweenDescriptor Tween::moveLocal(GameObject& object, Vector3 to, float time) {
    return TweenDescriptor(blendTo<Transform, Vector3>(object.transform(), localPosition, setLocalPosition, to, time));
}

TweenDescriptor Tween::movePath(GameObject& object, std::vector<Vector3> points, float time) {
    return TweenDescriptor(path(object, setWorldPosition, std::move(points), time));
}

TweenDescriptor Tween::moveLocalPath(GameObject& object, std::vector<Vector3> points, float time) {
    return TweenDescriptor(path(object, setLocalPosition, std::move(points), time));
}

TweenDescriptor Tween::moveUpdate(GameObject& object, Vector3 to, float smoothTime) {
    return TweenDescriptor(glide(object, TweenState::Glide::World, to, smoothTime));
}

TweenDescriptor Tween::moveUpdateLocal(GameObject& object, Vector3 to, float smoothTime) {
    return TweenDescriptor(glide(object, TweenState::Glide::Local, to, smoothTime));
}

TweenDescriptor Tween::punchPosition(GameObject& object, Vector3 amount, float time) {
    return TweenDescriptor(punch(object, localPosition, setLocalPosition, amount, time));
}

TweenDescriptor Tween::punchScale(GameObject& object, Vector3 amount, float time) {
    return TweenDescriptor(punch(object, localScale, setLocalScale, amount, time));
}

TweenDescriptor Tween::shake(GameObject& object, Vector3 amount, float time, float frequency) {
    auto shape = [amount, frequency, time](const Vector3& from, float ratio) {
        return from + detail::shakeOffset(amount, frequency, time, ratio);
    };
    StatePtr state = offsetTrack(object, localPosition, setLocalPosition, std::move(shape), time);
    state->loops = 0;
    return TweenDescriptor(state);
}

TweenDescriptor Tween::scale(GameObject& object, Vector3 to, float time) {
    return TweenDescriptor(blendTo<Transform, Vector3>(object.transform(), localScale, setLocalScale, to, time));
}

TweenDescriptor Tween::rotateZ(GameObject& object, float degrees, float time) {
    return TweenDescriptor(blendTo<Transform, float>(object.transform(), zAngle, setZAngle, degrees, time));
}

TweenDescriptor Tween::color(Graphic& graphic, Color to, float time) {
    return TweenDescriptor(blendTo<Graphic, Color>(graphic, graphicColor, setGraphicColor, to, time));
}

TweenDescriptor Tween::color(SpriteRenderer& sprite, Color to, float time) {
    return TweenDescriptor(blendTo<SpriteRenderer, Color>(sprite, spriteColor, setSpriteColor, to, time));
}

TweenDescriptor Tween::color(GameObject& object, Color to, float time) {
    if (auto* graphic = object.getComponent<Graphic>()) return color(*graphic, to, time);
    if (auto* sprite = object.getComponent<SpriteRenderer>()) return color(*sprite, to, time);
    missingTarget("Tween::color", object, "Graphic or SpriteRenderer");
    return {};
}

TweenDescriptor Tween::alpha(Graphic& graphic, float to, float time) {
    return TweenDescriptor(blendTo<Graphic, float>(graphic, graphicAlpha, setGraphicAlpha, to, time));
}

TweenDescriptor Tween::alpha(CanvasGroup& group, float to, float time) {
    return TweenDescriptor(blendTo<CanvasGroup, float>(group, groupAlpha, setGroupAlpha, to, time));
}

TweenDescriptor Tween::alpha(SpriteRenderer& sprite, float to, float time) {
    return TweenDescriptor(blendTo<SpriteRenderer, float>(sprite, spriteAlpha, setSpriteAlpha, to, time));
}

TweenDescriptor Tween::alpha(GameObject& object, float to, float time) {
    if (auto* group = object.getComponent<CanvasGroup>()) return alpha(*group, to, time);
    if (auto* graphic = object.getComponent<Graphic>()) return alpha(*graphic, to, time);
    if (auto* sprite = object.getComponent<SpriteRenderer>()) return alpha(*sprite, to, time);
    missingTarget("Tween::alpha", object, "CanvasGroup, Graphic or SpriteRenderer");
    return {};
}

TweenDescriptor Tween::value(GameObject& owner, float from, float to, float time) {
    return TweenDescriptor(valueTween(owner, from, to, time));
}
TweenDescriptor Tween::value(GameObject& owner, Vector2 from, Vector2 to, float time) {
    return TweenDescriptor(valueTween(owner, from, to, time));
}
TweenDescriptor Tween::value(GameObject& owner, Vector3 from, Vector3 to, float time) {
    return TweenDescriptor(valueTween(owner, from, to, time));
}
TweenDescriptor Tween::value(GameObject& owner, Color from, Color to, float time) {
    return TweenDescriptor(valueTween(owner, from, to, time));
}

void Tween::stopAll(GameObject& object) {
    TweenStore::get().forEachOf(object, [](const StatePtr& state) { state->ended = true; });
}

void Tween::stopValueTweens(GameObject& object) {
    TweenStore::get().forEachOf(object, [](const StatePtr& state) {
        if (state->isValue) state->ended = true;
    });
}

void Tween::stop(GameObject& object, std::string_view name) {
    TweenStore::get().forEachOf(object, [name](const StatePtr& state) {
        if (state->name == name) state->ended = true;
    });
}

void Tween::stop(int id) {
    if (TweenState* state = TweenStore::get().findById(id)) state->ended = true;
}

void Tween::pause(GameObject& object) {
    TweenStore::get().forEachOf(object, [](const StatePtr& state) { state->paused = true; });
}

void Tween::resume(GameObject& object) {
    TweenStore::get().forEachOf(object, [](const StatePtr& state) { state->paused = false; });
}

bool Tween::isTweening(GameObject& object) {
    bool found = false;
    TweenStore::get().forEachOf(object, [&](const StatePtr&) { found = true; });
    return found;
}

bool Tween::isTweening(GameObject& object, std::string_view name) {
    bool found = false;
    TweenStore::get().forEachOf(object, [&](const StatePtr& state) { found = found || state->name == name; });
    return found;
}

}  // namespace engine
