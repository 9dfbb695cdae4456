/*
 * Tests the togglables through the active flags of the game objects they switch, and the
 * launcher's register of them. Each test starts with a fresh base object that carries the debug
 * manager, the event manager and the launcher, so warnings and announcements can be read back
 * after a toggle. The support helpers build a togglable with named children and list the active
 * ones, which lets a test state what it expects as a list of names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/levels/launcher/ObjectTogglable.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/launcher/SimpleTogglable.h"
#include "game/levels/launcher/Togglable.h"
#include "game/levels/tests/TogglableTestSupport.h"

namespace Root {
namespace {

using Texts = std::vector<std::string>;

// The three pointers borrow components of the base object and are not deleted here. The game state
// and the loop are members, so they exist before SetUp creates the first object.
class TogglableTest : public testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& base = engine::GameObject::create("Base");
        debug = base.addComponent<ROOT_DebugManager>();
        events = base.addComponent<ROOT_EventManager>();
        launcher = base.addComponent<ROOT_LevelLauncher>();
    }

    static Togglable& WithChildren(const std::string& name, const Texts& children) {
        return testing_support::TogglableWithChildren(name, children);
    }
    static Texts Shown(const Togglable& togglable) { return testing_support::ShownChildren(togglable); }
    // Adds 1 for each logged line that contains the text anywhere, so a test can give just the
    // telling part of a warning.
    size_t Warnings(const std::string& text) const {
        size_t count = 0;
        for (const std::string& line : debug->WarningLog()) count += line.find(text) != std::string::npos;
        return count;
    }

    testing_support::ScopedGameState state{"togglables"};
    engine::Loop loop;
    ROOT_DebugManager* debug = nullptr;
    ROOT_EventManager* events = nullptr;
    ROOT_LevelLauncher* launcher = nullptr;
};

// Init leaves state 0 with A shown. The four toggles then go through states 1, 2, 0 and 1, which
// is why the last check expects 1.
TEST_F(TogglableTest, ToggledWithoutAStateItShowsTheNextChildAndWrapsToTheFirst) {
    Togglable& door = WithChildren("Door", {"A", "B", "C"});
    door.Init();
    EXPECT_EQ(Shown(door), Texts{"A"});
    const Texts expected[] = {{"B"}, {"C"}, {"A"}, {"B"}};
    for (const Texts& shown : expected) {
        // An empty text names no state: it asks for the next child.
        door.Toggle("");
        EXPECT_EQ(Shown(door), shown);
    }
    EXPECT_EQ(door.state, 1);
}

// The state comes from scene data too: one off the children starts over at the first child.
TEST_F(TogglableTest, AStateOffTheChildrenStartsOverAtTheFirstChild) {
    // With two children the states in range are 0 and 1. The value 2 tells a restart from plain
    // wrapping: (2 + 1) % 2 would be 1 and show B, while a restart shows A.
    for (const int bad : {-3, -1, 2, 7}) {
        Togglable& door = WithChildren("Door", {"A", "B"});
        door.state = bad;
        door.Toggle("");
        EXPECT_EQ(Shown(door), Texts{"A"}) << bad;
        EXPECT_EQ(door.state, 0) << bad;
    }
}

TEST_F(TogglableTest, ANamedStateShowsThatChildAndAnUnknownNameHidesAll) {
    Togglable& door = WithChildren("Door", {"Closed", "Ajar", "Open"});
    door.Init();
    door.Toggle("Open");
    EXPECT_EQ(Shown(door), Texts{"Open"});
    EXPECT_EQ(door.state, 2);

    // A name that matches no child hides them all but leaves the number at 2, so Reset has to
    // bring back both the first child and state 0.
    door.Toggle("Broken");
    EXPECT_EQ(Shown(door), Texts{});
    EXPECT_EQ(door.state, 2) << "the state stays";

    door.Reset();
    EXPECT_EQ(Shown(door), Texts{"Closed"});
    EXPECT_EQ(door.state, 0);
}

// The odd state 3 is set before Init to show that neither Init nor a toggle touches it. The
// warning is expected once over all three calls, not once per call.
TEST_F(TogglableTest, AChildlessTogglableAsksForTheSimpleKindAndNeverChanges) {
    Togglable& lamp = WithChildren("Lamp", {});
    lamp.state = 3;
    lamp.Init();
    lamp.Toggle("");
    lamp.Toggle("On");
    EXPECT_EQ(Warnings("Use SimpleTogglable Component for this object Lamp"), 1u);
    EXPECT_EQ(lamp.state, 3);
    EXPECT_TRUE(lamp.gameObject().activeSelf());
}

TEST_F(TogglableTest, AnObjectTogglableIsOnForOneOnlyAndWarnsOfUnreadableStates) {
    // The owner's own flag matters just for the empty text, which turns the objects to the
    // opposite of it: an active owner switches them off, an inactive one on. A text that is no
    // number and a number too large for a 32-bit int both switch off, each with its own warning.
    const struct {
        const char* state;
        bool ownActive;
        bool on;
        const char* warning;
    } cases[] = {
        {"1", true, true, nullptr},
        {" 1 ", true, true, nullptr},
        {"0", true, false, nullptr},
        {"2", true, false, nullptr},
        {"-1", true, false, nullptr},
        {"on", true, false, "TOGGLE cannot find state \"on\""},
        {"99999999999", true, false, "TOGGLE illegal state:  \"99999999999\""},
        {"", true, false, nullptr},
        {"", false, true, nullptr},
    };
    for (const auto& c : cases) {
        engine::GameObject& owner = engine::GameObject::create("Lights");
        ObjectTogglable& lights = *owner.addComponent<ObjectTogglable>();
        engine::GameObject& left = engine::GameObject::create("Left");
        engine::GameObject& right = engine::GameObject::create("Right");
        // Both objects start opposite to the expected result, so a toggle that did nothing would
        // fail the case.
        left.setActive(!c.on);
        right.setActive(!c.on);
        lights.objectsToToggle = {&left, &right};
        owner.setActive(c.ownActive);
        // The log keeps growing over the cases. Its size before the toggle marks where this case's
        // own lines begin.
        const size_t warnings = debug->WarningLog().size();

        lights.Toggle(c.state);
        EXPECT_EQ(left.activeSelf(), c.on) << '"' << c.state << '"';
        EXPECT_EQ(right.activeSelf(), c.on) << '"' << c.state << '"';
        const Texts logged(debug->WarningLog().begin() + static_cast<long>(warnings), debug->WarningLog().end());
        EXPECT_EQ(logged, c.warning ? Texts{c.warning} : Texts{}) << '"' << c.state << '"';
    }
}

// The destroyed object stands first in the list, so the switched second one proves that the pass
// goes on after the gap.
TEST_F(TogglableTest, AnObjectTogglablePassesOverAVanishedObjectWithAWarning) {
    ObjectTogglable& lights = *engine::GameObject::create("Lights").addComponent<ObjectTogglable>();
    engine::GameObject& gone = engine::GameObject::create("Gone");
    engine::GameObject& kept = engine::GameObject::create("Kept");
    kept.setActive(false);
    lights.objectsToToggle = {&gone, &kept};
    engine::destroy(gone);

    lights.Toggle("1");
    EXPECT_TRUE(kept.activeSelf());
    EXPECT_EQ(Warnings("Lights : Objects To Toggle contains null."), 1u);
}

// Here 7 switches on, unlike the object togglable above, where 2 switches off. A text that is no
// number switches off.
TEST_F(TogglableTest, ASimpleTogglableSwitchesItsObjectAndAnnouncesEverySwitch) {
    const struct {
        const char* state;
        bool wasActive;
        bool active;
    } cases[] = {
        {"0", true, false}, {"1", false, true}, {"7", false, true}, {"lit", true, false},
        {"", true, false},  {"", false, true},
    };
    for (const auto& c : cases) {
        engine::GameObject& lamp = engine::GameObject::create("Lamp");
        SimpleTogglable& togglable = *lamp.addComponent<SimpleTogglable>();
        lamp.setActive(c.wasActive);
        std::vector<engine::GameObject*> announced;
        engine::Subscription token = events->TogglableEnabled.subscribe([&](engine::GameObject* obj) { announced.push_back(obj); });

        togglable.Toggle(c.state);
        EXPECT_EQ(lamp.activeSelf(), c.active) << '"' << c.state << '"';
        // Exactly one announcement is expected per toggle, for switching off as well as on.
        EXPECT_EQ(announced, std::vector<engine::GameObject*>{&lamp}) << '"' << c.state << '"';
        // The handler writes to this round's local list, so the subscription ends with the round.
        token.reset();
    }
}

TEST_F(TogglableTest, ASimpleTogglableResetsToItsInitialState) {
    engine::GameObject& lamp = engine::GameObject::create("Lamp");
    SimpleTogglable& togglable = *lamp.addComponent<SimpleTogglable>();
    EXPECT_TRUE(togglable.initState);
    togglable.initState = false;
    togglable.Init();
    EXPECT_FALSE(lamp.activeSelf());
    togglable.Toggle("");
    EXPECT_TRUE(lamp.activeSelf());
    togglable.Reset();
    EXPECT_FALSE(lamp.activeSelf());
    EXPECT_EQ(Warnings("Use SimpleTogglable"), 0u) << "its own object is its state";
}

// Of the three togglables just Door may remain: Hidden is inactive, and Gone was registered and
// then destroyed before the refresh. The refresh also has to empty the list of used togglables.
TEST_F(TogglableTest, TheLauncherRegistersActiveTogglablesAndResetsThemOnRefresh) {
    Togglable& door = WithChildren("Door", {"Closed", "Open"});
    Togglable& hidden = WithChildren("Hidden", {"A", "B"});
    hidden.gameObject().setActive(false);
    Togglable& gone = WithChildren("Gone", {"A"});
    launcher->RegisterTogglable(gone);
    engine::destroy(gone.gameObject());
    launcher->UsedTogglables.push_back(&door);

    launcher->RefreshTogglables();
    EXPECT_EQ(launcher->TogglableObjects.size(), 1u);
    EXPECT_EQ(launcher->TogglableObjects.at("Door").get(), &door);
    EXPECT_TRUE(launcher->UsedTogglables.empty());

    door.Toggle("Open");
    launcher->Clear(false);
    EXPECT_EQ(Shown(door), Texts{"Closed"}) << "a clear resets the registered togglables";
}

// Both objects are called Door, and the register is keyed by name: the one created first keeps the
// entry.
TEST_F(TogglableTest, TheSecondTogglableOfANameIsRefusedOnRefresh) {
    Togglable& first = WithChildren("Door", {"A"});
    WithChildren("Door", {"A"});
    launcher->RefreshTogglables();
    EXPECT_EQ(launcher->TogglableObjects.at("Door").get(), &first);
    EXPECT_EQ(Warnings("TOGGLABLE: two togglables the same name Door"), 1u);
}

}  // namespace
}  // namespace Root
