/*
 * Checks which events make a tutorial's trigger fire. Apart from the test of the factory's names,
 * each test gets a trigger by name, passes it a callback and a row's data with Init, subscribes it
 * with AssignEvent and then raises events on the bus. The objects and parameters of the row decide
 * which raises count. Callbacks all add to one counter that is not reset within a test, so the
 * expected numbers are running totals.
 */
#include "game/guidance/ROOT_TutorialTriggerEventManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/guidance/ROOT_Tutorial.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace Root {
namespace {

using Texts = std::vector<std::string>;
using Trigger = std::unique_ptr<ROOT_TutorialTriggerEvent>;

class TutorialTriggersTest : public testing::Test {
protected:
    // Fills in just the names of the objects. Unlike a parsed trigger cell, the parameters have no
    // "triggerEvent" entry, as the tests choose the trigger by name themselves.
    static TutorialData Row(const Texts& objects, std::map<std::string, std::string> params = {}) {
        TutorialData data{"tut", {}};
        for (const std::string& object : objects) data.ObjectsToSpotlight.push_back({object});
        data.TriggerEventParams = std::move(params);
        return data;
    }
    // Init comes before AssignEvent so that the callback and data are in place when the first
    // event arrives. The caller has to keep the returned pointer for as long as the trigger should
    // listen, since it is the only owner.
    Trigger Assigned(const std::string& name, const TutorialData& data) {
        Trigger trigger = triggers.GetTutorialTriggerEventByName(name);
        if (!trigger) return nullptr;
        trigger->Init([this] { ++fired; }, data);
        trigger->AssignEvent();
        return trigger;
    }
    ROOT_Popup* Popup(const std::string& name) {
        return engine::GameObject::create(name).addComponent<ROOT_Popup>();
    }

    testing_support::ScopedGameState state{"tutorial-triggers"};
    engine::Loop loop;  // owns the scene, so no test's bus outlives it
    ROOT_EventManager* events = engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
    ROOT_TutorialTriggerEventManager triggers;
    int fired = 0;
};

TEST_F(TutorialTriggersTest, FactoryKnowsEveryFrameworkNameExactly) {
    for (const char* name : {"ContentLoaded", "MapLoaded", "CollectiblesLoaded", "StoryAchievementsLoaded",
                             "TogglableEnabled", "CollectiblePurchased", "CollectibleUnlocked", "MenuShown",
                             "MenuTransitionEnded", "LocationMarkerStateShown", "ObjectiveOpened", "MinigameStarted",
                             "TutorialFinished", "PopupClose", "GameplayStarted", "NavbarScoreAnimationEnded",
                             "PopupShown"}) {
        EXPECT_NE(triggers.GetTutorialTriggerEventByName(name), nullptr) << name;
    }
    // Names are matched with their case, and an unknown or empty one gives null instead of a
    // default trigger.
    EXPECT_EQ(triggers.GetTutorialTriggerEventByName("popupShown"), nullptr);
    EXPECT_EQ(triggers.GetTutorialTriggerEventByName(""), nullptr);
}

TEST_F(TutorialTriggersTest, RefreshingTwiceKeepsOneSubscriptionPerEvent) {
    ROOT_Popup* popup = Popup("Shop");
    Trigger trigger = Assigned("PopupShown", Row({}));
    for (int i = 0; i < 2; ++i) {
        trigger->UnAssignEvent();
        trigger->AssignEvent();
    }
    // Assigned again without letting go first. If that added a second subscription, the two raises
    // below would count 4 instead of 2.
    trigger->AssignEvent();
    events->PopupShow.raise(popup);
    events->ReturnToPopupView.raise(popup);
    EXPECT_EQ(fired, 2);

    // Has to drop both subscriptions, so raising either event now leaves the total at 2.
    trigger->UnAssignEvent();
    events->PopupShow.raise(popup);
    events->ReturnToPopupView.raise(popup);
    EXPECT_EQ(fired, 2);
}

TEST_F(TutorialTriggersTest, PopupShownGivenAPopupCountsOnlyThatOneWhenItSpotlights) {
    ROOT_Popup* target = Popup("Shop");
    ROOT_Popup* other = Popup("Other");
    Trigger trigger = triggers.GetTutorialTriggerEventByName("PopupShown");
    // The form of Init that takes a popup belongs to the concrete class, hence the cast, and is
    // also why Assigned() can't be used here. The cast relies on the factory returning that class
    // for "PopupShown".
    static_cast<ROOT_TutorialTriggerEventManager::PopupShowTutorialTriggerEvent&>(*trigger).Init(
        [this] { ++fired; }, Row({"BuyButton"}), target);
    trigger->AssignEvent();
    events->PopupShow.raise(other);
    EXPECT_EQ(fired, 0);
    events->PopupShow.raise(target);
    EXPECT_EQ(fired, 1);
}

TEST_F(TutorialTriggersTest, PopupCloseFiresForItsParamOrAnObjectToSelect) {
    ROOT_Popup* briefing = Popup("Briefing");
    ROOT_Popup* shop = Popup("Shop");
    ROOT_Popup* settings = Popup("Settings");
    // Either match is enough: Briefing closes as the param and Shop as an object to select, which
    // makes 2. Settings is neither.
    Trigger trigger = Assigned("PopupClose", Row({"Shop"}, {{"param", "Briefing"}}));
    events->PopupHide.raise(briefing);
    events->PopupHide.raise(shop);
    EXPECT_EQ(fired, 2);
    events->PopupHide.raise(settings);
    EXPECT_EQ(fired, 2);
}

TEST_F(TutorialTriggersTest, TogglableEnabledLooksBelowTheTogglable) {
    auto* launcher = engine::GameObject::create("Launcher").addComponent<testing_services::FakeLevelLauncher>();
    Trigger trigger = Assigned("TogglableEnabled", Row({"Lamp"}));
    // Two objects share the name: this one stands alone, the other is a child of Room. Only
    // raising the event with Room finds a Lamp below the object it was raised for.
    engine::GameObject& lamp = engine::GameObject::create("Lamp");
    engine::GameObject& room = engine::GameObject::create("Room");
    engine::GameObject::create("Lamp").setParent(&room);

    launcher->gameplayPlaying = true;
    events->TogglableEnabled.raise(&lamp);  // itself the named object: only logged
    EXPECT_EQ(fired, 0);
    events->TogglableEnabled.raise(&room);
    EXPECT_EQ(fired, 1);
    // Raised once with gameplay playing and once without; both count, so this trigger does not
    // depend on that state.
    launcher->gameplayPlaying = false;
    events->TogglableEnabled.raise(&room);
    EXPECT_EQ(fired, 2);
}

TEST_F(TutorialTriggersTest, TutorialFinishedWaitsForTheNamedTutorial) {
    // The "tutr" parameter is compared with the ID of the tutorial that has finished, so B is
    // passed over and A fires.
    Trigger trigger = Assigned("TutorialFinished", Row({}, {{"tutr", "A"}}));
    ROOT_Tutorial a("A");
    ROOT_Tutorial b("B");
    events->TutorialEventFinished.raise(&b);
    EXPECT_EQ(fired, 0);
    events->TutorialEventFinished.raise(&a);
    EXPECT_EQ(fired, 1);
}

TEST_F(TutorialTriggersTest, MenuShownWithoutMenuNeverFires) {
    Trigger trigger = Assigned("MenuShown", Row({}));
    // A null menu must not be taken as a match for the name the row leaves out.
    events->MenuShown.raise(nullptr);
    events->ViewShown.raise(nullptr);
    EXPECT_EQ(fired, 0);
}

TEST_F(TutorialTriggersTest, UnfilteredTriggersFireOnEveryRaise) {
    Trigger map = Assigned("MapLoaded", Row({}));
    Trigger gameplay = Assigned("GameplayStarted", Row({}));
    Trigger content = Assigned("ContentLoaded", Row({}));
    // Two raises of the map event and one each of the other two make 4. The empty row sets no
    // filter, so the "1" passed along plays no part.
    events->MainMapLoaded.raise();
    events->MainMapLoaded.raise();
    events->GameplayStarted.raise("1");
    events->ContentLoaded.raise("1");
    EXPECT_EQ(fired, 4);
}

}  // namespace
}  // namespace Root
