/*
 * Exercises the static MechanicsConnector, which ties mode keys, enum values and root namespaces
 * together, pools one model for each requested mode and tracks the current one. The small classes
 * at the top matter for their namespaces, because a class's mode is read from its type. Types for
 * "TM" are registered while the binary's globals are initialized, and they survive the reset that
 * the fixture runs around each test. The tests then request models, fill their slots with fakes
 * and check what the connector reports. Pool order counts: the first request for a mode fixes its
 * place.
 */
#include "game/data/modes/MechanicsConnector.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/destroy.h"
#include "engine/core/loop.h"
#include "engine/data/type_registry.h"
#include "game/data/modes/MechanicComponent.h"
#include "game/data/modes/MechanicObject.h"
#include "game/data/tests/MechanicsTestSupport.h"

// Classes whose root namespace decides their mode.
namespace Match3::Sub {
// Nested one level down on purpose: Match3::Sub must still resolve to MATCH_3, since the root name
// alone decides.
struct RegistryTestClass {};
}  // namespace Match3::Sub
namespace Common {
// Common is no mode's namespace, so this class resolves to NONE and asking for its key throws.
struct RegistryTestClass {};
}  // namespace Common
namespace Root {
struct RegistryTestClass {};
}  // namespace Root
namespace HackNSlash {
struct RegistryTestClass {};
}  // namespace HackNSlash
namespace Example {
namespace {
// The unnamed namespace sits inside Example, so the root name is still Example and the class
// resolves to EXAMPLE.
struct RegistryTestHidden {};
}  // namespace
}  // namespace Example
struct RegistryTestClassOutsideNamespaces {};
// A global template. Holding a Match3 class as its argument must not make the holder itself a
// Match3 class, so the argument's namespace may not leak into the lookup.
template <class T>
struct RegistryTestHolder {};

namespace Merge {
// A mode component; its subclass hooks onEnable as a mode's bases do.
class RegistryTestComponent : public Mechanics::MechanicComponent {};
class RegistryTestComponentWithHook : public RegistryTestComponent {
public:
    // Starts as NONE, so a hook that ran too early, or not at all, can be told apart from one that
    // saw MERGE.
    Mechanics::MechanicsEnum keyInHook = Mechanics::MechanicsEnum::NONE;

protected:
    void onEnable() override {
        // The base hook goes first, so keyInHook records the key as the rest of a subclass's hook
        // would find it.
        RegistryTestComponent::onEnable();
        keyInHook = MechanicKey();
    }
};
}  // namespace Merge

namespace TimeManagement {
// Classes the time-management mode registers in this test binary: no level data, so saves stay as they are.
class RegistryTestProfile : public Mechanics::MechanicObject, public Mechanics::testing_support::NullPlayerProfile {};
// The registry returns it as an IPlayerController pointer and the test casts back to this class,
// so the handlers can stay empty.
class RegistryTestController : public Mechanics::MechanicObject, public Mechanics::IPlayerController {
public:
    void InterpretInput(Root::ROOT_InputData&) override {}
    void OnTutorialClickForced(engine::GameObject*, engine::ControllerPlayer*) override {}
    void OnAutoplayTargetFound(engine::GameObject*, engine::ControllerPlayer*) override {}
};
}  // namespace TimeManagement

namespace Mechanics {
namespace {

using testing_support::NullBoardManager;
using testing_support::NullMainManager;
using testing_support::NullPlayerProfile;
using testing_support::NullTimeline;

// A mode configuration whose locations sheet has the given scenes.
class TestConfigSpreadsheet : public MechanicConfigSpreadsheet {
public:
    using MechanicConfigSpreadsheet::MechanicConfigSpreadsheet;

    std::string Name() const override { return "TestConfig"; }
    // Builds the sheet in memory, using the scene name both as row key and as scene field:
    // {"1_harbour", "2_forest"} gives two rows. A config on which this is never called stands for
    // a mode without locations.
    void SetLocations(const std::vector<std::string>& scenes) {
        auto sheet = std::make_unique<Root::LocationsSheet>("TestConfig/Locations", false);
        for (const std::string& scene : scenes) sheet->Rows()[scene].scene = scene;
        SetLocationsSheet(std::move(sheet));
    }

protected:
    // The lone co_return makes this a coroutine that finishes without loading, so the locations
    // come from SetLocations.
    engine::Routine LoadSheets() override { co_return; }
};

// The initializer is run for its side effects and nothing reads the bool. The && chain stops at
// the first registration that returns false, leaving the later ones undone. The config type lives
// in Mechanics, yet it belongs to "TM" because the key is passed explicitly.
[[maybe_unused]] const bool registeredTestTypes =
    MechanicsConnector::RegisterPlayerProfileType<TimeManagement::RegistryTestProfile>("TM") &&
    MechanicsConnector::RegisterPlayerControllerType<TimeManagement::RegistryTestController>("TM") &&
    MechanicsConnector::RegisterConfigSpreadSheetType<TestConfigSpreadsheet>("TM");

// Deriving from engine::Component gives the fake a GameObject, which a test can destroy to see the
// model's slot go empty. Its sheets start as not loaded, the reverse of NullMainManager's answer.
class FakeMainManager : public engine::Component, public NullMainManager {
public:
    bool sheetsLoaded = false;
    bool AreSheetsLoaded() const override { return sheetsLoaded; }
};

// Adds the engine object that a component slot demands; PlainTimeline below is the same interface
// without it.
class FakeTimeline : public engine::Component, public NullTimeline {};
class FakeBoardManager : public engine::Component, public NullBoardManager {};

// A type of its own, so that a dynamic_cast proves the registered factory made the object.
class FakeLevelData : public MechanicLevelData {};

// An implementer that is not an engine object.
class PlainTimeline : public NullTimeline {};

// The connector's state is static and shared by the whole binary, so it is reset on both sides of
// a test: before, against leftovers from elsewhere, and after, so that no pooled model keeps
// pointers into this fixture. TearDown runs before the members are destroyed, which means configs
// outlives the models that point to it.
class MechanicsConnectorTest : public testing::Test {
protected:
    void SetUp() override { MechanicsConnector::ResetForTests(); }
    void TearDown() override { MechanicsConnector::ResetForTests(); }

    // Creates a fresh GameObject for each call and returns the component on it. The reference is
    // usable until that GameObject is destroyed.
    template <class T>
    static T& addComponent(const std::string& name) {
        return *engine::GameObject::create(name).addComponent<T>();
    }

    // Also puts the mode's model into the pool if it is not there yet, so the order of these calls
    // shapes the pool order. The key may not be NONE, for which GetMechanicsModel returns null.
    static FakeMainManager& addMainManager(MechanicsEnum key) {
        auto& manager = addComponent<FakeMainManager>("MainManager");
        MechanicsConnector::GetMechanicsModel(key)->SetMainManager(&manager);
        return manager;
    }

    // The model gets a raw pointer while configs keeps ownership. Holding unique_ptrs keeps each
    // spreadsheet at its address when the vector grows on a later call.
    void setLocations(MechanicsEnum key, const std::vector<std::string>& scenes) {
        auto& config = *configs.emplace_back(std::make_unique<TestConfigSpreadsheet>("config"));
        config.SetLocations(scenes);
        MechanicsConnector::GetMechanicsModel(key)->SetConfigSpreadsheet(&config);
    }

    // Constructed with the fixture, hence before a test creates its first GameObject, and
    // destroyed after configs because it is declared first.
    engine::Loop loop;
    std::vector<std::unique_ptr<TestConfigSpreadsheet>> configs;
};

struct ModeRow {
    std::string key;
    MechanicsEnum type;
    std::string nameSpace;
};
// The expected mapping, written out apart from the connector's own table. Its length is compared
// too, so a mode added to the connector needs a row here. Key and namespace differ in every row,
// as with "HnS" and "HackNSlash", which lets the tests catch one being used for the other.
const ModeRow modeTable[] = {
    {"TM", MechanicsEnum::TIME_MANAGEMENT, "TimeManagement"}, {"MRG", MechanicsEnum::MERGE, "Merge"},
    {"M3", MechanicsEnum::MATCH_3, "Match3"},                 {"HnS", MechanicsEnum::HACK_N_SLASH, "HackNSlash"},
    {"ML", MechanicsEnum::MYSTERY_LOCATION, "MysteryLocation"}, {"E", MechanicsEnum::EXAMPLE, "Example"},
};

TEST_F(MechanicsConnectorTest, TheModeTableMapsKeysTypesAndNamespaces) {
    for (const ModeRow& row : modeTable) {
        EXPECT_EQ(MechanicsConnector::GetMechanicType(row.key), row.type) << row.key;
        EXPECT_EQ(MechanicsConnector::GetMechanicKey(row.type), row.key) << row.key;
        EXPECT_EQ(MechanicsConnector::GetMechanicTypeFromNamespace(row.nameSpace), row.type) << row.key;
        // at() throws for a missing key, which ends the test as a failure instead of adding an
        // empty entry.
        const MechanicsConnector::MechanicsMetaData& meta = MechanicsConnector::MechanicKeyToMetaData().at(row.key);
        EXPECT_EQ(meta.mechanicsEnum, row.type) << row.key;
        EXPECT_EQ(meta.mechanicNamespace, row.nameSpace) << row.key;
    }
    // The loop proves that the rows listed here exist in the connector; the size check proves the
    // connector has no others.
    EXPECT_EQ(MechanicsConnector::MechanicKeyToMetaData().size(), std::size(modeTable));
    EXPECT_EQ(MechanicsConnector::MechanicTypeToKey().count(MechanicsEnum::NONE), 0u);
    // Near misses: wrong case, a trailing space, the enum's name and a namespace in place of a
    // key. Matching is exact and the answer is NONE, not an exception.
    for (const std::string unknown : {"", "tm", "Tm", "TM ", "NONE", "Root", "Match3"}) {
        EXPECT_EQ(MechanicsConnector::GetMechanicType(unknown), MechanicsEnum::NONE) << '"' << unknown << '"';
    }
    // The counterpart for namespaces: "match3" fails on case and "M3" is a key, not a namespace.
    for (const std::string unknown : {"", "match3", "Mechanics", "Common", "Root", "M3"}) {
        EXPECT_EQ(MechanicsConnector::GetMechanicTypeFromNamespace(unknown), MechanicsEnum::NONE) << unknown;
    }
}

TEST_F(MechanicsConnectorTest, NoneHasNoKey) {
    try {
        // Going from type to key has no fallback value, so NONE throws, whereas an unknown key
        // merely maps to NONE. FAIL is reached only if nothing is thrown.
        MechanicsConnector::GetMechanicKey(MechanicsEnum::NONE);
        FAIL() << "expected a key-not-found error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "The given key 'NONE' was not present in the dictionary.");
    }
}

// Init creates an entry for each mode of the table, including modes that registered nothing.
// Callers therefore have two cases to handle: a null entry for an unknown key, and an entry whose
// factories are empty.
TEST_F(MechanicsConnectorTest, InitGivesEveryKeyTheTypesItsModeRegistered) {
    EXPECT_FALSE(MechanicsConnector::IsInitialized());
    EXPECT_EQ(MechanicsConnector::GetMechanicTypes("TM"), nullptr) << "no types before Init";
    MechanicsConnector::Init();
    EXPECT_TRUE(MechanicsConnector::IsInitialized());
    EXPECT_EQ(MechanicsConnector::MechanicKeyToTypes().size(), std::size(modeTable));

    const MechanicsConnector::MechanicsTypes* tm = MechanicsConnector::GetMechanicTypes(MechanicsEnum::TIME_MANAGEMENT);
    ASSERT_NE(tm, nullptr);
    // An ASSERT, because the factories are called below and an empty one cannot be.
    ASSERT_TRUE(tm->playerProfileType && tm->playerControllerType && tm->configSpreadSheetType);
    EXPECT_FALSE(tm->levelDataType);
    auto profile = tm->playerProfileType();
    ASSERT_NE(dynamic_cast<TimeManagement::RegistryTestProfile*>(profile.get()), nullptr);
    // A sideways cast from the profile interface to the other base. On a reference it throws when
    // it fails, so there is no null to check.
    EXPECT_EQ(dynamic_cast<MechanicObject&>(*profile).MechanicKey(), MechanicsEnum::TIME_MANAGEMENT);
    EXPECT_NE(dynamic_cast<TimeManagement::RegistryTestController*>(tm->playerControllerType().get()), nullptr);
    EXPECT_EQ(tm->configSpreadSheetType("TM_Config")->spreadsheetId, "TM_Config");

    // Nothing of the data library registers for the other modes.
    const MechanicsConnector::MechanicsTypes* match3 = MechanicsConnector::GetMechanicTypes("M3");
    ASSERT_NE(match3, nullptr);
    // M3 has an entry with four empty factories, unlike NONE and "XX" below, which have no entry
    // at all.
    EXPECT_FALSE(match3->playerProfileType || match3->playerControllerType || match3->levelDataType ||
                 match3->configSpreadSheetType);
    EXPECT_EQ(MechanicsConnector::GetMechanicTypes(MechanicsEnum::NONE), nullptr);
    EXPECT_EQ(MechanicsConnector::GetMechanicTypes("XX"), nullptr);

    // The flag can be moved on its own in both directions, without running Init again.
    MechanicsConnector::SetIsInitialized(false);
    EXPECT_FALSE(MechanicsConnector::IsInitialized());
    MechanicsConnector::SetAsInitialized();
    EXPECT_TRUE(MechanicsConnector::IsInitialized());
}

// The first assignment of the type table wins. Two entries are set by hand, then Init tries to
// assign its full table of six, and the size stays 2.
TEST_F(MechanicsConnectorTest, TheTypesAreSetOnceAndMakeNewLevelData) {
    MechanicsConnector::MechanicsTypes example;
    example.levelDataType = [] { return std::make_unique<FakeLevelData>(); };
    MechanicsConnector::SetMechanicKeyToTypes({{"E", example}, {"HnS", {}}});
    MechanicsConnector::Init();  // a second assignment changes nothing

    ASSERT_EQ(MechanicsConnector::MechanicKeyToTypes().size(), 2u);
    auto first = MechanicsConnector::CreateMechanicLevelData("E");
    auto second = MechanicsConnector::CreateMechanicLevelData(MechanicsEnum::EXAMPLE);
    EXPECT_NE(dynamic_cast<FakeLevelData*>(first.get()), nullptr);
    EXPECT_NE(dynamic_cast<FakeLevelData*>(second.get()), nullptr);
    // Both objects are alive here, so different addresses show that each call made a new one.
    EXPECT_NE(first, second);
    // Null has several causes: "HnS" has an entry without a level data factory, "TM" has no entry
    // since Init's table was not taken, and "e" differs from "E" in case.
    for (const std::string key : {"", "XX", "HnS", "TM", "e"}) {
        EXPECT_EQ(MechanicsConnector::CreateMechanicLevelData(key), nullptr) << '"' << key << '"';
    }
    EXPECT_EQ(MechanicsConnector::CreateMechanicLevelData(MechanicsEnum::NONE), nullptr);
}

// GetMechanicsModel creates on demand while PeekMechanicsModel only looks, so code that must not
// enlarge the pool has to peek.
TEST_F(MechanicsConnectorTest, ThePoolAddsAModelOnItsFirstRequestAndKeepsTheOrder) {
    EXPECT_EQ(MechanicsConnector::GetMechanicsModel(MechanicsEnum::NONE), nullptr);
    EXPECT_EQ(MechanicsConnector::PeekMechanicsModel(MechanicsEnum::MERGE), nullptr);
    EXPECT_TRUE(MechanicsConnector::AvailableMechanicsKeys().empty()) << "peeking adds nothing";

    MechanicsModel* merge = MechanicsConnector::GetMechanicsModel(MechanicsEnum::MERGE);
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(merge->Key(), MechanicsEnum::MERGE);
    EXPECT_EQ(MechanicsConnector::GetMechanicsModel(MechanicsEnum::MERGE), merge);
    EXPECT_EQ(MechanicsConnector::PeekMechanicsModel(MechanicsEnum::MERGE), merge);
    MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE);
    MechanicsConnector::GetMechanicsModel(MechanicsEnum::TIME_MANAGEMENT);
    // A repeated request must neither add a second MERGE nor move it to the end; the list below
    // still begins with it.
    MechanicsConnector::GetMechanicsModel(MechanicsEnum::MERGE);
    EXPECT_EQ(MechanicsConnector::AvailableMechanicsKeys(),
              (std::vector{MechanicsEnum::MERGE, MechanicsEnum::EXAMPLE, MechanicsEnum::TIME_MANAGEMENT}));
}

// Starts with MERGE and MATCH_3 pooled, in that order, and records each change event. EXAMPLE is
// left out of the pool so that a test can ask for a known mode that has no model.
class CurrentMechanicTest : public MechanicsConnectorTest {
protected:
    void SetUp() override {
        // The reset has to come first; after the lookups it would empty the pool and leave merge
        // and match3 dangling.
        MechanicsConnectorTest::SetUp();
        merge = MechanicsConnector::GetMechanicsModel(MechanicsEnum::MERGE);
        match3 = MechanicsConnector::GetMechanicsModel(MechanicsEnum::MATCH_3);
        // The handler reaches raised through this. The subscriptions member is declared after
        // raised, so it is destroyed before the vector the handler writes to.
        subscriptions.push_back(MechanicsConnector::MechanicsModelChanged.subscribe([this](MechanicsEnum type) { raised.push_back(type); }));
    }

    // Checks four views of the current mode at once. CurrentMechanicsType is the recorded type,
    // while CurrentMechanicType is the pool key of the current model. They usually agree, but
    // after a switch to a mode without a model they read EXAMPLE and MERGE.
    void expectCurrent(MechanicsModel* model, MechanicsEnum type, MechanicsEnum poolKey) const {
        EXPECT_EQ(MechanicsConnector::CurrentMechanicsModel(), model);
        EXPECT_EQ(MechanicsConnector::IsMechanicConnected(), model != nullptr);
        EXPECT_EQ(MechanicsConnector::CurrentMechanicsType(), type);
        EXPECT_EQ(MechanicsConnector::CurrentMechanicType(), poolKey);
    }

    MechanicsModel* merge = nullptr;
    MechanicsModel* match3 = nullptr;
    std::vector<MechanicsEnum> raised;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(CurrentMechanicTest, APooledModeBecomesCurrentAndNoneClearsIt) {
    expectCurrent(nullptr, MechanicsEnum::NONE, MechanicsEnum::NONE);
    engine::LogCapture log;
    MechanicsConnector::SetCurrentMechanic("MRG");
    expectCurrent(merge, MechanicsEnum::MERGE, MechanicsEnum::MERGE);
    EXPECT_TRUE(log.contains("SetCurrentMechanic MERGE"));
    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::MATCH_3);
    expectCurrent(match3, MechanicsEnum::MATCH_3, MechanicsEnum::MATCH_3);
    EXPECT_TRUE(MechanicsConnector::IsThisMechanicConnected(MechanicsEnum::MATCH_3));
    EXPECT_FALSE(MechanicsConnector::IsThisMechanicConnected(MechanicsEnum::MERGE));
    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::NONE);
    expectCurrent(nullptr, MechanicsEnum::NONE, MechanicsEnum::NONE);
    // The recorded type is NONE at this point, yet NONE never counts as connected when no model is
    // current.
    EXPECT_FALSE(MechanicsConnector::IsThisMechanicConnected(MechanicsEnum::NONE));
    EXPECT_EQ(raised, (std::vector{MechanicsEnum::MERGE, MechanicsEnum::MATCH_3, MechanicsEnum::NONE}));
}

TEST_F(CurrentMechanicTest, AKeyOutsideTheTableClearsTheCurrentMode) {
    MechanicsConnector::SetCurrentMechanic("MRG");
    // "Merge" is the namespace; the key is "MRG". An unknown key becomes NONE, so it clears the
    // current mode and raises an event, unlike a known mode that lacks a model.
    MechanicsConnector::SetCurrentMechanic("Merge");
    expectCurrent(nullptr, MechanicsEnum::NONE, MechanicsEnum::NONE);
    EXPECT_EQ(raised, (std::vector{MechanicsEnum::MERGE, MechanicsEnum::NONE}));
}

// A known mode without a model leaves a split state: the model stays MERGE's, the recorded type
// becomes EXAMPLE, and listeners hear nothing.
TEST_F(CurrentMechanicTest, AModeWithoutAModelKeepsTheCurrentModelRecordsTheTypeAndRaisesNothing) {
    MechanicsConnector::SetCurrentMechanic("MRG");
    raised.clear();
    engine::LogCapture log;
    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::EXAMPLE);
    expectCurrent(merge, MechanicsEnum::EXAMPLE, MechanicsEnum::MERGE);
    // The MERGE model is still current, but the answer is false because the recorded type has
    // moved on.
    EXPECT_FALSE(MechanicsConnector::IsThisMechanicConnected(MechanicsEnum::MERGE));
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(log.contains("<span style='color:red'>SetCurrentMechanic() ERROR: There is no EXAMPLE mechanic in "
                             "pool!</span>"));
    // Peeks, because GetMechanicsModel would itself add the model whose absence is being checked.
    EXPECT_EQ(MechanicsConnector::PeekMechanicsModel(MechanicsEnum::EXAMPLE), nullptr);
}

// The stray model carries the key MERGE, as does a pooled one, yet its pool key is NONE. The pool
// is searched for the model itself, not for its key. The direct setters raise no event either.
TEST_F(CurrentMechanicTest, AModelSetDirectlyOutsideThePoolHasNoPoolKey) {
    MechanicsModel stray(MechanicsEnum::MERGE);
    MechanicsConnector::SetCurrentMechanicsModel(&stray);
    MechanicsConnector::SetCurrentMechanicsType(MechanicsEnum::MERGE);
    expectCurrent(&stray, MechanicsEnum::MERGE, MechanicsEnum::NONE);
    EXPECT_TRUE(raised.empty());
    // The stray is a local variable, so the connector has to let go of it before the test returns.
    MechanicsConnector::SetCurrentMechanicsModel(nullptr);
}

// Registering a timeline replaces the previous one, while a board manager or profile is kept until
// its slot is empty. Code that registers twice gets a different winner depending on the slot.
TEST_F(MechanicsConnectorTest, RegistrationKeepsTheFirstBoardManagerAndProfileAndTheLastOfOtherSlots) {
    MechanicsModel& model = *MechanicsConnector::GetMechanicsModel(MechanicsEnum::MATCH_3);
    auto& firstTimeline = addComponent<FakeTimeline>("Timeline1");
    auto& lastTimeline = addComponent<FakeTimeline>("Timeline2");
    model.Register(&firstTimeline);
    model.Register(&lastTimeline);
    EXPECT_EQ(model.Timeline(), &lastTimeline);

    auto& firstBoard = addComponent<FakeBoardManager>("Board1");
    auto& secondBoard = addComponent<FakeBoardManager>("Board2");
    model.Register(&firstBoard);
    model.Register(&secondBoard);
    EXPECT_EQ(model.BoardManager(), &firstBoard);
    // Destroying the GameObject empties the slot without any call to the model, which is why
    // registering secondBoard again now succeeds.
    engine::destroy(firstBoard.gameObject());
    model.Register(&secondBoard);
    EXPECT_EQ(model.BoardManager(), &secondBoard) << "an emptied slot takes the next one";

    // Profiles are plain objects here, not components; this slot accepts them, unlike the timeline
    // slot.
    NullPlayerProfile firstProfile, secondProfile, mainManagersProfile;
    model.Register(&firstProfile);
    model.Register(&secondProfile);
    EXPECT_EQ(model.PlayerProfile(), &firstProfile);
    // The setter overwrites a filled slot, whereas Register only fills an empty one.
    model.SetPlayerProfile(&mainManagersProfile);
    EXPECT_EQ(model.PlayerProfile(), &mainManagersProfile);
    model.Register(&secondProfile);
    EXPECT_EQ(model.PlayerProfile(), &mainManagersProfile);
}

TEST_F(MechanicsConnectorTest, AComponentSlotReadsNoneOnceItsComponentIsDestroyed) {
    FakeMainManager& manager = addMainManager(MechanicsEnum::MERGE);
    MechanicsModel* model = MechanicsConnector::GetMechanicsModel(MechanicsEnum::MERGE);
    EXPECT_EQ(model->MainManager(), &manager);
    engine::destroy(manager.gameObject());
    EXPECT_EQ(model->MainManager(), nullptr);
    // The destroyed fake would have answered false. With its slot empty, the model no longer holds
    // back the overall result.
    EXPECT_TRUE(MechanicsConnector::AreMechanicsSpreadSheetsLoaded());
}

// The interface alone lets the call compile, so the check happens at run time: the slot stays
// empty and the refusal is logged.
TEST_F(MechanicsConnectorTest, AComponentSlotRefusesAnImplementerThatIsNotAnEngineObject) {
    engine::LogCapture log;
    PlainTimeline timeline;
    MechanicsModel* model = MechanicsConnector::GetMechanicsModel(MechanicsEnum::MATCH_3);
    model->Register(&timeline);
    EXPECT_EQ(model->Timeline(), nullptr);
    EXPECT_TRUE(log.contains("MechanicsModel.Timeline: the implementer is not an engine object"));
}

TEST_F(MechanicsConnectorTest, AClassBelongsToTheModeOfItsRootNamespace) {
    // Holds pointers because std::type_info cannot be copied; objects named by typeid live until
    // the program ends.
    const std::pair<const std::type_info*, MechanicsEnum> cases[] = {
        {&typeid(Match3::Sub::RegistryTestClass), MechanicsEnum::MATCH_3},
        {&typeid(HackNSlash::RegistryTestClass), MechanicsEnum::HACK_N_SLASH},
        {&typeid(Example::RegistryTestHidden), MechanicsEnum::EXAMPLE},
        {&typeid(Merge::RegistryTestComponent), MechanicsEnum::MERGE},
        {&typeid(Common::RegistryTestClass), MechanicsEnum::NONE},
        {&typeid(Root::RegistryTestClass), MechanicsEnum::NONE},
        {&typeid(MechanicComponent), MechanicsEnum::NONE},
        {&typeid(RegistryTestClassOutsideNamespaces), MechanicsEnum::NONE},
        {&typeid(RegistryTestHolder<Match3::Sub::RegistryTestClass>), MechanicsEnum::NONE},
        {&typeid(FakeTimeline), MechanicsEnum::NONE},  // Mechanics, in an unnamed namespace
        {&typeid(int), MechanicsEnum::NONE},
    };
    for (const auto& [type, mode] : cases) {
        EXPECT_EQ(MechanicsConnector::GetMechanicTypeFromClass(*type), mode) << type->name();
    }
    EXPECT_EQ(MechanicsConnector::GetMechanicKeyFromClass(typeid(Match3::Sub::RegistryTestClass)), "M3");
    // For a class outside the modes, the type lookup answers NONE but the key lookup throws, since
    // NONE has no key.
    EXPECT_THROW(MechanicsConnector::GetMechanicKeyFromClass(typeid(Common::RegistryTestClass)), std::out_of_range);
}

TEST_F(MechanicsConnectorTest, MechanicBasesTakeTheirKeyFromTheRunTimeClass) {
    auto& component = addComponent<Merge::RegistryTestComponentWithHook>("Component");
    EXPECT_EQ(component.MechanicKey(), MechanicsEnum::MERGE);
    EXPECT_EQ(component.keyInHook, MechanicsEnum::MERGE) << "set before a subclass's own enable hook";
    // Plants a wrong key while the component is enabled. Only the disable and enable that follow
    // can bring MERGE back, so a key set by hand does not survive a new enabling.
    component.SetMechanicKey(MechanicsEnum::EXAMPLE);
    component.setEnabled(false);
    component.setEnabled(true);
    EXPECT_EQ(component.MechanicKey(), MechanicsEnum::MERGE) << "each enabling takes it again";
    EXPECT_NE(engine::TypeRegistry::findFullName("Mechanics.MechanicComponent"), nullptr);

    // Inside a base constructor typeid(*this) names the base, which would give NONE as on the next
    // line. The expected TIME_MANAGEMENT therefore needs the class of the finished object.
    EXPECT_EQ(TimeManagement::RegistryTestProfile().MechanicKey(), MechanicsEnum::TIME_MANAGEMENT);
    EXPECT_EQ(MechanicObject().MechanicKey(), MechanicsEnum::NONE);
    EXPECT_EQ(MechanicObject(typeid(Match3::Sub::RegistryTestClass)).MechanicKey(), MechanicsEnum::MATCH_3);
}

// Models are asked in pool order and the first match wins: EXAMPLE was requested before MERGE, so
// "2_forest", which both have, gives "E". Models without a config or without a locations sheet are
// passed over.
TEST_F(MechanicsConnectorTest, LocationTypeIsTheKeyOfTheFirstPoolModeWhoseLocationsHaveIt) {
    setLocations(MechanicsEnum::EXAMPLE, {"1_harbour", "2_forest"});
    setLocations(MechanicsEnum::MERGE, {"2_forest", "3_garden"});
    MechanicsConnector::GetMechanicsModel(MechanicsEnum::TIME_MANAGEMENT);  // no config spreadsheet
    configs.emplace_back(std::make_unique<TestConfigSpreadsheet>("no locations"));
    MechanicsConnector::GetMechanicsModel(MechanicsEnum::MATCH_3)->SetConfigSpreadsheet(configs.back().get());

    // Names must match exactly, so other case or a leading space finds nothing. No match gives an
    // empty string, not an error.
    const std::pair<std::string, std::string> cases[] = {
        {"1_harbour", "E"}, {"2_forest", "E"}, {"3_garden", "MRG"}, {"4_desert", ""},
        {"", ""},           {"   ", ""},       {"1_HARBOUR", ""},   {" 1_harbour", ""},
    };
    for (const auto& [location, key] : cases) {
        EXPECT_EQ(MechanicsConnector::GetLocationType(location), key) << '"' << location << '"';
    }
}

TEST_F(MechanicsConnectorTest, SpreadSheetsAreLoadedWhenEveryPoolMainManagerSaysSo) {
    EXPECT_TRUE(MechanicsConnector::AreMechanicsSpreadSheetsLoaded()) << "an empty pool";
    MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE);  // a model without main manager
    FakeMainManager& tm = addMainManager(MechanicsEnum::TIME_MANAGEMENT);
    FakeMainManager& merge = addMainManager(MechanicsEnum::MERGE);
    EXPECT_FALSE(MechanicsConnector::AreMechanicsSpreadSheetsLoaded());
    tm.sheetsLoaded = true;
    // One loaded manager out of two is not enough; the model without a main manager plays no part
    // in the answer.
    EXPECT_FALSE(MechanicsConnector::AreMechanicsSpreadSheetsLoaded());
    merge.sheetsLoaded = true;
    EXPECT_TRUE(MechanicsConnector::AreMechanicsSpreadSheetsLoaded());
}

}  // namespace
}  // namespace Mechanics
