/*
 * Runs a skeleton's playback for the components that inherit it. The configured fields become a
 * Skeleton and an AnimationState in initialize; each update then advances the state and poses the
 * skeleton from it. Enabled players also sit in one shared list, ordered by creation.
 */
#include "engine/anim/skeleton_player.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/data/fields.h"

namespace engine {

void FloatProperties::setFloat(std::string_view name, float value) {
    if (const auto it = m_values.find(name); it != m_values.end()) {
        it->second = value;
        return;
    }
    m_values.emplace(std::string(name), value);
}

// An unset name reads as 0; hasFloat tells it apart from a value set to 0.
float FloatProperties::getFloat(std::string_view name) const {
    const auto it = m_values.find(name);
    return it == m_values.end() ? 0.0f : it->second;
}

bool FloatProperties::hasFloat(std::string_view name) const { return m_values.find(name) != m_values.end(); }

namespace detail {

namespace {
long g_nextPlayerOrder = 0;
}

// Both objects exist from the start, without data, so other methods can use them before initialize
// has run.
SkeletonPlayer::SkeletonPlayer()
    : m_skeleton(std::make_unique<Skeleton>(nullptr)),
      m_state(std::make_shared<AnimationState>(nullptr)),
      m_order(g_nextPlayerOrder++) {}

SkeletonPlayer::~SkeletonPlayer() { leaveSystem(); }

std::vector<SkeletonPlayer::Joined>& SkeletonPlayer::joined() {
    static std::vector<Joined> players;
    return players;
}

void SkeletonPlayer::setData(std::shared_ptr<const SkeletonData> data) {
    // The name must be read before data is moved away. Having it match also stops initialize from
    // loading an asset over the data given here.
    skeletonData = data ? data->name() : std::string();
    m_data = std::move(data);
    initialize(true);
}

void SkeletonPlayer::initialize(bool overwrite) {
    if (m_initialized && !overwrite) return;
    // Set before loading, so a failed load is not tried again on every update.
    m_initialized = true;
    if (!skeletonData.empty() && (!m_data || m_data->name() != skeletonData)) {
        m_data = SkeletonDataAssets::load(skeletonData);
    }
    m_skeleton = std::make_unique<Skeleton>(m_data);
    m_state = std::make_shared<AnimationState>(m_data);
    if (m_data) {
        if (!initialSkinName.empty()) m_skeleton->setSkin(initialSkinName);
        if (!animationName.empty()) m_state->setAnimation(0, animationName, loop);
    }
    pose();
}

void SkeletonPlayer::update(float deltaTime) {
    if (!m_initialized && configured()) initialize(false);
    // This copy keeps the state alive while its event handlers run, as a handler may call setData
    // and replace m_state.
    const std::shared_ptr<AnimationState> state = m_state;
    // A negative timeScale counts as 0, so it pauses rather than plays backwards.
    state->update(deltaTime * std::max(timeScale, 0.0f));
    // A handler that re-initialised has posed the new state already.
    if (state == m_state) pose();
}

std::string SkeletonPlayer::currentAnimationName() const {
    const TrackEntry* entry = m_state->current(0);
    return entry ? entry->animationName() : std::string();
}

void SkeletonPlayer::setAnimationName(std::string name) {
    animationName = std::move(name);
    if (!m_initialized) return;
    if (animationName.empty()) m_state->clearTrack(0);
    else m_state->setAnimation(0, animationName, loop);
}

void SkeletonPlayer::declareFields(Fields& fields) {
    fields("skeletonData", skeletonData)("initialSkinName", initialSkinName)("animationName", animationName)(
        "loop", loop)("timeScale", timeScale)("unscaledTime", unscaledTime);
}

void SkeletonPlayer::awakePlayer() {
    if (configured()) initialize(false);
}

void SkeletonPlayer::joinSystem(const Object& owner) {
    if (m_joined) return;
    m_joined = true;
    std::vector<Joined>& players = joined();
    // Sorting by m_order keeps creation order after re-enabling: among orders 0, 2 and 5, a
    // returning 3 goes before 5.
    const auto at = std::upper_bound(players.begin(), players.end(), m_order,
                                     [](long order, const Joined& other) { return order < other.player->m_order; });
    players.insert(at, Joined{this, &owner, livenessOf(owner)});
}

void SkeletonPlayer::leaveSystem() {
    if (!m_joined) return;
    m_joined = false;
    std::vector<Joined>& players = joined();
    std::erase_if(players, [this](const Joined& other) { return other.player == this; });
}

void SkeletonPlayer::pose() {
    // The state must be applied first, since the world transforms are worked out from the pose it
    // sets.
    m_state->apply(*m_skeleton);
    m_skeleton->updateWorldTransform();
}

void SkeletonPlayer::frame() {
    update(static_cast<float>(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()));
}

}  // namespace detail
}  // namespace engine
