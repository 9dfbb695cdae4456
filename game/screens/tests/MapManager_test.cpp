#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/ui/page_scroll.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/levels/ROOT_StoryLevelsSheet.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/tests/DemoStoryTest.h"
#include "game/levels/launcher/ROOT_COMMON_LevelMenuRow.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/screens/ROOT_MapManager.h"
#include "game/ui/controls/Button.h"
#include "game/ui/controls/Image.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/menus/ROOT_MainMapView.h"
#include "game/ui/menus/ROOT_MapMenu.h"
#include "game/ui/menus/ROOT_ViewsManager.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/popups/ROOT_NavbarPopup.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/tests/UITestKit.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using testing_support::UITestScene;
using Asked = testing_support::BriefingRecorder::Asked;
using State = ROOT_LocationMarker::LocationMarkerState;

// The main manager's part the map reaches: the levels it is asked to play.
class PlayingMainManager : public ::testing_support::MainManagerStandIn {
public:
    // Starts nothing; the ids are kept in call order, so back() is the latest request.
    void TryPlayLevel(const std::string& levelID) override { played.push_back(levelID); }
    // A single id counts at a time, the one a test puts in mysteryLevel.
    bool IsLevelML(const std::string& levelId) const override { return levelId == mysteryLevel; }

    std::vector<std::string> played;
    std::string mysteryLevel;
};

// The map's manager with the briefings it opens recorded instead of shown.
class BriefingMapManager : public ROOT_MapManager {
public:
    // Keeps the four arguments as a tuple in call order, so a test can compare the whole list of
    // briefings at once.
    void OpenLevelBriefing(const std::string& levelId, Difficulty difficulty, bool skipIntro,
                           bool skipGameplay) override {
        asked.emplace_back(levelId, difficulty, skipIntro, skipGameplay);
    }
    Asked asked;
};

// A marker's animations: the six triggers and the flag, with or without a clip named for the current state.
std::shared_ptr<const engine::AnimatorController> MarkerController(bool withCurrentClip) {
    // The fragment begins with a comma because it is appended right after the Idle state. Without
    // it the state list holds Idle alone, and the JSON is valid either way.
    const std::string current = withCurrentClip ? R"(, {"name": "Current", "clip": "Marker_Show_Current"})" : "";
    // The text stops inside the list of states; the closing piece then ends that list, the layer,
    // the list of layers and the whole object.
    return engine::AnimatorControllers::parse(
        R"({"parameters": [{"name": "show_lock", "type": "trigger"}, {"name": "show_small", "type": "trigger"},
                           {"name": "show_big", "type": "trigger"}, {"name": "show_current", "type": "trigger"},
                           {"name": "show_disabled", "type": "trigger"}, {"name": "show_flag", "type": "trigger"},
                           {"name": "current", "type": "bool"}],
            "layers": [{"name": "Base Layer", "states": [{"name": "Idle"})" +
            current + "]}]}",
        "marker test");
}

// The demo's story (diner, garden, harbour and workshop) with the UI and its level bar, the input
// manager, the event bus, a level launcher, a main manager stand-in and a profile at Medium difficulty
// on which no level is unlocked and no location discovered; the map manager holds one marker per location.
class MapManagerTest : public testing_sheets::DemoStoryTest {
protected:
    void SetUp() override {
        // The base comes first, since the hierarchy and the story sheet used below are its own.
        DemoStoryTest::SetUp();
        profile = std::make_shared<ROOT_PlayerProfile>();
        Managers::SetPlayerProfile(profile);
        // Level numbers are looked up through the profile, so it has to exist before this call.
        main->StoryLevelsSheet()->LoadLevelNumbers(
            [this](const std::string& level) { return profile->GetLevelNumber(level, false); });
        profile->SetCurrentDifficulty(Difficulty::Medium);
        for (const auto& level : hierarchy->Levels()) {
            // GetLevelData hands out a pointer into the profile, so writing through it changes
            // what the map will read. Unlock and Complete work the same way.
            ROOT_LevelData* data = profile->GetLevelData(level->id);
            data->unlocked = data->completed = data->unlockAnimationPlayed = false;
        }
        scene.emplace();
        navbar = scene->AddPopup<ROOT_NavbarPopup>("NavbarPopup");
        scene->ui->navbarPopup = navbar;
        confirmation = scene->AddConfirmationPopup();
        scene->ui->confirmationPopup = confirmation;
        // The label template sits under an inactive object of its own and not under the map, so a
        // Text found below the map later is a label that was added to it.
        engine::GameObject& templates = engine::GameObject::create("LabelTemplates");
        templates.setActive(false);
        engine::GameObject& label = UITestScene::AddRect("NewItemLabel", &templates);
        UITestScene::AddRect("Text", &label).addComponent<engine::Text>();
        scene->ui->newItemPopupTemplate = &label;
        scene->ui->Init();
        engine::GameObject& managers = engine::GameObject::create("Managers");
        events = managers.addComponent<ROOT_EventManager>();
        input = managers.addComponent<ROOT_InputManager>();
        input->transitionInputBlocker = AddBlocker("TransitionBlocker");
        input->inputBlocker = AddBlocker("InputBlocker");
        mainManager = managers.addComponent<PlayingMainManager>();
        // A plain pointer: the base fixture's smart pointer keeps the hierarchy.
        mainManager->hierarchy = hierarchy.get();
        launcher = engine::GameObject::create("Game").addComponent<ROOT_LevelLauncher>();
        // The map comes before the markers because AddMarker hangs them below it.
        map = engine::GameObject::create("Map").addComponent<BriefingMapManager>();
        diner = AddMarker("Diner", {"1_diner"});
        garden = AddMarker("Garden", {"2_garden"});
        harbour = AddMarker("Harbour", {"3_harbour"});
        workshop = AddMarker("Workshop", {"4_workshop"});
    }
    // The parsed controllers are dropped before the base fixture takes down its part.
    void TearDown() override {
        engine::AnimatorControllers::clear();
        DemoStoryTest::TearDown();
    }

    static ROOT_InputBlocker* AddBlocker(const std::string& name) {
        engine::GameObject& object = engine::GameObject::create(name);
        auto* blocker = object.addComponent<ROOT_InputBlocker>();
        // Blockers start switched off, so one that is found blocking later was turned on during
        // the test.
        object.setActive(false);
        return blocker;
    }
    // A marker as the map's scene holds one: its animations, a location button that the controller can
    // select, and a locked picture with its button.
    ROOT_LocationMarker* AddMarker(const std::string& name, std::vector<std::string> locations,
                                   bool withCurrentClip = true) {
        // Being a child of the map is what makes the marker one of the map's; there is no separate
        // registration.
        engine::GameObject& object = UITestScene::AddRect(name, &map->gameObject());
        object.addComponent<engine::Animator>()->setController(MarkerController(withCurrentClip));
        auto* marker = object.addComponent<ROOT_LocationMarker>();
        marker->locations = std::move(locations);
        engine::GameObject& button = UITestScene::AddRect("LocationButton", &object);
        button.addComponent<SkinableButton>();
        button.addComponent<SelectableObject>();
        // The marker can do without this button: one test clears the field and expects that Locked
        // then sets no trigger.
        marker->lockedImageButton = UITestScene::AddRect("Locked", &object).addComponent<Button>();
        return marker;
    }
    // Sets the unlocked flag and nothing else; a level that counts as completed needs Complete as
    // well.
    void Unlock(std::initializer_list<const char*> levels) {
        for (const char* level : levels) profile->GetLevelData(level)->unlocked = true;
    }
    // The levels that the unlocked ones wait for.
    void Complete(std::initializer_list<const char*> levels) {
        for (const char* level : levels) profile->GetLevelData(level)->completed = true;
    }
    // In the order they were set, so back() is the latest. The list is empty for a marker that has
    // shown nothing yet.
    static std::vector<std::string> Triggers(const ROOT_LocationMarker* marker) {
        return marker->getComponent<engine::Animator>()->recordedTriggers();
    }
    static bool ButtonShown(const ROOT_LocationMarker* marker) {
        return marker->LocationButton()->gameObject().activeSelf();
    }
    // The order is fixed as diner, garden, harbour, workshop, and the expected lists in the tests
    // below depend on it.
    std::vector<State> States() const {
        return {diner->State(), garden->State(), harbour->State(), workshop->State()};
    }

    // The profile is shared with Managers. The plain pointers further down refer to components
    // that belong to their game objects, so they must not be used after such an object is
    // destroyed.
    std::shared_ptr<ROOT_PlayerProfile> profile;
    std::optional<UITestScene> scene;
    ROOT_NavbarPopup* navbar = nullptr;
    ROOT_ConfirmationPopup* confirmation = nullptr;
    ROOT_EventManager* events = nullptr;
    ROOT_InputManager* input = nullptr;
    PlayingMainManager* mainManager = nullptr;
    ROOT_LevelLauncher* launcher = nullptr;
    BriefingMapManager* map = nullptr;
    ROOT_LocationMarker* diner = nullptr;
    ROOT_LocationMarker* garden = nullptr;
    ROOT_LocationMarker* harbour = nullptr;
    ROOT_LocationMarker* workshop = nullptr;
};

TEST_F(MapManagerTest, TheMapManagerRegistersWithTheUIManager) {
    // Init has not been called, so creating the component is enough to make it known in all three
    // places.
    EXPECT_EQ(scene->ui->MapManager(), map);
    EXPECT_EQ(ROOT_MapManager::Instance(), map);
    EXPECT_EQ(IMapManager::Current(), map);
}

TEST_F(MapManagerTest, AFreshProfileFromTheMenusSelectsTheCurrentLevelsMarkerAsCurrent) {
    Unlock({"1_1"});
    profile->currentLevel = "1_1";
    // The argument tells whether the player comes from gameplay. With false the launcher's level
    // plays no part: last and next level are both the profile's current one, 1_1.
    map->Init(false);

    EXPECT_EQ(map->SelectedLocationMarker(), diner);
    EXPECT_EQ(map->ActiveLocationMarker(), diner);
    EXPECT_EQ(diner->State(), State::Current);
    // The current level already lies at the diner, so there is no other location to move on to.
    EXPECT_FALSE(map->MoveToNextLocation());
    EXPECT_EQ(map->nextLocation, "1_diner");
    EXPECT_EQ(map->DataCameFromGameplay.lastLevelID, "1_1");
    EXPECT_EQ(map->DataCameFromGameplay.nextLevelID, "1_1");
    EXPECT_EQ(map->DataCameFromGameplay.lastLocation, "1_diner");
    EXPECT_EQ(map->DataCameFromGameplay.firstLevel, "1_1");
    EXPECT_TRUE(profile->IsLocationDiscovered("1_diner"));
    EXPECT_EQ(States(), (std::vector<State>{State::Current, State::Locked, State::Locked, State::Locked}));
    EXPECT_EQ(Triggers(garden).size(), 0u) << "nothing but the selection is shown during the preparation";

    // Init settles the states; this call makes the markers display them, which is why the garden's
    // show_lock is seen only now.
    map->RefreshMap();
    EXPECT_EQ(Triggers(diner).back(), "show_current");
    EXPECT_EQ(diner->LocationButton()->Skin(), ButtonSkinType::locationMarkerCurrent);
    EXPECT_EQ(Triggers(garden).back(), "show_lock");
    EXPECT_FALSE(ButtonShown(garden));
    EXPECT_TRUE(ButtonShown(diner));
}

TEST_F(MapManagerTest, TheMarkersAreCheckedAgainstTheLevelsLocations) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> extraMarkers;  // beside the four
        std::string lastLevel;                               // the content cut-off
        // Leaves out the marker made for 4_workshop, so that a case can cover it by an extra
        // marker or not at all.
        bool dropWorkshop;
        // The full error log in order; empty means the check must pass without a word.
        std::vector<std::string> errors;
    };
    // The second case drops the workshop's own marker, yet Extra0 covers both the harbour and the
    // workshop, so nothing is missing. The sixth drops it without a replacement and gets two
    // errors, the general one and the list of missing names.
    const std::vector<Case> cases{
        {"every location covered", {}, "", false, {}},
        {"a marker of two locations covers both", {{"3_harbour", "4_workshop"}}, "", true, {}},
        {"no locations", {{}}, "", false, {"Location marker: Extra0 has no locations attached!"}},
        {"a blank name", {{"1_diner", " "}}, "", false,
         {"Location marker: Extra0 has locations with empty names attached!"}},
        {"an unknown name", {{"1_diner", "9_moon"}}, "", false,
         {"Unknown location: 9_moon in: Extra0 location marker!"}},
        {"a used location without a marker", {}, "", true,
         {"Locations markers don't cover all levels' locations!", "Missing locations: 4_workshop"}},
        {"the cut-off leaves the harbour out", {}, "2_3", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A separate map with its own markers for the case, apart from the fixture's map and its
        // four.
        engine::GameObject& object = engine::GameObject::create("CheckedMap");
        auto* checked = object.addComponent<ROOT_MapManager>();
        std::vector<ROOT_LocationMarker*> markers;
        for (const char* location : {"1_diner", "2_garden", "3_harbour", "4_workshop"}) {
            if (c.dropWorkshop && std::string(location) == "4_workshop") continue;
            engine::GameObject& markerObject = UITestScene::AddRect(location, &object);
            markers.push_back(markerObject.addComponent<ROOT_LocationMarker>());
            markers.back()->locations = {location};
        }
        for (size_t i = 0; i < c.extraMarkers.size(); ++i) {
            // The messages name the marker by its object, so Extra0 here has to match the expected
            // texts.
            engine::GameObject& extraObject = UITestScene::AddRect("Extra" + std::to_string(i), &object);
            auto* extra = extraObject.addComponent<ROOT_LocationMarker>();
            extra->locations = c.extraMarkers[i];
        }
        // The configuration is reached through a static call and outlives the case, so it is set
        // before Init and cleared again at the end of the round.
        IMainManagerServices::Config()->lastLevel = c.lastLevel;
        // Emptied right before Init, so that the comparison sees the errors of this one call.
        debug->ClearLogs();
        checked->Init(false);
        EXPECT_EQ(debug->ErrorLog(), c.errors);
        // This case drops no marker, so index 2 is the harbour and index 3 the workshop.
        if (c.lastLevel == "2_3") {
            EXPECT_FALSE(markers[2]->gameObject().activeSelf()) << "only levels after the cut-off are at the harbour";
            EXPECT_EQ(checked->GetLocationMarkerByLocationName("3_harbour"), nullptr);
            EXPECT_EQ(checked->GetLocationMarkerByLocationName("4_workshop"), markers[3]) << "4_1 comes early";
        }
        IMainManagerServices::Config()->lastLevel.clear();
        engine::destroy(object);
    }
}

TEST_F(MapManagerTest, AfterALocationsLastLevelTheNextLocationIsDiscoveredOnTheCurrentLevelsPage) {
    // The harbour's 3_1 is unlocked but not completed, and the harbour is left out of the
    // discovered locations below. That is what makes it the next location.
    Unlock({"1_1", "4_1", "2_1", "2_2", "2_3", "3_1"});
    for (const char* level : {"1_1", "4_1", "2_1", "2_2", "2_3"}) profile->GetLevelData(level)->completed = true;
    profile->DiscoverLocations({"1_diner", "2_garden", "4_workshop"});
    profile->currentLevel = "3_1";
    // The launcher's level is the one just played. Init(true) takes its last level and last
    // location from it, so it has to be set first.
    launcher->SetLevelID("2_3");
    map->Init(true);

    EXPECT_TRUE(map->CameFromGameplay);
    EXPECT_EQ(map->nextLocation, "3_harbour");
    EXPECT_TRUE(map->MoveToNextLocation());
    EXPECT_EQ(map->nextLocationMarker.get(), harbour);
    EXPECT_EQ(map->SelectedLocationMarker(), nullptr) << "the harbour waits to be discovered";
    EXPECT_EQ(States(), (std::vector<State>{State::Unlocked, State::Unlocked, State::Locked, State::Unlocked}));
    // The values are the last location, the last level, the next level and the first level.
    EXPECT_EQ(map->DataCameFromGameplay,
              (ROOT_MapManager::DataForCameFromGameplay{"2_garden", "2_3", "3_1", "1_1"}));

    // Preparing the map left the harbour Locked and waiting; the bar reaching the page of 3_1 is
    // what discovers it.
    map->OnNavBarPageChanged(navbar->GetPageFromLevelID("3_1"));
    EXPECT_EQ(harbour->State(), State::Current);
    EXPECT_EQ(map->SelectedLocationMarker(), harbour);
    // Cleared on discovery, so the same page change further down finds nothing to discover and
    // adds no second label.
    EXPECT_EQ(map->nextLocationMarker.get(), nullptr);
    EXPECT_TRUE(profile->IsLocationDiscovered("3_harbour"));
    EXPECT_EQ(States(), (std::vector<State>{State::Unlocked, State::Unlocked, State::Current, State::Unlocked}));
    // The markers built by AddMarker contain no Text, so each one found belongs to a discovery
    // label.
    const std::vector<engine::Text*> labels = map->gameObject().getComponentsInChildren<engine::Text>();
    ASSERT_EQ(labels.size(), 1u) << "the label sits beside the marker";
    EXPECT_EQ(labels.front()->text(), ITranslations::Translate("ui_new_location"));

    map->OnNavBarPageChanged(navbar->GetPageFromLevelID("3_1"));
    EXPECT_EQ(map->gameObject().getComponentsInChildren<engine::Text>().size(), 1u) << "discovered once";
}

// How the bar comes to open on the page it already shows, the current level's, with the next location
// still undiscovered.
struct OpenedOnItsPage {
    // Also used as the suffix of the test's name, so it may hold just letters, digits and
    // underscores and must differ between cases.
    const char* name;
    // The level just played, which also picks the location that waits: "2_3" stands for the
    // harbour, otherwise it is the workshop.
    const char* lastLevel;
    const char* currentLevel;
    bool clickThePadlock;
    // In the order that States() uses.
    std::vector<State> shown;
    // GoogleTest finds this by argument lookup and prints the case's name in place of its raw
    // bytes.
    friend void PrintTo(const OpenedOnItsPage& c, std::ostream* out) { *out << c.name; }
};

// WithParamInterface adds the parameter without being a test itself, so it can be joined to a
// fixture that already derives from testing::Test.
class MapManagerOpenedOnItsPageTest : public MapManagerTest, public testing::WithParamInterface<OpenedOnItsPage> {};

TEST_P(MapManagerOpenedOnItsPageTest, ABarOpeningOnThePageItAlreadyShowsDiscoversTheNextLocationThere) {
    const OpenedOnItsPage& c = GetParam();
    // The fixture's navbar has no page scroll. This test adds one so that the bar has a current
    // page to compare with.
    engine::GameObject& pager = UITestScene::AddRect("Pages", &navbar->gameObject());
    static_cast<engine::RectTransform&>(pager.transform()).setSizeDelta({1200, 200});
    auto* scroll = pager.addComponent<engine::PageScroll>();
    scroll->content = static_cast<engine::RectTransform*>(&UITestScene::AddRect("Content", &pager).transform());
    navbar->pageScroll = scroll;
    const bool toHarbour = std::string(c.lastLevel) == "2_3";
    // Common to both routes: the diner's 1_1 is done and the workshop's 4_1 is open. The harbour
    // cases then add the garden's levels and 3_1, and count the garden and the workshop as
    // discovered.
    Unlock({"1_1", "4_1"});
    Complete({"1_1"});
    profile->DiscoverLocation("1_diner");
    if (toHarbour) {
        Unlock({"2_1", "2_2", "2_3", "3_1"});
        Complete({"4_1", "2_1", "2_2", "2_3"});
        profile->DiscoverLocations({"2_garden", "4_workshop"});
    }
    profile->currentLevel = c.currentLevel;
    // Must follow the line that sets the current level, as that decides the page.
    navbar->Refresh(false);  // built closed, it shows the current level's page
    launcher->SetLevelID(c.lastLevel);
    map->Init(true);
    ROOT_LocationMarker* next = toHarbour ? harbour : workshop;
    // These two checks pin down the starting point: a location is waiting and the bar is already
    // on its page. Without them a change of page could be what discovers the location, and the
    // test would prove nothing.
    ASSERT_EQ(map->nextLocationMarker.get(), next);
    ASSERT_EQ(navbar->CurrentPage(), navbar->GetPageFromLevelID(c.currentLevel));

    if (c.clickThePadlock) {
        // The padlock of a location that can be discovered opens the bar's way in, where a locked
        // one would bring up a message; hence the check at the end that no confirmation is open.
        next->lockedImageButton->onClick.invoke();
    } else {
        map->ShowNavbar();
    }
    EXPECT_EQ(map->nextLocationMarker.get(), nullptr);
    EXPECT_TRUE(profile->IsAnyLocationDiscovered(next->locations));
    EXPECT_EQ(States(), c.shown);
    EXPECT_EQ(map->SelectedLocationMarker(), next);
    EXPECT_FALSE(confirmation->IsOpen());
}

// After 2_3 the garden and the workshop are Unlocked and the harbour becomes Current. After 1_1
// the workshop becomes Current, while the garden and the harbour stay Locked because none of their
// levels is unlocked.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapManagerOpenedOnItsPageTest,
    testing::Values(OpenedOnItsPage{"TheMapOpensTheBarAfterTheGardensLastLevel", "2_3", "3_1", false,
                                    {State::Unlocked, State::Unlocked, State::Current, State::Unlocked}},
                    OpenedOnItsPage{"TheMapOpensTheBarAfterTheDinersFirstLevel", "1_1", "4_1", false,
                                    {State::Unlocked, State::Locked, State::Locked, State::Current}},
                    OpenedOnItsPage{"TheHarboursPadlockIsClicked", "2_3", "3_1", true,
                                    {State::Unlocked, State::Unlocked, State::Current, State::Unlocked}}),
    [](const testing::TestParamInfo<OpenedOnItsPage>& info) { return std::string(info.param.name); });

TEST_F(MapManagerTest, AnUndiscoveredNextLocationWithoutUnlockedLevelsWaitsUnlocked) {
    Unlock({"1_1"});
    profile->GetLevelData("1_1")->completed = true;
    profile->DiscoverLocation("1_diner");
    // The unlocked flag of 4_1 stays false; completing 1_1 is enough for the workshop to be chosen
    // as the next location. Its marker still shows Locked, as nothing has discovered it yet.
    profile->currentLevel = "4_1";
    launcher->SetLevelID("1_1");
    map->Init(true);
    EXPECT_EQ(map->nextLocationMarker.get(), workshop) << "its level is available";
    EXPECT_EQ(workshop->State(), State::Locked);
    EXPECT_EQ(diner->State(), State::Unlocked);
}

TEST_F(MapManagerTest, EachStateSetsItsTriggerSkinAndButton) {
    struct Case {
        State state;
        bool withLockedButton;
        bool withCurrentClip;
        // Opens the bar before the state is shown, while the current level lies at another
        // location than the marker's.
        bool navbarOpenElsewhere;
        // The whole list is compared, so an additional trigger fails the case too.
        std::vector<std::string> triggers;
        ButtonSkinType skin;
        bool buttonShown;
    };
    // Three cases show Current: with its clip it sets show_current, without the clip it falls back
    // to show_big, and with the bar open elsewhere it sets show_small. The skin is the same in all
    // three.
    const std::vector<Case> cases{
        {State::Locked, true, true, false, {"show_lock"}, ButtonSkinType::none, false},
        {State::Locked, false, true, false, {}, ButtonSkinType::none, false},
        {State::Unlocked, true, true, false, {"show_small"}, ButtonSkinType::locationMarkerUnlocked, true},
        {State::Selected, true, true, false, {"show_big"}, ButtonSkinType::locationMarkerSelected, true},
        {State::Disabled, true, true, false, {"show_disabled"}, ButtonSkinType::locationMarkerDisabled, true},
        {State::Visited, true, true, false, {"show_flag"}, ButtonSkinType::none, false},
        {State::Current, true, true, false, {"show_current"}, ButtonSkinType::locationMarkerCurrent, true},
        {State::Current, true, false, false, {"show_big"}, ButtonSkinType::locationMarkerCurrent, true},
        {State::Current, true, true, true, {"show_small"}, ButtonSkinType::locationMarkerCurrent, true},
    };
    // The current level is at the diner while the markers under test stand for the garden, which
    // is what makes an open bar be elsewhere.
    Unlock({"1_1"});
    profile->currentLevel = "1_1";
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        // A new marker for each case, so its list of triggers starts empty.
        ROOT_LocationMarker* marker = AddMarker("Case" + std::to_string(index++), {"2_garden"}, c.withCurrentClip);
        if (!c.withLockedButton) marker->lockedImageButton = nullptr;
        marker->Init(nullptr, nullptr, nullptr, nullptr);
        if (c.navbarOpenElsewhere) navbar->Open();
        marker->ShowState(c.state);
        EXPECT_EQ(Triggers(marker), c.triggers);
        EXPECT_EQ(marker->LocationButton()->Skin(), c.skin);
        EXPECT_EQ(ButtonShown(marker), c.buttonShown);
        // The flag is checked in each case, so it has to be false for the states other than
        // Current.
        EXPECT_EQ(marker->getComponent<engine::Animator>()->getBool("current"), c.state == State::Current);
        EXPECT_EQ(marker->State(), c.state);
        // Runs whether or not the case opened the bar, so the next case starts with it closed.
        navbar->Close(true);
    }
}

TEST_F(MapManagerTest, TheStateShownEventSeesThePreviousState) {
    std::vector<std::pair<std::string, State>> shown;
    // The subscription is kept in a variable for the length of the test, and the handler reads the
    // state while the event is running.
    const engine::Subscription subscription = events->LocationMarkerStateShown.subscribe(
        [&shown](ROOT_LocationMarker* marker) { shown.emplace_back(marker->gameObject().name(), marker->State()); });
    Unlock({"1_1", "4_1"});
    Complete({"1_1"});
    profile->currentLevel = "1_1";
    map->Init(false);
    // Drops what Init reported, so that the single change below stands alone.
    shown.clear();
    // The workshop is Unlocked after Init, because 4_1 is unlocked and 1_1 completed. The handler
    // still reads Unlocked although Selected was asked for, so the event comes before the new
    // state is stored.
    workshop->ShowState(State::Selected);
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, State>>{{"Workshop", State::Unlocked}}));
}

TEST_F(MapManagerTest, SelectingReturnsThePreviousMarkerAndShowsSelectedOnlyBetweenNonCurrentMarkers) {
    Unlock({"1_1", "2_1", "4_1"});
    Complete({"1_1", "1_5"});
    profile->currentLevel = "1_1";
    map->Init(false);

    // The selection moves from the diner to the workshop, but since the diner is Current the
    // workshop does not turn Selected.
    map->SelectNewLocationMarker(workshop, false);
    EXPECT_EQ(diner->State(), State::Current) << "a current marker stays current";
    EXPECT_EQ(workshop->State(), State::Unlocked) << "the previous marker was current";
    // Now the marker left behind is the workshop, which is not Current, so the garden does turn
    // Selected.
    map->SelectNewLocationMarker(garden, false);
    EXPECT_EQ(workshop->State(), State::Unlocked);
    EXPECT_EQ(garden->State(), State::Selected);
    // Going back to the diner returns the garden to Unlocked, and the diner keeps Current and does
    // not become Selected.
    map->SelectNewLocationMarker(diner, false);
    EXPECT_EQ(garden->State(), State::Unlocked);
    EXPECT_EQ(diner->State(), State::Current);
    EXPECT_EQ(map->SelectedLocationMarker(), diner);

    map->SelectNewLocationMarker(nullptr, false);
    EXPECT_EQ(map->SelectedLocationMarker(), diner) << "nothing happens for none";
}

TEST_F(MapManagerTest, ClickingAMarkerWhoseLevelsAreAllLockedUnlocksItsFirstLevelAndOpensItsBriefing) {
    Unlock({"1_1"});
    profile->currentLevel = "1_1";
    // The fixture starts at Medium, so Hard in the recorded briefing shows that the difficulty is
    // read from the profile at the click.
    profile->SetCurrentDifficulty(Difficulty::Hard);
    map->Init(false);
    navbar->Open();

    // None of the garden's levels is unlocked, so the click unlocks 2_1 and marks its unlock
    // animation as played, then opens its briefing.
    garden->LocationButton()->onClick.invoke();
    EXPECT_TRUE(profile->GetLevelData("2_1")->unlocked);
    EXPECT_TRUE(profile->GetLevelData("2_1")->unlockAnimationPlayed);
    EXPECT_EQ(map->asked, (Asked{{"2_1", Difficulty::Hard, false, false}}));

    // The diner has 1_1 unlocked, so this click takes the other way and adds no briefing to the
    // list.
    diner->LocationButton()->onClick.invoke();
    EXPECT_EQ(map->asked.size(), 1u) << "a marker with an unlocked level is selected instead";
    EXPECT_EQ(map->SelectedLocationMarker(), diner);
}

TEST_F(MapManagerTest, TheLockedPictureSelectsAMarkerWithAnUnlockedLevelElseTellsItIsLocked) {
    Unlock({"1_1", "4_1"});
    Complete({"1_1"});
    profile->currentLevel = "1_1";
    map->Init(false);

    // 4_1 is unlocked, so the padlock acts as a selection.
    workshop->lockedImageButton->onClick.invoke();
    EXPECT_EQ(map->SelectedLocationMarker(), workshop);
    EXPECT_FALSE(confirmation->IsOpen());

    // No level of the harbour is unlocked, so this click brings up the message and leaves the
    // selection where it was.
    harbour->lockedImageButton->onClick.invoke();
    EXPECT_TRUE(confirmation->IsOpen());
    EXPECT_EQ(UITestScene::TextOf(confirmation->titleText),
              ITranslations::Translate("ui_locationMarker_locked_header"));
    EXPECT_EQ(UITestScene::TextOf(confirmation->descriptionText), ITranslations::Translate("ui_navbar_locked"));
    EXPECT_EQ(UITestScene::TextOf(confirmation->okText), ITranslations::Translate("ui_ok"));
    EXPECT_EQ(map->SelectedLocationMarker(), workshop);
}

TEST_F(MapManagerTest, PreparingTheSameMarkersTwiceKeepsTheirStartingStatesAndOneClickEach) {
    Unlock({"1_1"});
    profile->currentLevel = "1_1";
    map->Init(false);
    // Changes the levels between the two preparations, so a marker that worked out its starting
    // state again would now come out Unlocked.
    Unlock({"4_1"});
    Complete({"1_1"});
    map->Init(false);
    EXPECT_EQ(workshop->State(), State::Locked) << "its level unlocked since, yet it was set up before";
    EXPECT_EQ(map->SelectedLocationMarker(), diner);
    // If the second Init had attached the click a second time, this one click would record two
    // briefings.
    garden->LocationButton()->onClick.invoke();
    EXPECT_EQ(map->asked.size(), 1u);
}

TEST_F(MapManagerTest, AMysteryLocationLevelSwapsTheLocationButtonsIconForItsOwn) {
    mainManager->mysteryLevel = "1_6_d";
    // The map is not prepared in this test, so the marker is initialised by hand before its
    // location button is used.
    diner->Init(nullptr, nullptr, nullptr, nullptr);
    SkinableButton* button = diner->LocationButton();
    ASSERT_NE(button, nullptr);
    button->icon = UITestScene::AddRect("Icon", &button->gameObject()).addComponent<Image>();
    diner->iconForLevelWithoutGameplay = &UITestScene::AddRect("Mystery", &diner->gameObject());
    // The first element fixes the pair type that the plain braces after it take. The mystery level
    // comes first, so the next round also shows that the swap is undone.
    for (const auto& [level, mystery] : {std::pair{"1_6_d", true}, {"1_2", false}, {"", false}}) {
        SCOPED_TRACE(level);
        diner->DisplayIconForLevelWithoutGameplay(level);
        EXPECT_EQ(diner->iconForLevelWithoutGameplay->activeSelf(), mystery);
        EXPECT_EQ(button->icon->gameObject().activeSelf(), !mystery);
    }
}

TEST_F(MapManagerTest, DisablingLocksEveryMarkerAndDeactivatingTurnsTheSelectedOneUnlocked) {
    Unlock({"1_1", "4_1"});
    Complete({"1_1"});
    profile->currentLevel = "1_1";
    map->Init(false);
    // Goes by way of the workshop, because coming straight from the diner, which is Current, the
    // garden would not become Selected.
    map->SelectNewLocationMarker(workshop, false);
    map->SelectNewLocationMarker(garden, false);
    ASSERT_EQ(garden->State(), State::Selected);
    map->DeactivateActiveLocationMarker();
    // Only the garden changes: Selected turns into Unlocked although none of its levels is
    // unlocked, and the diner stays Current.
    EXPECT_EQ(States(), (std::vector<State>{State::Current, State::Unlocked, State::Locked, State::Unlocked}));
    EXPECT_EQ(garden->PrevState(), State::Unlocked);
    // Unlike the call before, this reaches the Current diner and the unselected workshop as well.
    map->DisableActiveLocationMarkers();
    EXPECT_EQ(States(), std::vector<State>(4, State::Locked));
}

TEST_F(MapManagerTest, TheLookupsFindTheKeptMarkers) {
    Unlock({"1_1", "1_2"});
    profile->currentLevel = "1_2";
    EXPECT_EQ(map->GetLocationMarkerByLocationName("2_garden"), garden) << "collected before the preparation";
    map->Init(false);
    EXPECT_EQ(map->GetLocationMarkerByLevelID("4_1"), workshop);
    // An empty id and an id that no level has both give null, so callers must be ready for it.
    EXPECT_EQ(map->GetLocationMarkerByLevelID(""), nullptr);
    EXPECT_EQ(map->GetLocationMarkerByLevelID("9_9"), nullptr);
    EXPECT_EQ(map->GetLocationByLevelBySheet("2_1", 0), garden);
    EXPECT_EQ(map->GetLocationByLevelBySheet("nope", 0), nullptr);
    // Both 1_1 and 1_2 are unlocked at the diner, and the later one, which is current, is
    // returned.
    EXPECT_EQ(map->GetLastLevelForMarker(diner)->id, "1_2") << "the current level";
    EXPECT_EQ(map->GetLastLevelForMarker(garden), nullptr) << "no unlocked level there";
    // An unknown level gives back the second argument unchanged.
    EXPECT_EQ(map->GetLastLocationMarker("9_9", "fallback"), "fallback");
    EXPECT_EQ(map->GetLastLocation(), "1_diner");
    // Pairs of level id and level data in level order, here the garden's three. The data is the
    // profile's own object and not a copy, as the comparison of pointers shows.
    const auto levels = map->GetAllLevelsOnLocation(garden);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels.front().first, "2_1");
    EXPECT_EQ(levels.front().second, profile->GetLevelData("2_1"));
}

TEST_F(MapManagerTest, TheUnlockByPlaceholderShowsTheLevelsTheMapWasLastGiven) {
    ROOT_LangManager* lang = engine::GameObject::create("Lang").addComponent<ROOT_LangManager>();
    // The name in square brackets is a placeholder that gets its value when the text is looked up,
    // so the stored translation stays as it is.
    lang->translations["blocked"] = "Finish [unlock_by] first";
    map->SetRequiredLevelToUnlockBy("#2, #3");
    EXPECT_EQ(lang->Item("blocked"), "Finish #2, #3 first");
    engine::destroy(map->gameObject());
    // The destruction is carried out by the loop, so a frame has to pass before the map is gone.
    // The lookup then drops the brackets and leaves the placeholder's bare name.
    loop.tick(1.0 / 60);
    EXPECT_EQ(lang->Item("blocked"), "Finish unlock_by first") << "gone with the map";
}

TEST_F(MapManagerTest, TheMapViewPreparesTheMapOnceAndOnShowOpensTheBarShowsTheMarkersAndSelectsTheActiveOne) {
    Unlock({"1_1"});
    profile->currentLevel = "1_1";
    auto* views = engine::GameObject::create("Views").addComponent<ROOT_ViewsManager>();
    engine::GameObject& menuObject = UITestScene::AddRect("MapMenu", scene->mainCanvas);
    auto* menu = menuObject.addComponent<ROOT_MapMenu>();
    scene->ui->mapMenu = menu;
    engine::GameObject& viewObject = engine::GameObject::create("MainMapView");
    auto* view = viewObject.addComponent<ROOT_MainMapView>();
    // The view has to find the map below itself, so the map is moved there before the view is
    // prepared.
    map->gameObject().setParent(&viewObject);
    // Preparing already selects the marker; the bar and the markers' animations wait for ShowView.
    views->PrepareView(view, false);
    EXPECT_EQ(map->SelectedLocationMarker(), diner);
    views->ShowView(view);
    loop.tick(1.0 / 60);  // the bar opens on the frame after it was asked to
    EXPECT_TRUE(navbar->IsOpen());
    EXPECT_EQ(Triggers(garden).back(), "show_lock");
    // The start slot is the active marker's button, and the locked garden's button is registered
    // with the menu too.
    EXPECT_EQ(menu->StartSlot(), diner->LocationButton()->getComponent<SelectableObject>());
    EXPECT_TRUE(menu->HasSelectableObject(garden->LocationButton()->getComponent<SelectableObject>()));
}

TEST_F(MapManagerTest, PlayingFromTheMapStoresTheDifficultyAndSetsTheLaunchersSkips) {
    for (const auto& [skipIntro, skipGameplay] : {std::pair{false, false}, {true, false}, {true, true}}) {
        SCOPED_TRACE(std::to_string(skipIntro) + std::to_string(skipGameplay));
        // Set to true beforehand, so that the check below sees the play reset it.
        launcher->SetIsCutsceneStandalone(true);
        // Ends the transition left by the previous round, so an active block afterwards comes from
        // this click.
        input->StopTransition();
        map->OnPlayClick("4_1", Difficulty::Hard, skipIntro, skipGameplay);
        EXPECT_EQ(profile->CurrentDifficulty(), Difficulty::Hard);
        EXPECT_EQ(launcher->SkipIntro(), skipIntro);
        EXPECT_EQ(launcher->SkipGameplay(), skipGameplay);
        EXPECT_FALSE(launcher->IsCutsceneStandalone());
        EXPECT_TRUE(input->TransitionBlockActive());
        EXPECT_TRUE(input->InputBlocker()->Blocking());
        EXPECT_EQ(mainManager->played.back(), "4_1");
        // Back to Medium, so that Hard is a change again in the next round and has to be stored
        // anew.
        profile->SetCurrentDifficulty(Difficulty::Medium);
    }
    EXPECT_EQ(mainManager->played.size(), 3u);
}

TEST_F(MapManagerTest, TheRowsThreePlaysOpenTheBriefingOfItsLevelFromTheirPart) {
    engine::GameObject& object = UITestScene::AddRect("Row", scene->mainCanvas);
    // The row stays inactive until its buttons and labels are set and debug mode is off, and then
    // gets one frame before Init.
    object.setActive(false);
    auto* row = object.addComponent<ROOT_COMMON_LevelMenuRow>();
    row->introButton = UITestScene::AddRect("Intro", &object).addComponent<engine::Button>();
    row->outroButton = UITestScene::AddRect("Outro", &object).addComponent<engine::Button>();
    row->levelLabel = UITestScene::AddRect("Level", &object).addComponent<engine::Text>();
    row->debugLevelLabel = UITestScene::AddRect("Debug", &object).addComponent<engine::Text>();
    CONSTANTS::SetIF_DEBUG_MODE(false);
    object.setActive(true);
    loop.tick(1.0 / 60);
    row->Init("4_workshop", "4_1", "The workshop");
    EXPECT_EQ(row->levelLabel->text(), "The workshop");
    EXPECT_EQ(row->debugLevelLabel->text(), "4_1");
    EXPECT_FALSE(row->debugLevelLabel->gameObject().activeSelf()) << "shown in debug mode only";

    // The part decides the skips: the intro skips nothing, gameplay skips the intro, and the outro
    // skips both. Where no difficulty is passed the profile's Medium is used.
    row->introButton->onClick.invoke();
    row->PlayGameplay();
    row->PlayGameplay(Difficulty::Hard);
    row->outroButton->onClick.invoke();
    EXPECT_EQ(map->asked, (Asked{{"4_1", Difficulty::Medium, false, false},
                                  {"4_1", Difficulty::Medium, true, false},
                                  {"4_1", Difficulty::Hard, true, false},
                                  {"4_1", Difficulty::Medium, true, true}}));
}

TEST_F(MapManagerTest, TheBriefingsPlayActionPlaysTheLevelOnlyWhileTheMapManagerLives) {
    // Making the action plays nothing; the level, difficulty and skips are held in it until it is
    // called.
    const auto play = map->PlayAction("1_2", Difficulty::Easy, true, false);
    play();
    EXPECT_EQ(mainManager->played, (std::vector<std::string>{"1_2"}));
    EXPECT_EQ(profile->CurrentDifficulty(), Difficulty::Easy);
    EXPECT_TRUE(launcher->SkipIntro());
    engine::destroy(map->gameObject());
    loop.tick(1.0 / 60);
    // The action outlives the map. Called after the map is gone, it returns without playing, so
    // the count stays at one.
    play();
    EXPECT_EQ(mainManager->played.size(), 1u);
}

}  // namespace
}  // namespace Root
