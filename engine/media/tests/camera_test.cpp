/*
 * Checks how a camera converts points between world, viewport and screen, which pixels its rect
 * covers, and how the main camera and the drawing order are chosen. Screen points are pixels
 * counted from the lower left, viewport points run from 0 to 1 across the camera's rect, and z
 * carries the distance from the camera in both. Screen settings are global and are reset around
 * each test; after a reset the expectations assume 1920 x 1080.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/tests/expect_near.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene_file.h"
#include "engine/core/transform.h"
#include "engine/media/camera.h"
#include "engine/media/screen.h"

namespace engine {
namespace {

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) { test::expectNear(actual, expected, tolerance); }

class CameraTest : public testing::Test {
protected:
    CameraTest() { Screen::reset(); }
    ~CameraTest() override { Screen::reset(); }

    // From z -10 a camera looks along +z, so a world point at z 0 lies at distance 10, the z seen
    // in many results here.
    Camera& makeCamera(const char* name, Vector3 position = {0, 0, -10}) {
        GameObject& object = GameObject::create(name);
        object.transform().setPosition(position);
        return *object.addComponent<Camera>();
    }

    Loop loop;
};

TEST_F(CameraTest, MapsTheViewOntoTheScreen) {
    Camera& camera = makeCamera("Main");
    expectNear(camera.worldToScreenPoint({0, 0, 0}), {960, 540, 10});
    // The default view reaches 5 units up and 5 x 16 / 9 sideways, so this point is the upper
    // right corner of the screen; its z of 2 adds to the camera's 10.
    expectNear(camera.worldToScreenPoint({5 * 16.0f / 9, 5, 2}), {1920, 1080, 12}, 1e-3f);
    expectNear(camera.worldToViewportPoint({0, -5, 0}), {0.5f, 0, 10});
    expectNear(camera.screenToWorldPoint({0, 0, 10}), {-5 * 16.0f / 9, -5, 0});
    EXPECT_EQ(camera.pixelWidth(), 1920);
    EXPECT_EQ(camera.pixelHeight(), 1080);
    EXPECT_FLOAT_EQ(camera.aspect(), 16.0f / 9);
}

TEST_F(CameraTest, WorldToScreenAndBackIsIdentity) {
    // Each row varies one thing or a few: screen shape, zoom, position, part of the target, a
    // render target or a turn. A target size of 0 means that the camera draws to the screen.
    struct Case {
        int screenWidth, screenHeight;
        float size;
        Vector3 position;
        float turn;  // degrees about z
        Rect rect;
        int targetWidth, targetHeight;
    };
    const Case cases[] = {
        {1920, 1080, 5, {0, 0, -10}, 0, {0, 0, 1, 1}, 0, 0},
        {1024, 768, 3.2f, {3, -2, -10}, 0, {0, 0, 1, 1}, 0, 0},
        {800, 1280, 12, {-40, 7.5f, -1}, 0, {0, 0, 1, 1}, 0, 0},
        {1920, 1080, 5, {1, 2, -10}, 0, {0.25f, 0.1f, 0.5f, 0.5f}, 0, 0},
        {1920, 1080, 3.84f, {100, 100, -10}, 0, {0, 0, 1, 1}, 1024, 768},
        {1280, 720, 6, {2, 1, -5}, 30, {0, 0, 1, 1}, 0, 0},
    };
    const Vector3 worldPoints[] = {{0, 0, 0}, {1.5f, -2.25f, 3}, {-7, 4, 0.5f}};
    // Here z is a distance in front of the camera, not a world coordinate. The points need not
    // fall inside the camera's rect, as the conversions do not clip.
    const Vector3 screenPoints[] = {{0, 0, 10}, {333, 444, 1}, {1000, 20, 25}};
    for (const Case& c : cases) {
        Screen::setResolution(c.screenWidth, c.screenHeight, false);
        Camera& camera = makeCamera("Camera", c.position);
        camera.transform().setLocalEulerAngles({0, 0, c.turn});
        camera.orthographicSize = c.size;
        camera.rect = c.rect;
        camera.targetWidth = c.targetWidth;
        camera.targetHeight = c.targetHeight;
        for (Vector3 world : worldPoints) {
            SCOPED_TRACE(testing::Message() << c.screenWidth << "x" << c.screenHeight << " size " << c.size);
            expectNear(camera.screenToWorldPoint(camera.worldToScreenPoint(world)), world);
            expectNear(camera.viewportToWorldPoint(camera.worldToViewportPoint(world)), world);
        }
        for (Vector3 screen : screenPoints) {
            // Results are in pixels here, up to about a thousand, where float rounding is coarser,
            // so the tolerance is wider than for world units.
            expectNear(camera.worldToScreenPoint(camera.screenToWorldPoint(screen)), screen, 1e-3f);
        }
    }
}

TEST_F(CameraTest, ViewportCoversTheCamerasRectOfItsTarget) {
    Camera& camera = makeCamera("Camera");
    camera.rect = {0.5f, 0.25f, 0.5f, 0.5f};
    // The left edge is 0.5 x 1920 = 960 and the bottom 0.25 x 1080 = 270; half of each side gives
    // 960 x 540.
    EXPECT_EQ(camera.pixelRect(), (Rect{960, 270, 960, 540}));
    expectNear(camera.viewportToScreenPoint({0, 0, 3}), {960, 270, 3});
    expectNear(camera.viewportToScreenPoint({1, 1, 0}), {1920, 810, 0});
    expectNear(camera.screenToViewportPoint({1440, 540, 0}), {0.5f, 0.5f, 0});
    // Points outside the rect are extrapolated: (0 - 960) / 960 = -1 and (0 - 270) / 540 = -0.5.
    expectNear(camera.screenToViewportPoint({0, 0, 0}), {-1, -0.5f, 0});

    camera.rect = {0.75f, -0.5f, 1, 1};  // clipped to the target
    // Across, 0.75 to 1.75 is cut at 1, leaving 480 pixels; upward, -0.5 to 0.5 is cut at 0,
    // leaving 540.
    EXPECT_EQ(camera.pixelRect(), (Rect{1440, 0, 480, 540}));
    // An empty rect would mean dividing by zero. The conversion answers 0, 0 and keeps z, and the
    // aspect falls back to 1.
    camera.rect = {0.2f, 0.2f, 0, 0};
    expectNear(camera.screenToViewportPoint({500, 500, 1}), {0, 0, 1});
    EXPECT_FLOAT_EQ(camera.aspect(), 1);
}

TEST_F(CameraTest, RenderTargetGivesSizeAndAspect) {
    Camera& camera = makeCamera("Minigame");
    camera.targetWidth = 1024;
    camera.targetHeight = 768;
    // A screen of another shape, set to show that it has no say in the size or aspect once the
    // camera has its own target.
    Screen::setResolution(1280, 720, false);
    EXPECT_EQ(camera.pixelWidth(), 1024);
    EXPECT_EQ(camera.pixelHeight(), 768);
    EXPECT_FLOAT_EQ(camera.aspect(), 4.0f / 3);
    expectNear(camera.worldToScreenPoint({0, 0, 0}), {512, 384, 10});
}

TEST_F(CameraTest, PerspectiveWidensWithDistance) {
    Camera& camera = makeCamera("Camera");
    camera.orthographic = false;
    camera.fieldOfView = 90;  // half height equals the distance
    expectNear(camera.worldToViewportPoint({0, 10, 0}), {0.5f, 1, 10});
    // At distance 20 the view reaches 20 units up, so a height of 10 is halfway from the middle to
    // the top: 0.5 + 10 / 40 = 0.75.
    expectNear(camera.worldToViewportPoint({0, 10, 10}), {0.5f, 0.75f, 20});
    // At distance 4 the bottom edge is 4 units down, and the camera's z of -10 plus 4 gives -6.
    expectNear(camera.viewportToWorldPoint({0.5f, 0, 4}), {0, -4, -6});
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& untagged = makeCamera("Other");
    // The disabled and the inactive camera both carry the tag and come before the main one, so
    // being enabled must be checked and not just the order.
    Camera& disabled = makeCamera("Disabled");
    disabled.gameObject().setTag("MainCamera");
    disabled.setEnabled(false);
    Camera& inactive = makeCamera("Inactive");
    inactive.gameObject().setTag("MainCamera");
    inactive.gameObject().setActive(false);
    Camera& main = makeCamera("Main");
    main.gameObject().setTag("MainCamera");
    Camera& later = makeCamera("Later");
    later.gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), &main);
    main.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), &later);
    EXPECT_NE(Camera::main(), &untagged);
}

TEST_F(CameraTest, AllCamerasAreEnabledOnesByDepthTiesInSceneOrder) {
    Camera& ui = makeCamera("UI");
    ui.depth = 10;
    Camera& a = makeCamera("A");
    Camera& off = makeCamera("Off");
    off.setEnabled(false);
    Camera& back = makeCamera("Back");
    back.depth = -1;
    Camera& b = makeCamera("B");
    // Lower depth comes first: -1, then the two at the default 0 in scene order, then 10.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&back, &a, &b, &ui}));
}

TEST_F(CameraTest, MainFollowsEnablingDisablingAndTheTagReadAtTheCall) {
    Camera& first = makeCamera("First");
    Camera& second = makeCamera("Second");
    // Steps name their expected camera by its index in this list; 0 stands for none.
    Camera* const answers[] = {nullptr, &first, &second};
    const struct {
        const char* what;
        void (*change)(Camera& first, Camera& second);
        int expected;  // in answers
    } steps[] = {
        {"no tag yet", [](Camera&, Camera&) {}, 0},
        {"second tagged", [](Camera&, Camera& b) { b.gameObject().setTag("MainCamera"); }, 2},
        {"first tagged too: scene order decides", [](Camera& a, Camera&) { a.gameObject().setTag("MainCamera"); }, 1},
        {"first disabled", [](Camera& a, Camera&) { a.setEnabled(false); }, 2},
        {"first enabled again, after the second", [](Camera& a, Camera&) { a.setEnabled(true); }, 1},
        {"first untagged", [](Camera& a, Camera&) { a.gameObject().setTag("Untagged"); }, 2},
        {"second's object deactivated", [](Camera&, Camera& b) { b.gameObject().setActive(false); }, 0},
    };
    // The changes add up, each step starting from the state the one before it left, so their order
    // matters.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(first, second);
        EXPECT_EQ(Camera::main(), answers[step.expected]);
    }
}

TEST_F(CameraTest, MainAndTiesAmongAllCamerasGoInSceneOrderNotEnableOrder) {
    Camera& a = makeCamera("A");
    Camera& b = makeCamera("B");
    Camera& c = makeCamera("C");
    for (Camera* camera : {&a, &b, &c}) camera->gameObject().setTag("MainCamera");
    // Switching off both and then on again in the order c, a makes the enabling order b, c, a,
    // which differs from the scene order a, b, c expected below.
    c.setEnabled(false);
    a.setEnabled(false);
    c.setEnabled(true);
    a.setEnabled(true);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&a, &b, &c}));
    EXPECT_EQ(Camera::main(), &a);

    // Moving an object among its siblings must show up at the next call, although no camera was
    // enabled or disabled in between.
    c.gameObject().setAsFirstSibling();
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&c, &a, &b}));
    EXPECT_EQ(Camera::main(), &c);

    // A parent comes before its children.
    a.gameObject().setParent(&b.gameObject());
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&c, &b, &a}));
    // The persistent scene is searched last.
    c.gameObject().dontDestroyOnLoad();
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&b, &a, &c}));
    EXPECT_EQ(Camera::main(), &b);
}

TEST_F(CameraTest, ReadsItsFieldsFromSceneData) {
    auto prefab = SceneFile::buildPrefab(R"({"objects": [{"name": "Cam", "components": [{"type": "engine.Camera",
        "fields": {"orthographicSize": 7.5, "depth": 2, "cullingMask": 32, "rect": [0, 0, 0.5, 1],
                   "backgroundColor": [1, 0, 0], "targetWidth": 1024, "targetHeight": 768,
                   "clearFlags": "SolidColor"}}]}]})",
                                         "camera test");
    ASSERT_NE(prefab, nullptr);
    const Camera* camera = prefab->getComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.5f);
    EXPECT_FLOAT_EQ(camera->depth, 2);
    // The mask 32 is 1 shifted left by 5, so layer 5 is included and layer 0 is not.
    EXPECT_TRUE(camera->cullsLayer(5));
    EXPECT_FALSE(camera->cullsLayer(0));
    EXPECT_EQ(camera->rect, (Rect{0, 0, 0.5f, 1}));
    // Only three numbers were given for the colour; alpha then becomes 1.
    EXPECT_EQ(camera->backgroundColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_TRUE(camera->rendersToTarget());
    // Neither this field nor the far plane appears in the data, so both keep their defaults.
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 1000);
}

}  // namespace
}  // namespace engine
