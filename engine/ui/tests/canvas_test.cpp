/*
 * Checks how canvases scale, place and order themselves, and how canvas groups shape the alpha,
 * interaction and hits of what lies below them. Layout is not immediate: after a change of screen
 * or hierarchy a test runs loop.tick or Canvas::forceUpdateCanvases before it reads rectangles.
 * Most behaviours are tables of cases run against one set of objects, so a row has to set or
 * restore whatever an earlier row changed.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/loop.h"
#include "engine/media/camera.h"
#include "engine/media/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/tests/rect_test_support.h"

namespace engine {
namespace {

using test::expectNear;
using test::makeRect;

class CanvasTest : public testing::Test {
protected:
    // The screen size is static state, so a resolution set by one test would otherwise carry over
    // into the next.
    void TearDown() override { Screen::reset(); }

    // The rectangle comes first because a canvas is laid out through its RectTransform.
    Canvas& makeCanvas(std::string name, GameObject* parent = nullptr) {
        return *makeRect(std::move(name), parent).gameObject().addComponent<Canvas>();
    }

    Loop loop;
};

TEST(CanvasScalerTest, FactorForScreenSizes) {
    struct Case {
        const char* name;
        CanvasScaler::ScaleMode mode;
        CanvasScaler::ScreenMatchMode match;
        float matchWidthOrHeight;
        Vector2 screen;
        float factor;
    };
    using Mode = CanvasScaler::ScaleMode;
    using Match = CanvasScaler::ScreenMatchMode;
    // The reference is 1920 x 1080. At 1024 x 768 the ratios are 0.533 and 0.711, from which
    // expand takes the first and shrink the second. The log space row has ratios 2 and 0.5: their
    // logarithms to base two are 1 and -1, the halfway mean is 0, and two to the power 0 is 1,
    // where a plain mean would give 1.25.
    const Case cases[] = {
        {"reference size", Mode::ScaleWithScreenSize, Match::Expand, 0, {1920, 1080}, 1},
        {"expand takes the smaller ratio", Mode::ScaleWithScreenSize, Match::Expand, 0, {1024, 768}, 1024.0f / 1920},
        {"shrink takes the larger ratio", Mode::ScaleWithScreenSize, Match::Shrink, 0, {1024, 768}, 768.0f / 1080},
        {"match width", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, {3840, 1080}, 2},
        {"match height", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1, {3840, 1080}, 1},
        {"halfway blends in log space", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, {3840, 540},
         1},
        {"constant pixel size", Mode::ConstantPixelSize, Match::Expand, 0, {500, 500}, 1.5f},
        {"empty screen", Mode::ScaleWithScreenSize, Match::Expand, 0, {0, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasScaler scaler;
        scaler.uiScaleMode = c.mode;
        scaler.screenMatchMode = c.match;
        scaler.matchWidthOrHeight = c.matchWidthOrHeight;
        // Shows up only in the constant pixel size row; the other rows prove that scaling with the
        // screen ignores it.
        scaler.scaleFactor = 1.5f;
        EXPECT_NEAR(scaler.factorFor(c.screen), c.factor, 1e-5f);
    }
}

TEST_F(CanvasTest, OverlayRootCoversTheScreenAndFollowsItsSize) {
    struct Case {
        int width, height;
        float factor;
    };
    Canvas& canvas = makeCanvas("Canvas");
    canvas.gameObject().addComponent<CanvasScaler>();
    // In the second row just the width is halved, yet the factor drops to 0.5, so the canvas
    // measures 1920 x 2160 of its own units.
    const Case cases[] = {{1920, 1080, 1}, {960, 1080, 0.5f}, {3840, 2160, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen::setResolution(c.width, c.height, false);
        // The canvas takes up the new resolution during the frame, not when it is set.
        loop.tick(0.25);
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.factor);
        expectNear(canvas.rectTransform().rect().size(), Vector2{c.width / c.factor, c.height / c.factor});
        // World corners stay in screen pixels whatever the factor is: the scale undoes the
        // division made in the size. Corner 0 is the bottom left and corner 2 the top right.
        const auto corners = canvas.rectTransform().worldCorners();
        expectNear(corners[0], {0, 0, 0});
        expectNear(corners[2], {static_cast<float>(c.width), static_cast<float>(c.height), 0});
    }
}

TEST_F(CanvasTest, ForceUpdatePlacesRootsWithoutAFrame) {
    Canvas& canvas = makeCanvas("Canvas");
    // Places the canvas for the old resolution first, so the check below cannot pass on a first
    // layout alone.
    loop.tick(0.25);
    Screen::setResolution(800, 600, false);
    Canvas::forceUpdateCanvases();
    // The position is that of the centre, half of 800 x 600.
    expectNear(canvas.rectTransform().position(), {400, 300, 0});
    expectNear(canvas.rectTransform().rect().size(), {800, 600});
}

TEST_F(CanvasTest, CameraSpaceRootFillsTheCameraViewAtThePlane) {
    GameObject& eye = GameObject::create("Camera");
    auto* camera = eye.addComponent<Camera>();
    camera->orthographicSize = 4;
    eye.transform().setPosition({3, 2, -10});
    Canvas& canvas = makeCanvas("Canvas");
    canvas.renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = camera;
    canvas.planeDistance = 50;
    Canvas::forceUpdateCanvases();

    EXPECT_EQ(canvas.eventCamera(), camera);
    const auto corners = canvas.rectTransform().worldCorners();
    // The camera stands at z -10 and the plane lies 50 in front of it, which puts the canvas at
    // 40.
    EXPECT_NEAR(corners[0].z, 40, 1e-3f);
    expectNear(RectTransformUtility::worldToScreenPoint(camera, corners[0]), {0, 0}, 0.05f);
    expectNear(RectTransformUtility::worldToScreenPoint(camera, corners[2]), {1920, 1080}, 0.05f);
    // The orthographic size is half the view's height, so 4 makes the canvas 8 world units high.
    EXPECT_NEAR(corners[2].y - corners[0].y, 8, 1e-3f);
}

TEST_F(CanvasTest, NestedCanvasesShareTheRootsCameraAndOrder) {
    Canvas& root = makeCanvas("Root");
    root.sortingOrder = 5;
    Canvas& nested = makeCanvas("Nested", &root.gameObject());
    nested.sortingOrder = 9;
    Canvas& inner = makeCanvas("Inner", &nested.gameObject());

    EXPECT_TRUE(root.isRootCanvas());
    EXPECT_FALSE(nested.isRootCanvas());
    EXPECT_EQ(inner.rootCanvas(), &root);
    // A nested canvas without overrideSorting ignores its own order. The innermost canvas
    // therefore reads the root's 5, until the one between them overrides and supplies its 9.
    EXPECT_EQ(inner.effectiveSortingOrder(), 5);
    nested.overrideSorting = true;
    EXPECT_EQ(inner.effectiveSortingOrder(), 9);
    // The root draws as an overlay, and the nested canvases take their camera, here none, from it.
    EXPECT_EQ(inner.eventCamera(), nullptr);

    // A disabled canvas no longer counts as an ancestor, so the one below it becomes a root.
    root.setEnabled(false);
    EXPECT_TRUE(nested.isRootCanvas());
}

TEST_F(CanvasTest, AllCanvasesSkipsDisabledAndInactiveOnes) {
    Canvas& first = makeCanvas("First");
    Canvas& disabled = makeCanvas("Disabled");
    disabled.setEnabled(false);
    Canvas& hidden = makeCanvas("Hidden");
    hidden.gameObject().setActive(false);
    Canvas& last = makeCanvas("Last");
    EXPECT_EQ(Canvas::allCanvases(), (std::vector<Canvas*>{&first, &last}));
}

TEST_F(CanvasTest, NonPositiveScaleFactorIsRefused) {
    Canvas& canvas = makeCanvas("Canvas");
    LogCapture log;
    canvas.setScaleFactor(0);
    canvas.setScaleFactor(-2);
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1);
    // Both the zero and the negative factor are reported, and the factor in place survives.
    EXPECT_EQ(log.count(LogLevel::Error), 2u);
}

TEST_F(CanvasTest, PlainTransformIsReportedOnceAndNotFatal) {
    GameObject& object = GameObject::create("Plain");
    auto* graphic = object.addComponent<Graphic>();
    LogCapture log;
    // Asks for the missing rectangle once directly and once through the raycast; the two together
    // must log a single error.
    graphic->rectTransform();
    EXPECT_FALSE(graphic->raycast({500, 500}, nullptr));
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.contains("needs a RectTransform"));
}

// Three nested rectangles with groups on the upper two. The members are initialised in declaration
// order, so a parent has to be declared before its child.
class CanvasGroupTest : public CanvasTest {
protected:
    RectTransform& top = makeRect("Top");
    RectTransform& middle = makeRect("Middle", &top.gameObject());
    RectTransform& leaf = makeRect("Leaf", &middle.gameObject());
    CanvasGroup& topGroup = *top.gameObject().addComponent<CanvasGroup>();
    CanvasGroup& middleGroup = *middle.gameObject().addComponent<CanvasGroup>();
};

TEST_F(CanvasGroupTest, GroupsCombineUpToOneIgnoringItsParents) {
    struct Case {
        const char* name;
        float topAlpha, middleAlpha;
        bool topBlocks, middleInteractable, middleIgnoresParents, middleEnabled;
        float alpha;
        bool interactable, raycasts;
    };
    // In the row that ignores parents the top group's 0.5 and its refusal of hits are both cut
    // off, leaving 0.8. In the last row the middle group is disabled, so neither its alpha of 0.1
    // nor its own ignoring of parents applies and the top's 0.5 comes through.
    const Case cases[] = {
        {"defaults", 1, 1, true, true, false, true, 1, true, true},
        {"alphas multiply", 0.5f, 0.5f, true, true, false, true, 0.25f, true, true},
        {"any group blocks hits", 1, 1, false, true, false, true, 1, true, false},
        {"any group stops interaction", 1, 1, true, false, false, true, 1, false, true},
        {"ignoring parents cuts the chain", 0.5f, 0.8f, false, true, true, true, 0.8f, true, true},
        {"a disabled group counts for nothing", 0.5f, 0.1f, true, false, true, false, 0.5f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        topGroup.alpha = c.topAlpha;
        topGroup.blocksRaycasts = c.topBlocks;
        middleGroup.alpha = c.middleAlpha;
        middleGroup.interactable = c.middleInteractable;
        middleGroup.ignoreParentGroups = c.middleIgnoresParents;
        middleGroup.setEnabled(c.middleEnabled);
        EXPECT_NEAR(CanvasGroup::alphaFor(leaf.gameObject()), c.alpha, 1e-6f);
        EXPECT_EQ(CanvasGroup::allowsInteraction(leaf.gameObject()), c.interactable);
        EXPECT_EQ(CanvasGroup::allowsRaycasts(leaf.gameObject()), c.raycasts);
    }
}

TEST_F(CanvasGroupTest, DrawnColourMultipliesColourTintAndGroupAlpha) {
    auto* graphic = leaf.gameObject().addComponent<Graphic>();
    graphic->color = {1, 0.5f, 1, 0.8f};
    topGroup.alpha = 0.5f;
    graphic->crossFadeColor({0.5f, 1, 1, 0.5f}, 0.1f, true);
    // Alpha is 0.8 from the colour, 0.5 from the tint and 0.5 from the group, 0.2 in all. No frame
    // runs in between, so the tint must apply at once in spite of the duration.
    const Color drawn = graphic->drawnColor();
    EXPECT_FLOAT_EQ(drawn.r, 0.5f);
    EXPECT_FLOAT_EQ(drawn.g, 0.5f);
    EXPECT_FLOAT_EQ(drawn.a, 0.8f * 0.5f * 0.5f);

    // The last argument leaves alpha out of the fade, so the tint keeps 0.5 although the colour
    // passed has 0.
    graphic->crossFadeColor({1, 1, 1, 0}, 0, true, false);
    EXPECT_FLOAT_EQ(graphic->tintColor().a, 0.5f);
}

TEST_F(CanvasGroupTest, GraphicHitsNeedAnActiveEnabledTargetTheGroupsAllow) {
    Canvas& canvas = makeCanvas("Canvas");
    top.gameObject().setParent(&canvas.gameObject(), false);
    // Moves the canvas to the screen centre; the points in the table count on the leaf lying
    // there.
    Canvas::forceUpdateCanvases();
    auto* graphic = leaf.gameObject().addComponent<Graphic>();
    EXPECT_EQ(graphic->canvas(), &canvas);
    const Vector2 centre{960, 540};
    struct Case {
        const char* name;
        void (*change)(Graphic&, CanvasGroup&);
        Vector2 point;
        bool hit;
    };
    // The leaf is 100 x 100 around (960, 540), so (1010, 590) is exactly its corner and still a
    // hit, while one pixel further right misses.
    const Case cases[] = {
        {"centre", [](Graphic&, CanvasGroup&) {}, centre, true},
        {"on the edge", [](Graphic&, CanvasGroup&) {}, {1010, 590}, true},
        {"outside", [](Graphic&, CanvasGroup&) {}, {1011, 540}, false},
        {"not a target", [](Graphic& g, CanvasGroup&) { g.raycastTarget = false; }, centre, false},
        {"disabled", [](Graphic& g, CanvasGroup&) { g.setEnabled(false); }, centre, false},
        {"inactive", [](Graphic& g, CanvasGroup&) { g.gameObject().setActive(false); }, centre, false},
        {"a group letting hits through", [](Graphic&, CanvasGroup& group) { group.blocksRaycasts = false; }, centre, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(*graphic, topGroup);
        EXPECT_EQ(graphic->raycast(c.point, nullptr), c.hit);
        // Puts back everything a row may have changed, so each row starts from a graphic that can
        // be hit.
        graphic->raycastTarget = true;
        graphic->setEnabled(true);
        graphic->gameObject().setActive(true);
        topGroup.blocksRaycasts = true;
    }
}

}  // namespace
}  // namespace engine
