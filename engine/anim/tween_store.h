#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/anim/tween.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace engine::detail {

// What a tween animates: it reads its start values and writes the property at a given progress.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    // Reads the start values as the tween starts, after its delay; false once the target is gone.
    virtual bool begin() = 0;
    // Writes the property at progress ratio (eased, may overshoot), dt seconds after the last step; none
    // once the target is gone.
    virtual std::optional<TweenValue> apply(float ratio, float dt) = 0;
    // Tracks without a length (glides) end when they arrive instead.
    virtual bool timed() const { return true; }
    virtual bool arrived() const { return false; }
};

enum class LoopMode { Clamp, PingPong };

struct TweenState {
    int id = 0;
    std::string name;
    Ptr<GameObject> owner;
    std::unique_ptr<TweenTrack> track;
    // Which alternative of TweenValue the track steps.
    size_t valueIndex = 0;
    // A value tween, stopped by stopValueTweens.
    bool isValue = false;
    // Punches and shakes have their own curve: their progress skips the ease.
    bool eased = true;
    // A glide, found again by moveUpdate to re-aim it: world or local.
    enum class Glide { None, World, Local } glide = Glide::None;

    float time = 0;   // seconds per pass
    float delay = 0;  // seconds
    Ease ease = Ease::OutExpo;
    int loops = 1;  // passes; 0 or less: until stopped
    LoopMode loopMode = LoopMode::Clamp;
    bool ignoreTimeScale = false;
    bool paused = false;

    double elapsed = 0;  // seconds of the tween's clock since it was created
    bool started = false;
    // Completed, stopped or dropped: skipped from now on and removed after the pass.
    bool ended = false;

    std::function<void()> onComplete;
    Ptr<Object> completeTarget;
    std::string completeMethod;
    MethodArgument completeArgument;
    std::function<void(const TweenValue&)> onUpdate;
    Ptr<Object> updateTarget;
    std::string updateMethod;
};

// Every tween of the run, in creation order. Tweens created while a pass runs start on the next pass.
class TweenStore {
public:
    static TweenStore& get();

    // A new tween of owner with its id; the caller fills in its kind.
    std::shared_ptr<TweenState> add(GameObject& owner, std::unique_ptr<TweenTrack> track, size_t valueIndex);
    // Advances every running tween by its clock's delta.
    void advance(double scaledDt, double unscaledDt);
    void clear();

    // Visits the tweens of owner that have not ended, in creation order; costs what owner has.
    void forEachOf(const GameObject& owner, const std::function<void(const std::shared_ptr<TweenState>&)>& visit);
    TweenState* findById(int id);

private:
    void dropEndedFromIndex();

    std::vector<std::shared_ptr<TweenState>> m_tweens;
    // The same tweens by the address their owner had when they were added, each in creation order. An owner
    // destroyed leaves its entries until the pass drops them; a new object at that address never matches them,
    // as their owner reads null.
    std::unordered_map<const GameObject*, std::vector<std::shared_ptr<TweenState>>> m_byOwner;
    int m_nextId = 1;
};

}  // namespace engine::detail
