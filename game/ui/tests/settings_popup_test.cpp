#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/media/screen.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ITutorials.h"
#include "game/data/services/TimelinePlayer.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_MapMenu.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/popups/ROOT_SettingsPopup.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using testing_support::UITestScene;

// Lets a test decide whether content is loading and which resolution the game started with. The
// mapLoads counter that tests read through the same pointer is inherited.
class SettingsMainManager : public ::testing_support::MainManagerStandIn {
public:
    bool IsLoadingContent() const override { return loading; }
    engine::Resolution StartupResolution() const override { return startup; }
    bool loading = false;
    engine::Resolution startup{1920, 1080, 60};
};

// Restart only counts, so a test can tell that a restart was requested without any level being
// loaded. The level id, timeline and cutscene flag that tests set on it come from the base class.
class SettingsLauncher : public testing_services::FakeLevelLauncher {
public:
    void Restart() override { ++restarts; }
    bool GameplayStarted() const override { return gameplayStarted; }
    int restarts = 0;
    bool gameplayStarted = false;
};

// A timeline that only has to be there.
class StandingTimeline : public TimelinePlayer {
public:
    void Init(const ROOT_TimelineSheet*) override {}
    const ROOT_TimelineSheet* Sheet() const override { return nullptr; }
    void Play(bool) override {}
    // Together with IsFinished returning false, this keeps the timeline permanently in progress,
    // however many ticks pass.
    bool IsPlaying() const override { return true; }
    bool IsFinished() const override { return false; }
    void SetCutsceneAsWatched(bool) override {}
    void SkipToBreak(bool, bool) override {}
    void SkipToEnd() override {}
    void ForceFinish() override {}
    void Clear() override {}
    int CurrentBlockIndex() const override { return 0; }
};

// The component base lets addComponent create it, the interface is what it offers to the game. A
// test writes running to pretend that a tutorial is active and reads allowed to see the last value
// handed to ToggleTutorials.
class SettingsTutorials : public engine::Component, public ITutorials {
public:
    void ResetTutorials() override {}
    bool DuringTutorial() const override { return running; }
    void ToggleTutorials(bool value) override { allowed = value; }
    bool running = false;
    bool allowed = true;
};

// The popup with its toggles, a confirmation popup that asks for it, a profile, a level launcher and the
// translations of the texts it shows.
class SettingsPopupTest : public testing::Test {
protected:
    // The order matters: managers, translations, config and profile are in place before the popups
    // are added, and both popup fields of the UI manager are filled before its Init runs.
    void SetUp() override {
        engine::GameObject& base = engine::GameObject::create("Base");
        base.addComponent<ROOT_EventManager>();
        main = base.addComponent<SettingsMainManager>();
        base.addComponent<ROOT_InputManager>();
        auto* lang = base.addComponent<ROOT_LangManager>();
        // Short texts of the test's own. Later checks compare against them literally, for example
        // "Hints off?" and "Not now", so a change here must be repeated there.
        lang->commonTranslations = {{"ui_ok", "OK"},
                                    {"ui_yes", "Yes"},
                                    {"ui_no", "No"},
                                    {"ui_turn_off_hints", "Hints off?"},
                                    {"tut_ui_message_leave_title", "Not now"}};
        config = engine::GameObject::create("Config").addComponent<ROOT_MainConfig>();
        IMainManagerServices::SetConfig(config);
        Managers::SetPlayerProfile(std::make_shared<ROOT_PlayerProfile>());
        launcher = engine::GameObject::create("Launcher").addComponent<SettingsLauncher>();
        tutorials = engine::GameObject::create("Tutorials").addComponent<SettingsTutorials>();
        ui->confirmationPopup = scene.AddConfirmationPopup();
        settings = scene.AddPopup<ROOT_SettingsPopup>("SettingsPopup", [this](ROOT_SettingsPopup& popup) {
            engine::GameObject& root = popup.gameObject();
            popup.showHintToggle = addToggle(root, "Hints");
            popup.showTutorialsToggle = addToggle(root, "Tutorials");
            // The position in the list is the difficulty: index 0 is Easy, 1 Medium and 2 Hard.
            // Tests pick toggles by these indices.
            for (const char* name : {"Easy", "Medium", "Hard"}) popup.difficultyToggles.push_back(addToggle(root, name));
            popup.mapButton = addButton(root, "Map");
            popup.restartButton = addButton(root, "Restart");
            popup.continueButton = addButton(root, "Continue");
            popup.mainMenuButton = addButton(root, "MainMenu");
        });
        ui->settingsPopup = settings;
        ui->Init();
        tick();
    }
    // The config was registered as a raw pointer to a component of this test's scene, so the
    // registration is dropped before the fixture's members are destroyed and cannot outlast the
    // component.
    void TearDown() override { IMainManagerServices::SetConfig(nullptr); }

    static engine::Toggle* addToggle(engine::GameObject& parent, const std::string& name) {
        return UITestScene::AddRect(name, &parent).addComponent<engine::Toggle>();
    }
    static engine::Button* addButton(engine::GameObject& parent, const std::string& name) {
        return UITestScene::AddRect(name, &parent).addComponent<engine::Button>();
    }
    // One call advances frames times dt seconds, so tick(2) is 0.2 s and tick(5) is 0.5 s.
    void tick(int frames = 1, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) loop.tick(dt);
    }
    ROOT_ConfirmationPopup* question() const { return ui->ConfirmationPopup(); }
    bool asked() const { return question()->IsOpen(); }
    std::string askedTitle() const { return UITestScene::TextOf(question()->titleText); }
    ROOT_PlayerProfile& profile() const { return *Managers::PlayerProfile(); }
    // Puts the launcher in the middle of a timeline. From then on, changes of difficulty or
    // tutorials go through a question and a restart instead of applying at once.
    void startTimeline() { launcher->timeline = engine::GameObject::create("Timeline").addComponent<StandingTimeline>(); }
    // Reads the button's own active flag, because the map button test refreshes the buttons
    // without ever opening the popup.
    static bool shown(const engine::Ptr<engine::Button>& button) { return button->gameObject().activeSelf(); }

    // Members are built in this order and destroyed in reverse, so the scoped state exists before
    // the loop and scene and is released after them. The ui pointer is read from scene and must
    // stay declared below it.
    testing_support::ScopedGameState state{"settings-popup"};
    testing_support::UILoop loop;
    UITestScene scene;
    ROOT_UIManager* ui = scene.ui;
    SettingsMainManager* main = nullptr;
    ROOT_MainConfig* config = nullptr;
    SettingsLauncher* launcher = nullptr;
    SettingsTutorials* tutorials = nullptr;
    ROOT_SettingsPopup* settings = nullptr;
};

// Open climbs from closed to half to full, while Escape and Return each go down one stage. Close
// drops from full straight to closed.
TEST_F(SettingsPopupTest, OpensHalfThenFullyAndStepsBackTheSameWayRefusingAReopenForAMoment) {
    enum class Step { Open, Escape, Return, Close, Wait };
    struct Case {
        Step step;
        bool open, halfOpen;
        const char* what;
    };
    // The rows form one continuous session on the same popup, each starting from the state the
    // previous row left, so they cannot be reordered or removed singly. Reopening is refused at 0
    // s and 0.2 s after a close and works at 0.4 s, which places the end of the lock between the
    // last two.
    const Case cases[] = {
        {Step::Open, true, true, "closed: half open"},
        {Step::Open, true, false, "half: fully open"},
        {Step::Open, true, false, "fully open stays"},
        {Step::Escape, true, true, "full: escape to half"},
        {Step::Open, true, false, "half again: full"},
        {Step::Return, true, true, "full: return to half"},
        {Step::Escape, false, false, "half: escape closes"},
        {Step::Open, false, false, "refused right after the close"},
        {Step::Wait, false, false, "0.2 s later"},
        {Step::Open, false, false, "still refused"},
        {Step::Wait, false, false, "0.4 s after the close"},
        {Step::Open, true, true, "open again"},
        {Step::Open, true, false, "full"},
        {Step::Close, false, false, "a close from full"},
        {Step::Wait, false, false, "0.4 s"},
        {Step::Wait, false, false, "0.6 s"},
        {Step::Wait, false, false, "0.8 s"},
        {Step::Open, true, true, "open"},
        {Step::Return, false, false, "half: return closes"},
    };
    for (const Case& c : cases) {
        switch (c.step) {
            case Step::Open: settings->Open(); break;
            // Escape has to report itself as handled in both cases, when it steps back to half and
            // when it closes the popup.
            case Step::Escape: EXPECT_TRUE(settings->TryHandlingEscape()) << c.what; break;
            case Step::Return: settings->Return(); break;
            case Step::Close: settings->Close(); break;
            case Step::Wait: tick(2); break;
        }
        EXPECT_EQ(settings->IsOpen(), c.open) << c.what;
        EXPECT_EQ(settings->IsHalfOpen(), c.halfOpen) << c.what;
    }
    // The last row closed the popup, and the UI manager must agree with the popup's own state.
    EXPECT_FALSE(ui->IsPopupOpened("SettingsPopup"));
}

TEST_F(SettingsPopupTest, NeitherALoadNorACutsceneLetsItOpen) {
    main->loading = true;
    settings->Open();
    EXPECT_FALSE(settings->IsOpen());
    // Loading is switched off again so that the second refusal can only come from the cutscene.
    main->loading = false;
    launcher->cutsceneRunning = true;
    settings->Open();
    EXPECT_FALSE(settings->IsOpen());
}

TEST_F(SettingsPopupTest, FullScreenOffKeepsFourFifthsOfTheStartUpResolutionWindowed) {
    settings->OnFullScreenChanged(false);
    // Four fifths of the 1920 by 1080 start-up size: 1920 * 4 / 5 = 1536 and 1080 * 4 / 5 = 864.
    EXPECT_EQ(engine::Screen::width(), 1536);
    EXPECT_EQ(engine::Screen::height(), 864);
    EXPECT_FALSE(engine::Screen::fullScreen());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Prefs::instance().getInt(CONSTANTS::FULLSCREEN_KEY, -1), 0);
    settings->OnFullScreenChanged(true);
    EXPECT_EQ(engine::Screen::width(), 1920);
    EXPECT_TRUE(engine::Screen::fullScreen());
    EXPECT_EQ(engine::Prefs::instance().getInt(CONSTANTS::FULLSCREEN_KEY, -1), 1);
}

TEST_F(SettingsPopupTest, AStoredDifficultyBeyondHardIsLoggedAndBecomesEasy) {
    // One past Hard, so there is no toggle for it: the list ends at index 2. ShowSettings has to
    // repair the profile as well as the toggles.
    profile().SetCurrentDifficulty(static_cast<Difficulty>(3));
    engine::LogCapture log;
    settings->ShowSettings();
    EXPECT_TRUE(log.contains("Difficulty is 3. This shouldn't happen!"));
    EXPECT_EQ(profile().CurrentDifficulty(), Difficulty::Easy);
    EXPECT_TRUE(settings->difficultyToggles[0]->isOn());
    EXPECT_FALSE(settings->difficultyToggles[2]->isOn());
}

TEST_F(SettingsPopupTest, TheHintToggleShowsTheOldStateUntilConfirmed) {
    profile().SetShowHints(true);
    settings->Open();
    engine::Toggle& toggle = *settings->showHintToggle;
    ASSERT_TRUE(toggle.isOn());

    // Setting the toggle fires its change handler, which puts it back on and asks. The toggle
    // therefore follows the profile, not the click, until the question is confirmed.
    toggle.setIsOn(false);
    EXPECT_TRUE(toggle.isOn()) << "asked first";
    ASSERT_TRUE(asked());
    EXPECT_EQ(UITestScene::TextOf(question()->descriptionText), "Hints off?");
    question()->OnDecline();
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(profile().ShowHints()) << "declined";

    // The same click again after a decline, which shows that declining leaves the popup able to
    // ask a second time.
    toggle.setIsOn(false);
    question()->OnConfirm();
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(profile().ShowHints());
}

TEST_F(SettingsPopupTest, ADifficultyAppliesAtOnceOutsideATimelineAndOnlyOnConfirmationWithARestartDuringOne) {
    settings->Open();
    settings->difficultyToggles[2]->setIsOn(true);
    EXPECT_EQ(profile().CurrentDifficulty(), Difficulty::Hard);
    EXPECT_FALSE(asked());

    // The difficulty is Hard by now, so picking Medium is a real change, and Hard is what must
    // survive the decline.
    startTimeline();
    settings->Open();
    settings->difficultyToggles[1]->setIsOn(true);
    EXPECT_FALSE(settings->IsOpen()) << "closed to ask";
    ASSERT_TRUE(asked());
    EXPECT_EQ(profile().CurrentDifficulty(), Difficulty::Hard);
    question()->OnDecline();
    EXPECT_EQ(profile().CurrentDifficulty(), Difficulty::Hard);
    EXPECT_EQ(launcher->restarts, 0);

    // The popup closed itself to ask. Waiting 0.5 s exceeds the 0.4 s after which the stepping
    // test finds reopening allowed.
    tick(5);
    settings->Open();
    settings->difficultyToggles[0]->setIsOn(true);
    question()->OnConfirm();
    EXPECT_EQ(profile().CurrentDifficulty(), Difficulty::Easy);
    EXPECT_EQ(launcher->restarts, 1);
}

TEST_F(SettingsPopupTest, TheTutorialToggleDuringATimelineAsksAndRestarts) {
    // With no timeline the value goes directly to both the profile and the tutorials service. This
    // also leaves false stored, so the true sent below is a change.
    settings->OnShowTutorialToggleChanged(false);
    EXPECT_FALSE(profile().ShowEventTutorials());
    EXPECT_FALSE(tutorials->allowed);
    EXPECT_FALSE(asked());

    startTimeline();
    settings->Open();
    settings->OnShowTutorialToggleChanged(true);
    EXPECT_FALSE(settings->showTutorialsToggle->isOn()) << "put back until confirmed";
    EXPECT_FALSE(settings->IsOpen());
    question()->OnConfirm();
    EXPECT_TRUE(profile().ShowEventTutorials());
    EXPECT_TRUE(tutorials->allowed);
    EXPECT_TRUE(settings->showTutorialsToggle->isOn());
    EXPECT_EQ(launcher->restarts, 1);
}

// Restart needs only a level id, so it shows on the map too, while the main menu button shows only
// with the map open.
TEST_F(SettingsPopupTest, TheMapButtonShowsOnlyInALevelThatMayLeaveToTheMap) {
    auto* map = UITestScene::AddRect("Map", scene.mainCanvas).addComponent<ROOT_MapMenu>();
    ui->mapMenu = map;
    struct Case {
        const char* level;
        bool onMap;
        int levelsWithoutMap;
        bool completed;
        bool shown;
        const char* what;
    };
    // With levelsWithoutMap at 1, level 1_1 counts as one of the first levels and offers the map
    // only once completed. With 0 it is already past them and offers the map even uncompleted.
    const Case cases[] = {
        {"", false, 0, false, false, "outside levels"},
        {"1_1", true, 0, false, false, "on the map"},
        {"1_1", false, 1, false, false, "an uncompleted level of the first ones without map"},
        {"1_1", false, 1, true, true, "a completed one of them"},
        {"1_1", false, 0, false, true, "past the levels without map"},
    };
    // The slot needs a record for 1_1, otherwise the loop below would have nowhere to put the
    // completed flag.
    profile().SelectedSlot()->levelsDatas["1_1"] = std::make_shared<LevelData>();
    for (const Case& c : cases) {
        launcher->levelID = c.level;
        config->levelsWithoutMap = c.levelsWithoutMap;
        if (ROOT_LevelData* record = profile().GetLevelData("1_1")) record->completed = c.completed;
        if (c.onMap) {
            ui->ShowMenu(map);
        } else {
            ui->HideMenus();
        }
        settings->RefreshButtons();
        EXPECT_EQ(shown(settings->mapButton), c.shown) << c.what;
        EXPECT_EQ(shown(settings->restartButton), !std::string(c.level).empty()) << c.what;
        EXPECT_EQ(shown(settings->mainMenuButton), c.onMap) << c.what;
    }
}

TEST_F(SettingsPopupTest, DuringATutorialMapAndRestartOnlySayLeavingMustWait) {
    launcher->levelID = "1_1";
    tutorials->running = true;
    ROOT_SettingsPopup* popup = settings;
    const std::vector<std::function<void()>> clicks = {[popup] { popup->OnMapButtonClick(); },
                                                       [popup] { popup->OnRestartButtonClick(); }};
    for (const std::function<void()>& click : clicks) {
        click();
        ASSERT_TRUE(asked());
        EXPECT_EQ(askedTitle(), "Not now");
        EXPECT_FALSE(question()->declineButton->gameObject().activeSelf()) << "one button";
        question()->OnConfirm();
        // The question is closed before the next click, so the check that it is open proves that
        // this click asked.
        question()->Close(true);
    }
    // Confirming the notice must have no effect beyond dismissing it, so neither counter may move.
    EXPECT_EQ(launcher->restarts, 0);
    EXPECT_EQ(main->mapLoads, 0);
}

TEST_F(SettingsPopupTest, TheMapConfirmationLeavesToTheMapAndReportsTheLevelFailedWhenUnfinished) {
    // Both events write to one list, which makes their order part of the check: failed comes
    // before finished. The list is declared ahead of the subscriptions that refer to it, so it
    // outlives them.
    std::vector<std::string> journal;
    ROOT_EventManager* events = Managers::EventManager();
    auto failed = events->LevelFailed.subscribe([&](const std::string& id) { journal.push_back("failed " + id); });
    auto finished =
        events->LevelFinished.subscribe([&](const std::string& id) { journal.push_back("finished " + id); });
    launcher->levelID = "1_1";
    startTimeline();
    settings->OnMapButtonClick();
    ASSERT_TRUE(asked());
    question()->OnConfirm();
    EXPECT_EQ(main->mapLoads, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"failed 1_1", "finished 1_1"}));
}

TEST_F(SettingsPopupTest, SavingTellsWhetherTheProgressWasWritten) {
    settings->SaveGame();
    EXPECT_EQ(askedTitle(), "Save successful");
    EXPECT_EQ(UITestScene::TextOf(question()->descriptionText), "Progress has been saved.");
    question()->Close(true);

    // A regular file stands where the preferences path needs a folder, so the database below it
    // cannot be created and the save has to fail. The temporary stream is closed at the end of its
    // statement, so the file exists before the path is switched.
    const auto blocker = engine::Paths::data() / "blocker";
    std::ofstream(blocker) << "not a folder";
    engine::Prefs::setInstancePath(blocker / "prefs.sqlite");
    settings->SaveGame();
    EXPECT_EQ(askedTitle(), "Save failed");
    EXPECT_EQ(UITestScene::TextOf(question()->descriptionText), "Progress could not be saved.");
}

}  // namespace
}  // namespace Root
