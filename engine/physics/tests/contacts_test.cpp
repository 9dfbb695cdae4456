/*
 * Checks which trigger and collision calls reach components as colliders meet, stay together and
 * part, and how bodies move under physics. Each test builds a small scene with the fixture's
 * helpers, runs whole frames and compares the ordered call list of a ContactSpy with the expected
 * one. Exact lists also catch calls that come twice or too many. Scene changes between frames show
 * up in the next step's calls, except that disabling or destroying a collider raises its exits at
 * once.
 */
#include <gtest/gtest.h>

#include "engine/core/destroy.h"
#include "engine/physics/tests/physics_fixture.h"

namespace engine::test {
namespace {

using Calls = std::vector<std::string>;

// One form of the same scenario: whether the ball is a trigger, and the call names the spies
// should then record. The name becomes the test's suffix.
struct PairCase {
    const char* name;
    bool trigger;
    const char* enter;
    const char* stay;
    const char* exit;
};

class OverlapPairTest : public PhysicsTest, public testing::WithParamInterface<PairCase> {};

// A kinematic circle moved by its transform into a static box (no body), then out again.
TEST_P(OverlapPairTest, EnterOnceStayEachStepExitOnce) {
    const PairCase& c = GetParam();
    BoxCollider2D& wall = box("Box", {0, 0, 0});
    CircleCollider2D& ball = circle("Ball", {5, 0, 0});
    ball.setIsTrigger(c.trigger);
    // The pair needs a body on one side, since two colliders without bodies report nothing.
    body(ball, RigidbodyType2D::Kinematic);
    ContactSpy& wallSpy = *wall.gameObject().addComponent<ContactSpy>();
    ContactSpy& ballSpy = *ball.gameObject().addComponent<ContactSpy>();

    frame();
    EXPECT_TRUE(ballSpy.calls.empty());

    // The box ends at x = 0.5 and the ball now starts at 0.8 - 0.5 = 0.3, so they overlap by 0.2.
    ball.transform().setPosition({0.8f, 0, 0});
    frame();
    EXPECT_EQ(ballSpy.calls, (Calls{std::string(c.enter) + " Box"}));
    EXPECT_EQ(wallSpy.calls, (Calls{std::string(c.enter) + " Ball"}));

    frame();
    frame();
    const std::string stay = std::string(c.stay) + " Box";
    EXPECT_EQ(ballSpy.calls, (Calls{std::string(c.enter) + " Box", stay, stay}));

    // The ball's left edge is now at 2.5, well clear of the box. The second frame shows that the
    // exit is not repeated: one enter, two stays and one exit make 4 calls.
    ball.transform().setPosition({3, 0, 0});
    frame();
    frame();
    EXPECT_EQ(ballSpy.calls.back(), std::string(c.exit) + " Box");
    EXPECT_EQ(ballSpy.calls.size(), 4u);
    EXPECT_EQ(wallSpy.calls.back(), std::string(c.exit) + " Ball");
    EXPECT_EQ(wallSpy.calls.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Forms, OverlapPairTest,
                         testing::Values(PairCase{"Trigger", true, "triggerEnter", "triggerStay", "triggerExit"},
                                         PairCase{"Collision", false, "collisionEnter", "collisionStay",
                                                  "collisionExit"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, TriggerStayComesOnEveryFixedStepOfAFrame) {
    // The step is set after the fixture's constructor, which chose 0.25. The first of the five
    // steps gives the enter, the other four a stay each.
    Time::setFixedDeltaTime(0.05);  // five steps in each 0.25 s frame
    box("Zone", {0, 0, 0}).setIsTrigger(true);
    CircleCollider2D& brush = circle("Brush", {0, 0, 0});
    body(brush, RigidbodyType2D::Kinematic);
    ContactSpy& spy = *brush.gameObject().addComponent<ContactSpy>();
    frame();
    EXPECT_EQ(spy.calls, (Calls{"triggerEnter Zone", "triggerStay Zone", "triggerStay Zone", "triggerStay Zone",
                                "triggerStay Zone"}));
}

TEST_F(PhysicsTest, TwoStaticCollidersNeverReport) {
    box("A", {0, 0, 0}).setIsTrigger(true);
    // The boxes share x from 0 to 0.5, so only the lack of a body keeps them silent.
    ContactSpy& spy = *box("B", {0.5f, 0, 0}).gameObject().addComponent<ContactSpy>();
    frame();
    EXPECT_TRUE(spy.calls.empty());
}

TEST_F(PhysicsTest, DisablingOrDestroyingAColliderMidOverlapRaisesExitAtOnce) {
    BoxCollider2D& zone = box("Zone", {0, 0, 0});
    zone.setIsTrigger(true);
    ContactSpy& zoneSpy = *zone.gameObject().addComponent<ContactSpy>();
    // Both inside the zone, clear of each other.
    CircleCollider2D& first = circle("First", {-0.3f, 0, 0}, 0.2f);
    body(first, RigidbodyType2D::Kinematic);
    ContactSpy& firstSpy = *first.gameObject().addComponent<ContactSpy>();
    CircleCollider2D& second = circle("Second", {0.3f, 0, 0}, 0.2f);
    body(second, RigidbodyType2D::Kinematic);
    frame();
    zoneSpy.calls.clear();
    firstSpy.calls.clear();

    // No frame runs before the checks, so the exits must come from inside setEnabled itself, to
    // both sides.
    first.setEnabled(false);
    EXPECT_EQ(zoneSpy.calls, (Calls{"triggerExit First"}));
    EXPECT_EQ(firstSpy.calls, (Calls{"triggerExit Zone"}));

    destroy(second.gameObject());
    EXPECT_EQ(zoneSpy.calls, (Calls{"triggerExit First", "triggerExit Second"}));

    frame();
    // The next step must not report the two ended pairs again.
    EXPECT_EQ(zoneSpy.calls.size(), 2u);
    // The pair was forgotten on disable, so coming back counts as a new enter, not a stay.
    first.setEnabled(true);
    frame();
    EXPECT_EQ(zoneSpy.calls.back(), "triggerEnter First");
}

// Disables the other side in its enter call.
class Remover : public Component, public ITriggerHandler2D {
public:
    // Runs while the pair's calls are being delivered, so the other collider leaves the world in
    // the middle of that delivery.
    void onTriggerEnter2D(Collider2D& other) override { other.setEnabled(false); }
};

TEST_F(PhysicsTest, AHandlerDisablingTheOtherSideEndsThePairCleanly) {
    BoxCollider2D& zone = box("Zone", {0, 0, 0});
    zone.setIsTrigger(true);
    zone.gameObject().addComponent<Remover>();
    CircleCollider2D& coin = circle("Coin", {0, 0, 0});
    body(coin, RigidbodyType2D::Kinematic);
    ContactSpy& spy = *coin.gameObject().addComponent<ContactSpy>();
    frame();
    // A second frame would reveal a late enter or a repeated exit.
    frame();
    // The zone's enter ran first and disabled the coin: its exit came before it heard its own enter.
    EXPECT_EQ(spy.calls, (Calls{"triggerExit Zone"}));
    EXPECT_FALSE(coin.enabled());
}

TEST_F(PhysicsTest, HandlersOnTheBodysObjectHearChildColliders) {
    GameObject& player = GameObject::create("Player");
    Rigidbody2D& rigidbody = *player.addComponent<Rigidbody2D>();
    rigidbody.setBodyType(RigidbodyType2D::Kinematic);
    ContactSpy& playerSpy = *player.addComponent<ContactSpy>();
    GameObject& feet = GameObject::create("Feet", &player);
    // The circle reaches down to -1 - 0.25 = -1.25, just the ground's top at -1.5 + 0.25, so
    // touching without overlap must count as contact.
    feet.transform().setLocalPosition({0, -1, 0});
    feet.addComponent<CircleCollider2D>()->setRadius(0.25f);
    box("Ground", {0, -1.5f, 0}, {4, 0.5f});
    frame();
    EXPECT_EQ(playerSpy.calls, (Calls{"collisionEnter Ground"}));
    // In the collision passed to a handler, otherRigidbody is the body on the listener's own side,
    // while gameObject is the far side.
    EXPECT_EQ(playerSpy.lastCollision.otherRigidbody, &rigidbody);
    EXPECT_EQ(playerSpy.lastCollision.gameObject->name(), "Ground");
}

TEST_F(PhysicsTest, ADynamicBodyFallsOntoStaticGroundWithContactsPointingUp) {
    box("Ground", {0, 0, 0}, {10, 1});
    CircleCollider2D& ball = circle("Ball", {0, 3, 7});
    Rigidbody2D& rigidbody = body(ball, RigidbodyType2D::Dynamic);
    ContactSpy& spy = *ball.gameObject().addComponent<ContactSpy>();
    Time::setFixedDeltaTime(0.02);
    // The ball's centre falls from 3 to 1, which takes about 0.64 s at 9.81, so the rest of the
    // time lets it settle.
    for (int i = 0; i < 12; ++i) frame();  // three seconds

    ASSERT_FALSE(spy.calls.empty());
    EXPECT_EQ(spy.calls.front(), "collisionEnter Ground");
    ASSERT_GT(spy.lastCollision.contactCount(), 0);
    // The normal points from the ground towards the ball, whose spy recorded it.
    EXPECT_NEAR(spy.lastCollision.contacts[0].normal.x, 0, 1e-3);
    EXPECT_NEAR(spy.lastCollision.contacts[0].normal.y, 1, 1e-3);
    // Resting on the ground's top (0.5) with its radius (0.5); the transform follows, its z kept.
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.03f);
    EXPECT_EQ(ball.transform().position().z, 7);
    EXPECT_NEAR(rigidbody.position().y, ball.transform().position().y, 1e-5);
}

TEST_F(PhysicsTest, MovePositionLandsExactlyAndPushesADynamicBody) {
    BoxCollider2D& pusher = box("Pusher", {0, 0, 0});
    Rigidbody2D& kinematic = body(pusher, RigidbodyType2D::Kinematic);
    CircleCollider2D& ball = circle("Ball", {1.2f, 0, 0});
    Rigidbody2D& dynamic = body(ball, RigidbodyType2D::Dynamic);
    // With no gravity, only the push can move the ball.
    dynamic.setGravityScale(0);
    Time::setFixedDeltaTime(0.05);
    // The pusher's right edge goes from 0.5 to 1.0, past the ball's left edge at 0.7. The move
    // takes the first of the frame's five steps; the other four must not carry the pusher further.
    kinematic.movePosition({0.5f, 0});
    frame();
    EXPECT_EQ(pusher.transform().position().x, 0.5f);
    // The speed used for the move must not remain: the body was at rest before it.
    EXPECT_EQ(kinematic.velocity(), Vector2::zero());
    EXPECT_GT(ball.transform().position().x, 1.2f);
}

TEST_F(PhysicsTest, ABodyOutOfTheSimulationLeavesQueriesAndContacts) {
    CircleCollider2D& ball = circle("Ball", {0, 0, 0});
    Rigidbody2D& rigidbody = body(ball, RigidbodyType2D::Kinematic);
    ContactSpy& spy = *box("Zone", {0, 0, 0}).gameObject().addComponent<ContactSpy>();
    frame();
    EXPECT_EQ(Physics2D::overlapPointAll({0, 0}).size(), 2u);
    rigidbody.setSimulated(false);
    // Unlike disabling a collider, setSimulated(false) raises no exit itself, so the spy hears it
    // only after a step.
    frame();
    EXPECT_EQ(spy.calls.back(), "collisionExit Ball");
    EXPECT_EQ(Physics2D::overlapPointAll({0, 0}).size(), 1u);
}

}  // namespace
}  // namespace engine::test
