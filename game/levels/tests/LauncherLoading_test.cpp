/*
 * Runs a level launcher through frames of a test loop and checks what it loads, in which order,
 * and what it keeps. The loading tests prepare a profile and mostly a spied mode, call update,
 * then compare the journal the spies wrote with the sheets, ids and flags on the launcher. The
 * registry tests put actors, togglables and templates before the launcher and check which object
 * holds a name and when another may take it. Routines advance as the loop ticks, so their results
 * are read after update or after explicit ticks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "game/content/IPreloadableActor.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/sheets/CutscenesSpreadSheet.h"
#include "game/levels/launcher/IPathWalker.h"
#include "game/levels/launcher/Togglable.h"
#include "game/levels/tests/LauncherTestSupport.h"

namespace Root::testing_launcher {
namespace {

using Mechanics::MechanicsConnector;
using Mechanics::MechanicsEnum;

class LauncherLoadingTest : public LauncherSheetsTest {
protected:
    // The demo's level 1_1 played in the spied mode.
    ROOT_LevelData& levelOfMode(const std::string& configRows = "") {
        addMode(MechanicsEnum::EXAMPLE, configRows);
        // Each call installs a fresh profile, so changes made to a level record from an earlier
        // call are not carried over.
        ROOT_LevelData& level = *makeProfile().GetLevelData("1_1");
        // The type on the slot's record leads the launcher to the EXAMPLE mode, which addMode has
        // just filled with spies.
        level.levelType = "E";
        return level;
    }
};

TEST_F(LauncherLoadingTest, ALevelOfAModeLoadsItsSheetsThenTheModesLevelAndLocation) {
    levelOfMode();
    update("1_1");
    EXPECT_TRUE(MechanicsConnector::IsThisMechanicConnected(MechanicsEnum::EXAMPLE));
    // Comparing the whole journal checks the order and also that nothing else was called. The
    // first entry reads as level id, gameplay document, level name and start kind, so level 1_1
    // appears with the name 1.
    EXPECT_EQ(journal, (Example::Journal{"LoadLevelSheets 1_1 gameplay_diner 1 story", "UpdateData", "LoadLocation"}));
    EXPECT_NE(launcher().IntroSheet(), nullptr);
    EXPECT_EQ(launcher().IntroSheet()->Name(), "LevelIntroTimeline");
    EXPECT_EQ(launcher().OutroSheet()->Name(), "LevelOutroTimeline");
    EXPECT_TRUE(launcher().IntroSheetValid());
    EXPECT_TRUE(launcher().OutroSheetValid());
    EXPECT_EQ(launcher()._levelAdditionalInfo.location, "1_diner");
    EXPECT_EQ(launcher()._levelAdditionalInfo.storySpreadsheetID, "story_diner");
    EXPECT_EQ(launcher()._levelAdditionalInfo.gameplaySpreadsheetID, "gameplay_diner");
    // The record says "E", yet the content type is "TM", because it follows the type of the
    // location and not the mode that is played.
    EXPECT_EQ(launcher().CurrentContentType(), "TM") << "the level's type by its location";
}

TEST_F(LauncherLoadingTest, OnlyAFirstPlayCountsAsTheFirstTime) {
    ROOT_LevelData& level = levelOfMode();
    // An uncompleted 1_1 is a first play and a completed one is not. Intro is no level, so it does
    // not count even though the record of 1_1 is uncompleted again in that row.
    const struct {
        const char* contentID;
        bool completed;
        bool firstTime;
    } cases[] = {{"1_1", false, true}, {"1_1", true, false}, {"Intro", false, false}};
    for (const auto& c : cases) {
        level.completed = c.completed;
        // The flag starts as the opposite of the expected value, so an update that leaves it
        // untouched fails the row.
        launcher().IsFirstTimePlayingLevel = !c.firstTime;
        update(c.contentID);
        EXPECT_EQ(launcher().IsFirstTimePlayingLevel, c.firstTime) << c.contentID << " completed " << c.completed;
    }
}

// Which mode a level connects and whether its sheets load: from the slot's record, else, for a debug start
// only, from the type of the level's location.
TEST_F(LauncherLoadingTest, WithoutSlotDataOnlyADebugStartPicksTheMode) {
    const struct {
        const char* name;
        bool profile;
        bool debugStart;
        MechanicsEnum mode;
    } cases[] = {
        {"slot data", true, false, MechanicsEnum::EXAMPLE},
        {"no slot data, no debug start", false, false, MechanicsEnum::NONE},
        {"no slot data, debug start", false, true, MechanicsEnum::TIME_MANAGEMENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Managers and the connector hold state outside the fixture's own members, so a profile or
        // a connected mode from the previous row would otherwise decide this one.
        Managers::ResetForTests();
        MechanicsConnector::ResetForTests();
        journal.clear();
        // The second row also gets a prepared TIME_MANAGEMENT mode, so its NONE comes from the
        // missing debug start and not from a mode without managers.
        if (c.profile) levelOfMode();
        else addMode(MechanicsEnum::TIME_MANAGEMENT);
        // An empty level stands for no debug start.
        IMainManagerServices::DebugData().Level = c.debugStart ? "1_1" : "";
        // A new object makes launcher() add a new component. The old one would still hold the
        // sheets of the previous row, and the null check on the intro would fail.
        launcherObject = &engine::GameObject::create("LevelLauncher");
        update("1_1", !c.debugStart);
        EXPECT_EQ(MechanicsConnector::CurrentMechanicType(), c.mode);
        const bool loads = c.mode != MechanicsEnum::NONE;
        EXPECT_EQ(launcher().IntroSheet() != nullptr, loads);
        // A full load writes three entries: the level's sheets, the data update and the location.
        // Without a mode the spies are not called at all.
        EXPECT_EQ(journal.size(), loads ? 3u : 0u);
    }
}

TEST_F(LauncherLoadingTest, ADebugLevelTakesTheModesGameplayDocumentAndAStoryLevelTheMainOne) {
    // The row gives 1_diner its own gameplay document and no story document. The main spreadsheet
    // names gameplay_diner for the same location, so the two sources can be told apart.
    levelOfMode(", [\"1_diner\", \"mode_diner\", \"\"]");
    const std::pair<bool, std::string> cases[] = {
        {true, "LoadLevelSheets 1_1 gameplay_diner 1 story"},
        {false, "LoadLevelSheets 1_1 mode_diner 1 debug"},
    };
    for (const auto& [asStoryLevel, load] : cases) {
        journal.clear();
        update("1_1", asStoryLevel);
        ASSERT_FALSE(journal.empty());
        // Loading the level's sheets comes first in the journal, so the front entry is enough to
        // see which document was chosen.
        EXPECT_EQ(journal.front(), load);
        EXPECT_EQ(launcher()._levelAdditionalInfo.gameplaySpreadsheetID, "gameplay_diner") << "the main sheet's";
    }
}

TEST_F(LauncherLoadingTest, ALocationWithoutStoryDocumentSkipsBothCutscenesAndStillLoadsItsGameplay) {
    levelOfMode(", [\"1_attic\", \"gameplay_attic\", \"\"]");
    // Every location number now resolves to 1_attic. The main spreadsheet has no story document
    // for it and the mode's row leaves that column empty, so the fallback finds nothing either.
    scenes->sceneOfLocation = [](int) -> std::optional<std::string> { return "1_attic"; };
    engine::LogCapture log;
    // The start is not a story one, so the gameplay document comes from the mode's row, as
    // gameplay_attic in the journal shows.
    update("1_1", false);
    EXPECT_TRUE(log.contains("Intro sheet not loaded! Skipping..."));
    EXPECT_TRUE(log.contains("Outro sheet not loaded! Skipping..."));
    EXPECT_TRUE(launcher().SkipIntro());
    EXPECT_TRUE(launcher().SkipOutro());
    EXPECT_EQ(launcher().IntroSheet(), nullptr);
    EXPECT_FALSE(launcher().IntroSheetValid());
    EXPECT_EQ(journal.front(), "LoadLevelSheets 1_1 gameplay_attic 1 debug");
    EXPECT_EQ(launcher()._levelAdditionalInfo.location, "1_attic");
}

TEST_F(LauncherLoadingTest, TheStoryDocumentFallsBackOnTheModesLocations) {
    // With no mode connected only the main spreadsheet answers, and a location without a document
    // gives an empty string.
    const std::pair<std::string, std::string> noMode[] = {{"1_diner", "story_diner"}, {"1_attic", ""}};
    for (const auto& [location, document] : noMode) {
        EXPECT_EQ(launcher().GetCutscenesSpreadsheetID(location), document) << location << " without a mode";
    }
    // The row for 1_diner carries story_other to show that the main spreadsheet wins. The mode is
    // asked only where the main one has no document, as for 1_attic.
    levelOfMode(", [\"1_attic\", \"\", \"story_attic\"], [\"1_diner\", \"\", \"story_other\"]");
    // No update runs in this test, so the mode has to be connected by hand.
    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::EXAMPLE);
    const std::pair<std::string, std::string> withMode[] = {
        {"1_diner", "story_diner"}, {"1_attic", "story_attic"}, {"2_nowhere", ""}};
    for (const auto& [location, document] : withMode) {
        EXPECT_EQ(launcher().GetCutscenesSpreadsheetID(location), document) << location << " with a mode";
    }
}

TEST_F(LauncherLoadingTest, AFailedSheetLoadKeepsTheSheetThereWas) {
    makeProfile();
    update("1_1");
    const ROOT_TimelineSheet* intro = launcher().IntroSheet();
    ASSERT_NE(intro, nullptr);
    // The document exists but has no intro for level 99, so this load fails after a good one.
    launcher().startRoutine(launcher().LoadIntroSheet("story_diner", "99"));
    for (int frame = 0; frame < 5; ++frame) loop.tick(1.0 / 60);
    // The pointer is unchanged, yet the intro is to be skipped. A sheet that is present therefore
    // does not prove that the intro will play; SkipIntro has to be asked as well.
    EXPECT_EQ(launcher().IntroSheet(), intro);
    EXPECT_TRUE(launcher().SkipIntro());
}

TEST_F(LauncherLoadingTest, TheGameCutscenesPlayAsTheIntroWithoutMode) {
    levelOfMode();
    // The expected sheets are compared by address, so the launcher has to use the main
    // spreadsheet's own cutscene sheets and not load others.
    const CutscenesSpreadSheet& cutscenes = *main->CutscenesSpreadSheet();
    const std::pair<std::string, const ROOT_TimelineSheet*> cases[] = {
        {"Intro", cutscenes.IntroSheet()}, {"Outro", cutscenes.OutroSheet()}, {"Credits", cutscenes.CreditsSheet()}};
    for (const auto& [contentID, sheet] : cases) {
        // Each round first loads a level, so there is a connected mode, an outro and a level id
        // for the cutscene to clear.
        update("1_1");
        ASSERT_TRUE(MechanicsConnector::IsMechanicConnected());
        // Clearing here drops the entries of the level load, so an empty journal below speaks for
        // the cutscene alone.
        journal.clear();
        update(contentID);
        EXPECT_EQ(launcher().IntroSheet(), sheet) << contentID;
        EXPECT_EQ(launcher().OutroSheet(), nullptr) << contentID;
        EXPECT_TRUE(launcher().CutsceneRunning()) << contentID;
        EXPECT_FALSE(MechanicsConnector::IsMechanicConnected()) << contentID;
        EXPECT_TRUE(journal.empty()) << contentID;
        EXPECT_EQ(launcher().levelID, "") << contentID;
        EXPECT_EQ(launcher().CurrentContentType(), contentID);
    }
}

TEST_F(LauncherLoadingTest, AContentIdThatIsNoLevelIdPlaysTheProfilesCurrentLevel) {
    ROOT_PlayerProfile& profile = makeProfile();
    profile.SetCurrentLevel("1_2");
    // The lower-case "intro" is not the cutscene "Intro", so it counts as an unknown id. ContentID
    // keeps what was asked for, while the level comes from the profile: 1_2, with the name 2.
    update("intro");
    EXPECT_EQ(launcher().ContentID(), "intro");
    EXPECT_EQ(launcher().levelID, "1_2");
    EXPECT_EQ(launcher().LevelName(), "2");
}

TEST_F(LauncherLoadingTest, AReloadReadsTheSheetsBehindTheTimelineThenTheAssets) {
    levelOfMode();
    update("1_1");
    using Type = TimelinePlayer::TimelineType;
    // The timeline's type picks what is read again, and a null timeline is treated like a gameplay
    // one.
    const struct {
        const char* name;
        std::optional<Type> type;
        bool introAgain;
        bool outroAgain;
        bool gameplayAgain;
    } cases[] = {
        {"intro", Type::Intro, true, false, false},
        {"outro", Type::Outro, false, true, false},
        {"gameplay", Type::Gameplay, false, false, true},
        {"no timeline", std::nullopt, false, false, true},
    };
    for (const auto& c : cases) {
        // The sheets are noted anew in each round, because an earlier row may have replaced them.
        const ROOT_TimelineSheet* intro = launcher().IntroSheet();
        const ROOT_TimelineSheet* outro = launcher().OutroSheet();
        journal.clear();
        TimelinePlayer* timeline = c.type ? launcher().AddTimeline(&engine::GameObject::create(c.name)) : nullptr;
        if (timeline) timeline->type = *c.type;
        launcher().startRoutine(launcher().ReloadData(timeline));
        for (int frame = 0; frame < 5; ++frame) loop.tick(1.0 / 60);
        EXPECT_EQ(launcher().IntroSheet() != intro, c.introAgain) << c.name;
        EXPECT_EQ(launcher().OutroSheet() != outro, c.outroAgain) << c.name;
        // A gameplay reload must leave exactly one entry, the mode's ReloadData. The intro and
        // outro rows must not produce that journal.
        EXPECT_EQ(journal == Example::Journal{"ReloadData"}, c.gameplayAgain) << c.name;
        EXPECT_TRUE(launcher().IntroSheetValid() && launcher().OutroSheetValid()) << c.name;
    }
}

TEST_F(LauncherLoadingTest, ATimelineIsAddedOnlyToAHost) {
    engine::GameObject& host = engine::GameObject::create("Host");
    TimelinePlayer* added = launcher().AddTimeline(&host);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(&added->gameObject(), &host);
    EXPECT_NE(launcher().AddTimeline(&host), added) << "a new one each time";
    EXPECT_EQ(launcher().AddTimeline(nullptr), nullptr);
}

// ---- registries ----

class ActorStandIn : public engine::Component {};
// Carries the interface that GetActorTemplate requires of a template; the bodies are empty because
// the tests only look for its presence.
class PreloadableStandIn : public engine::Component, public IPreloadableActor {
public:
    void Init(const std::string&, const std::string&) override {}
    void SetSkeleton(SkeletonType, bool) override {}
};
class TogglableStandIn : public Togglable {
public:
    void Reset() override {}
};

// Counts calls, so a test can tell a walker paused once from one paused twice or not at all.
class WalkerStandIn : public engine::Component, public IPathWalker {
public:
    void Freeze() override { ++freezes; }
    void Resume() override { ++resumes; }
    int freezes = 0;
    int resumes = 0;
};

// Adds helpers for the launcher's name registries to the sheet fixture, whose debug mode setting
// lets the warnings be counted.
class LauncherRegistriesTest : public LauncherSheetsTest {
protected:
    engine::Ptr<engine::Component> actor(const std::string& name) {
        return engine::Ptr<engine::Component>(engine::GameObject::create(name).addComponent<ActorStandIn>());
    }
    // Every actor validates in the frame, then the frame ends.
    void validate(const std::vector<engine::Ptr<engine::Component>>& actors) {
        // The routines are all started before the single tick, so they finish in the same frame
        // and the order of the list decides who registers first.
        for (const engine::Ptr<engine::Component>& each : actors) {
            launcher().startRoutine(launcher().ActorNamesValidate(each));
        }
        loop.tick(1.0 / 60);
    }
    // Counts the lines that contain the text, from the start of the test on. Later checks in a
    // test therefore expect the running total.
    size_t warnings(const std::string& text) const {
        size_t count = 0;
        for (const std::string& line : debug->WarningLog()) count += line.find(text) != std::string::npos;
        return count;
    }
};

TEST_F(LauncherRegistriesTest, ActorsRegisterByNameAtTheFramesEndInTheirOrder) {
    const auto bob = actor("Bob");
    const auto anna = actor("Anna");
    launcher().startRoutine(launcher().ActorNamesValidate(bob));
    launcher().startRoutine(launcher().ActorNamesValidate(anna));
    EXPECT_TRUE(launcher().allActors.empty()) << "not before the frame ends";
    loop.tick(1.0 / 60);
    // Bob comes before Anna, so the list keeps the order of registration and is not sorted by
    // name.
    EXPECT_EQ(launcher().AllActorsList(), (std::vector<engine::Component*>{bob.get(), anna.get()}));

    launcher().ClearAllActorsDictionary();
    EXPECT_TRUE(launcher().allActors.empty());
    EXPECT_TRUE(launcher().AllActorsList().empty());
}

TEST_F(LauncherRegistriesTest, PausingActorsFreezesTheWalkersOfRegisteredActorsOnly) {
    const auto walking = actor("Bob");
    // The walker is a separate component on the actor's object. Anna has none, so pausing also has
    // to cope with an actor that cannot walk.
    WalkerStandIn* walker = walking->gameObject().addComponent<WalkerStandIn>();
    const auto standing = actor("Anna");
    // Tom has a walker but never validates, so his counters must stay at zero.
    WalkerStandIn* unregistered = engine::GameObject::create("Tom").addComponent<WalkerStandIn>();
    validate({walking, standing});

    launcher().PauseActors();
    EXPECT_TRUE(launcher().AreActorsPaused);
    launcher().ResumeActors();
    EXPECT_FALSE(launcher().AreActorsPaused);
    EXPECT_EQ(std::make_pair(walker->freezes, walker->resumes), std::make_pair(1, 1));
    EXPECT_EQ(std::make_pair(unregistered->freezes, unregistered->resumes), std::make_pair(0, 0));
}

TEST_F(LauncherRegistriesTest, TheFirstActorOfANameKeepsItUntilItIsGone) {
    const auto first = actor("Anna");
    const auto second = actor("Anna");
    validate({first, second});
    EXPECT_EQ(launcher().allActors.at("Anna").get(), first.get());
    EXPECT_EQ(warnings("Duplicated Actor names on the scene"), 1u);
    EXPECT_EQ(launcher().AllActorsList(), std::vector<engine::Component*>{first.get()});

    // Validating the holder of the name again must not count as a clash, so the total stays at
    // one.
    validate({first});
    EXPECT_EQ(warnings("Duplicated Actor names on the scene"), 1u) << "the registered actor itself is no duplicate";

    // The tick lets the destruction take effect before the second actor asks for the name.
    engine::destroy(first->gameObject());
    loop.tick(1.0 / 60);
    validate({second});
    EXPECT_EQ(launcher().allActors.at("Anna").get(), second.get());
    EXPECT_EQ(warnings("Duplicated Actor names on the scene"), 1u) << "taking a free name is silent";
    EXPECT_EQ(launcher().AllActorsList(), std::vector<engine::Component*>{second.get()});
}

TEST_F(LauncherRegistriesTest, TogglablesOfATakenNameAreRefusedWithAWarning) {
    auto& door = *engine::GameObject::create("Door").addComponent<TogglableStandIn>();
    auto& otherDoor = *engine::GameObject::create("Door").addComponent<TogglableStandIn>();
    launcher().RegisterTogglable(door);
    // Registering the same object twice is silent; only a different object with the same name is
    // refused with a warning.
    launcher().RegisterTogglable(door);
    EXPECT_EQ(warnings("TOGGLABLE: two togglables the same name Door"), 0u);
    launcher().RegisterTogglable(otherDoor);
    EXPECT_EQ(launcher().TogglableObjects.at("Door").get(), &door);
    EXPECT_EQ(warnings("TOGGLABLE: two togglables the same name Door"), 1u);

    engine::destroy(door.gameObject());
    loop.tick(1.0 / 60);
    // The refused door is not remembered, so it has to register again once the name is free.
    launcher().RegisterTogglable(otherDoor);
    EXPECT_EQ(launcher().TogglableObjects.at("Door").get(), &otherDoor);
    EXPECT_EQ(warnings("TOGGLABLE: two togglables the same name Door"), 1u);
}

TEST_F(LauncherRegistriesTest, ActorTemplatesAreFoundByTheNamesPartBeforeItsFirstUnderscore) {
    std::shared_ptr<engine::GameObject> tom = engine::GameObject::createDetached("Tom");
    tom->addComponent<PreloadableStandIn>();
    std::shared_ptr<engine::GameObject> box = engine::GameObject::createDetached("Box");
    launcher().ActorTemplates = {{"Tom", tom}, {"Box", box}};
    // The name is cut at the first underscore: Tom_2_b gives Tom, where a cut at the last would
    // give Tom_2. Case matters, so tom_1 gives tom and finds nothing. Box is a known template but
    // lacks the actor component, so it yields null and its own error.
    const struct {
        const char* actorName;
        bool isTemplate;
        engine::GameObject* found;
        const char* error;
    } cases[] = {
        {"Tom_2_b", true, tom.get(), nullptr},
        {"Tom", true, tom.get(), nullptr},
        {"Box_1", true, nullptr, "Actor prefab: Box does not have Actor component!"},
        {"Ann_1", false, nullptr, "Could not find prefab for actor: Ann_1"},
        {"tom_1", false, nullptr, "Could not find prefab for actor: tom_1"},
    };
    for (const auto& c : cases) {
        // A capture for each row keeps the errors of earlier rows out of the count.
        engine::LogCapture log;
        EXPECT_EQ(launcher().IsActorTemplate(c.actorName), c.isTemplate) << c.actorName;
        EXPECT_EQ(launcher().GetActorTemplate(c.actorName), c.found) << c.actorName;
        if (c.error) EXPECT_TRUE(log.contains(c.error)) << c.actorName;
        else EXPECT_EQ(log.count(engine::LogLevel::Error), 0u) << c.actorName;
    }
}

}  // namespace
}  // namespace Root::testing_launcher
