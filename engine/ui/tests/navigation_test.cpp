/*
 * Checks how arrow keys move the selection between buttons, and how navigation settings load from
 * scene data. The grid cases are rows of a table: an optional setup function changes the grid, a
 * button is selected, an arrow is tapped, a frame runs, and the name of the selected object is
 * compared. The tests of key repeat, of an empty selection and of rotated buttons work on the same
 * grid directly. The loading tests do without the grid: they build a prefab from JSON text and
 * read the fields back from its buttons.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/scene_file.h"
#include "ui_event_fixture.h"

namespace engine::test {
namespace {

enum class Dir { Left, Right, Up, Down };

// Buttons 200 px apart in three rows and three columns, named "row,column" with row 0 on top.
class NavigationTest : public UiEventTest {
protected:
    NavigationTest() {
        Canvas& canvas = makeCanvas("Canvas");
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // Screen y grows upwards while rows count downwards, hence 1 - row: "0,2" lands at
                // (200, 200) and "2,0" at (-200, -200). The centre button sits at offset zero.
                const Vector2 offset{200.0f * (column - 1), 200.0f * (1 - row)};
                grid[row][column] =
                    &makeButton(std::to_string(row) + "," + std::to_string(column), canvas.gameObject(), offset);
            }
        }
    }

    // Reads the digits at positions 0 and 2 without a range check, so a name must have the form
    // "1,2" with both digits from 0 to 2.
    Button& at(const char* name) { return *grid[name[0] - '0'][name[2] - '0']; }

    static KeyCode arrow(Dir dir) {
        switch (dir) {
        case Dir::Left: return KeyCode::LeftArrow;
        case Dir::Right: return KeyCode::RightArrow;
        case Dir::Up: return KeyCode::UpArrow;
        case Dir::Down: return KeyCode::DownArrow;
        }
        return KeyCode::None;
    }

    // Selects `from`, taps the arrow and names what is selected afterwards.
    std::string navigate(const char* from, Dir dir) {
        // The order matters: the move starts from the current selection, and the tapped key has no
        // effect on it until a frame has run. An empty result means that nothing is selected,
        // which differs from a move that stays put, where the start's own name comes back.
        at(from).select();
        input.tapKey(arrow(dir));
        frame();
        GameObject* selected = system->currentSelectedGameObject();
        return selected ? selected->name() : "";
    }

    Button* grid[3][3] = {};
};

// One row of the table. Its name also becomes the last part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct MoveCase {
    const char* name;
    const char* from;
    Dir dir;
    const char* expected;  // the start itself when nothing lies that way
    // Runs before the move; null leaves the grid as built. It takes the base fixture because the
    // derived one is declared further down and itself needs this type. The functions cast back
    // down, which is valid since the sole caller passes a NavigationMoveTest.
    void (*setUp)(NavigationTest& test);
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }
};

class NavigationMoveTest : public NavigationTest, public testing::WithParamInterface<MoveCase> {
public:
    // Opens the protected lookup to the free functions and lambdas that prepare a case, as they
    // are not members of the fixture.
    Button& cell(const char* name) { return at(name); }
};

TEST_P(NavigationMoveTest, ArrowFromTheSelectionReachesTheExpectedNeighbour) {
    const MoveCase& c = GetParam();
    if (c.setUp) c.setUp(*this);
    EXPECT_EQ(navigate(c.from, c.dir), c.expected);
}

// Sets both values, so leaving out the last argument turns wrapping off.
void setMode(NavigationMoveTest& test, const char* name, Navigation::Mode mode, bool wrap = false) {
    test.cell(name).navigation.mode = mode;
    test.cell(name).navigation.wrapAround = wrap;
}

// Up and left lead to buttons that do not lie that way, so reaching "2,2" by going up can come
// from the link alone and not from a search by position. Down is left unset on purpose, for the
// case that expects no move.
void explicitCentre(NavigationTest& base) {
    auto& test = static_cast<NavigationMoveTest&>(base);
    Navigation& navigation = test.cell("1,1").navigation;
    navigation.mode = Navigation::Mode::Explicit;
    navigation.selectOnUp = &test.cell("2,2");
    navigation.selectOnLeft = &test.cell("0,2");
    navigation.selectOnRight = &test.cell("1,2");  // made non-interactable by a case
}

INSTANTIATE_TEST_SUITE_P(
    Automatic, NavigationMoveTest,
    testing::Values(
        MoveCase{"CentreLeft", "1,1", Dir::Left, "1,0", nullptr},
        MoveCase{"CentreRight", "1,1", Dir::Right, "1,2", nullptr},
        MoveCase{"CentreUp", "1,1", Dir::Up, "0,1", nullptr},
        MoveCase{"CentreDown", "1,1", Dir::Down, "2,1", nullptr},
        MoveCase{"TopLeftRight", "0,0", Dir::Right, "0,1", nullptr},
        MoveCase{"TopLeftDown", "0,0", Dir::Down, "1,0", nullptr},
        MoveCase{"TopLeftLeftStays", "0,0", Dir::Left, "0,0", nullptr},
        MoveCase{"TopLeftUpStays", "0,0", Dir::Up, "0,0", nullptr},
        MoveCase{"TopRightDown", "0,2", Dir::Down, "1,2", nullptr},
        MoveCase{"TopRightLeft", "0,2", Dir::Left, "0,1", nullptr},
        MoveCase{"BottomLeftUp", "2,0", Dir::Up, "1,0", nullptr},
        MoveCase{"BottomLeftRight", "2,0", Dir::Right, "2,1", nullptr},
        MoveCase{"BottomRightLeft", "2,2", Dir::Left, "2,1", nullptr},
        MoveCase{"BottomRightUp", "2,2", Dir::Up, "1,2", nullptr},
        MoveCase{"BottomRightRightStays", "2,2", Dir::Right, "2,2", nullptr},
        MoveCase{"BottomRightDownStays", "2,2", Dir::Down, "2,2", nullptr},
        MoveCase{"SkipsANonInteractableNeighbour", "1,0", Dir::Right, "1,2",
                 [](NavigationTest& t) { static_cast<NavigationMoveTest&>(t).cell("1,1").setInteractable(false); }},
        MoveCase{"SkipsAnInactiveNeighbour", "0,1", Dir::Down, "2,1",
                 [](NavigationTest& t) {
                     // With the centre gone, the search goes on to the next button in the column,
                     // 400 px from the start.
                     static_cast<NavigationMoveTest&>(t).cell("1,1").gameObject().setActive(false);
                 }},
        MoveCase{"SkipsANeighbourThatTakesNoNavigation", "1,2", Dir::Left, "1,0",
                 [](NavigationTest& t) {
                     // None is set on the neighbour here, not on the start: such a button is also
                     // passed over as a target, so the move from "1,2" ends on "1,0".
                     setMode(static_cast<NavigationMoveTest&>(t), "1,1", Navigation::Mode::None);
                 }},
        MoveCase{"NoneModeNeverMoves", "1,1", Dir::Left, "1,1",
                 [](NavigationTest& t) {
                     setMode(static_cast<NavigationMoveTest&>(t), "1,1", Navigation::Mode::None);
                 }},
        MoveCase{"HorizontalModeIgnoresUp", "1,1", Dir::Up, "1,1",
                 [](NavigationTest& t) {
                     setMode(static_cast<NavigationMoveTest&>(t), "1,1", Navigation::Mode::Horizontal);
                 }},
        MoveCase{"VerticalModeIgnoresRight", "1,1", Dir::Right, "1,1",
                 [](NavigationTest& t) {
                     setMode(static_cast<NavigationMoveTest&>(t), "1,1", Navigation::Mode::Vertical);
                 }},
        MoveCase{"HorizontalWrapGoesToTheRowStart", "1,2", Dir::Right, "1,0",
                 [](NavigationTest& t) {
                     // "1,2" is the last of its row. Wrapping goes to the far end, "1,0", and not
                     // to the nearer "1,1".
                     setMode(static_cast<NavigationMoveTest&>(t), "1,2", Navigation::Mode::Horizontal, true);
                 }},
        MoveCase{"VerticalWrapGoesToTheColumnEnd", "0,1", Dir::Up, "2,1",
                 [](NavigationTest& t) {
                     setMode(static_cast<NavigationMoveTest&>(t), "0,1", Navigation::Mode::Vertical, true);
                 }},
        MoveCase{"AutomaticModeNeverWraps", "1,2", Dir::Right, "1,2",
                 [](NavigationTest& t) {
                     // The wrap flag is on, yet has no effect in this mode: at the right edge the
                     // selection stays.
                     setMode(static_cast<NavigationMoveTest&>(t), "1,2", Navigation::Mode::Automatic, true);
                 }},
        MoveCase{"ExplicitUp", "1,1", Dir::Up, "2,2", explicitCentre},
        MoveCase{"ExplicitLeft", "1,1", Dir::Left, "0,2", explicitCentre},
        MoveCase{"ExplicitUnsetStays", "1,1", Dir::Down, "1,1", explicitCentre},
        MoveCase{"ExplicitNonInteractableTargetStays", "1,1", Dir::Right, "1,1",
                 [](NavigationTest& t) {
                     // The links come first, then their target is switched off. An unusable target
                     // ends the move; there is no fallback to a search by position.
                     explicitCentre(t);
                     static_cast<NavigationMoveTest&>(t).cell("1,2").setInteractable(false);
                 }},
        MoveCase{"ExplicitInactiveTargetStays", "1,1", Dir::Up, "1,1",
                 [](NavigationTest& t) {
                     explicitCentre(t);
                     auto& test = static_cast<NavigationMoveTest&>(t);
                     test.cell("2,2").gameObject().setActive(false);
                 }}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, HeldArrowRepeatsAfterTheDelay) {
    // Four actions per second make an interval of 0.25 s, shorter than the delay of 0.5 s, so the
    // test can tell the two apart. Steps of 0.125 s are exact in binary, so the sums hit the
    // limits without rounding.
    module->repeatDelay = 0.5f;
    module->inputActionsPerSecond = 4;
    at("1,0").select();
    input.pressKey(KeyCode::RightArrow);
    loop.tick(0.125);  // pressed: moves at once
    EXPECT_EQ(system->currentSelectedGameObject(), &at("1,1").gameObject());
    // After these two ticks the key has been down for 0.25 s since the first move. That is a full
    // repeat interval, but the delay still holds the selection on "1,1".
    loop.tick(0.125);
    loop.tick(0.125);
    EXPECT_EQ(system->currentSelectedGameObject(), &at("1,1").gameObject());
    loop.tick(0.125);
    loop.tick(0.125);  // 0.5 s held
    EXPECT_EQ(system->currentSelectedGameObject(), &at("1,2").gameObject());
}

TEST_F(NavigationTest, MoveWithoutSelectionDoesNothing) {
    input.tapKey(KeyCode::RightArrow);
    frame();
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
}

TEST_F(NavigationTest, FindSelectableFollowsTheObjectsRotation) {
    // Turned a quarter counter-clockwise, the centre's own right points up the screen.
    at("1,1").transform().setLocalRotation(Quaternion::aboutZ(90));
    // The directional finders turn with the object: its right, (1, 0), becomes (0, 1), which
    // points at the button above.
    EXPECT_EQ(at("1,1").findSelectableOnRight(), &at("0,1"));
    // An explicit direction is taken as given, without the object's rotation, so right still means
    // the right of the screen.
    EXPECT_EQ(at("1,1").findSelectable(Vector3::right()), &at("1,2"));
}

TEST(SelectableFieldsTest, NavigationAndColoursReadFromSceneData) {
    Loop loop;
    const char* text = R"({ "objects": [ { "name": "Menu", "transform": { "type": "engine.RectTransform" },
        "children": [
          { "name": "Play", "transform": { "type": "engine.RectTransform" },
            "components": [ { "type": "engine.Button", "fields": {
              "navigation": { "mode": "Explicit", "selectOnDown": { "ref": "Menu/Quit", "component": "engine.Button" } },
              "colors": { "normalColor": [1, 0, 0, 1], "colorMultiplier": 2 },
              "transition": "None", "interactable": false } } ] },
          { "name": "Quit", "transform": { "type": "engine.RectTransform" },
            "components": [ { "type": "engine.Button" } ] } ] } ] })";

    std::unique_ptr<GameObject> menu = SceneFile::buildPrefab(text, "menu.json");

    ASSERT_NE(menu, nullptr);
    auto* play = menu->findChild("Play")->getComponent<Button>();
    auto* quit = menu->findChild("Quit")->getComponent<Button>();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->navigation.mode, Navigation::Mode::Explicit);
    // Quit comes after Play in the text, so this link points forward to an object that is listed
    // later, and must still end up at the very same component.
    EXPECT_EQ(play->navigation.selectOnDown.get(), quit);
    EXPECT_EQ(play->navigation.selectOnUp.get(), nullptr);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(play->colors.normalColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(play->colors.colorMultiplier, 2);
    // A colour that the data leaves out keeps its default, even though the block around it is
    // given in part.
    EXPECT_EQ(play->colors.pressedColor, ColorBlock{}.pressedColor);
    EXPECT_EQ(play->transition, Selectable::Transition::None);
    EXPECT_FALSE(play->interactable());
    EXPECT_EQ(quit->navigation.mode, Navigation::Mode::Automatic);
}

TEST(SelectableFieldsTest, UnknownNavigationModeIsReportedAndTheRestLoads) {
    Loop loop;
    const char* text = R"({ "objects": [ { "name": "Play", "transform": { "type": "engine.RectTransform" },
        "components": [ { "type": "engine.Button",
          "fields": { "navigation": { "mode": "Sideways" }, "transition": "None" } } ] } ] })";
    // Must exist before the prefab is built, or the message about the bad value would be missed.
    LogCapture log;

    std::unique_ptr<GameObject> play = SceneFile::buildPrefab(text, "play.json");

    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(log.contains("Sideways"));
    // The unknown word leaves the mode at its default, and the transition, which follows it in the
    // data, is still read.
    EXPECT_EQ(play->getComponent<Button>()->navigation.mode, Navigation::Mode::Automatic);
    EXPECT_EQ(play->getComponent<Button>()->transition, Selectable::Transition::None);
}

}  // namespace
}  // namespace engine::test
