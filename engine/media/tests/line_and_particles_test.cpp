/*
 * Exercises line renderers and particle systems on a loop with fixed frames of 0.25 s, checking
 * their geometry, timing and visibility. A visibility pass compares each renderer's bounds with
 * one camera's view and sends callbacks, which a spy component on the same object records.
 * Particles advance with game time, so their counts and ages follow directly from the number of
 * frames. The last test reads both kinds of component from scene data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene_file.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/media/camera.h"
#include "engine/media/line_renderer.h"
#include "engine/media/particle_system.h"
#include "engine/media/renderer_visibility.h"
#include "engine/media/screen.h"

namespace engine::test {
namespace {

using Calls = std::vector<std::string>;

// Keeps the callbacks in the order they arrive, so a repeated or needless one shows up as an extra
// entry.
class VisibilitySpy : public Component {
public:
    Calls calls;

protected:
    void onBecameVisible() override { calls.push_back("visible"); }
    void onBecameInvisible() override { calls.push_back("invisible"); }
};

// A camera seeing -5..5 in x and y, with the visibility pass in the loop; frames of 0.25 s.
class EffectsTest : public testing::Test {
protected:
    EffectsTest() {
        Screen::reset();
        loop.addSystem(visibility);
        GameObject& object = GameObject::create("Camera");
        object.transform().setPosition({0, 0, -10});
        Camera& camera = *object.addComponent<Camera>();
        // A square target gives an aspect of 1, which makes the view as wide as it is high
        // whatever the screen's shape.
        camera.targetWidth = camera.targetHeight = 100;
    }
    ~EffectsTest() override {
        // The visibility pass is destroyed before the loop, being declared after it, so it has to
        // be taken out first.
        loop.removeSystem(visibility);
        Screen::reset();
        // One test sets the global time scale to zero; restoring it here works even if that test
        // ends early.
        Time::setTimeScale(1);
    }

    template <class R>
    static R& make(Vector3 position = {}) {
        GameObject& object = GameObject::create("Effect");
        object.transform().setPosition(position);
        return *object.addComponent<R>();
    }
    void frame() { loop.tick(0.25); }

    Loop loop;
    RendererVisibility visibility;
};

TEST_F(EffectsTest, ALineKeepsItsPositionsAndRefusesIndicesOutsideThem) {
    LineRenderer& line = make<LineRenderer>();
    line.setPositionCount(3);
    line.setPosition(0, {1, 2, 0});
    line.setPosition(2, {3, 4, 0});
    // The middle point was never set and stays at the origin.
    EXPECT_EQ(line.positions(), (std::vector<Vector3>{{1, 2, 0}, {}, {3, 4, 0}}));
    LogCapture log;
    line.setPosition(3, {9, 9, 9});
    EXPECT_EQ(line.position(-1), Vector3{});
    line.setPositionCount(-2);
    EXPECT_EQ(line.positionCount(), 3);
    // One error each for setting index 3 of three points, reading index -1 and asking for a count
    // of -2. A refused call leaves the points as they were, and the read returns a zero vector.
    EXPECT_EQ(log.count(LogLevel::Error), 3u);
    // Shrinking cuts points off the end and keeps the leading ones.
    line.setPositionCount(1);
    EXPECT_EQ(line.positions(), (std::vector<Vector3>{{1, 2, 0}}));
}

TEST_F(EffectsTest, ALinesWidthAndColourBlendFromStartToEnd) {
    LineRenderer& line = make<LineRenderer>();
    line.startWidth = 0.2f;
    line.endWidth = 0.6f;
    line.startColor = {1, 0, 0, 1};
    line.endColor = {0, 0, 1, 1};
    EXPECT_FLOAT_EQ(line.widthAt(0.5f), 0.4f);
    // The blend position is clamped, so 2 counts as 1 and gives the end width instead of running
    // on to 1.0.
    EXPECT_FLOAT_EQ(line.widthAt(2), 0.6f);
    EXPECT_EQ(line.colorAt(0.5f), (Color{0.5f, 0, 0.5f, 1}));
}

TEST_F(EffectsTest, ALinesBoundsHoldItsPointsAndHalfItsWidthInLocalOrWorldSpace) {
    LineRenderer& line = make<LineRenderer>({10, 0, 0});
    // Without points the bounds shrink to the object's own position.
    EXPECT_EQ(line.bounds(), (Bounds{{10, 0, 0}, {}})) << "no points";
    line.setPositions({{0, 0, 0}, {4, 2, 0}});
    line.startWidth = 0.5f;
    line.endWidth = 1;
    // The wider end counts for the whole line: half of 1 is added on each side in x and y, while z
    // stays flat. In world space the object's x of 10 plays no part.
    EXPECT_EQ(line.bounds(), Bounds::fromMinMax({-0.5f, -0.5f, 0}, {4.5f, 2.5f, 0}));
    line.useWorldSpace = false;
    // The same points are now relative to the object, so the box moves by 10 in x.
    EXPECT_EQ(line.bounds(), Bounds::fromMinMax({9.5f, -0.5f, 0}, {14.5f, 2.5f, 0}));
    line.loop = true;
    line.setPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    // Looping closes the line by repeating the first point at the end, so three points become
    // four.
    EXPECT_EQ(line.worldPoints().size(), 4u);
    EXPECT_EQ(line.worldPoints().back(), (Vector3{10, 0, 0}));
}

TEST_F(EffectsTest, ALineIsSeenWhileAnyPointOrItsWidthReachesTheView) {
    LineRenderer& line = make<LineRenderer>();
    VisibilitySpy& spy = *line.gameObject().addComponent<VisibilitySpy>();
    line.setPositions({{6, 0, 0}, {8, 0, 0}});
    frame();
    // A renderer that has never been in view gets no invisible call for starting outside it.
    EXPECT_TRUE(spy.calls.empty());
    // Half of 2.2 is 1.1, and 6 - 1.1 = 4.9 lies just inside the edge at 5.
    line.startWidth = 2.2f;  // half of it reaches past x = 5
    frame();
    EXPECT_EQ(spy.calls, (Calls{"visible"}));
    line.setPositions({{-20, 0, 0}, {-10, 0, 0}});
    frame();
    EXPECT_EQ(spy.calls, (Calls{"visible", "invisible"}));
}

TEST_F(EffectsTest, ParticlesAreEmittedAtTheRateAndDieAtTheEndOfTheirLifetime) {
    ParticleSystem& effect = make<ParticleSystem>();
    EXPECT_TRUE(effect.isPlaying()) << "plays on awake";
    // The effect began playing when it was created, so it is stopped while its settings change and
    // then played from the start.
    effect.stop(true);
    effect.emissionRate = 4;  // one per 0.25 s frame
    effect.startLifetime = 0.6f;
    effect.play();
    // A particle has age 0 in the frame that emits it, then 0.25 and 0.5, and is gone at 0.75,
    // past its 0.6 s. Three are therefore alive at once from the third frame on.
    const int expected[] = {1, 2, 3, 3, 3};  // each lives two frames and dies in its third
    for (const int count : expected) {
        frame();
        EXPECT_EQ(effect.particleCount(), count);
    }
    effect.stop();
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_TRUE(effect.isAlive()) << "the live ones fly on";
    // The newest particle has age 0 at the stop and needs three more frames to pass 0.6 s.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(effect.particleCount(), 0);
    EXPECT_FALSE(effect.isAlive());
}

TEST_F(EffectsTest, ParticlesFlyAlongTheUpAxisFallAndBlendTheirColour) {
    ParticleSystem& effect = make<ParticleSystem>({1, 2, 0});
    effect.stop(true);
    effect.spreadAngle = 0;
    effect.startSpeed = 2;
    effect.gravity = 4;
    effect.startLifetime = 2;
    effect.startColor = {1, 1, 1, 1};
    effect.endColor = {1, 1, 1, 0};
    effect.transform().setRotation(Quaternion::aboutZ(-90));  // up turned to the right
    effect.emit(1);
    // Gravity changes the speed before the particle moves: 4 x 0.5 gives a fall of 2 a second,
    // which over 0.5 s lowers it by 1. It pulls down the world's y whatever the object's rotation,
    // while the start speed carries x from 1 to 1 + 2 x 0.5 = 2.
    effect.simulate(0.5f);
    ASSERT_EQ(effect.particleCount(), 1);
    const ParticleSystem::Particle& particle = effect.particles().front();
    EXPECT_NEAR(particle.position.x, 2, 1e-5);
    EXPECT_NEAR(particle.position.y, 1, 1e-5);  // 2 - 4 x 0.5 x 0.5
    // At age 0.5 of 2 s a quarter of the blend is done, so alpha has gone from 1 to 0.75.
    EXPECT_FLOAT_EQ(effect.colorOf(particle).a, 0.75f);
}

TEST_F(EffectsTest, AOneShotStopsAfterItsDurationAndALoopBurstsAgain) {
    ParticleSystem& once = make<ParticleSystem>();
    once.stop(true);
    once.looping = false;
    once.duration = 0.5f;
    once.emissionRate = 0;
    once.burstCount = 5;
    once.startLifetime = 10;
    once.play();
    // The burst comes from play itself, before any frame has run.
    EXPECT_EQ(once.particleCount(), 5);
    frame();
    frame();
    // Two frames use up the 0.5 s duration. That ends emission only; the particles, with 10 s to
    // live, remain.
    EXPECT_FALSE(once.isPlaying());
    EXPECT_EQ(once.particleCount(), 5);

    ParticleSystem& looped = make<ParticleSystem>();
    looped.stop(true);
    looped.duration = 0.5f;
    looped.emissionRate = 0;
    looped.burstCount = 2;
    looped.startLifetime = 10;
    looped.maxParticles = 5;
    looped.play();
    frame();
    frame();
    EXPECT_TRUE(looped.isPlaying());
    // Two from play and two more when the duration wraps after 0.5 s. The next wrap would make
    // six, but the limit lets just one in.
    EXPECT_EQ(looped.particleCount(), 4);
    frame();
    frame();
    EXPECT_EQ(looped.particleCount(), 5) << "capped";
}

TEST_F(EffectsTest, ParticlesStandStillAtTimeScaleZeroAndRepeatForASeed) {
    // Builds a new effect for each call, so equal results must come from the seed and not from
    // state left behind by an earlier run.
    const auto positions = [this](std::uint64_t seed) {
        ParticleSystem& effect = make<ParticleSystem>();
        effect.stop(true);
        effect.randomSeed = seed;
        effect.burstCount = 3;
        effect.play();
        frame();
        std::vector<float> xs;
        for (const auto& particle : effect.particles()) xs.push_back(particle.position.x);
        effect.stop(true);
        return xs;
    };
    EXPECT_EQ(positions(7), positions(7));
    EXPECT_NE(positions(7), positions(8));

    ParticleSystem& frozen = make<ParticleSystem>();
    Time::setTimeScale(0);
    // The effect plays from its creation, yet with game time stopped it neither emits nor moves
    // its own clock.
    frame();
    frame();
    EXPECT_EQ(frozen.particleCount(), 0);
    EXPECT_FLOAT_EQ(frozen.time(), 0);
}

TEST_F(EffectsTest, AnEffectIsSeenWhileItsParticlesAreInTheView) {
    ParticleSystem& effect = make<ParticleSystem>({20, 0, 0});
    VisibilitySpy& spy = *effect.gameObject().addComponent<VisibilitySpy>();
    effect.stop(true);
    effect.spreadAngle = 0;
    effect.startSpeed = 0;
    effect.startLifetime = 0.6f;
    frame();
    EXPECT_TRUE(spy.calls.empty());
    effect.transform().setPosition({0, 0, 0});
    // With no speed or spread the particle does not fly out of the view by itself, so its lifetime
    // decides when it disappears.
    effect.emit(1);
    frame();
    EXPECT_EQ(spy.calls, (Calls{"visible"}));
    frame();
    // Together with the frame above that makes 0.75 s, more than the 0.6 s lifetime.
    frame();
    EXPECT_EQ(effect.particleCount(), 0);
    effect.transform().setPosition({20, 0, 0});
    frame();
    // The list is read only after the object has moved away as well, so this pins down a single
    // invisible call but not which of the two frames sent it.
    EXPECT_EQ(spy.calls, (Calls{"visible", "invisible"}));
}

TEST_F(EffectsTest, SceneDataSetsLinesAndEffects) {
    auto prefab = SceneFile::buildPrefab(R"({"objects": [{"name": "Aim", "components": [
        {"type": "engine.LineRenderer", "fields": {"positions": [[0, 0, 0], [1, 2, 0]], "startWidth": 0.3,
            "endColor": [0, 1, 0, 1], "useWorldSpace": false}},
        {"type": "engine.ParticleSystem", "fields": {"playOnAwake": false, "emissionRate": 3, "burstCount": 4,
            "startColor": [1, 0, 0, 1], "randomSeed": 9}}]}]})",
                                         "effects test");
    ASSERT_NE(prefab, nullptr);
    const auto* line = prefab->getComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_FLOAT_EQ(line->startWidth, 0.3f);
    EXPECT_EQ(line->endColor, (Color{0, 1, 0, 1}));
    EXPECT_FALSE(line->useWorldSpace);
    const auto* effect = prefab->getComponent<ParticleSystem>();
    ASSERT_NE(effect, nullptr);
    // Differs from the default, which starts an effect as soon as it is created, so the value must
    // come from the data.
    EXPECT_FALSE(effect->playOnAwake);
    EXPECT_EQ(effect->burstCount, 4);
    EXPECT_EQ(effect->randomSeed, 9u);
    EXPECT_EQ(effect->startColor, (Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace engine::test
