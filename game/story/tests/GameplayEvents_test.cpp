/*
 * Turns hand-written sheet rows into timeline events and checks what each gameplay kind does when
 * it is played, skipped or, for minigames, ticked. A test builds a timeline from rows, calls
 * TryPlaying or Skip on its events directly, and then reads the result from the shared popup, the
 * briefing panel, the achievements or the minigame. Building starts nothing, so state can be
 * checked between the two steps. The fixture assembles the scene these events act on, and the
 * small subclasses at the top record calls while keeping the base behaviour where there is one.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/media/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/modes/IDayEndPopupOpener.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/guidance/ROOT_StoryAchievement.h"
#include "game/guidance/StoryAchievementsConfig.h"
#include "game/levels/hud/ROOT_ObjectivesUI.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/modes/ROOT_MinigameManager.h"
#include "game/levels/tests/MinigameTestSupport.h"
#include "game/story/events/TimelineEventAWARD.h"
#include "game/story/events/TimelineEventMINIGAME.h"
#include "game/story/events/TimelineEventOBJECTIVE.h"
#include "game/story/events/TimelineEventSTORYACHIEVEMENT.h"
#include "game/story/tests/TimelineTestSupport.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/story/timeline/TimelineEventDummy.h"
#include "game/story/timeline/TimelineEventENDLEVEL.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/popups/ROOT_TimelineRewardPopup.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/tests/SkinTestSupport.h"

namespace Root {
namespace {

using Texts = std::vector<std::string>;
using testing_support::UITestScene;

// A minigame that counts the frames the timeline ticks it.
class CountedGears : public testing_support::MinigameGears {
public:
    int updates = 0;
    // Counted apart from updates because a popup is started by its event, while a listed minigame
    // or a quick event is not.
    int starts = 0;
    void OnUpdate(float deltaTime) override {
        ++updates;
        // The base still runs, so the counter only observes and the minigame behaves as it would
        // without it.
        MinigameGears::OnUpdate(deltaTime);
    }
    void OnStart() override {
        ++starts;
        MinigameGears::OnStart();
    }
};

// A story achievement that writes down each score it is given.
class ScoredAchievement : public ROOT_StoryAchievement {
public:
    std::vector<bool> popups;  // one per score
    void Score(int score, bool showPopup) override {
        // The base does the real scoring, which the tests read from count; popups only adds the
        // flag that came with each call.
        ROOT_StoryAchievement::Score(score, showPopup);
        popups.push_back(showPopup);
    }
};

// Stands in for the menu that can open the day end popup. No test hands it to an event: creating
// the component is enough for a played ENDLEVEL to reach it, and leaving it out gives the case
// without a popup.
class DayEndMenu : public engine::Component, public IDayEndPopupOpener {
public:
    int opened = 0;
    void OpenDayEndPopup() override { ++opened; }
};

// Builds one sheet row in memory. Omitted columns stay empty, and that matters to some kinds: an
// objective row without text hides the panel, and an award without text shows its picture with an
// empty label.
TimelineSheetData Row(std::string ev, std::deque<std::string> args = {}, std::string text = "", Texts actors = {},
                      Texts places = {}) {
    TimelineSheetData row;
    row.ev = std::move(ev);
    row.args = std::move(args);
    row.text = std::move(text);
    row.actors = std::move(actors);
    row.places = std::move(places);
    return row;
}

// A level scene's services for the gameplay kinds: the UI with the minigame popup, the reward popup and
// the in-game menu's briefing panel, the level's minigames, the story achievements configuration, reward
// pictures "ruby" and "gem" in the built-in resources, and a header translation.
class GameplayEventsTest : public testing::Test {
protected:
    void SetUp() override {
        CONSTANTS::SetIF_DEBUG_MODE(true);  // timeline warnings are listed in debug mode only
        engine::GameObject& base = engine::GameObject::create("Base");
        debug = base.addComponent<ROOT_DebugManager>();
        base.addComponent<ROOT_LevelLauncher>();
        base.addComponent<testing_services::FakeTranslations>()->texts = {{"ui_MLreward_header", "Rewards!"}};
        minigames = base.addComponent<ROOT_MinigameManager>();
        // The helpers below use debug, world and each other's objects only through the fixture,
        // but the base services come first so that they exist before any popup or panel is made.
        AddRewardPictures({"ruby", "gem"});
        AddRewardPopup();
        AddBriefingPanel();
        AddStoryAchievements();
    }
    // Sprites are registered through static functions, so those made here would otherwise still be
    // there in the next test.
    void TearDown() override { engine::Sprites::clear(); }

    // Each reward needs two things under the same name: a file in the resources folder and a
    // registered sprite. "ruby" gives the file TimelineRewards/ruby.png and the sprite
    // "TimelineRewards/ruby". A name with neither, such as "missing", is what an award warns
    // about.
    void AddRewardPictures(const Texts& names) {
        const std::filesystem::path root = world.state.dataFolder() / "resources";
        engine::Paths::setResources(root);
        for (const std::string& name : names) {
            const std::filesystem::path file = root / TimelineEventAWARD::REWARDS_FOLDER / (name + ".png");
            std::filesystem::create_directories(file.parent_path());
            // The content is just three letters, not an image; the picture the popup shows comes
            // from the sprite made on the next line.
            std::ofstream(file) << "png";
            testing_support::MakeSprite(std::string(TimelineEventAWARD::REWARDS_FOLDER) + "/" + name);  // what the rows show
        }
    }
    void AddRewardPopup() {
        rewardPopup = world.scene.AddPopup<ROOT_TimelineRewardPopup>("TimelineRewardPopup", [](ROOT_TimelineRewardPopup& p) {
            engine::GameObject& root = p.gameObject();
            p.rewardsParent = &UITestScene::AddRect("Rewards", &root);
            engine::GameObject& row = UITestScene::AddRect("RowTemplate", &root);
            UITestScene::AddRect("Icon", &row).addComponent<engine::Image>();
            UITestScene::AddRect("Amount", &row).addComponent<engine::Text>();
            // The template sits beside rewardsParent, not inside it, so RewardRows does not count
            // it as a reward.
            p.rewardObjectTemplate = &row;
            p.closeButton = UITestScene::AddRect("Close", &root).addComponent<SkinableButton>();
            p.header = UITestScene::AddRect("Title", &root).addComponent<engine::Text>();
        });
        world.ui->timelineRewardPopup = rewardPopup;
        world.loop.tick(0.25);
    }
    // The briefing panel with progress frames for 0 to 3 segments, initialised as a level does.
    void AddBriefingPanel() {
        auto* menu = UITestScene::AddRect("Ingame", world.scene.mainCanvas).addComponent<ROOT_IngameMenu>();
        world.ui->gamePlayMenu = menu;
        engine::GameObject& object = UITestScene::AddRect("Briefing", &menu->gameObject());
        // The object stays inactive until its fields and frames are filled in, and is activated
        // just before Init.
        object.setActive(false);
        object.addComponent<engine::Animator>();
        briefing = object.addComponent<ROOT_ObjectivesUI>();
        briefing->body = UITestScene::AddRect("Body", &object).addComponent<engine::Text>();
        briefing->progressBar = UITestScene::AddRect("Bar", &object).addComponent<engine::Image>();
        briefing->iconBackgroundProgress = &UITestScene::AddRect("Plate", &object);
        briefing->iconBackgroundProgress->addComponent<engine::Image>();
        briefing->iconBackgroundNoProgress = &UITestScene::AddRect("NoProgress", &object);
        briefing->progressTextContainer = &UITestScene::AddRect("Counter", &object);
        // The position in the list is the segment count: "pgf=3" selects the fourth entry,
        // "frame3", and a count that cannot be read falls back to "frame0".
        for (int i = 0; i < 4; ++i) {
            testing_support::MakeSprite("frame" + std::to_string(i));
            briefing->progressBarCounterFrames.push_back(Sprite{"frame" + std::to_string(i)});
        }
        object.setActive(true);
        menu->ingameBriefing = briefing;
        briefing->Init(nullptr, false, false);
    }
    // "Green thumb" twice: only the first one is scored.
    void AddStoryAchievements() {
        engine::GameObject& object = engine::GameObject::create("AchievementsConfig");
        // The order here fixes the positions used later: in Scores and in achievements, index 1 is
        // the first "Green thumb" and index 2 is its duplicate, which must stay at 0.
        for (const char* title : {"First bloom", "Green thumb", "Green thumb"}) {
            auto* achievement = object.addComponent<ScoredAchievement>();
            achievement->title = title;
            achievements.push_back(achievement);
        }
        auto* config = object.addComponent<StoryAchievementsConfig>();
        // Init runs after the achievements are on the object and before the configuration is
        // handed to the manager.
        config->Init();
        engine::GameObject::create("Configs").addComponent<ROOT_ConfigManager>()->SetStoryAchievementsConfig(config);
    }

    // A timeline built from the rows; its events are made, none started.
    ROOT_Timeline& Build(const std::vector<TimelineSheetData>& rows) {
        auto* timeline = engine::GameObject::create("Timeline").addComponent<ROOT_Timeline>();
        timeline->type = ROOT_Timeline::TimelineType::Gameplay;
        timelines.Init(*timeline, rows);
        return *timeline;
    }
    // Builds a timeline of exactly one event and returns it as the wanted kind. The cast makes the
    // choice of class part of the check: a keyword that produced a different event would fail
    // here.
    template <class Kind>
    Kind& Only(const std::vector<TimelineSheetData>& rows) {
        const ROOT_Timeline& timeline = Build(rows);
        EXPECT_EQ(timeline.Events().size(), 1u);
        Kind* kind = timeline.Events().empty() ? nullptr : dynamic_cast<Kind*>(timeline.Events().front().get());
        EXPECT_NE(kind, nullptr);
        return *kind;
    }
    // Registers the minigame under the name that rows give as their first argument. The tests call
    // this before Build, so the name is already known when the event is made.
    CountedGears& AddMinigame(const std::string& name) {
        CountedGears& minigame = world.AddMinigame<CountedGears>(name);
        minigames->minigames[name] = &minigame;
        return minigame;
    }

    // Describes each reward as the sprite name, a space and the label, in child order. The space
    // is there even when the label is empty, which is why an award without text reads
    // "TimelineRewards/gem " with a trailing space.
    Texts RewardRows() const {
        Texts rows;
        const engine::GameObject& parent = *rewardPopup->rewardsParent;
        for (int i = 0; i < parent.childCount(); ++i) {
            const auto* icon = parent.child(i)->getComponentInChildren<engine::Image>(true);
            const auto* label = parent.child(i)->getComponentInChildren<engine::Text>(true);
            rows.push_back((icon && icon->sprite() ? icon->sprite()->name() : "<no icon>") + " " +
                           (label ? label->text() : "<no text>"));
        }
        return rows;
    }
    bool RewardPopupOpen() const { return world.ui->IsPopupOpened(rewardPopup->name()); }
    std::string PlateSprite() const {
        const auto& sprite = briefing->iconBackgroundProgress->getComponent<engine::Image>()->sprite();
        return sprite ? sprite->name() : "<none>";
    }
    // One count per achievement in the order they were added, so {0, 1, 0} means that only the
    // first "Green thumb" was scored.
    std::vector<int> Scores() const {
        std::vector<int> counts;
        for (const ScoredAchievement* achievement : achievements) counts.push_back(achievement->count);
        return counts;
    }
    size_t Warnings() const { return debug->WarningLog().size(); }
    // Used with Warnings: a test notes the log's size, acts, and then compares only the messages
    // added after that point. Warnings from setting up the scene or building the rows therefore do
    // not disturb it.
    Texts WarningsSince(size_t from) const { return testing_support::MessagesSince(debug->WarningLog(), from); }

    // Declared first, so it is built before the other members and destroyed after them; timelines
    // goes before the scene its events act on. The raw pointers below refer to components in this
    // scene and are not owned here.
    testing_support::MinigameScene world;
    testing_support::TimelineRows timelines;
    ROOT_DebugManager* debug = nullptr;
    ROOT_MinigameManager* minigames = nullptr;
    ROOT_TimelineRewardPopup* rewardPopup = nullptr;
    ROOT_ObjectivesUI* briefing = nullptr;
    std::vector<ScoredAchievement*> achievements;
};

// --- Rows ---

TEST_F(GameplayEventsTest, AwardObjectiveAndAchievementRowsHandTheirArgumentsToTheirEvents) {
    // The empty argument between the two names is dropped, so it yields no reward without a name.
    auto& award = Only<TimelineEventAWARD>({Row("AWARD", {"ruby", "", "gem"}, "x2")});
    EXPECT_EQ(award.RewardNames(), (Texts{"ruby", "gem"}));
    EXPECT_EQ(award.RewardText(), "x2");
    EXPECT_FALSE(RewardPopupOpen()) << "the popup is filled when the award plays";

    // All three keywords make the same kind of event and keep the row's text and parameters alike.
    // The bracketed argument is split into key and value, so "(pgf=3)" gives "pgf" with the string
    // "3"; it becomes a number later, when the objective is shown.
    for (const char* keyword : {"OBJECTIVE", "SHOW_DESCRIPTION", "HIDE_DESCRIPTION"}) {
        auto& objective = Only<TimelineEventOBJECTIVE>({Row(keyword, {"(pgf=3)", "ignored"}, "Water the roses")});
        EXPECT_EQ(objective.Text(), "Water the roses") << keyword;
        EXPECT_EQ(objective.Params().at("pgf"), "3") << keyword;
    }

    // With two arguments the last one counts, and its bracketed part is cut from the title: "Green
    // thumb(pop)" gives the title "Green thumb" and the parameter "pop".
    auto& achievement = Only<TimelineEventSTORYACHIEVEMENT>({Row("ACHIEVEMENT", {"First bloom", "Green thumb(pop)"})});
    EXPECT_EQ(achievement.AchievementTitle(), "Green thumb") << "the last argument";
    EXPECT_TRUE(achievement.achievementParams.contains("pop"));
}

TEST_F(GameplayEventsTest, MinigameRowsSetTheirMinigameAndFlags) {
    AddMinigame("Gears");
    const struct {
        const char* keyword;
        bool timelineDriven;  // closable, closes on click, started and ticked by the timeline
        bool listed;          // in the timeline's minigame list until it finishes
    } cases[] = {{"MINIGAME", false, true}, {"QTE", false, false}, {"POPUP", true, false}};
    // The keyword alone sets the flags, as the rest of the row is the same each time. Of the two
    // places only the first, "repair", becomes the animation name. A listed event also keeps
    // AllMinigamesFinished false before anything has played.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        ROOT_Timeline& timeline = Build({Row(c.keyword, {"Gears"}, "Fix it", {"chef_1"}, {"repair", "other"})});
        auto* te = dynamic_cast<TimelineEventMINIGAME*>(timeline.Events().front().get());
        ASSERT_NE(te, nullptr);
        EXPECT_EQ(te->Minigame(), minigames->minigames["Gears"].get());
        EXPECT_EQ(te->minigameParameters.actors, Texts{"chef_1"});
        EXPECT_EQ(te->minigameParameters.animaName, "repair");
        EXPECT_EQ(te->minigameParameters.txt, "Fix it");
        EXPECT_EQ(te->minigameParameters.te.get(), te);
        EXPECT_EQ(te->minigameParameters.closable, c.timelineDriven);
        EXPECT_EQ(te->closeOnClick, c.timelineDriven);
        EXPECT_EQ(te->UpdateFromTimeline(), c.timelineDriven);
        EXPECT_EQ(te->HasFinishAction(), c.listed);
        EXPECT_EQ(timeline.AllMinigamesFinished(), !c.listed);
    }
}

// --- AWARD ---

TEST_F(GameplayEventsTest, AnAwardFillsThePopupWhenItPlaysAndFinishesWhenThePopupCloses) {
    // Four names cover the outcomes: "ruby" and "gem" are shown, "missing" is left out with a
    // warning, and "../gem", which would lead out of the rewards folder, is left out without one.
    auto& award = Only<TimelineEventAWARD>({Row("AWARD", {"ruby", "missing", "../gem", "gem"}, "x1")});
    const size_t warned = Warnings();
    award.TryPlaying();
    EXPECT_EQ(RewardRows(), (Texts{"TimelineRewards/ruby x1", "TimelineRewards/gem x1"}))
        << "unknown and unsafe names are left out";
    EXPECT_EQ(WarningsSince(warned), Texts{"AWARD reward picture not found:  \"missing\""});
    EXPECT_EQ(UITestScene::TextOf(rewardPopup->header), "Rewards!");
    EXPECT_TRUE(RewardPopupOpen());
    EXPECT_FALSE(award.Finished()) << "it waits for the player";
    // Closing the popup is what ends the award; until then its block would wait.
    rewardPopup->closeButton->onClick.invoke();
    EXPECT_TRUE(award.Finished());
    EXPECT_FALSE(RewardPopupOpen());
}

TEST_F(GameplayEventsTest, ASkippedAwardShowsNothing) {
    auto& award = Only<TimelineEventAWARD>({Row("AWARD", {"ruby"})});
    award.Skip();
    EXPECT_TRUE(award.Finished());
    EXPECT_FALSE(RewardPopupOpen());
    EXPECT_TRUE(RewardRows().empty());
}

// The popup is shared: an award that loses it to a later one must not hold its block for ever.
TEST_F(GameplayEventsTest, AnEarlierAwardFinishesWhenALaterOneTakesThePopup) {
    // Both awards use the one popup, and nobody clicks between them. The second replaces the first
    // one's rows, and the first finishes at that moment; the later click then ends only the
    // second.
    const ROOT_Timeline& timeline = Build({Row("AWARD...", {"ruby"}), Row("...AWARD", {"gem"})});
    TimelineEvent& first = *timeline.Events()[0];
    TimelineEvent& second = *timeline.Events()[1];
    first.TryPlaying();
    second.TryPlaying();
    EXPECT_TRUE(first.Finished());
    EXPECT_FALSE(second.Finished());
    EXPECT_EQ(RewardRows(), Texts{"TimelineRewards/gem "});
    rewardPopup->closeButton->onClick.invoke();
    EXPECT_TRUE(second.Finished());
}

// --- OBJECTIVE ---

TEST_F(GameplayEventsTest, AnObjectiveWithProgressSegmentsShowsItsFrameWithNoProgress) {
    // Starting from a filled bar makes the reset visible: the fill must go from 0.7 to 0.
    briefing->progressBar->setFillAmount(0.7f);
    auto& objective = Only<TimelineEventOBJECTIVE>({Row("OBJECTIVE", {"(pgf=3)"}, "Water the roses")});
    objective.TryPlaying();
    EXPECT_TRUE(objective.Finished());
    EXPECT_EQ(UITestScene::TextOf(briefing->body), "Water the roses");
    EXPECT_TRUE(briefing->IsOpen());
    EXPECT_EQ(PlateSprite(), "frame3");
    EXPECT_FLOAT_EQ(briefing->progressBar->fillAmount(), 0);
    EXPECT_TRUE(briefing->progressBar->gameObject().activeSelf());
    EXPECT_FALSE(briefing->iconBackgroundNoProgress->activeSelf());
}

TEST_F(GameplayEventsTest, AnObjectiveWithoutProgressHidesTheBarAndAnUnreadableCountShowsFrameZero) {
    auto& plain = Only<TimelineEventOBJECTIVE>({Row("OBJECTIVE", {}, "Rest")});
    plain.TryPlaying();
    EXPECT_FALSE(briefing->progressBar->gameObject().activeSelf());
    EXPECT_FALSE(briefing->iconBackgroundProgress->activeSelf());

    // "many" is no number, so the count becomes 0. The progress display is still used, because the
    // parameter is present.
    auto& unreadable = Only<TimelineEventOBJECTIVE>({Row("OBJECTIVE", {"(pgf=many)"}, "Rest")});
    unreadable.TryPlaying();
    EXPECT_EQ(PlateSprite(), "frame0");
}

TEST_F(GameplayEventsTest, AnObjectiveWithoutTextHidesTheObjectiveAndASkippedOneStillShows) {
    // The text set here must survive the hiding, which shows that an objective without text only
    // triggers the animation and does not blank the panel.
    briefing->body->setText("Before");
    // Triggers recorded while the panel was set up are dropped, so the list below holds only what
    // this row causes.
    briefing->animator->clearRecordedTriggers();
    auto& hiding = Only<TimelineEventOBJECTIVE>({Row("HIDE_DESCRIPTION")});
    hiding.TryPlaying();
    EXPECT_TRUE(hiding.Finished());
    EXPECT_EQ(briefing->animator->recordedTriggers(), Texts{"hide"});
    EXPECT_EQ(UITestScene::TextOf(briefing->body), "Before");
    EXPECT_FALSE(briefing->IsOpen());

    auto& skipped = Only<TimelineEventOBJECTIVE>({Row("OBJECTIVE", {}, "Pick the herbs")});
    // Skipping still has to update the panel, since an objective is lasting state and not just
    // something to watch. It also opens the panel again after the hide above.
    skipped.Skip();
    EXPECT_TRUE(skipped.Finished());
    EXPECT_EQ(UITestScene::TextOf(briefing->body), "Pick the herbs");
    EXPECT_TRUE(briefing->IsOpen());
}

// --- ACHIEVEMENT ---

TEST_F(GameplayEventsTest, AStoryAchievementScoresTheFirstOfItsTitlePlayedOrSkipped) {
    const struct {
        const char* label;
        std::string arg;
        bool skip;
        std::vector<int> scores;
        std::vector<bool> popups;  // of the first "Green thumb"
    } cases[] = {
        {"played", "Green thumb", false, {0, 1, 0}, {false}},
        {"skipped", "Green thumb", true, {0, 1, 0}, {false}},
        {"with its popup", "Green thumb(pop)", false, {0, 1, 0}, {true}},
        {"no such title", "Blue thumb", false, {0, 0, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The same achievements serve all cases, so counts and flags start from zero each time;
        // otherwise the second case would read {0, 2, 0}.
        for (ScoredAchievement* achievement : achievements) {
            achievement->count = 0;
            achievement->popups.clear();
        }
        auto& te = Only<TimelineEventSTORYACHIEVEMENT>({Row("ACHIEVEMENT", {c.arg})});
        if (c.skip) {
            te.Skip();
        } else {
            te.TryPlaying();
        }
        EXPECT_TRUE(te.Finished());
        EXPECT_EQ(Scores(), c.scores);
        // Index 1 is the first "Green thumb". One entry means one score, and its value is true
        // only when the title carried "(pop)". With an unknown title the list stays empty, yet the
        // event finishes.
        EXPECT_EQ(achievements[1]->popups, c.popups);
    }
}

// --- MINIGAME ---

TEST_F(GameplayEventsTest, AMinigameRowLeavesTheMinigameListWhenItsMinigameEnds) {
    CountedGears& minigame = AddMinigame("Gears");
    ROOT_Timeline& timeline = Build({Row("MINIGAME", {"Gears"})});
    TimelineEvent& te = *timeline.Events().front();
    EXPECT_FALSE(timeline.AllMinigamesFinished());
    // Playing a listed minigame only ties it to its event. The event then stays open until the
    // minigame reports its end through OnMinigameFinish, which also takes it off the timeline's
    // list.
    te.TryPlaying();
    EXPECT_EQ(minigame.timelineEvent.get(), &te) << "the run knows the event it finishes";
    EXPECT_EQ(minigame.starts, 0) << "the level starts a listed minigame, not the timeline";
    EXPECT_FALSE(te.Finished());
    minigame.OnMinigameFinish(false);
    EXPECT_TRUE(te.Finished());
    EXPECT_TRUE(timeline.AllMinigamesFinished());
}

TEST_F(GameplayEventsTest, SkippingAMinigameThatHasNotStartedPlaysItThenSkipsIt) {
    CountedGears& minigame = AddMinigame("Gears");
    ROOT_Timeline& timeline = Build({Row("MINIGAME", {"Gears"})});
    TimelineEvent& te = *timeline.Events().front();
    int skips = 0;
    minigame.onSkip.addListener([&] { ++skips; });
    // Skip goes through the play step first: the event counts as started and the minigame learns
    // which event it belongs to. Only then can the minigame's own skip, seen here through onSkip,
    // finish that event.
    te.Skip();
    EXPECT_TRUE(te.Started());
    EXPECT_EQ(minigame.timelineEvent.get(), &te);
    EXPECT_EQ(skips, 1);
    EXPECT_TRUE(te.Finished());
    EXPECT_TRUE(timeline.AllMinigamesFinished());
}

// A run already over cannot end again; the skipped block goes on all the same.
TEST_F(GameplayEventsTest, SkippingAMinigameWhoseRunIsOverStillFinishes) {
    CountedGears& minigame = AddMinigame("Gears");
    ROOT_Timeline& timeline = Build({Row("MINIGAME", {"Gears"})});
    // Marked as over before the event has been played, so no finish call from the minigame can be
    // expected; the event has to finish by itself.
    minigame.finished = true;
    TimelineEvent& te = *timeline.Events().front();
    te.Skip();
    EXPECT_TRUE(te.Finished());
    EXPECT_TRUE(timeline.AllMinigamesFinished());
}

TEST_F(GameplayEventsTest, APopupIsStartedAndTickedByTheTimelineOnceItPlays) {
    CountedGears& popup = AddMinigame("Gears");
    CountedGears& quick = AddMinigame("Mash");
    const ROOT_Timeline& timeline = Build({Row("POPUP...", {"Gears"}), Row("...QTE", {"Mash"})});
    TimelineEvent& popupEvent = *timeline.Events()[0];
    TimelineEvent& quickEvent = *timeline.Events()[1];
    // A call before TryPlaying must not reach the minigame, even though this kind is ticked by the
    // timeline.
    popupEvent.OnUpdate();
    EXPECT_EQ(popup.updates, 0) << "not before it plays: a click would close it unstarted";
    popupEvent.TryPlaying();
    quickEvent.TryPlaying();
    EXPECT_EQ(popup.starts, 1);
    EXPECT_TRUE(popup.closeOnClick);
    EXPECT_EQ(quick.starts, 0);
    // Both events have played and both get an update, but only the popup passes it on. The quick
    // event leaves starting and ticking to others, so its counters stay at 0.
    popupEvent.OnUpdate();
    quickEvent.OnUpdate();
    EXPECT_EQ(popup.updates, 1);
    EXPECT_EQ(quick.updates, 0);
}

// --- ENDLEVEL and the do-nothing event ---

TEST_F(GameplayEventsTest, EndLevelFinishesAtOnceAndOpensTheDayEndPopupOnlyWhenPlayed) {
    auto* menu = engine::GameObject::create("ModeMenu").addComponent<DayEndMenu>();
    // Two equal rows, one to play and one to skip. Both finish at once, but the skipped one must
    // leave opened at 1.
    const ROOT_Timeline& timeline = Build({Row("ENDLEVEL"), Row("ENDLEVEL")});
    TimelineEvent& played = *timeline.Events()[0];
    TimelineEvent& skipped = *timeline.Events()[1];
    played.TryPlaying();
    EXPECT_TRUE(played.Finished());
    EXPECT_EQ(menu->opened, 1);
    skipped.Skip();
    EXPECT_TRUE(skipped.Finished());
    EXPECT_EQ(menu->opened, 1);
}

TEST_F(GameplayEventsTest, EndLevelWithoutADayEndPopupAndADummyBothFinishWhenPlayed) {
    // No DayEndMenu is created in this test, so ENDLEVEL finds nothing to open. "UNKNOWN" is not a
    // keyword and becomes an event that does nothing; neither may stop the timeline from going on.
    const ROOT_Timeline& timeline = Build({Row("ENDLEVEL"), Row("UNKNOWN")});
    for (const engine::Ptr<TimelineEvent>& te : timeline.Events()) {
        te->TryPlaying();
        EXPECT_TRUE(te->Started()) << te->simpleTypeName();
        EXPECT_TRUE(te->Finished()) << te->simpleTypeName();
    }
}

}  // namespace
}  // namespace Root
