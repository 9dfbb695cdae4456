// A brush dragged over a row of painting triggers and along a solid outline: the shape of a traced
// stroke, where every physics step of overlap must mark one point.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/physics/tests/physics_fixture.h"

namespace engine::test {
namespace {

using Calls = std::vector<std::string>;

// Counts the stay calls it gets, per physics step it was told about.
class StayCounter : public Component, public ITriggerHandler2D {
public:
    int stays = 0;
    int enters = 0;
    int exits = 0;
    bool deactivateOnStay = false;

    void onTriggerEnter2D(Collider2D&) override { ++enters; }
    void onTriggerStay2D(Collider2D&) override {
        ++stays;
        if (deactivateOnStay) gameObject().setActive(false);
    }
    void onTriggerExit2D(Collider2D&) override { ++exits; }
};

class TriggerStayTest : public PhysicsTest {
protected:
    TriggerStayTest() {
        Time::setFixedDeltaTime(0.05);  // five physics steps in each 0.25 s frame
        Physics2D::setGravity({0, 0});
        m_brush = &circle("Brush", {-10, 0, 0}, 0.2f);
        body(*m_brush, RigidbodyType2D::Kinematic);
    }

    // A static trigger circle, as a stroke puts one on each curve point.
    StayCounter& trigger(const std::string& name, Vector2 at, float radius = 0.3f) {
        CircleCollider2D& collider = circle(name, at.toVector3(), radius);
        collider.setIsTrigger(true);
        return *collider.gameObject().addComponent<StayCounter>();
    }
    void moveBrush(Vector2 to) { m_brush->transform().setPosition(to.toVector3()); }
    CircleCollider2D& brush() { return *m_brush; }

private:
    CircleCollider2D* m_brush = nullptr;
};

TEST_F(TriggerStayTest, EachOverlappedTriggerHearsOneStayPerStepAndNoneAfterTheExit) {
    StayCounter& first = trigger("First", {0, 0});
    StayCounter& second = trigger("Second", {0.4f, 0});  // overlaps the first: the brush may touch both
    StayCounter& far = trigger("Far", {5, 0});

    moveBrush({0.2f, 0});
    frame();
    for (StayCounter* counter : {&first, &second}) {
        EXPECT_EQ(counter->enters, 1);
        EXPECT_EQ(counter->stays, 4) << "the first step of overlap is the enter, the other four stay";
    }
    EXPECT_EQ(far.enters + far.stays, 0);

    frame();
    EXPECT_EQ(first.stays, 9);
    EXPECT_EQ(second.stays, 9);

    moveBrush({0.8f, 0});  // clear of the first, still on the second
    frame();
    EXPECT_EQ(first.exits, 1);
    EXPECT_EQ(first.stays, 9);
    EXPECT_EQ(second.stays, 14);

    moveBrush({-10, 0});
    frame();
    frame();
    EXPECT_EQ(first.stays, 9);
    EXPECT_EQ(second.stays, 14);
    EXPECT_EQ(second.exits, 1);
}

TEST_F(TriggerStayTest, ATriggerDeactivatedInItsStayHearsItsExitAndNoMoreStays) {
    StayCounter& marked = trigger("Point", {0, 0});
    marked.deactivateOnStay = true;
    StayCounter& next = trigger("Next", {0.3f, 0});
    moveBrush({0.15f, 0});
    frame();
    EXPECT_EQ(marked.stays, 1);
    EXPECT_EQ(marked.exits, 1);
    EXPECT_EQ(next.stays, 4) << "the others go on";
    frame();
    EXPECT_EQ(marked.stays, 1);

    marked.gameObject().setActive(true);  // a refresh arms it again
    frame();
    EXPECT_EQ(marked.enters, 2);
    EXPECT_EQ(marked.stays, 2);
}

TEST_F(TriggerStayTest, ATriggerMovedOntoTheBrushStaysWhereItLands) {
    // The in-order trigger hops to the next point after each mark.
    StayCounter& hopper = trigger("Hopper", {0, 0});
    moveBrush({3, 0});
    frame();
    EXPECT_EQ(hopper.enters, 0);
    hopper.transform().setPosition({3.1f, 0, 0});
    frame();
    EXPECT_EQ(hopper.enters, 1);
    EXPECT_EQ(hopper.stays, 4);
    hopper.transform().setPosition({6, 0, 0});
    frame();
    EXPECT_EQ(hopper.exits, 1);
    EXPECT_EQ(hopper.stays, 4);
}

TEST_F(TriggerStayTest, TheBrushEntersAndLeavesASolidOutlineOfSeveralPaths) {
    GameObject& shape = GameObject::create("Outline");
    auto& outline = *shape.addComponent<PolygonCollider2D>();
    outline.setPathCount(2);
    outline.setPath(0, std::vector<Vector2>{{-1, -0.5f}, {1, -0.5f}, {1, 0.5f}, {-1, 0.5f}});
    outline.setPath(1, std::vector<Vector2>{{4, -0.5f}, {6, -0.5f}, {6, 0.5f}, {4, 0.5f}});
    ContactSpy& spy = *brush().gameObject().addComponent<ContactSpy>();

    moveBrush({5, 0});  // the second path
    frame();
    EXPECT_EQ(spy.calls, (Calls{"collisionEnter Outline", "collisionStay Outline", "collisionStay Outline",
                                "collisionStay Outline", "collisionStay Outline"}));
    moveBrush({0, 0});  // straight over to the first: still the same collider
    frame();
    EXPECT_EQ(spy.calls.back(), "collisionStay Outline");
    moveBrush({2.5f, 0});
    frame();
    EXPECT_EQ(spy.calls.back(), "collisionExit Outline");
    const size_t count = spy.calls.size();
    frame();
    EXPECT_EQ(spy.calls.size(), count);
}

}  // namespace
}  // namespace engine::test
