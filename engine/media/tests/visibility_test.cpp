/*
 * Checks when renderers are told that they became visible or invisible to the cameras. Each test
 * builds cameras and square sprites, runs whole frames through the loop, and compares the notices
 * a spy component collected beside the renderer. Notices mark changes only, so a test compares the
 * full history rather than the latest state. Changes to transforms, layers or cameras show up at
 * the next frame, because the visibility pass runs as a loop system.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/loop.h"
#include "engine/core/transform.h"
#include "engine/core/layer_mask.h"
#include "engine/media/camera.h"
#include "engine/media/renderer_visibility.h"
#include "engine/media/screen.h"
#include "engine/media/sprite_renderer.h"

namespace engine::test {
namespace {

// Records the visibility notices its object gets.
class VisibilitySpy : public Component {
public:
    // Kept in order and with repeats, so a notice sent twice makes a comparison fail.
    std::vector<std::string> calls;

protected:
    void onBecameVisible() override { calls.push_back("visible"); }
    void onBecameInvisible() override { calls.push_back("invisible"); }
};

class VisibilityTest : public testing::Test {
protected:
    VisibilityTest() {
        Screen::reset();
        loop.addSystem(visibility);
    }
    ~VisibilityTest() override {
        // The pass is destroyed before the loop, being declared after it, so it has to be taken
        // out here.
        loop.removeSystem(visibility);
        Screen::reset();
    }

    // The camera sits at z -10 and looks towards positive z, so things at z 0 are in front of it.
    // The orthographic size is half the view's height; the target size sets the aspect ratio, so
    // each test fixes its own view width.
    static Camera& makeCamera(float orthographicSize, int width, int height, Vector3 position = {0, 0, -10}) {
        GameObject& object = GameObject::create("Camera");
        object.transform().setPosition(position);
        Camera& camera = *object.addComponent<Camera>();
        camera.orthographicSize = orthographicSize;
        camera.targetWidth = width;
        camera.targetHeight = height;
        return camera;
    }
    // A plain square sprite renderer with a spy beside it.
    static VisibilitySpy& makeThing(float size, Vector3 position) {
        // The renderer and the spy share one object, which is how the spy hears the renderer's
        // notices. Callers reach the object and the renderer through the returned spy.
        GameObject& object = GameObject::create("Thing");
        object.transform().setPosition(position);
        object.addComponent<SpriteRenderer>()->size = {size, size};
        return *object.addComponent<VisibilitySpy>();
    }
    void frame() { loop.tick(0.25); }

    using Calls = std::vector<std::string>;
    Loop loop;
    RendererVisibility visibility;
};

// Steps a thing just inside and just outside the edge of the view. In the wide case the half width
// is 5 * 1920 / 1080 = 8.89 and the reach 9.89, so the thing is placed at 9.79, still seen, and
// then at 9.99, unseen.
TEST_F(VisibilityTest, MovingInAndOutOfTheViewSendsEachNoticeOnce) {
    const struct {
        const char* what;
        float orthographicSize;
        int width, height;
        float thingSize;
    } cases[] = {
        {"square view, small thing", 5, 1000, 1000, 1},
        {"wide view", 5, 1920, 1080, 2},
        {"tall view", 3, 600, 1200, 0.5f},
        {"thing larger than the view", 1, 800, 600, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Camera& camera = makeCamera(c.orthographicSize, c.width, c.height);
        const float halfWidth = c.orthographicSize * static_cast<float>(c.width) / static_cast<float>(c.height);
        const float reach = halfWidth + c.thingSize / 2;  // centre distance at which the edges touch
        VisibilitySpy& spy = makeThing(c.thingSize, {0, 0, 0});
        const auto* renderer = spy.getComponent<SpriteRenderer>();

        frame();
        EXPECT_EQ(spy.calls, (Calls{"visible"}));
        EXPECT_TRUE(renderer->isVisible());
        spy.transform().setPosition({reach * 0.99f, 0, 0});  // still overlapping
        frame();
        EXPECT_EQ(spy.calls, (Calls{"visible"}));
        spy.transform().setPosition({reach * 1.01f, 0, 0});
        frame();
        // The second frame with nothing changed must not repeat the notice.
        frame();
        EXPECT_EQ(spy.calls, (Calls{"visible", "invisible"}));
        EXPECT_FALSE(renderer->isVisible());
        // Goes from beyond the right edge to below the lower one: unseen both times, so no notice
        // is due.
        spy.transform().setPosition({0, -(c.orthographicSize + c.thingSize / 2) * 1.01f, 0});
        frame();
        EXPECT_EQ(spy.calls, (Calls{"visible", "invisible"})) << "below the view";
        spy.transform().setPosition({0, -(c.orthographicSize + c.thingSize / 2) * 0.99f, 0});
        frame();
        EXPECT_EQ(spy.calls, (Calls{"visible", "invisible", "visible"}));

        // Both objects go before the next case, since a leftover camera would go on seeing things.
        // The tall view's thing leaves at about 1.77, well within the first case's half width of
        // 5.
        destroy(spy.gameObject());
        destroy(camera.gameObject());
        frame();
    }
}

// The cameras stand 100 apart and each sees 5 to either side, so only the right one covers the
// thing. Disabling it leaves no camera that does.
TEST_F(VisibilityTest, AnyOneCameraIsEnough) {
    makeCamera(5, 1000, 1000);
    Camera& right = makeCamera(5, 1000, 1000, {100, 0, -10});
    VisibilitySpy& spy = makeThing(1, {100, 0, 0});
    frame();
    EXPECT_EQ(spy.calls, (Calls{"visible"}));
    right.setEnabled(false);
    frame();
    EXPECT_EQ(spy.calls, (Calls{"visible", "invisible"}));
}

TEST_F(VisibilityTest, TheCullingMaskHidesOtherLayers) {
    Camera& camera = makeCamera(5, 1000, 1000);
    camera.cullingMask = LayerMask::getMask({"UI"});
    VisibilitySpy& spy = makeThing(1, {0, 0, 0});
    frame();
    EXPECT_TRUE(spy.calls.empty());
    // The thing starts on a layer outside the mask; changing the layer alone, with no movement,
    // must bring the notice.
    spy.gameObject().setLayer(Layers::indexOf("UI"));
    frame();
    EXPECT_EQ(spy.calls, (Calls{"visible"}));
}

// Both things are centred in the view, so depth alone decides. The camera at z -10 with a far
// plane of 50 sees up to z 40; one thing is at -20, behind it, and the other at 100.
TEST_F(VisibilityTest, BehindTheCameraOrPastTheFarPlaneIsUnseen) {
    Camera& camera = makeCamera(5, 1000, 1000);
    camera.farClipPlane = 50;
    VisibilitySpy& behind = makeThing(1, {0, 0, -20});
    VisibilitySpy& far = makeThing(1, {0, 0, 100});
    frame();
    EXPECT_TRUE(behind.calls.empty());
    EXPECT_TRUE(far.calls.empty());
}

TEST_F(VisibilityTest, ADisabledRendererBecomesInvisibleAtTheNextPass) {
    makeCamera(5, 1000, 1000);
    VisibilitySpy& spy = makeThing(1, {0, 0, 0});
    frame();
    spy.getComponent<SpriteRenderer>()->setEnabled(false);
    frame();
    EXPECT_EQ(spy.calls, (Calls{"visible", "invisible"}));
    // A further pass while still disabled adds no second "invisible".
    frame();
    spy.getComponent<SpriteRenderer>()->setEnabled(true);
    frame();
    EXPECT_EQ(spy.calls, (Calls{"visible", "invisible", "visible"}));
}

// The hook destroys its own object in the middle of the pass, and the other thing must come
// through. The spy reference is dead after the frame, so the final check asks the list of enabled
// renderers instead.
TEST_F(VisibilityTest, AHookMayDestroyWhatItIsToldAbout) {
    makeCamera(5, 1000, 1000);
    VisibilitySpy& spy = makeThing(1, {0, 0, 0});
    makeThing(1, {0, 0, 0});
    struct Destroyer : Component {
        void onBecameVisible() override { destroy(gameObject()); }
    };
    spy.gameObject().addComponent<Destroyer>();
    frame();
    frame();
    EXPECT_EQ(Renderer::enabledRenderers().size(), 1u);
}

// The pass forgets its answers for renderers gone from the list once they outnumber the live ones; by
// then some of those renderers were freed long ago (a use of one fails under the address sanitizer).
TEST_F(VisibilityTest, AnswersForRenderersFreedLongAgoAreForgottenWithoutTouchingThem) {
    makeCamera(5, 1000, 1000);
    makeThing(1, {0, 0, 0});
    // In each round forty renderers vanish while a single one stays, so the gone far outnumber the
    // live. The frames after the destruction give the pass its chance to drop the old answers.
    for (int round = 0; round < 2; ++round) {
        std::vector<GameObject*> many;
        for (int i = 0; i < 40; ++i) many.push_back(&makeThing(1, {0, 0, 0}).gameObject());
        frame();
        for (GameObject* object : many) destroy(*object);
        frame();
        frame();
    }
    EXPECT_EQ(Renderer::enabledRenderers().size(), 1u);
}

TEST_F(VisibilityTest, ARendererThatStoodStillIsTestedAgainWhenACameraOrItsBoundsChange) {
    Camera& camera = makeCamera(5, 1000, 1000);
    VisibilitySpy& spy = makeThing(1, {0, 0, 0});
    auto& renderer = *spy.getComponent<SpriteRenderer>();
    // The steps build on each other: every change applies to the state the previous one left, so
    // their order matters.
    const struct {
        const char* what;
        void (*change)(Camera& camera, SpriteRenderer& renderer);
        bool visible;
    } steps[] = {
        {"in view", [](Camera&, SpriteRenderer&) {}, true},
        {"the camera moved away", [](Camera& c, SpriteRenderer&) { c.transform().setPosition({50, 0, -10}); }, false},
        {"the camera's object moved back under a parent",
         [](Camera& c, SpriteRenderer&) {
             // The rig at x 50 and the local offset of -50 put the camera back at x 0, over the
             // thing. When the rig later moves to 80, the camera lands at x 30 and sees 25 to 35.
             // A size of 50 widens that to -20 to 80, which takes in the origin again.
             GameObject& rig = GameObject::create("Rig");
             rig.transform().setPosition({50, 0, 0});
             c.gameObject().setParent(&rig, false);
             c.transform().setLocalPosition({-50, 0, -10});
         },
         true},
        {"the rig moved", [](Camera& c, SpriteRenderer&) { c.transform().parent()->setPosition({80, 0, 0}); }, false},
        {"the view widened", [](Camera& c, SpriteRenderer&) { c.orthographicSize = 50; }, true},
        {"the mask left its layer out", [](Camera& c, SpriteRenderer&) { c.cullingMask = Camera::noLayers; }, false},
        {"the mask let it in", [](Camera& c, SpriteRenderer&) { c.cullingMask = Camera::allLayers; }, true},
        {"the view narrowed again", [](Camera& c, SpriteRenderer&) { c.orthographicSize = 5; }, false},
        {"its size reached the view", [](Camera&, SpriteRenderer& r) { r.size = {100, 100}; }, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(camera, renderer);
        frame();
        EXPECT_EQ(renderer.isVisible(), step.visible);
    }
    // Every step flips the answer, so the notices alternate, one for each step.
    EXPECT_EQ(spy.calls, (Calls{"visible", "invisible", "visible", "invisible", "visible", "invisible", "visible",
                                "invisible", "visible"}));
}

// The first thing's hook moves the camera to x 500 while the pass is still running. The second
// stands on the same spot but is tested afterwards, so it must be judged by the new camera
// position. This relies on the first being created, and so visited, earlier.
TEST_F(VisibilityTest, AHookThatMovesTheCameraIsSeenByTheRenderersAfterIt) {
    Camera& camera = makeCamera(5, 1000, 1000);
    struct CameraMover : Component {
        Camera* camera = nullptr;
        void onBecameVisible() override { camera->transform().setPosition({500, 0, -10}); }
    };
    VisibilitySpy& first = makeThing(1, {0, 0, 0});
    first.gameObject().addComponent<CameraMover>()->camera = &camera;
    VisibilitySpy& second = makeThing(1, {0, 0, 0});
    frame();
    EXPECT_EQ(first.calls, (Calls{"visible"}));
    EXPECT_TRUE(second.calls.empty());
}

// "Default" is bit 0 and "UI" bit 5, so together they give 1 + 32 = 33. An unknown name is logged
// and left out, while the known names beside it still count.
TEST(CameraLayerMask, NamesGiveBitsAndUnknownNamesAreReported) {
    EXPECT_EQ(LayerMask::getMask({"Default", "UI"}), 1 | 1 << 5);
    EXPECT_EQ(LayerMask::getMask({}), Camera::noLayers);
    LogCapture log;
    EXPECT_EQ(LayerMask::getMask({"UI", "Nowhere"}), 1 << 5);
    EXPECT_TRUE(log.contains("Nowhere"));
}

}  // namespace
}  // namespace engine::test
