#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_state.h"
#include "engine/core/object.h"

namespace engine {

class Fields;
class SkeletonSystem;

// A renderer's named float inputs, such as "_FillPhase"; an unset one reads 0.
class FloatProperties {
public:
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    bool hasFloat(std::string_view name) const;
    void clear() { m_values.clear(); }

private:
    std::map<std::string, float, std::less<>> m_values;
};

namespace detail {

// What SkeletonAnimation and SkeletonGraphic share: their configuration, data, skeleton and state, and their
// place in the SkeletonSystem's list (joined while enabled). skeleton() and state() are never missing:
// before initialisation, or when the data fails to load, they are the empty skeleton's.
class SkeletonPlayer {
public:
    static constexpr std::string_view fillPhase = "_FillPhase";

    // Name of the data under assets/skeletons.
    std::string skeletonData;
    // Skin set at initialisation; empty: none (the default skin still answers).
    std::string initialSkinName{SkeletonData::defaultSkinName};
    // Played on track 0 at initialisation; empty: nothing.
    std::string animationName;
    bool loop = false;
    // Multiplies every update's time; 0 freezes.
    float timeScale = 1;
    // Frames advance by the unscaled frame time (playing on while game time stands still).
    bool unscaledTime = false;

    SkeletonPlayer(const SkeletonPlayer&) = delete;
    SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;

    // None until initialised, or when the data failed to load.
    const std::shared_ptr<const SkeletonData>& data() const { return m_data; }
    // Takes the data (and its name) and re-initialises.
    void setData(std::shared_ptr<const SkeletonData> data);
    // Loads the named data (unless set directly), builds a fresh skeleton in its setup pose with the
    // initial skin and a fresh state playing animationName. Without overwrite, only the first call does.
    void initialize(bool overwrite);
    bool isInitialized() const { return m_initialized; }
    bool isValid() const { return m_data != nullptr; }

    // Advances the state by deltaTime x timeScale (0 too: poses a fresh animation), then poses the skeleton.
    // Initialises first when configured and not done yet.
    void update(float deltaTime);

    Skeleton& skeleton() { return *m_skeleton; }
    const Skeleton& skeleton() const { return *m_skeleton; }
    AnimationState& state() { return *m_state; }
    const AnimationState& state() const { return *m_state; }

    // What plays on track 0 now; empty when nothing does.
    std::string currentAnimationName() const;
    // Sets the field and plays it on track 0 with `loop` (empty: clears track 0), once initialised.
    void setAnimationName(std::string name);

    FloatProperties& properties() { return m_properties; }
    const FloatProperties& properties() const { return m_properties; }

protected:
    SkeletonPlayer();
    ~SkeletonPlayer();

    void declareFields(Fields& fields);
    // The owning component calls these from its awake, onEnable and onDisable.
    void awakePlayer();
    void joinSystem(const Object& owner);
    void leaveSystem();

private:
    friend class engine::SkeletonSystem;

    // A player in the system's list, with its owner's liveness for skipping destroyed owners mid-frame.
    struct Joined {
        SkeletonPlayer* player;
        const Object* owner;
        std::shared_ptr<const Liveness> liveness;
    };
    // In creation order.
    static std::vector<Joined>& joined();

    bool configured() const { return m_data || !skeletonData.empty(); }
    void pose();
    // One frame's advance, by the clock the player follows.
    void frame();

    std::shared_ptr<const SkeletonData> m_data;
    std::unique_ptr<Skeleton> m_skeleton;
    // Shared so that an update survives a handler re-initialising the player.
    std::shared_ptr<AnimationState> m_state;
    FloatProperties m_properties;
    bool m_initialized = false;
    bool m_joined = false;
    long m_order;  // creation order: the system runs players in it
};

}  // namespace detail
}  // namespace engine
