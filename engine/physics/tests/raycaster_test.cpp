/*
 * Clicks at screen positions and checks which object under a camera receives them. The fixture
 * puts the camera and a Physics2DRaycaster on one object, and each target carries a box collider
 * beside a counter of its clicks. World positions are turned into pixels by screenOf, which holds
 * only for the camera placed here.
 */
#include <gtest/gtest.h>

#include "engine/media/camera.h"
#include "engine/physics/colliders2d.h"
#include "engine/physics/physics2d_raycaster.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/tests/ui_event_fixture.h"

namespace engine::test {
namespace {

class ClickSpy : public Component, public IPointerClickHandler {
public:
    void onPointerClick(PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

// An orthographic camera of half height 5 at z -10: 108 screen pixels per world unit, the screen centre at (0, 0).
class PhysicsRaycasterTest : public UiEventTest {
protected:
    PhysicsRaycasterTest() {
        GameObject& object = GameObject::create("Camera");
        object.transform().setPosition({0, 0, -10});
        camera = object.addComponent<Camera>();
        raycaster = object.addComponent<Physics2DRaycaster>();
    }

    // The box is 2 x 2, so a target at x 3 covers x 2..4. The returned counter sits on the
    // collider's own object.
    static ClickSpy& clickable(std::string name, Vector3 position, int layer = 0) {
        GameObject& object = GameObject::create(std::move(name));
        object.transform().setPosition(position);
        object.setLayer(layer);
        object.addComponent<BoxCollider2D>()->setSize({2, 2});
        return *object.addComponent<ClickSpy>();
    }

    static Vector2 screenOf(Vector2 world) { return centre + world * 108; }

    Camera* camera = nullptr;
    Physics2DRaycaster* raycaster = nullptr;
};

TEST_F(PhysicsRaycasterTest, AClickReachesTheColliderUnderThePointer) {
    ClickSpy& left = clickable("Left", {-3, 0, 0});
    ClickSpy& right = clickable("Right", {3, 0, 0});
    clickAt(screenOf({3.5f, 0.5f}));
    EXPECT_EQ(right.clicks, 1);
    EXPECT_EQ(left.clicks, 0);
    // Left covers -4..-2 and Right 2..4, so this click lands between them and the total stays 1.
    clickAt(screenOf({0, 0}));
    EXPECT_EQ(right.clicks + left.clicks, 1);
}

TEST_F(PhysicsRaycasterTest, TheFrontMostColliderTakesTheClick) {
    ClickSpy& back = clickable("Back", {0, 0, 2});
    ClickSpy& front = clickable("Front", {0.5f, 0, -1});
    // At 0.2 the boxes overlap and Front, nearer the camera, wins. At -0.8 only Back is there, as
    // Front starts at -0.5.
    clickAt(screenOf({0.2f, 0}));
    EXPECT_EQ(front.clicks, 1);
    EXPECT_EQ(back.clicks, 0);
    clickAt(screenOf({-0.8f, 0}));
    EXPECT_EQ(back.clicks, 1);
}

TEST_F(PhysicsRaycasterTest, LayersOutsideTheEventMaskAreLeftOutOfPicks) {
    ClickSpy& navigation = clickable("NavigationOnly", {0, 0, -1}, 12);
    ClickSpy& picture = clickable("Picture", {0, 0, 0}, 9);
    // Every bit but 12: the nearer object would otherwise take the click.
    raycaster->eventMask = ~(1 << 12);
    clickAt(screenOf({0, 0}));
    EXPECT_EQ(navigation.clicks, 0);
    EXPECT_EQ(picture.clicks, 1);
}

}  // namespace
}  // namespace engine::test
