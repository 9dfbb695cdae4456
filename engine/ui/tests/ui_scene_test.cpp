// A small UI read from a scene file, driven by scripted input through the loop: layout, hit order,
// canvas groups, disabled controls, drags, navigation and silent value changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/find.h"
#include "engine/core/loop.h"
#include "engine/core/methods.h"
#include "engine/core/scene_manager.h"
#include "engine/data/type_registry.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/media/screen.h"
#include "engine/storage/paths.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace uitest {

// What the scene's buttons and slider report through their persistent calls.
class ClickLog : public engine::Component {
public:
    // The scene calls both methods by name, so they are registered below along with the type. No
    // test creates a ClickLog; the fixture looks up the one the loaded scene holds.
    void Clicked(std::string name) { clicks.push_back(std::move(name)); }
    void Changed(float value) { changes.push_back(value); }
    std::vector<std::string> clicks;
    std::vector<float> changes;
};
ENGINE_REGISTER(uitest, ClickLog, engine::Component)
ENGINE_METHOD(ClickLog, Clicked)
ENGINE_METHOD(ClickLog, Changed)

class DragLog : public engine::Component,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler {
public:
    // Each handler appends one word, so the vector keeps the order of arrival as well as the
    // number of calls.
    void onBeginDrag(engine::PointerEventData&) override { events.push_back("begin"); }
    void onDrag(engine::PointerEventData&) override { events.push_back("drag"); }
    void onEndDrag(engine::PointerEventData&) override { events.push_back("end"); }
    std::vector<std::string> events;
};
ENGINE_REGISTER(uitest, DragLog, engine::Component)

}  // namespace uitest

namespace engine {
namespace {

// Screen 1920 x 1080, overlay canvas: world units are screen pixels, the canvas centre is (960, 540).
class SmallUiScene : public testing::Test {
protected:
    // The data path, a reset screen and the scripted backend are set before the scene loads, so
    // loading and the first frames already run on them. Two ticks pass before a test body starts.
    SmallUiScene() {
        Paths::setShipped(std::filesystem::path(GAME_SOURCE_DIR) / "engine/ui/tests/data");
        Screen::reset();
        Input::reset();
        Input::setBackend(&input);
        loop.addSystem(inputSystem);
        EXPECT_TRUE(SceneManager::loadScene("small_ui"));
        frame();
        frame();
        log = findObjectOfType<uitest::ClickLog>();
    }
    // Members are destroyed after this body in reverse order, input and inputSystem before loop,
    // so both are detached here while they still exist.
    ~SmallUiScene() override {
        loop.removeSystem(inputSystem);
        Input::reset();
        Paths::reset();
    }

    void frame() { loop.tick(1.0 / 60); }
    // Two frames pass after the click is scripted, so the caller compares results only when both
    // have run.
    void clickAt(Vector2 point) {
        input.click(point);
        frame();
        frame();
    }
    // The cast is unchecked, so path must name an object whose transform is a RectTransform.
    static RectTransform& rectOf(std::string_view path) {
        GameObject* object = findObject(path);
        EXPECT_NE(object, nullptr) << path;
        return static_cast<RectTransform&>(object->transform());
    }
    // Corner 0 gives the origin and corner 2, the opposite one, gives the size by subtraction.
    // This describes the rectangle fully only when it is not rotated.
    static Rect worldRect(std::string_view path) {
        const auto corners = rectOf(path).worldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }

    Loop loop;
    InputSystem inputSystem;
    ScriptedInput input;
    // Null when the scene has no ClickLog, so tests that read it assert it first.
    uitest::ClickLog* log = nullptr;
};

TEST_F(SmallUiScene, AVerticalGroupPlacesItsChildrenInsideItsPaddingWithItsSpacing) {
    // Menu: 400 x 500 centred at (460, 540), so its top-left corner is (260, 790); padding left 10, top 30.
    const struct {
        const char* path;
        Rect expected;
    } cases[] = {
        {"Canvas/Menu/A", {270, 710, 100, 50}},
        {"Canvas/Menu/B", {270, 625, 100, 80}},
        {"Canvas/Menu/C", {270, 560, 100, 60}},
    };
    // A's top is 710 + 50 = 760, which is 30 under the menu's top at 790. B's top is 625 + 80 =
    // 705 and C's is 560 + 60 = 620, so each gap is 5. The left edge is 260 + 10 = 270.
    for (const auto& c : cases) {
        const Rect got = worldRect(c.path);
        EXPECT_NEAR(got.x, c.expected.x, 1e-3) << c.path;
        EXPECT_NEAR(got.y, c.expected.y, 1e-3) << c.path;
        EXPECT_NEAR(got.width, c.expected.width, 1e-3) << c.path;
        EXPECT_NEAR(got.height, c.expected.height, 1e-3) << c.path;
    }
}

TEST_F(SmallUiScene, ClicksReachOnlyTheTopMostInteractableHit) {
    ASSERT_NE(log, nullptr);
    const struct {
        Vector2 point;
        // The whole list is compared, so a click that also reached a covered button would fail the
        // case. The last point, (320, 735), is the centre of A from the layout test.
        std::vector<std::string> clicks;
    } cases[] = {
        {{1360, 240}, {"Top"}},    // two buttons on one spot: the later sibling is drawn on top
        {{1660, 240}, {"Under"}},  // a cover whose canvas group does not block hits
        {{1660, 840}, {}},         // a button that is not interactable
        {{320, 735}, {"A"}},
    };
    for (const auto& c : cases) {
        // The log is shared by the cases, so it is emptied before each click.
        log->clicks.clear();
        clickAt(c.point);
        EXPECT_EQ(log->clicks, c.clicks) << c.point.x << ", " << c.point.y;
    }
}

TEST_F(SmallUiScene, ADragArrivesAsBeginDragsAndEndInOrder) {
    auto* drag = findObjectOfType<uitest::DragLog>();
    ASSERT_NE(drag, nullptr);
    input.moveMouse({860, 190});
    input.mouseDown(0);
    frame();
    input.moveMouse({865, 190});  // under the drag threshold: no drag yet
    frame();
    // 40 pixels from the press, past the threshold. The expected list pairs this move with "begin"
    // and the first "drag", the next move with the second "drag", and the release with "end".
    input.moveMouse({900, 190});
    frame();
    input.moveMouse({950, 200});
    frame();
    input.mouseUp(0);
    frame();
    EXPECT_EQ(drag->events, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
}

TEST_F(SmallUiScene, ArrowsMoveTheSelectionToTheNeighbourInTheGrid) {
    EventSystem* system = EventSystem::current();
    ASSERT_NE(system, nullptr);
    const struct {
        KeyCode key;
        const char* expected;
    } cases[] = {
        {KeyCode::UpArrow, "N1"},
        {KeyCode::DownArrow, "N7"},
        {KeyCode::LeftArrow, "N3"},
        {KeyCode::RightArrow, "N5"},
    };
    for (const auto& c : cases) {
        // Every case starts again from N4, so a wrong move in one does not shift the next. The pad
        // has rows of three: N3 and N5 lie beside N4, N1 is three before it and N7 three after.
        system->setSelectedGameObject(findObject("Canvas/Pad/N4"));
        frame();
        input.tapKey(c.key);
        frame();
        frame();
        // Asserted rather than expected, because the next line dereferences the selection.
        ASSERT_NE(system->currentSelectedGameObject(), nullptr) << keyName(c.key);
        EXPECT_EQ(system->currentSelectedGameObject()->name(), c.expected) << keyName(c.key);
    }
}

TEST_F(SmallUiScene, ASliderSetSilentlyCallsNoListener) {
    ASSERT_NE(log, nullptr);
    auto* slider = findObjectOfType<Slider>();
    ASSERT_NE(slider, nullptr);
    int codeListenerCalls = 0;
    slider->onValueChanged().addListener([&](float) { ++codeListenerCalls; });
    // The value must change while both the scene's persistent call and the listener added in code
    // stay quiet. The empty log also shows that loading the scene reported no change.
    slider->setValueWithoutNotify(7);
    EXPECT_FLOAT_EQ(slider->value(), 7);
    EXPECT_TRUE(log->changes.empty());
    EXPECT_EQ(codeListenerCalls, 0);

    // This half proves that both listeners are connected; without it the zero counts above could
    // pass with nothing wired. 8 differs from the stored 7, so it is a real change.
    slider->setValue(8);
    EXPECT_EQ(log->changes, (std::vector<float>{8}));
    EXPECT_EQ(codeListenerCalls, 1);
}

}  // namespace
}  // namespace engine
