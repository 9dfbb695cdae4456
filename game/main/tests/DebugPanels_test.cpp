/*
 * Builds the debug managers, a small UI and a debug canvas by hand, without booting the game, then
 * works the panels through button presses, shortcut keys and timed frames. The canvas connects
 * itself when it wakes, so its panels and fields are filled in while it is inactive and the
 * managers are created before it. Results are read from what a user would see, such as labels,
 * colours and visible panels, and from events. A frame lasts a quarter of a second unless a test
 * says otherwise, which lets durations be checked by counting frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/debug/ROOT_DebugCanvasController.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/managers/ROOT_TimeManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/economy/ROOT_ResourcesSource.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/guidance/ROOT_Achievement.h"
#include "game/guidance/ROOT_AchievementsConfig.h"
#include "game/main/ROOT_CommonDebugPanel.h"
#include "game/main/ROOT_DebugTools.h"
#include "game/story/debug/AnimationViewer.h"
#include "game/ui/debug/ROOT_ChangeResourcesDebugPopup.h"
#include "game/ui/debug/ROOT_DebugButtonsPanel.h"
#include "game/ui/debug/ROOT_LevelDebugPanel.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_LoadingMenu.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using testing_support::UITestScene;

// An achievement that only counts its resets.
class CountedAchievement : public ROOT_Achievement {};

// The debug manager with its tools in debug mode, the UI with a loading menu, the resources, two
// configured achievements, and a debug canvas whose common panel has two child panels, a few commands, an
// output area and the resource popup, and whose level panel has a few buttons.
class DebugPanelsTest : public testing::Test {
protected:
    // The order matters: managers first, then the button template and the viewer, then the canvas,
    // whose waking already uses them, and last Init and the content event. The closing frame lets
    // the per-frame updates run once before a test begins.
    void SetUp() override {
        CONSTANTS::SetIF_DEBUG_MODE(true);
        engine::GameObject& managers = engine::GameObject::create("Managers");
        events = managers.addComponent<ROOT_EventManager>();
        input = managers.addComponent<ROOT_InputManager>();
        managers.addComponent<ROOT_TimeManager>();
        // The UI scene is a member, so it already exists when SetUp runs.
        ui = uiScene.ui;
        loading = UITestScene::AddRect("LoadingMenu", uiScene.mainCanvas).addComponent<ROOT_LoadingMenu>();
        ui->loadingMenu = loading;
        debug = managers.addComponent<ROOT_DebugManager>();
        tools = managers.addComponent<ROOT_DebugTools>();
        addResources(managers);
        addAchievements(managers);

        engine::GameObject& templates = engine::GameObject::create("Templates");
        // An inactive parent keeps the template out of the visible scene without switching off the
        // template object itself.
        templates.setActive(false);
        buttonTemplate = &UITestScene::AddRect("DebugButton", &templates);
        buttonTemplate->addComponent<engine::Image>();
        buttonTemplate->addComponent<engine::Button>();
        // The label child is looked up by this name when a test reads the texts of the panel
        // buttons.
        UITestScene::AddRect("button_text", buttonTemplate).addComponent<engine::Text>();
        debug->buttonTemplate = buttonTemplate;
        engine::GameObject& viewer = engine::GameObject::create("Viewer");
        viewer.setActive(false);
        viewer.addComponent<AnimationViewer>();
        tools->animationViewerTemplate = &viewer;  // the shortcuts need a hidden viewer

        buildCanvas();
        debug->Init();
        events->OnContentLoaded("1_1");  // the tools take the debug mode
        tick();
    }

    void addResources(engine::GameObject& managers) {
        // The profile is in place before the resources manager is created and initialised.
        Managers::SetPlayerProfile(std::make_shared<ROOT_PlayerProfile>());
        resources = managers.addComponent<ROOT_ResourcesManager>();
        auto source = std::make_shared<ROOT_ResourcesSource>();
        source->AddResource({"premium_currency", "Gems", 0, nullptr, std::nullopt});
        // The source is handed over before Init, so that the manager already has the currency when
        // it starts.
        resources->AddResourcesSource(source);
        resources->Init();
    }
    // The list order is kept by a reset of all achievements, so Cook is reported before Baker.
    void addAchievements(engine::GameObject& managers) {
        auto* configs = managers.addComponent<ROOT_ConfigManager>();
        auto* config = engine::GameObject::create("Achievements").addComponent<ROOT_AchievementsConfig>();
        for (const char* title : {"Cook", "Baker"}) {
            auto* achievement = engine::GameObject::create(title).addComponent<CountedAchievement>();
            // The title is what the input field is matched against: typing Baker resets this
            // achievement, while Nobody finds none.
            achievement->title = title;
            config->achievements.emplace_back(achievement);
        }
        configs->SetAchievementsConfig(config);
        // Titles are added in the order of the events and never cleared, so later checks in a test
        // see the earlier resets too.
        subscriptions.push_back(events->AchievementReset.subscribe(
            [this](ROOT_Achievement* achievement) { resets.push_back(achievement->title); }));
    }

    // Builds the same shape as the template, an image and a button with a text child, so code that
    // looks for a label below the button finds one. The object owns the returned component.
    engine::Button* addButton(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& object = UITestScene::AddRect(name, &parent);
        object.addComponent<engine::Image>();
        UITestScene::AddRect("button_text", &object).addComponent<engine::Text>();
        return object.addComponent<engine::Button>();
    }
    engine::InputField* addField(const std::string& name, engine::GameObject& parent) {
        return UITestScene::AddRect(name, &parent).addComponent<engine::InputField>();
    }

    void buildCanvas() {
        engine::GameObject& canvas = UITestScene::AddRect("DebugCanvas", nullptr);
        // Held inactive while it is built. The controller would otherwise wake as soon as it is
        // added, before the panels it connects exist.
        canvas.setActive(false);
        auto* controller = canvas.addComponent<ROOT_DebugCanvasController>();

        engine::GameObject& levelObject = UITestScene::AddRect("LevelDebugPanel", &canvas);
        level = levelObject.addComponent<ROOT_LevelDebugPanel>();
        level->restartLevelButton = addButton("Restart", levelObject);
        level->gridButton = addButton("Grid", levelObject);
        level->continueAfterRestartButton = addButton("ContinueAfterRestart", levelObject);
        level->contentID = UITestScene::AddRect("ContentID", &levelObject).addComponent<engine::Text>();

        engine::GameObject& commonObject = UITestScene::AddRect("CommonDebugPanel", &canvas);
        common = commonObject.addComponent<ROOT_CommonDebugPanel>();
        common->debugUIButtonTemplate = buttonTemplate;
        // This link gives the level panel a button of its own in the common panel's row, although
        // it is a sibling and not a child of that panel.
        common->timelineDebugPanel = level;
        timePanel = &UITestScene::AddRect("TimePanel", &commonObject);
        // A child panel with this component gets a button in the row, labelled with the name given
        // here. The output area below has no such component and so gets no button.
        timePanel->addComponent<ROOT_DebugButtonsPanel>()->buttonName = "Time";
        common->timescaleZeroButton = addButton("Zero", *timePanel);
        levelsPanel = &UITestScene::AddRect("LevelsPanel", &commonObject);
        levelsPanel->addComponent<ROOT_DebugButtonsPanel>()->buttonName = "Levels";
        common->addBunchOfResources = addButton("Bunch", *levelsPanel);
        common->toggleAddResourcePanelButton = addButton("Resources", *levelsPanel);
        common->resetAllAchievementsButton = addButton("ResetAll", *levelsPanel);
        common->resetSpecificAchievementButton = addButton("ResetOne", *levelsPanel);
        common->achievementIDInputField = addField("AchievementID", *levelsPanel);
        common->outputPanel = &UITestScene::AddRect("Output", &commonObject);
        common->outputText = UITestScene::AddRect("Text", common->outputPanel.get()).addComponent<engine::Text>();
        common->outputPanel->setActive(false);
        // Placed on the canvas beside the common panel, so hiding that panel does not hide the
        // popup through the hierarchy; it has to be closed separately.
        engine::GameObject& popupObject = UITestScene::AddRect("ResourcesPopup", &canvas);
        // Deactivated before its component is added, so the popup does not wake while it is being
        // set up.
        popupObject.setActive(false);
        common->changeResourcesDebugPopup = popupObject.addComponent<ROOT_ChangeResourcesDebugPopup>();

        controller->commonDebugPanel = &commonObject;
        controller->levelDebugPanel = &levelObject;
        canvas.setActive(true);  // connects itself on waking
    }

    // At the default step four frames make a second, so a message shown for 3 s lasts 12 frames.
    void tick(int frames = 1, double seconds = 0.25) {
        for (int i = 0; i < frames; ++i) loop.tick(seconds);
    }
    // The key is only recorded at first; the frame that follows is where the shortcut is acted on.
    void press(const std::string& key) {
        input->PressKey(key);
        tick();
    }
    // The row's buttons are objects named after their labels. Gives null when the row has not been
    // built or has no such button, so a test can assert on it.
    engine::Button* panelButton(const std::string& label) const {
        engine::GameObject* row = common->DebugPanelsButtons();
        engine::GameObject* found = row ? row->findChild(label) : nullptr;
        return found ? found->getComponent<engine::Button>() : nullptr;
    }
    // A hidden output area reads as empty text, even if its text component still holds the last
    // message.
    std::string output() const { return common->outputPanel->activeSelf() ? common->outputText->text() : ""; }

    testing_support::ScopedGameState state{"debug-panels"};
    engine::Loop loop;
    UITestScene uiScene;
    ROOT_EventManager* events = nullptr;
    ROOT_InputManager* input = nullptr;
    ROOT_UIManager* ui = nullptr;
    ROOT_LoadingMenu* loading = nullptr;
    ROOT_DebugManager* debug = nullptr;
    ROOT_DebugTools* tools = nullptr;
    ROOT_ResourcesManager* resources = nullptr;
    engine::GameObject* buttonTemplate = nullptr;
    ROOT_LevelDebugPanel* level = nullptr;
    ROOT_CommonDebugPanel* common = nullptr;
    engine::GameObject* timePanel = nullptr;
    engine::GameObject* levelsPanel = nullptr;
    // Declared before the subscriptions, whose callback fills it, so it outlives them.
    std::vector<std::string> resets;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(DebugPanelsTest, ConnectingBuildsTheRowOfPanelButtonsAndHidesBothPanels) {
    engine::GameObject* row = common->DebugPanelsButtons();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(common->gameObject().child(1), row) << "after the top padding";
    EXPECT_EQ(common->gameObject().child(0)->name(), "TopPadding");
    std::vector<std::string> labels;
    for (int i = 0; i < row->childCount(); ++i) {
        labels.push_back(row->child(i)->findChild("button_text")->getComponent<engine::Text>()->text());
    }
    // Child panels come in the order they were added to the common panel, and the linked level
    // panel comes last.
    EXPECT_EQ(labels, (std::vector<std::string>{"Time", "Levels", "Timeline (T)"}));
    EXPECT_EQ(common->timelineDebugPanelButton.get(), panelButton("Timeline (T)"));
    // The fixture does not hide the two panels itself, so this is the effect of connecting them.
    EXPECT_FALSE(common->gameObject().activeSelf());
    EXPECT_FALSE(level->gameObject().activeSelf());
}

TEST_F(DebugPanelsTest, APanelButtonShowsAndHidesItsPanelAndTakesItsColour) {
    common->Show();
    engine::Button* time = panelButton("Time");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->colors.normalColor, common->panelOffColor);
    // Whether the panel starts shown is taken as found. The checks then require that each press
    // flips it and that the colour matches the state after the press.
    const bool shownAtFirst = timePanel->activeSelf();
    time->press();
    EXPECT_NE(timePanel->activeSelf(), shownAtFirst);
    EXPECT_EQ(time->colors.normalColor, timePanel->activeSelf() ? common->panelOnColor : common->panelOffColor);
    time->press();
    EXPECT_EQ(timePanel->activeSelf(), shownAtFirst);
    EXPECT_EQ(time->colors.normalColor, shownAtFirst ? common->panelOnColor : common->panelOffColor);
}

TEST_F(DebugPanelsTest, TheShortcutsToggleTheCommonPanelAndTheLevelPanelThroughItsButton) {
    press("D");
    EXPECT_TRUE(common->gameObject().activeSelf());
    press("T");
    EXPECT_TRUE(level->gameObject().activeSelf());
    // The on colour shows that the key went through the panel's button; opening the panel directly
    // would leave the button in its off colour.
    EXPECT_EQ(panelButton("Timeline (T)")->colors.normalColor, common->panelOnColor);
    press("D");
    EXPECT_FALSE(common->gameObject().activeSelf());
}

TEST_F(DebugPanelsTest, WhileTheLoadingScreenShowsEveryPanelButtonIsOff) {
    common->Show();
    // The level panel is shown as well, because its own buttons are checked below along with those
    // of the common panel.
    level->Show();
    tick();
    // Proves that the buttons start enabled, so being off later is due to the loading screen.
    for (const auto& button : common->Buttons()) EXPECT_TRUE(button->interactable()) << button->gameObject().name();
    loading->ShowLoadingVisuals();
    ASSERT_TRUE(loading->Visible());
    // The buttons follow the loading screen in the frame update, so each change of it needs a
    // frame before the check.
    tick();
    for (const auto& button : common->Buttons()) EXPECT_FALSE(button->interactable()) << button->gameObject().name();
    for (const auto& button : level->buttons) EXPECT_FALSE(button->interactable()) << button->gameObject().name();
    EXPECT_EQ(level->contentID->text(), "");
    loading->HideLoadingVisuals();
    tick();
    // The block is lifted again once loading ends, without the panel being reopened.
    for (const auto& button : common->Buttons()) EXPECT_TRUE(button->interactable()) << button->gameObject().name();
}

TEST_F(DebugPanelsTest, ResettingOneAchievementReportsAnEmptyInputOrAnUnknownIdForThreeSeconds) {
    common->Show();
    // Nothing has been typed yet, so this press reports the empty field.
    common->resetSpecificAchievementButton->press();
    EXPECT_EQ(output(), "AchievementID input field is empty!");
    common->achievementIDInputField->setText("Nobody");
    common->resetSpecificAchievementButton->press();  // waits for the first message
    // 11 frames are 2.75 s, just short of the 3 s, so the first message still stands and the
    // second one waits.
    tick(11);
    EXPECT_EQ(output(), "AchievementID input field is empty!") << "shown for 3 s";
    // Now at 3.25 s: the first message has run out and the waiting one has taken its place.
    tick(2);
    EXPECT_EQ(output(), "Couldn't find achievement with ID: Nobody");
    // Another 3.25 s outlasts the second message, and with none left waiting the output area is
    // hidden.
    tick(13);
    EXPECT_EQ(output(), "");
    EXPECT_FALSE(common->outputPanel->activeSelf());
    EXPECT_TRUE(resets.empty());

    common->achievementIDInputField->setText("Baker");
    common->resetSpecificAchievementButton->press();
    // A known id is reset within the press itself, with no frame needed, and writes no message.
    EXPECT_EQ(resets, std::vector<std::string>{"Baker"});
    EXPECT_EQ(output(), "");
    common->resetAllAchievementsButton->press();
    // The first entry is left from the single reset; the other two come from resetting all, in the
    // order of the configuration.
    EXPECT_EQ(resets, (std::vector<std::string>{"Baker", "Cook", "Baker"}));
}

TEST_F(DebugPanelsTest, TheResourceButtonsAddABunchOfPremiumCurrencyAndOpenTheResourcePopup) {
    int changed = 0;
    subscriptions.push_back(events->ResourcesChangedWithDebug.subscribe([&] { ++changed; }));
    common->Show();
    common->addBunchOfResources->press();
    EXPECT_EQ(resources->GetResourceValueByName("premium_currency", 0), 1000u);
    // One press sends one change event, however large the amount.
    EXPECT_EQ(changed, 1);

    engine::GameObject& popup = common->ChangeResourcesDebugPopup()->gameObject();
    common->toggleAddResourcePanelButton->press();
    EXPECT_TRUE(popup.activeSelf());
    common->toggleAddResourcePanelButton->press();
    EXPECT_TRUE(popup.activeSelf()) << "the opened popup goes first, then shows again";
    // The popup's own active flag is checked next, so it must really have been closed and not
    // merely hidden by a parent.
    common->Hide();
    EXPECT_FALSE(popup.activeSelf()) << "hiding the panel closes its popup";
}

TEST_F(DebugPanelsTest, TheContinueAfterRestartButtonShowsTheStoredSwitch) {
    engine::Button* button = level->continueAfterRestartButton.get();
    // The level panel is hidden at this point, so the search has to include inactive objects.
    const engine::Text* label = button->getComponentInChildren<engine::Text>(true);
    level->UpdateContinueAfterRestartButton();
    EXPECT_EQ(label->text(), "Continue on restart\nOFF");
    EXPECT_EQ(button->colors.normalColor, (engine::Color{1, 0, 0, 1}));
    tools->SwitchContinueOnRestart();  // what the button runs
    // The label and colour are brought up to date by this call, so it follows the switch before
    // they are read again.
    level->UpdateContinueAfterRestartButton();
    // The fallback is 0, so a 1 can only come from a stored value. The button therefore shows the
    // saved setting, red for off and green for on.
    EXPECT_EQ(engine::Prefs::instance().getInt(CONSTANTS::CONTINUE_AFTER_RESTART_KEY, 0), 1);
    EXPECT_EQ(label->text(), "Continue on restart\nON");
    EXPECT_EQ(button->colors.normalColor, (engine::Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace Root
