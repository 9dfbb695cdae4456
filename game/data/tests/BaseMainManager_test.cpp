/*
 * Drives a mode's main manager through its life against fixture documents: making the controller
 * and profile, reading the configuration document and its levels, reloading, and being destroyed.
 * The Example classes are registered as factories under one key, and the tests tick the loop by
 * hand so that the state between frames can be checked. The manager's results are read back
 * through the mode's model in MechanicsConnector. That connector and the story data in
 * ROOT_PlayerProfile are static, so the fixture clears them around a test, and tests that loop
 * over managers also reset the connector for each case. Sheets load only once the registry is
 * initialised and a main spreadsheet has been handed over.
 */
#include "game/data/modes/BaseMainManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/tests/tick_until.h"
#include "engine/storage/paths.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/data/tests/SheetTestSupport.h"

// The example mode's classes that its main manager makes and runs.
namespace Example {

// Ignores all input, as the tests only ask for its type: a successful dynamic_cast shows that the
// object in the model came from the registered factory.
class ManagedController : public Mechanics::IPlayerController {
public:
    void InterpretInput(Root::ROOT_InputData&) override {}
    void OnTutorialClickForced(engine::GameObject*, engine::ControllerPlayer*) override {}
    void OnAutoplayTargetFound(engine::GameObject*, engine::ControllerPlayer*) override {}
};

// A type of its own, so that a dynamic_cast tells the factory's profile from any other.
class ManagedProfile : public Mechanics::testing_support::NullPlayerProfile {};

class ModeConfig : public Mechanics::MechanicConfigSpreadsheet {
public:
    using MechanicConfigSpreadsheet::MechanicConfigSpreadsheet;
    // Prefixes the names of the document's sheets, as in "Dummy_Config/MasterValues", and stays
    // the same whichever document id the constructor was given.
    std::string Name() const override { return "Dummy_Config"; }
};

// The mode is found from the namespace of the concrete class, so this one has to stay inside
// Example to be taken as that mode's manager.
class MainManager : public Mechanics::BaseMainManager {
public:
    bool CanPauseGame() const override { return true; }
    // The co_return makes this a coroutine that ends as soon as it is run; an empty body would
    // return no routine at all.
    engine::Routine LoadLocation() override { co_return; }

    // Tells whether Init ran exactly once: it must stay 1 when the registry becomes ready later,
    // and 0 for a manager that has no mode.
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

}  // namespace Example

// A main manager of no mode.
class MainManagerOfNoMode : public Example::MainManager {};

namespace Mechanics {
namespace {

using Root::ROOT_MainSpreadSheet;
using Root::ROOT_PlayerProfile;
using Names = std::set<std::string>;

// A false flag leaves that factory unassigned, which is how a mode lacking a controller, a profile
// or a kind of config document is set up.
MechanicsConnector::MechanicsTypes exampleTypes(bool controller = true, bool profile = true, bool config = true) {
    MechanicsConnector::MechanicsTypes types;
    if (controller) types.playerControllerType = [] { return std::make_unique<Example::ManagedController>(); };
    if (profile) types.playerProfileType = [] { return std::make_unique<Example::ManagedProfile>(); };
    if (config) {
        // The id comes in when the document is made, so one factory serves whichever document the
        // index lists, "example" as well as "example_fewer".
        types.configSpreadSheetType = [](std::string id) { return std::make_unique<Example::ModeConfig>(std::move(id)); };
    }
    return types;
}

// Drops the sheet pointers, so the locations before and after a reload can be compared although
// the sheets themselves were replaced.
Names keysOf(const std::map<std::string, Root::ROOT_LevelsSheet*>& levels) {
    Names keys;
    for (const auto& entry : levels) keys.insert(entry.first);
    return keys;
}

// Runs a routine to its end and says so.
engine::Routine runAndMark(engine::Routine routine, bool* done) {
    // The routine is held by value in this coroutine's frame and so lives until it has ended. The
    // flag is a bare pointer: the caller has to keep it alive for as long as the routine may run.
    co_await std::move(routine);
    *done = true;
}

// The mode documents under game/data/tests/data/modes; the main spreadsheet "main" lists them in the
// tab the configuration names.
class BaseMainManagerTest : public Root::testing_sheets::SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        // The connector is static, so models and types left by an earlier test would otherwise be
        // seen by this one.
        MechanicsConnector::ResetForTests();
        engine::Paths::setShipped(Root::testing_sheets::fixtures() / "modes");
        config = engine::GameObject::create("MainConfig").addComponent<Root::ROOT_MainConfig>();
        // Has to come before the debug flag is set, because that flag is stored through the
        // configuration given here.
        Root::IMainManagerServices::SetConfig(config);
        Root::CONSTANTS::SetIF_DEBUG_MODE(true);  // the configuration now holds the flag
    }
    // Undoes SetUp from the end, base class last. The story data points into mains, which is
    // destroyed only after this method, so the pointer is cleared while its target still exists.
    void TearDown() override {
        ROOT_PlayerProfile::SetStoryData(nullptr, nullptr);
        Root::IMainManagerServices::SetConfig(nullptr);
        MechanicsConnector::ResetForTests();
        SheetTest::TearDown();
    }

    // The types are stored before the registry is marked initialised, since a waiting manager may
    // use them as soon as it sees the mark. Tests choose when to call this, before or after adding
    // the manager.
    static void initRegistry(MechanicsConnector::MechanicsTypes types = exampleTypes()) {
        // The key "E" is also what GetLocationType answers for a location of this mode, such as
        // "2_forest".
        MechanicsConnector::SetMechanicKeyToTypes({{"E", std::move(types)}});
        MechanicsConnector::SetAsInitialized();
    }
    // The main spreadsheet whose documents index is the given tab, as start-up hands it over.
    void loadMain(const std::string& indexTab) {
        // Set before the load, which looks in the configuration for the name of the index tab.
        config->spreadsheetsSheetName = indexTab;
        // Added to the list instead of replacing the last one, so a spreadsheet handed over
        // earlier stays alive while a reload moves on to the new one.
        mains.push_back(std::make_unique<ROOT_MainSpreadSheet>("main"));
        // ASSERT_TRUE returns from this helper only: after a failed load the story data is left as
        // it was, and the calling test goes on.
        ASSERT_TRUE(load(*mains.back()));
        ROOT_PlayerProfile::SetStoryData(mains.back().get(), nullptr);
    }
    // The game object holds the component, so the reference is good only until engine::destroy is
    // called on manager.gameObject().
    static Example::MainManager& addManager() {
        return *engine::GameObject::create("ExampleMainManager").addComponent<Example::MainManager>();
    }
    bool loaded(const IMainManager& manager) {
        return engine::testutil::tickUntil(loop, [&manager] { return manager.AreSheetsLoaded(); });
    }
    // Time moves by a fixed step and not by the clock, so ticks(3) is three frames and 0.06 of
    // loop time on any machine.
    void ticks(int frames) {
        for (int frame = 0; frame < frames; ++frame) loop.tick(0.02);
    }
    // Looked up afresh on each call, so it stays right after ResetForTests. The result is
    // dereferenced unchecked, which is why the test of a manager without a mode asks
    // PeekMechanicsModel instead.
    static MechanicsModel& model() { return *MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE); }

    Root::ROOT_MainConfig* config = nullptr;
    // Owns every main spreadsheet that a test loads, up to the end of the fixture; the story data
    // only borrows the last.
    std::vector<std::unique_ptr<ROOT_MainSpreadSheet>> mains;
};

TEST_F(BaseMainManagerTest, TheControllerAndProfileAreMadeOnceTheRegistryIsInitialisedAndForgottenWithTheManager) {
    const struct {
        bool controller;
        bool profile;
    } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "controller " << c.controller << ", profile " << c.profile);
        MechanicsConnector::ResetForTests();
        Example::MainManager& manager = addManager();
        // Without a registry the frames pass and the controller and profile stay unmade, yet the
        // manager already has its slot in the model and Init has run.
        ticks(3);
        EXPECT_EQ(model().MainManager(), &manager);
        EXPECT_EQ(manager.inits, 1);
        EXPECT_EQ(model().PlayerController(), nullptr) << "nothing before the registry is initialised";
        EXPECT_EQ(model().PlayerProfile(), nullptr);

        initRegistry(exampleTypes(c.controller, c.profile));
        ticks(1);
        // A null pointer casts to null, so with controller false both sides are false and the
        // check also proves that nothing was made.
        EXPECT_EQ(dynamic_cast<Example::ManagedController*>(model().PlayerController()) != nullptr, c.controller);
        EXPECT_EQ(dynamic_cast<Example::ManagedProfile*>(model().PlayerProfile()) != nullptr, c.profile);
        EXPECT_EQ(manager.inits, 1);

        // Takes effect at once: no frame is ticked before the three slots are expected to be
        // empty.
        engine::destroy(manager.gameObject());
        EXPECT_EQ(model().PlayerController(), nullptr);
        EXPECT_EQ(model().PlayerProfile(), nullptr);
        EXPECT_EQ(model().MainManager(), nullptr);
    }
}

TEST_F(BaseMainManagerTest, AManagerOfNoModeWarnsAndTakesNoSlot) {
    // Initialised first, so that a registry still being waited for cannot be the reason why
    // nothing happens.
    initRegistry();
    engine::LogCapture log;
    // Deriving from Example::MainManager does not pass on the mode, because the class itself
    // stands outside that namespace.
    MainManagerOfNoMode& manager =
        *engine::GameObject::create("Stray").addComponent<MainManagerOfNoMode>();
    ticks(3);
    EXPECT_EQ(manager.inits, 0);
    EXPECT_TRUE(log.contains("MainManagerOfNoMode belongs to no game mode."));
    EXPECT_EQ(MechanicsConnector::PeekMechanicsModel(MechanicsEnum::EXAMPLE), nullptr);
}

TEST_F(BaseMainManagerTest, TheConfigDocumentBuildsItsFourSheetsUnderItsNameOnlyFromWhatWasRead) {
    const struct {
        std::string id;
        bool balance;
        bool tutorials;
        Names locations;
        // Empty when "testValue1" must not be found at all, as opposed to being found with some
        // value.
        std::optional<float> testValue;
    } cases[] = {
        {"example", true, true, {"1_harbour", "2_forest", "3_cave"}, 2.5f},
        {"example_fewer", false, false, {"1_harbour"}, 4.f},
        {"nothing_here", false, false, {}, std::nullopt},  // master values stay, empty
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Loaded directly, with no manager, registry or main spreadsheet involved.
        Example::ModeConfig document(c.id);
        ASSERT_TRUE(load(document));
        EXPECT_EQ(document.SpreadsheetId(), c.id);
        // This sheet exists even for "nothing_here", where it just has no values; the other three
        // must be null when nothing was read for them.
        ASSERT_NE(document.MasterValuesSheet(), nullptr);
        EXPECT_EQ(document.MasterValuesSheet()->sheetName(), "Dummy_Config/MasterValues");
        float value = 0;
        EXPECT_EQ(document.MasterValuesSheet()->TryGetValue("testValue1", value), c.testValue.has_value());
        if (c.testValue) {
            EXPECT_FLOAT_EQ(value, *c.testValue);
        }
        EXPECT_EQ(document.BalanceSheet() != nullptr, c.balance);
        EXPECT_EQ(document.TutorialsSheet() != nullptr, c.tutorials);
        if (c.balance) {
            EXPECT_EQ(document.BalanceSheet()->sheetName(), "Dummy_Config/Balance");
        }
        if (c.tutorials) {
            EXPECT_EQ(document.TutorialsSheet()->Rows().count("e_tut"), 1u);
        }
        EXPECT_EQ(document.LocationsSheet() != nullptr, !c.locations.empty());
        // Must stand between the null check above and the uses below, since a document without
        // locations has no such sheet to dereference.
        if (c.locations.empty()) continue;
        EXPECT_EQ(document.LocationsSheet()->sheetName(), "Dummy_Config/Locations");
        Names locations;
        for (const auto& [name, row] : document.LocationsSheet()->Rows()) {
            locations.insert(name);
            EXPECT_FALSE(row.type.has_value()) << name << ": read without types";
        }
        EXPECT_EQ(locations, c.locations);
    }
}

TEST_F(BaseMainManagerTest, RequestsEndingOnDifferentFramesBuildTheSheetsOnceTheLastIsDone) {
    // Refused, so done at once while the others end a frame later; its sheet is built even so.
    config->masterValuesSheetName = "../../MasterValues";
    Example::ModeConfig document("example");
    auto& host = *engine::GameObject::create("Host").addComponent<Root::testing_sheets::SheetHost>();
    // Started on a host and not run through load(), so that the test can look at the document
    // between frames.
    host.startRoutine(document.Load());
    // Seeded before the first tick: a null here shows that the refused request, though already
    // done, does not build its sheet ahead of the others.
    std::vector<const Root::MasterValuesSheet*> seen{document.MasterValuesSheet()};
    // Each turn adds one entry to the first, so after 19 ticks the loop gives up and the assertion
    // below fails instead of the test hanging.
    while (!document.IsLoaded() && seen.size() < 20) {
        EXPECT_EQ(document.LocationsSheet() != nullptr, document.MasterValuesSheet() != nullptr)
            << "the sheets appear together";
        ticks(1);
        seen.push_back(document.MasterValuesSheet());
    }
    ASSERT_TRUE(document.IsLoaded());
    EXPECT_EQ(seen.front(), nullptr);
    EXPECT_NE(seen.back(), nullptr);
    // The refused request gives a sheet without rows, not a missing sheet.
    EXPECT_TRUE(seen.back()->Rows().empty());
    EXPECT_NE(document.BalanceSheet(), nullptr);
    EXPECT_NE(document.TutorialsSheet(), nullptr);
    // Leaves frames in which a second build would show up as a different pointer.
    ticks(8);
    EXPECT_EQ(document.MasterValuesSheet(), seen.back()) << "built once";
}

TEST_F(BaseMainManagerTest, TheSheetsWaitForTheMainSpreadSheetThenGiveEveryReadLocationItsLevels) {
    initRegistry();
    Example::MainManager& manager = addManager();
    // With the registry ready, only the main spreadsheet is lacking, so these frames show that the
    // manager waits for it and does not settle for no document.
    ticks(10);
    EXPECT_FALSE(manager.AreSheetsLoaded());
    EXPECT_EQ(manager.ConfigSpreadsheet(), nullptr);

    loadMain("Spreadsheets");
    ASSERT_TRUE(loaded(manager));
    ASSERT_NE(manager.ConfigSpreadsheet(), nullptr);
    EXPECT_EQ(manager.ConfigSpreadsheet()->SpreadsheetId(), "example");
    EXPECT_EQ(model().ConfigSpreadsheet(), manager.ConfigSpreadsheet());
    EXPECT_TRUE(MechanicsConnector::AreMechanicsSpreadSheetsLoaded());
    EXPECT_EQ(MechanicsConnector::GetLocationType("2_forest"), "E");

    // The cave's gameplay document has no levels file.
    EXPECT_EQ(keysOf(manager.LocationsLevels()), (Names{"1_harbour", "2_forest"}));
    const Root::ROOT_LevelsSheet& harbour = *manager.LocationsLevels().at("1_harbour");
    // A levels sheet is named after its location alone, without the document prefix that the
    // configuration sheets carry.
    EXPECT_EQ(harbour.sheetName(), "1_harbour");
    EXPECT_EQ(harbour.Rows().size(), 2u);
    EXPECT_EQ(manager.LocationsLevels().at("2_forest")->Rows().count("2_1"), 1u);
}

TEST_F(BaseMainManagerTest, AReloadSwapsInTheNewSheetsWithoutEverShowingAGap) {
    const struct {
        std::string indexTab;
        std::string configId;  // "" for none
        Names locations;
    } cases[] = {
        {"SpreadsheetsFewer", "example_fewer", {"1_harbour"}},
        {"SpreadsheetsNoKey", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.indexTab);
        MechanicsConnector::ResetForTests();
        initRegistry();
        loadMain("Spreadsheets");
        Example::MainManager& manager = addManager();
        ASSERT_TRUE(loaded(manager));
        // Kept for its address only; the reload may free the document, so it must not be
        // dereferenced afterwards.
        const MechanicConfigSpreadsheet* before = manager.ConfigSpreadsheet();
        const Names locationsBefore = keysOf(manager.LocationsLevels());

        // Handed over before the reload starts, so that the reload reads the new index.
        loadMain(c.indexTab);
        bool done = false;
        manager.startRoutine(runAndMark(manager.ReloadSheets(), &done));
        for (int frame = 0; !done && frame < 100; ++frame) {
            EXPECT_TRUE(manager.AreSheetsLoaded());
            EXPECT_EQ(model().ConfigSpreadsheet(), manager.ConfigSpreadsheet()) << "the model never reads a freed one";
            const Names locations = keysOf(manager.LocationsLevels());
            // Going from "Spreadsheets" to "SpreadsheetsFewer" the set may be harbour and forest,
            // or harbour alone. An emptied map between the two would match neither and fail on
            // that frame.
            EXPECT_TRUE(locations == locationsBefore || locations == c.locations) << "frame " << frame;
            ticks(1);
        }
        ASSERT_TRUE(done);
        EXPECT_TRUE(manager.AreSheetsLoaded());
        EXPECT_NE(manager.ConfigSpreadsheet(), before);
        EXPECT_EQ(manager.ConfigSpreadsheet() ? manager.ConfigSpreadsheet()->SpreadsheetId() : "", c.configId);
        EXPECT_EQ(model().ConfigSpreadsheet(), manager.ConfigSpreadsheet());
        EXPECT_EQ(keysOf(manager.LocationsLevels()), c.locations);
        engine::destroy(manager.gameObject());
    }
}

TEST_F(BaseMainManagerTest, WithoutADocumentTheModeWarnsHasNoLevelsAndStillCountsAsLoaded) {
    const struct {
        std::string indexTab;
        bool configType;
    } cases[] = {
        {"SpreadsheetsNoKey", true},
        {"Spreadsheets", false},  // listed, but the mode has no kind to read it with
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.indexTab);
        MechanicsConnector::ResetForTests();
        initRegistry(exampleTypes(true, true, c.configType));
        loadMain(c.indexTab);
        // Made anew for each case, so a warning from the first cannot satisfy the check in the
        // second.
        engine::LogCapture log;
        Example::MainManager& manager = addManager();
        // Having no document still has to end in the loaded state, or whoever waits for the sheets
        // would wait for ever.
        ASSERT_TRUE(loaded(manager));
        EXPECT_EQ(manager.ConfigSpreadsheet(), nullptr);
        EXPECT_EQ(model().ConfigSpreadsheet(), nullptr);
        EXPECT_TRUE(manager.LocationsLevels().empty());
        EXPECT_TRUE(log.contains("There is no MechanicConfigSpreadsheet for Example"));
        engine::destroy(manager.gameObject());
    }
}

}  // namespace
}  // namespace Mechanics
