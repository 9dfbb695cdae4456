/*
 * Drives the camera manager through screen sizes, views, moves and configurations and checks where
 * the main camera ends up. The fixture builds the cameras, the configuration, the event manager,
 * the spy and the manager as engine objects, so the manager works on the frames of the fixture's
 * loop as well as on direct calls. A typical test calls Init, sets a screen size, picks a view
 * with one of the calculation calls and compares size and position. Screen and time scale are
 * shared by the whole process and are put back after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/media/camera.h"
#include "engine/media/screen.h"
#include "engine/ui/canvas.h"
#include "game/content/AspectSetup.h"
#include "game/content/IBubbleCanvas.h"
#include "game/content/IIngameMenuFraming.h"
#include "game/content/ROOT_CameraConfig.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/content/ROOT_LocationCameraConfig.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/services/ILevelLauncher.h"

namespace Root {
namespace {

using Settings = ROOT_CameraConfig::Settings;

// Packs the two sides of a ratio, half the view's height and a position into shared settings:
// aspect(16, 10, 6, {0, 1}) stands for the ratio 1.6. The extra HUD width goes in through its own
// setter.
Settings aspect(float x, float y, float size, engine::Vector2 position, float additionalHudWidth = 0) {
    auto settings = std::make_shared<AspectRatioSettings>(x, y, size, position);
    settings->SetAdditionalHudWidth(additionalHudWidth);
    return settings;
}

// Records what the camera manager tells the in-game menu and the bubble canvas.
class FramingSpy : public engine::Component, public IIngameMenuFraming, public IBubbleCanvas {
public:
    // A field still at -1 means that ResizeHUDs was not called, while 0 is a real answer from the
    // manager.
    float additionalWidth = -1;
    float additionalHeight = -1;
    // The tests compare the address: it must be the very settings object of the configuration, not
    // an equal copy. Null can mean "not told" or "told null", so the call counters stand beside
    // the pointers.
    AspectRatioSettings* uiOffsets = nullptr;
    AspectRatioSettings* cutsceneOffsets = nullptr;
    int uiOffsetCalls = 0;
    int cutsceneOffsetCalls = 0;
    std::string hud;  // "bottom 108" or "left 0"
    int alignedBubbles = 0;

    void ResizeHUDs(float width, float height) override {
        additionalWidth = width;
        additionalHeight = height;
    }
    void SetMenusUIOffsets(AspectRatioSettings* settings) override {
        uiOffsets = settings;
        ++uiOffsetCalls;
    }
    void SetMenusCutscenesOffsets(AspectRatioSettings* settings) override {
        cutsceneOffsets = settings;
        ++cutsceneOffsetCalls;
    }
    // The cast drops a fraction, so 108.9 would be kept as "bottom 108". Both calls write the same
    // string, so just the latest placement survives.
    void ShowHudHorrizontalBottom(float size) override { hud = "bottom " + std::to_string(static_cast<int>(size)); }
    void ShowHudVerticalLeft(float size) override { hud = "left " + std::to_string(static_cast<int>(size)); }
    void HideAllBubbles() override {}
    void DestroyAllBubbles() override {}
    void AlignBubbles(bool /*instant*/) override { ++alignedBubbles; }
};

// A launcher whose gameplay plays or not, as the test says.
class LauncherStandIn : public engine::Component, public ILevelLauncher {
public:
    // One flag answers both questions below, so a test cannot have content playing without
    // gameplay.
    bool gameplay = false;
    const std::string& CurrentLevelID() const override { return m_level; }
    const std::string& ContentID() const override { return m_level; }
    bool IsPlayingContent() const override { return gameplay; }
    bool IsPlayingGameplay() const override { return gameplay; }

private:
    std::string m_level;
};

// A base scene's cameras: the main camera (which is also the gameplay camera) 10 units in front of the
// scene, the secondary cameras, the manager with its configuration and a spy as its framing clients.
// Frames last 0.25 s; one has run before each test so a move's first step sees a whole frame.
class CameraManagerTest : public testing::Test {
protected:
    // The members are already built when this body runs; it wires them together. The tick comes
    // last and leaves a current frame of 0.25 s, so a one-second move started by a test covers its
    // first quarter at once.
    CameraManagerTest() {
        engine::Screen::reset();
        mainCamera.gameObject().setTag("MainCamera");
        mainCamera.transform().setPosition({0, 0, -10});
        cameras.gameplayCamera = &mainCamera;
        cameras.onTopCamera = &onTop;
        cameras.inGamePopupsCamera = &popups;
        cameras.toolsCamera = &tools;
        cameras.globalCameraConfig = &config;
        cameras.SetFramingClients(&spy, &spy);
        loop.tick(0.25);
    }
    // The screen's listeners, its size and the time scale are static and would leak into the next
    // test. The listeners go first, so that resetting the screen cannot call them.
    ~CameraManagerTest() override {
        engine::Screen::sizeChanged().clear();
        engine::Screen::reset();
        engine::Time::setTimeScale(1);
    }

    template <class T>
    static T& add(const std::string& name) {
        return *engine::GameObject::create(name).addComponent<T>();
    }
    // Windowed unless stated. A window outside the gameplay range gets a size request and a full
    // screen does not, which matters to tests that tick the loop on a very wide screen.
    static void setScreen(int width, int height, bool fullScreen = false) {
        engine::Screen::setResolution(width, height, fullScreen);
    }
    // The example ranges: max 2:1, one key 1.6, min 4:3; the additional-width border stays 1.61.
    void useExampleRanges(bool shifting = false) {
        // The fraction in 40.7 shows the rounding: the menu is told 40. The key's 30 belongs to
        // the ratio 1.6, just under the 1.61 border, and is told as 0.
        config.maxGameplayAspect = aspect(2, 1, 5, {0, 0}, 40.7f);
        config.keyGameplayAspects = {aspect(16, 10, 6, {0, 1}, 30)};
        // Sizes 5, 6, 7 and heights 0, 1, 2 change in step, so a wrong neighbour or a wrong share
        // shows in both size and y.
        config.minGameplayAspect = aspect(4, 3, 7, {0, 2});
        config.SetUseShiftingHorizontallyCameraAndHUD(shifting);
    }
    // Compares within 0.0001 because the values come from interpolation and from summed frame
    // steps.
    void expectCameraAt(float size, engine::Vector2 position) const {
        EXPECT_NEAR(mainCamera.orthographicSize, size, 1e-4f);
        EXPECT_NEAR(mainCamera.transform().position().x, position.x, 1e-4f);
        EXPECT_NEAR(mainCamera.transform().position().y, position.y, 1e-4f);
        EXPECT_FLOAT_EQ(mainCamera.transform().position().z, -10) << "the depth stays";
    }
    engine::Vector2 mainPosition() const { return mainCamera.transform().position().xy(); }

    // Members are initialised in this order: the game state first and the manager last, when the
    // cameras, the configuration, the event manager and the spy exist.
    testing_support::ScopedGameState state{"camera-manager"};
    engine::Loop loop;
    engine::Camera& mainCamera = add<engine::Camera>("Main Camera");
    engine::Camera& onTop = add<engine::Camera>("OnTopCamera");
    engine::Camera& popups = add<engine::Camera>("InGamePopupsCamera");
    engine::Camera& tools = add<engine::Camera>("ToolsCamera");
    ROOT_CameraConfig& config = add<ROOT_CameraConfig>("GlobalCameraConfig");
    ROOT_EventManager& events = add<ROOT_EventManager>("EventManager");
    FramingSpy& spy = add<FramingSpy>("IngameMenu");
    ROOT_CameraManager& cameras = add<ROOT_CameraManager>("CameraManager");
};

// The camera starts off centre at (3, 4) so that the jump to (0, 0) can be seen. Init frames at
// once, so no move is left running.
TEST_F(CameraManagerTest, InitFramesTheBaseViewWithTheMainCamerasDepth) {
    setScreen(1500, 1000);
    mainCamera.transform().setPosition({3, 4, -10});
    cameras.Init();
    EXPECT_EQ(cameras.MainCamera(), &mainCamera);
    EXPECT_FLOAT_EQ(cameras.CurrentAspect(), 1.5f);
    expectCameraAt(5.12f, {0, 0});
    EXPECT_FALSE(cameras.IsMoving());
}

// The size is half the height that shows 2048 pixels of width at 100 pixels per unit: 2048 / 2.1 /
// 200 = 4.876. It is held between 4.75 and 5.12: at 1.999 the formula gives 5.123 and ends at
// 5.12, at 2.156 it gives 4.7495 and ends at 4.75.
TEST_F(CameraManagerTest, TheBaseViewShowsTheReferenceWidthBetweenTwoFixedSizes) {
    cameras.Init();
    const struct {
        int width;
        float size;
    } cases[] = {
        {1500, 5.12f}, {1999, 5.12f}, {2000, 5.12f}, {2100, 2048.0f / 2.1f / 200}, {2155, 2048.0f / 2.155f / 200},
        {2156, 4.75f}, {2200, 4.75f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        setScreen(c.width, 1000);
        cameras.MoveSceneCamera({1, 1}, 2, 0, nullptr);  // the base view resets the scene's offset and zoom
        bool called = false;
        // An instant view calls back before the call returns, so the flag can be checked without a
        // tick.
        cameras.InitBaseCalculation(true, [&called] { called = true; });
        EXPECT_TRUE(called);
        expectCameraAt(c.size, {0, 0});
    }
    EXPECT_NEAR(2048.0f / 2.1f / 200, 4.876f, 1e-3f);
}

// The share between two neighbours is linear in the aspect. 1.5 lies between 4:3 and 1.6: (1.6 -
// 1.5) / (1.6 - 1.3333) = 0.375, so the size is 6 + 0.375 = 6.375 and y is 1.375. Beyond the max
// the size stays at 5.
TEST_F(CameraManagerTest, TheInGameViewInterpolatesBetweenTheNeighbouringKeyAspects) {
    cameras.Init();
    struct Case {
        const char* name;
        int width, height;
        bool shifting;
        float size;
        engine::Vector2 position;
        float additionalWidth;
        const char* offsets;  // which setting the HUD offsets come from
        const char* hud;
    };
    // The offsets come from the setting at or just below the screen's aspect: 1.8 takes the key,
    // 1.5 the min. With shifting on, the max's 40.7 is not used. Instead the excess of 2.4 - 2 =
    // 0.4 times 1536 gives 614.4, which moves the camera left by 614.4 / 200 = 3.072 and reaches
    // the menu rounded up to 615.
    const Case cases[] = {
        {"between key and max", 1800, 1000, false, 5.5f, {0, 0.5f}, 0, "key", "left 0"},
        {"at the key", 1600, 1000, false, 6, {0, 1}, 0, "key", "left 0"},
        {"between min and key", 1500, 1000, false, 6.375f, {0, 1.375f}, 0, "min", "bottom 108"},
        {"at the min", 4000, 3000, false, 7, {0, 2}, 0, "min", "bottom 108"},
        {"at the max", 2000, 1000, false, 5, {0, 0}, 40, "max", "left 0"},
        {"wider than the max", 2400, 1000, false, 5, {0, 0}, 40, "max", "left 0"},
        {"wider than the max, shifted", 2400, 1000, true, 5, {-3.072f, 0}, 615, "max", "left 0"},
        {"at the max, shifted", 2000, 1000, true, 5, {0, 0}, 0, "max", "left 0"},
        {"below the max, shifted", 1800, 1000, true, 5.5f, {0, 0.5f}, 0, "key", "left 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useExampleRanges(c.shifting);
        setScreen(c.width, c.height);
        cameras.InitInGameCalculation(true, nullptr);
        expectCameraAt(c.size, c.position);
        EXPECT_FLOAT_EQ(spy.additionalWidth, c.additionalWidth);
        EXPECT_FLOAT_EQ(spy.additionalHeight, 0);
        const std::string offsets = c.offsets;
        AspectRatioSettings* expected = offsets == "key"   ? config.keyGameplayAspects[0].get()
                                        : offsets == "min" ? config.minGameplayAspect.get()
                                        : offsets == "max" ? config.maxGameplayAspect.get()
                                                           : nullptr;
        EXPECT_EQ(spy.uiOffsets, expected);
        EXPECT_EQ(spy.hud, c.hud);
    }
}

// Narrower than 4:3, the width is kept by raising the size: 7.1 at 4:3 becomes 4/3 / 1 x 7.1 =
// 9.467 on a square screen. The camera also moves down from its y of 0.5.
TEST_F(CameraManagerTest, BelowTheNarrowestAspectTheWidthStaysAndTheHudGetsTheExtraHeight) {
    cameras.Init();
    struct Case {
        const char* name;
        int width, height;
        engine::Vector2 reference;  // of the main canvas; none for (0, 0)
        float size;
        float y;
        float additionalHeight;
    };
    // At 5:4 the extra height is 2048 / 1.25 - 1536 = 102.4. The HUD gets it rounded up to 103,
    // while the camera goes down by the unrounded 102.4 / 200 = 0.512. A canvas with a reference
    // width of 1000 takes the place of the 2048: 1000 - 750 = 250.
    const Case cases[] = {
        // 4/3 / 1 x 7.1, moved down by ceil(2048 / 1 - 2048 x 0.75) / 200.
        {"square", 1000, 1000, {0, 0}, 4.0f / 3 * 7.1f, 0.5f - 2.56f, 512},
        {"square, smaller reference", 1000, 1000, {1000, 500}, 4.0f / 3 * 7.1f, 0.5f - 1.25f, 250},
        {"5:4", 1250, 1000, {0, 0}, 4.0f / 3 / 1.25f * 7.1f, 0.5f - (2048 / 1.25f - 1536) / 200, 103},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& scaler = add<engine::CanvasScaler>(std::string("Canvas ") + c.name);
        scaler.referenceResolution = c.reference;
        // The pointer is set anew for each case, so a scaler from the case before does not stay in
        // use.
        cameras.mainCanvasScaler = c.reference.x > 0 ? &scaler : nullptr;
        setScreen(c.width, c.height);
        cameras.InitInGameCalculation(true, nullptr);
        expectCameraAt(c.size, {0, c.y});
        EXPECT_FLOAT_EQ(spy.additionalWidth, 0);
        EXPECT_FLOAT_EQ(spy.additionalHeight, c.additionalHeight);
        EXPECT_EQ(spy.uiOffsets, nullptr) << "no gameplay aspect has the screen's own value";
    }
}

// At 2960 x 1440 both views use the max setting of their own range: size 3.8 for the cutscene,
// 4.95 for the menu. A cutscene reports through SetMenusCutscenesOffsets and leaves the gameplay
// offsets alone.
TEST_F(CameraManagerTest, EachViewUsesItsOwnRangesAndTellsItsOffsets) {
    cameras.Init();
    setScreen(2960, 1440);
    const int uiCalls = spy.uiOffsetCalls;
    cameras.InitCutsceneCalculation(true, nullptr, true);
    expectCameraAt(3.8f, {0, 0});
    EXPECT_EQ(spy.cutsceneOffsets, config.maxCutsceneAspect.get());
    EXPECT_EQ(spy.uiOffsetCalls, uiCalls);

    cameras.InitMenuCalculation(true, nullptr);
    expectCameraAt(4.95f, {0, 0});
    EXPECT_EQ(spy.uiOffsets, config.maxGameplayAspect.get()) << "the menu view matches the gameplay aspects";
    EXPECT_EQ(spy.cutsceneOffsetCalls, 1);
}

// MoveSceneCamera leaves an offset and a zoom on top of the view. With the last argument false,
// the cutscene's 3.8 is multiplied by 2 and its position shifted by (1, 2); with true, offset and
// zoom go back to (0, 0) and 1.
TEST_F(CameraManagerTest, OnlyTheCutsceneViewMayKeepTheScenesOffsetAndZoom) {
    cameras.Init();
    setScreen(2960, 1440);
    cameras.MoveSceneCamera({1, 2}, 2, 0, nullptr);
    cameras.InitCutsceneCalculation(true, nullptr, false);
    expectCameraAt(3.8f * 2, {1, 2});
    cameras.InitCutsceneCalculation(true, nullptr, true);
    expectCameraAt(3.8f, {0, 0});
    EXPECT_EQ(cameras.ScenePosition(), (engine::Vector2{0, 0}));
    EXPECT_FLOAT_EQ(cameras.SceneScale(), 1);
}

// While gameplay plays, the menu view calls back at once and moves nothing, so the base view's
// 4.75 stays. Otherwise the camera travels to 4.95 over four frames of 0.25 s.
TEST_F(CameraManagerTest, AViewChosenDuringGameplayLeavesTheCameraWhereItIs) {
    // Nothing hands this object to the manager; adding it to the scene is enough for its flag to
    // count.
    auto& launcher = add<LauncherStandIn>("LevelLauncher");
    cameras.Init();
    // Full screen, because 2.2 is wider than the gameplay range and a window would be asked to
    // shrink during the ticks below.
    setScreen(2200, 1000, true);
    for (const bool gameplay : {true, false}) {
        SCOPED_TRACE(gameplay ? "gameplay" : "no gameplay");
        launcher.gameplay = gameplay;
        cameras.InitBaseCalculation(true, nullptr);
        bool called = false;
        cameras.InitMenuCalculation(false, [&called] { called = true; });
        EXPECT_EQ(called, gameplay);
        EXPECT_EQ(cameras.IsMoving(), !gameplay);
        for (int frame = 0; frame < 4; ++frame) loop.tick(0.25);
        EXPECT_TRUE(called) << "a non-instant view takes a second";
        expectCameraAt(gameplay ? 4.75f : 4.95f, {0, 0});
    }
}

// A new move ends the one under way but takes over its callback, so whoever waits for the first
// move is still told. The second move lasts 0 s and finishes inside the call, running both
// callbacks in the order they were given.
TEST_F(CameraManagerTest, AMoveOfNoTimeEndsInItsFrameAndAReplacedMoveKeepsItsCallbacks) {
    cameras.Init();
    std::vector<std::string> called;
    cameras.RawMoveCamera({4, 0}, 3, 1, [&called] { called.push_back("first"); });
    EXPECT_TRUE(cameras.IsMoving());
    cameras.RawMoveCamera({-2, 1}, 2, 0, [&called] { called.push_back("second"); });
    EXPECT_FALSE(cameras.IsMoving());
    EXPECT_EQ(called, (std::vector<std::string>{"first", "second"}));
    expectCameraAt(2, {-2, 1});
    // One more frame shows that the finished move neither calls back again nor drifts.
    loop.tick(0.25);
    EXPECT_EQ(called.size(), 2u) << "callbacks run once";
    expectCameraAt(2, {-2, 1});
}

TEST_F(CameraManagerTest, AMoveTakesGameTimeAndStandsStillWhileTimeIsStopped) {
    cameras.Init();
    setScreen(1500, 1000);
    cameras.InitBaseCalculation(true, nullptr);  // at (0, 0) with size 5.12
    engine::Time::setTimeScale(0);
    // Runs one frame at scale 0 before the move starts. A move takes its first step in the frame
    // it starts in, and that frame would otherwise still be 0.25 s long.
    loop.tick(0.25);
    bool arrived = false;
    // The scene zoom of 0.5 halves the base size from 5.12 to 2.56, and the offset (4, 0) is added
    // to the base position (0, 0).
    cameras.MoveSceneCamera({4, 0}, 0.5f, 1, [&arrived] { arrived = true; });
    for (int frame = 0; frame < 3; ++frame) loop.tick(0.25);
    EXPECT_EQ(mainPosition(), (engine::Vector2{0, 0}));
    EXPECT_TRUE(cameras.IsMoving());

    engine::Time::setTimeScale(1);
    // Steps in the stopped frames ask for realignment too, so the count restarts here. The first
    // of the four counted calls belongs to the last stopped step; the one for the fourth step
    // below would come a frame later.
    spy.alignedBubbles = 0;
    // A quarter of the way per frame: each step goes its share of what is left.
    const float xs[] = {1, 2, 3, 4};
    // The shares of the rest are 1/4, 1/3, 1/2 and 1, which makes equal steps: the size goes
    // through 4.48, 3.84, 3.2 and 2.56. The callback must come with the fourth step, not before.
    for (const float x : xs) {
        SCOPED_TRACE(x);
        EXPECT_FALSE(arrived);
        loop.tick(0.25);
        EXPECT_NEAR(mainPosition().x, x, 1e-4f);
        EXPECT_NEAR(mainCamera.orthographicSize, 5.12f - (5.12f - 2.56f) * x / 4, 1e-4f);
    }
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(cameras.IsMoving());
    EXPECT_EQ(spy.alignedBubbles, 4) << "the bubbles realign at the start of every frame after a step";
}

// The tick in the fixture's constructor left a frame length of 0.25 s, so a one-second move to x =
// 4 stands at 1 before the loop runs again.
TEST_F(CameraManagerTest, AMoveStartedInAFrameTakesItsFirstStepThere) {
    cameras.Init();
    cameras.RawMoveCamera({4, 0}, 5.12f, 1, nullptr);
    EXPECT_NEAR(mainPosition().x, 1, 1e-4f);
    EXPECT_EQ(spy.alignedBubbles, 0) << "bubbles realign on the frame after a step";
}

// With size 4, a centre at y = 5 puts the top edge at 9. The limit lowers the centre to 4.5, which
// is an edge at 8.5. A centre at 4.5 or 4 is left as asked, and x is not touched.
TEST_F(CameraManagerTest, TheUpperLimitKeepsTheViewsTopEdgeDown) {
    cameras.Init();
    const struct {
        bool useUpperLimit;
        float y, size, endY;
    } cases[] = {
        {true, 5, 4, 4.5f},
        {true, 4, 4, 4},
        {true, 4.5f, 4, 4.5f},
        {false, 5, 4, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.useUpperLimit << " " << c.y);
        config.useUpperLimit = c.useUpperLimit;
        cameras.RawMoveCamera({1, c.y}, c.size, 0, nullptr);
        expectCameraAt(c.size, {1, c.endY});
    }
}

// The side that is too long for the range is cut and the other one kept. At 3:1 the width becomes
// 1000 x 2960 / 1440 = 2055.6, cut to 2055; the square window gets a height of 1000 / (4 / 3) =
// 750.
TEST_F(CameraManagerTest, AWindowOutsideTheGameplayRangeIsAskedBackOncePerSize) {
    cameras.Init();
    struct Case {
        const char* name;
        int width, height;
        bool fullScreen;
        engine::Resolution requested;  // 0 x 0: nothing asked
    };
    const Case cases[] = {
        {"3:1", 3000, 1000, false, {2055, 1000}},  // 2960 / 1440 = 2.0556 times as wide as high
        {"square", 1000, 1000, false, {1000, 750}},
        {"in range", 1920, 1080, false, {0, 0}},
        {"full screen", 3000, 1000, true, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes the request of the case before, so that 0 x 0 really means nothing was asked.
        engine::Screen::reset();
        setScreen(c.width, c.height, c.fullScreen);
        loop.tick(0.25);
        EXPECT_EQ(engine::Screen::requestedWindowSize(), c.requested);
    }

    engine::Screen::reset();
    setScreen(3000, 1000);
    loop.tick(0.25);
    // 1 x 1 is a marker in place of the manager's request: asking again in the next frame would
    // overwrite it. The height of 900 is a new size and is answered with a width of 900 x 2960 /
    // 1440 = 1850.
    engine::Screen::requestWindowSize(1, 1);
    loop.tick(0.25);
    EXPECT_EQ(engine::Screen::requestedWindowSize(), (engine::Resolution{1, 1})) << "the same size asks once";
    setScreen(3000, 900);
    loop.tick(0.25);
    EXPECT_EQ(engine::Screen::requestedWindowSize(), (engine::Resolution{1850, 900}));
}

// A new aspect reframes the view chosen last, here the in-game one, where 1.6 meets the key
// setting: size 6 at (0, 1). The second frame at the same size must not raise the event again.
TEST_F(CameraManagerTest, ANewAspectReframesOnceAndRaisesScreenSizeChange) {
    int raised = 0;
    const engine::Subscription screenSizeChange = events.ScreenSizeChange.subscribe([&raised] { ++raised; });
    useExampleRanges();
    cameras.Init();
    cameras.InitInGameCalculation(true, nullptr);
    loop.tick(0.25);
    EXPECT_EQ(raised, 0) << "the aspect did not change";

    setScreen(1600, 1000);
    loop.tick(0.25);
    loop.tick(0.25);
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(cameras.CurrentAspect(), 1.6f);
    expectCameraAt(6, {0, 1});

    // False applies a configuration only if something changed; true raises the event regardless.
    cameras.ApplyNewLocalConfig(false);
    EXPECT_EQ(raised, 1) << "nothing changed";
    cameras.ApplyNewLocalConfig(true);
    EXPECT_EQ(raised, 2);
}

// Nothing here hands the locations to the manager; adding the component is enough. Switching one
// off skips it without losing its place, so the first wins again when it returns, while destroying
// it takes it off the list. With no active location the global configuration is used.
TEST_F(CameraManagerTest, TheEarliestAddedActiveLocationConfigurationWins) {
    auto& first = add<ROOT_LocationCameraConfig>("FirstLocation");
    auto& second = add<ROOT_LocationCameraConfig>("SecondLocation");
    EXPECT_EQ(cameras.CameraConfig(), &first);

    first.gameObject().setActive(false);
    EXPECT_EQ(cameras.CameraConfig(), &second);
    first.gameObject().setActive(true);
    EXPECT_EQ(cameras.CameraConfig(), &first);

    engine::destroy(first.gameObject());
    EXPECT_EQ(cameras.CameraConfig(), &second);
    EXPECT_EQ(cameras.LocationCameraConfigs(), (std::vector<ROOT_CameraConfig*>{&second}));
    second.gameObject().setActive(false);
    EXPECT_EQ(cameras.CameraConfig(), &config);
}

TEST_F(CameraManagerTest, AnotherActiveConfigurationReframesEvenAtTheSameAspect) {
    int raised = 0;
    const engine::Subscription screenSizeChange = events.ScreenSizeChange.subscribe([&raised] { ++raised; });
    cameras.Init();
    setScreen(2960, 1440);
    cameras.InitInGameCalculation(true, nullptr);
    // Forced, so that the present aspect and configuration are taken in. The unforced call further
    // down then has just the new location to react to.
    cameras.ApplyNewLocalConfig(true);
    ASSERT_EQ(raised, 1);

    engine::GameObject& object = engine::GameObject::create("Location");
    // Switched off while its fields are filled in, so it cannot become the active configuration
    // with half of its ranges set.
    object.setActive(false);
    auto& location = *object.addComponent<ROOT_LocationCameraConfig>();
    location.overrideGlobalGameplayAspect = true;
    location.maxGameplayAspect = aspect(2960, 1440, 3, {1, 1});
    object.setActive(true);
    cameras.ApplyNewLocalConfig(false);
    EXPECT_EQ(raised, 2);
    expectCameraAt(3, {1, 1});
}

// A height of 0 gives no aspect to work with, so the frame ends before a camera is placed or a
// window size asked for; (7, 7, 7) would be overwritten otherwise. With a real size the secondary
// cameras take over the main camera's position and size.
TEST_F(CameraManagerTest, AMinimisedFrameIsSkipped) {
    cameras.Init();
    onTop.transform().setPosition({7, 7, 7});
    onTop.orthographicSize = 1;
    cameras.UpdateFraming(3000, 0);
    EXPECT_EQ(onTop.transform().position(), (engine::Vector3{7, 7, 7}));
    EXPECT_EQ(engine::Screen::requestedWindowSize(), (engine::Resolution{0, 0}));

    cameras.UpdateFraming(1920, 1080);
    for (const engine::Camera* secondary : {&onTop, &popups, &tools}) {
        SCOPED_TRACE(secondary->name());
        EXPECT_EQ(secondary->transform().position(), mainCamera.transform().position());
        EXPECT_FLOAT_EQ(secondary->orthographicSize, mainCamera.orthographicSize);
    }
}

// After Init, a 3:1 window would bring a size request and the on-top camera would be moved to the
// main one. Neither happens until Init has run.
TEST_F(CameraManagerTest, NothingHappensEveryFrameBeforeInit) {
    setScreen(3000, 1000);
    onTop.transform().setPosition({7, 7, 7});
    loop.tick(0.25);
    EXPECT_EQ(onTop.transform().position(), (engine::Vector3{7, 7, 7}));
    EXPECT_EQ(engine::Screen::requestedWindowSize(), (engine::Resolution{0, 0}));
}

// Half the height is the size 3 and half the width is 3 x 2 = 6, so a camera at (1, 2) sees x from
// -5 to 7 and y from -1 to 5. The border of 0.5 is taken off each side. Values come in the order
// left, right, bottom, top.
TEST_F(CameraManagerTest, TheViewRectangleUsesTheRenderTargetsAspectOrTheScreens) {
    setScreen(2000, 1000);
    cameras.Init();
    auto& camera = add<engine::Camera>("Camera");
    camera.transform().setPosition({1, 2, -10});
    camera.orthographicSize = 3;
    EXPECT_EQ(cameras.GetCameraBoundaries(camera, 0.5f), (Extensions::Vector4{-4.5f, 6.5f, -0.5f, 4.5f}));
    EXPECT_EQ(cameras.GetCameraConstraints(camera), (std::array<float, 4>{-5, 7, -1, 5}));

    // A square target makes half the width 3, so x runs from -2 to 4 on the same 2:1 screen.
    camera.targetWidth = 100;
    camera.targetHeight = 100;
    EXPECT_EQ(cameras.GetCameraBoundaries(camera, 0), (Extensions::Vector4{-2, 4, -1, 5}));
    EXPECT_EQ(cameras.GetCameraConstraints(camera), (std::array<float, 4>{-5, 7, -1, 5})) << "always the screen's";

    auto& object = engine::GameObject::create("Object");
    object.transform().setPosition({10, -10, 0});
    // The border of 1 narrows the target's rectangle to x from -1 to 3 and y from 0 to 4, so (10,
    // -10) is pulled to the corner (3, 0).
    cameras.ClampToBoundaries(object.transform(), camera, 1, 0);
    EXPECT_EQ(object.transform().position(), (engine::Vector3{3, 0, 0}));
}

// Both the screen and one of the settings must have the aspect 3248 / 1500. The settings carry the
// offsets 1, 2 and 3, so the result tells its source: a matching key gives the max's 1 and not its
// own 3.
TEST_F(CameraManagerTest, TheBonusLabelOffsetOnlyAppliesAtItsOneAspect) {
    const float labelAspect = 3248.0f / 1500;
    ASSERT_FLOAT_EQ(labelAspect, 2.1653333f);
    struct Case {
        const char* name;
        float maxY, minX, keyX;  // the settings' ratios: x / y, x / 1500, x / 1500
        int screenWidth;
        float offset;
    };
    const Case cases[] = {
        {"max has it", 1500, 4, 16, 3248, 1},
        {"min has it", 1440, 3248, 16, 3248, 2},
        {"a key has it: max's offset", 1440, 4, 3248, 3248, 1},
        {"none has it", 1440, 4, 16, 3248, 0},
        {"another screen", 1500, 4, 16, 3000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config.maxGameplayAspect = aspect(3248, c.maxY, 5, {});
        config.maxGameplayAspect->minBonusLabelCanvasOffset = 1;
        // A width of 4 here and of 16 below stands for the plain ratios 4:3 and 16:10. Other
        // widths are set over 1500, so 3248 yields the label's aspect.
        config.minGameplayAspect = aspect(c.minX, c.minX == 4 ? 3 : 1500, 7, {});
        config.minGameplayAspect->minBonusLabelCanvasOffset = 2;
        config.keyGameplayAspects = {aspect(c.keyX, c.keyX == 16 ? 10 : 1500, 6, {})};
        config.keyGameplayAspects[0]->minBonusLabelCanvasOffset = 3;
        setScreen(c.screenWidth, 1500, true);
        cameras.InitBaseCalculation(true, nullptr);
        EXPECT_FLOAT_EQ(cameras.GetMinBonusLabelCanvasOffset(), c.offset);
    }
}

// Asking has a side effect: the 1024 x 768 camera starts without layers and is switched to all
// layers when it is returned. The other types give null and leave its mask alone.
TEST_F(CameraManagerTest, OnlyThe1024x768MinigamePopupHasACamera) {
    auto& popupCamera = add<engine::Camera>("MinigamePopupCamera");
    popupCamera.cullingMask = engine::Camera::noLayers;
    cameras.minigamePopupCamera1024x768 = &popupCamera;
    for (const auto type : {MinigamePopupType::Popup500x500, MinigamePopupType::Popup1000x750,
                            MinigamePopupType::Popup1500x1000}) {
        EXPECT_EQ(cameras.GetMinigamePopupCamera(type), nullptr) << engine::enumToName(type);
    }
    EXPECT_EQ(popupCamera.cullingMask, engine::Camera::noLayers);
    EXPECT_EQ(cameras.GetMinigamePopupCamera(MinigamePopupType::Popup1024x768), &popupCamera);
    EXPECT_EQ(popupCamera.cullingMask, engine::Camera::allLayers);
}

// The fallback warns when it is used; an assigned camera comes back silently. Once assigned, it
// follows the main camera's moves, depth of -10 included.
TEST_F(CameraManagerTest, WithoutAUICameraTheMainCameraIsReturnedWithAWarning) {
    engine::LogCapture log;
    EXPECT_EQ(cameras.UICamera(), &mainCamera);
    EXPECT_TRUE(log.contains("UICamera is not assigned in the manager - main camera is returned"));

    auto& ui = add<engine::Camera>("UICamera");
    cameras.uiCamera = &ui;
    log.clear();
    EXPECT_EQ(cameras.UICamera(), &ui);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u);
    cameras.Init();
    cameras.RawMoveCamera({2, 3}, 4, 0, nullptr);
    EXPECT_EQ(ui.transform().position(), (engine::Vector3{2, 3, -10})) << "the UI camera goes along";
    EXPECT_FLOAT_EQ(ui.orthographicSize, 4);
}

// Null clients and a null configuration are allowed. Without ranges the in-game view has nothing
// to apply, so 5.12 remains; with the configuration back, 1.8 gives 5.5 at y 0.5 although nobody
// is listening.
TEST_F(CameraManagerTest, FramingWithoutClientsOrConfigurationStillMovesTheCamera) {
    cameras.SetFramingClients(nullptr, nullptr);
    cameras.globalCameraConfig = nullptr;
    cameras.Init();
    setScreen(1800, 1000);
    cameras.InitInGameCalculation(true, nullptr);
    expectCameraAt(5.12f, {0, 0});  // the base view's framing stays

    cameras.globalCameraConfig = &config;
    useExampleRanges();
    cameras.InitInGameCalculation(true, nullptr);
    expectCameraAt(5.5f, {0, 0.5f});
    EXPECT_FLOAT_EQ(spy.additionalWidth, -1) << "told nothing";
    EXPECT_EQ(spy.hud, "");
}

// A setup holds aspect, size, position and HUD, in that order. From 7 at aspect 1 to 5 at aspect 2
// the size loses 2 per unit of aspect, so 1.5 gives 6 and 3 gives 3: nothing is clamped here.
TEST(AspectSetup, InterpolatesBetweenTheLimitsByAspect) {
    const AspectSetup upper{2, 5, {0, 0}, {}};
    const AspectSetup lower{1, 7, {0, 2}, {}};
    struct Case {
        float aspect;
        AspectSetup upper, lower;
        float size;
        engine::Vector2 position;
    };
    // Two limits with the same aspect leave no distance to divide by. The lower limit's values
    // come out then: size 7 at (0, 2).
    const Case cases[] = {
        {1.5f, upper, lower, 6, {0, 1}},
        {2, upper, lower, 5, {0, 0}},
        {3, upper, lower, 3, {0, -2}},  // beyond the upper limit the line goes on
        {1.5f, {2, 7, {1, 1}, {}}, {1, 7, {1, 1.000001f}, {}}, 7, {1, 1}},  // equal sizes, all but equal positions
        {1.5f, upper, {2, 7, {0, 2}, {}}, 7, {0, 2}},  // limits of one aspect
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aspect);
        const AspectSetup setup = AspectSetup::CalculateSetupFromLimits(c.aspect, c.upper, c.lower);
        EXPECT_FLOAT_EQ(setup.Aspect, c.aspect);
        EXPECT_FLOAT_EQ(setup.CameraSize, c.size);
        EXPECT_FLOAT_EQ(setup.CameraPosition.x, c.position.x);
        EXPECT_FLOAT_EQ(setup.CameraPosition.y, c.position.y);
        EXPECT_EQ(setup.HUD.get(), nullptr);
    }
}

}  // namespace
}  // namespace Root
