/*
 * Builds and runs the in-game debug panel. Once the debug canvas connects, Init creates a row of
 * buttons that switch the sub-panels, applies the mobile layout and attaches a handler to each
 * assigned command button. Handlers look up their managers when clicked, so a missing manager
 * turns a click into a no-op. Both kinds of button are collected in _buttons, which update uses to
 * enable or disable them together. Messages go through one output panel, where the panel's active
 * state makes later messages wait.
 */
#include "game/main/ROOT_CommonDebugPanel.h"

#include <memory>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/managers/ROOT_TimeManager.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/guidance/ROOT_Achievement.h"
#include "game/guidance/ROOT_AchievementsConfig.h"
#include "game/main/ROOT_DebugTools.h"
#include "game/main/ROOT_MainManager.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/ui/debug/DebugLayout.h"
#include "game/ui/debug/ROOT_ChangeResourcesDebugPopup.h"
#include "game/ui/debug/ROOT_DebugButtonsPanel.h"
#include "game/ui/debug/ROOT_LevelDebugPanel.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_CommonDebugPanel, engine::Component)

namespace {

const std::string kPanelsRowName = "DebugPanelsButtons";
// Serves to find, create and skip the padding object, so a child already carrying this name is
// reused.
const std::string kTopPaddingName = "TopPadding";
const std::string kButtonTextName = "button_text";
const std::string kTimelineButtonLabel = "Timeline (T)";
// Seconds a message stays on screen.
constexpr float kOutputSeconds = 3;

// Runs the operation only if the manager exists at that moment. Nothing is kept between clicks, so
// a manager that appears after set-up is still found; WithMain and WithTime work the same way.
template <class Operation>
void WithTools(Operation operation) {
    if (ROOT_DebugTools* tools = Managers::DebugTools()) operation(*tools);
}

template <class Operation>
void WithMain(Operation operation) {
    if (ROOT_MainManager* main = Managers::MainManager()) operation(*main);
}

template <class Operation>
void WithTime(Operation operation) {
    if (ROOT_TimeManager* time = Managers::TimeManager()) operation(*time);
}

// An unassigned field reads like an empty one, so callers need no null check of their own.
std::string TextOf(const engine::Ptr<engine::InputField>& field) { return field ? field->text() : std::string(); }

// Prefers the child named "button_text" and falls back to a Text found among the children, so a
// button without that name still gets its label. The result can be null.
engine::Text* LabelOf(const engine::GameObject& button) {
    engine::GameObject* named = button.findChild(kButtonTextName);
    engine::Text* label = named ? named->getComponent<engine::Text>() : nullptr;
    return label ? label : button.getComponentInChildren<engine::Text>(true);
}

// Empty entries in the config are left out, so callers may dereference each pointer. Without a
// config the list is empty.
std::vector<ROOT_Achievement*> ConfiguredAchievements() {
    std::vector<ROOT_Achievement*> found;
    const ROOT_ConfigManager* configs = Managers::ConfigManager();
    const ROOT_AchievementsConfig* config = configs ? configs->AchievementsConfig() : nullptr;
    if (!config) return found;
    for (const engine::Ptr<ROOT_Achievement>& achievement : config->achievements) {
        if (achievement) found.push_back(achievement.get());
    }
    return found;
}

// Either Enter key counts, and for each the input manager or the engine's own key state is enough.
// Without an input manager the engine check still works.
bool ReturnHeld() {
    const ROOT_InputManager* input = Managers::InputManager();
    for (const char* key : {"Return", "KeypadEnter"}) {
        if ((input && input->GetKeyDown(key)) || engine::Input::getKey(key)) return true;
    }
    return false;
}

// An object without a rect transform is left as it is.
void RebuildLayout(engine::GameObject& object) {
    if (engine::RectTransform* rect = engine::rectTransformOf(object)) {
        engine::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
    }
}

}  // namespace

void ROOT_CommonDebugPanel::fields(engine::Fields& f) {
    f("debugUIButtonTemplate", debugUIButtonTemplate)("timelineDebugPanel", timelineDebugPanel);
    f("timelineDebugPanelButton", timelineDebugPanelButton);
    f("mobilePanelHeight", mobilePanelHeight)("mobileSpacing", mobileSpacing)("mobileAddTopPadding", mobileAddTopPadding);
    f("defaultPanelHeight", defaultPanelHeight)("defaultSpacing", defaultSpacing);
    f("defaultAddTopPadding", defaultAddTopPadding);
    f("panelOnColor", panelOnColor)("panelOffColor", panelOffColor);
    f("timescaleZeroButton", timescaleZeroButton)("timescaleHalfButton", timescaleHalfButton);
    f("timescaleOneButton", timescaleOneButton)("timescaleDoubbleButton", timescaleDoubbleButton);
    f("mainMenuButton", mainMenuButton)("mapMenuButton", mapMenuButton)("journalButton", journalButton);
    f("introButton", introButton)("outroButton", outroButton)("creditsButton", creditsButton);
    f("toggleOnlineButton", toggleOnlineButton)("openLogButton", openLogButton);
    f("completeLevelsButton", completeLevelsButton)("targetLevelName", targetLevelName);
    f("debugPlayButton", debugPlayButton)("autoplayButton", autoplayButton);
    f("autoplayLevelsTarget", autoplayLevelsTarget)("autoplayGameSpeed", autoplayGameSpeed);
    f("autoplayRepeatLevels", autoplayRepeatLevels)("testPushNotification", testPushNotification);
    f("disableAllTutorials", disableAllTutorials)("toggleAddResourcePanelButton", toggleAddResourcePanelButton);
    f("addBunchOfResources", addBunchOfResources)("resetAllAchievementsButton", resetAllAchievementsButton);
    f("resetSpecificAchievementButton", resetSpecificAchievementButton);
    f("achievementIDInputField", achievementIDInputField);
    f("outputPanel", outputPanel)("outputText", outputText)("changeResourcesDebugPopup", changeResourcesDebugPopup);
}

// --- Set-up ---

void ROOT_CommonDebugPanel::OnDebugCanvasConnected() {
    // Set-up comes before hiding, so the panel starts closed with its buttons already wired.
    Init();
    Hide();
}

void ROOT_CommonDebugPanel::Init() {
    // A second pass would add another button row and a second listener to each command, so one
    // click would act twice.
    if (_initialized) return;
    _initialized = true;
    // Runs before the layout step, because the new row is a child that also needs its height set.
    InitDebugPanelsButtons();
    AdjustSpacingAndScale(mobilePanelHeight, mobileSpacing, mobileAddTopPadding);
    InitCommands();
}

void ROOT_CommonDebugPanel::InitDebugPanelsButtons() {
    // CreatePanelButton dereferences the template, so this check is its precondition. Without a
    // template no row is made, but Init still goes on to wire the commands.
    if (!debugUIButtonTemplate) {
        ROOT_DebugManager::Error("ROOT_CommonDebugPanel: debugUIButtonTemplate is not assigned!");
        return;
    }
    engine::GameObject& row =
        engine::GameObject::create(kPanelsRowName, &gameObject(), std::make_unique<engine::RectTransform>());
    // AdjustSpacingAndScale later moves the top padding to the front as well, so with padding on,
    // the row ends up second.
    row.setAsFirstSibling();
    if (engine::RectTransform* rect = engine::rectTransformOf(row)) rect->setSizeDelta({0, 50});
    row.addComponent<engine::HorizontalLayoutGroup>();
    // Must be set before the loop: CreatePanelButton puts its copies under this object.
    _debugPanelsButtons = &row;
    // New buttons go under the row and not under this object, so the child count doesn't change
    // while looping. The row itself carries no marker and is passed over.
    for (int i = 0; i < gameObject().childCount(); ++i) {
        engine::GameObject* child = gameObject().child(i);
        if (const ROOT_DebugButtonsPanel* marker = child->getComponent<ROOT_DebugButtonsPanel>()) {
            CreatePanelButton(marker->ButtonName(), *child);
        }
    }
    if (ROOT_LevelDebugPanel* timeline = timelineDebugPanel.get()) {
        // The timeline panel comes from its own reference and needs no marker. The result replaces
        // whatever the field held, and is null if no button could be made.
        timelineDebugPanelButton = CreatePanelButton(kTimelineButtonLabel, timeline->gameObject());
    } else {
        ROOT_DebugManager::Error("ROOT_CommonDebugPanel: timelineDebugPanel is not assigned!");
    }
}

// Returns null when the template can't be copied or the copy holds no Button; in both cases
// nothing is added to _buttons.
engine::Button* ROOT_CommonDebugPanel::CreatePanelButton(const std::string& label, engine::GameObject& panel) {
    engine::GameObject* copy = engine::instantiate(*debugUIButtonTemplate, _debugPanelsButtons.get());
    if (!copy) return nullptr;
    copy->setName(label);
    // Lets the template itself stay inactive in the scene.
    copy->setActive(true);
    copy->transform().setLocalScale({1, 1, 1});
    if (engine::Text* text = LabelOf(*copy)) text->setText(label);
    engine::Button* button = copy->getComponentInChildren<engine::Button>(true);
    if (!button) return nullptr;
    SetupPanelButton(*button, panel);
    // Puts the button under update's control, along with the command buttons.
    _buttons.emplace_back(button);
    return button;
}

void ROOT_CommonDebugPanel::SetupPanelButton(engine::Button& button, engine::GameObject& panel) {
    ROOT_ChangeResourcesDebugPopup::ChangeColor(button, panelOffColor);
    // The panel can be destroyed while its button lives on, so it is held by Ptr and checked at
    // each click. The button can be a raw pointer because the listener belongs to that same
    // button.
    engine::Ptr<engine::GameObject> target = &panel;
    engine::Button* clicked = &button;
    button.onClick.addListener([this, target, clicked] {
        engine::GameObject* shown = target.get();
        if (!shown) return;
        shown->setActive(!shown->activeSelf());
        // Read after the switch, so the colour matches the new state: a hidden panel becomes
        // active and its button gets panelOnColor.
        ROOT_ChangeResourcesDebugPopup::ChangeColor(*clicked, shown->activeSelf() ? panelOnColor : panelOffColor);
    });
}

// Sets the height of each direct child, the button row included, and may be called again with
// other values: the padding object is then reused, not created twice.
void ROOT_CommonDebugPanel::AdjustSpacingAndScale(float panelHeight, float spacing, bool addTopPadding) {
    if (auto* layout = getComponent<engine::VerticalLayoutGroup>()) layout->setSpacing(spacing);
    for (int i = 0; i < gameObject().childCount(); ++i) {
        engine::GameObject* child = gameObject().child(i);
        // The padding keeps its own size; the panel height would turn it into a full row.
        if (child->name() == kTopPaddingName) continue;
        DebugLayout::SetHeight(*child, panelHeight);
        DebugLayout::StopVerticalFitting(*child);
    }
    engine::GameObject* padding = gameObject().findChild(kTopPaddingName);
    // Existing padding is only switched off, so a later call can bring it back.
    if (!addTopPadding) {
        if (padding) padding->setActive(false);
        return;
    }
    // Made on first need, 10 units high.
    if (!padding) {
        padding = &engine::GameObject::create(kTopPaddingName, &gameObject(), std::make_unique<engine::RectTransform>());
        if (engine::RectTransform* rect = engine::rectTransformOf(*padding)) rect->setSizeDelta({1, 10});
    }
    // Done for found and new padding alike, since the button row was moved to the front earlier.
    padding->setAsFirstSibling();
    padding->setActive(true);
}

void ROOT_CommonDebugPanel::AddButtonWithListener(engine::Button* button, std::function<void()> action,
                                                  const std::function<void()>& init) {
    // Command buttons are optional: an unassigned one is skipped together with its init step.
    if (!button) return;
    button->onClick.addListener(std::move(action));
    _buttons.emplace_back(button);
    // Runs once, right now during set-up, and not on clicks.
    if (init) init();
}

// Handlers that need the panel's fields or routines capture this, and read input texts at click
// time, so they see what is typed then and not what stood there at set-up.
void ROOT_CommonDebugPanel::InitCommands() {
    AddButtonWithListener(timescaleZeroButton.get(), [] { WithTime([](ROOT_TimeManager& t) { t.TimeScaleDebugSet(0); }); });
    AddButtonWithListener(timescaleHalfButton.get(),
                          [] { WithTime([](ROOT_TimeManager& t) { t.TimeScaleDebugMultiply(0.5f); }); });
    AddButtonWithListener(timescaleOneButton.get(), [] { WithTime([](ROOT_TimeManager& t) { t.TimeScaleDebugSet(1); }); });
    AddButtonWithListener(timescaleDoubbleButton.get(),
                          [] { WithTime([](ROOT_TimeManager& t) { t.TimeScaleDebugMultiply(2); }); });
    AddButtonWithListener(mainMenuButton.get(), [] { WithMain([](ROOT_MainManager& m) { m.LoadMainMenu(); }); });
    AddButtonWithListener(mapMenuButton.get(), [] { WithMain([](ROOT_MainManager& m) { m.LoadMap(); }); });
    AddButtonWithListener(journalButton.get(), [] {
        const ROOT_UIManager* ui = Managers::UIManager();
        if (ROOT_Popup* journal = ui ? ui->JournalPopup() : nullptr) journal->Open();
    });
    AddButtonWithListener(introButton.get(), [] { WithMain([](ROOT_MainManager& m) { m.PlayGameIntro(); }); });
    AddButtonWithListener(outroButton.get(), [] { WithMain([](ROOT_MainManager& m) { m.PlayGameOutro(); }); });
    AddButtonWithListener(creditsButton.get(), [] { WithMain([](ROOT_MainManager& m) { m.PlayGameCredits(true); }); });
    InitOnlineToggle();
    AddButtonWithListener(openLogButton.get(), [] {
        if (ROOT_DebugManager* debug = Managers::DebugManager()) debug->ShowDebugScreen(true);
    });
    // The empty-text case isn't filtered here; the text goes to the debug tools as it is.
    AddButtonWithListener(completeLevelsButton.get(), [this] { UnlockLevels(TextOf(targetLevelName), false); });
    if (engine::InputField* field = targetLevelName.get()) {
        // A second way to the same unlock as the button above, limited to Enter by
        // ReturnTargetLevelName.
        field->onEndEdit.addListener([this](const std::string& text) { ReturnTargetLevelName(text); });
    }
    AddButtonWithListener(debugPlayButton.get(), [] { WithTools([](ROOT_DebugTools& t) { t.DebugPlay(); }); });
    AddButtonWithListener(autoplayButton.get(), [this] { ROOT_Autoplay::AutoplayCommand(TextOf(autoplayLevelsTarget)); });
    AddButtonWithListener(testPushNotification.get(), [this] {
        ROOT_DebugTools* tools = Managers::DebugTools();
        // The test runs first and its returned text is what the routine then shows for 3 seconds.
        if (tools) startRoutine(ShowOutputTextRoutine(tools->TestPushNotification(), kOutputSeconds));
    });
    AddButtonWithListener(disableAllTutorials.get(), [] { WithTools([](ROOT_DebugTools& t) { t.DisableAllTutorials(); }); });
    AddButtonWithListener(toggleAddResourcePanelButton.get(), [this] {
        engine::GameObject* popup = changeResourcesDebugPopup ? &changeResourcesDebugPopup->gameObject() : nullptr;
        // The lambda may use popup unchecked, because OpenDebugPopup returns before calling the
        // action when popup is null.
        OpenDebugPopup(popup, [popup] { popup->setActive(!popup->activeSelf()); });
    });
    AddButtonWithListener(addBunchOfResources.get(), [this] { AddBunchOfResources(); });
    AddButtonWithListener(resetAllAchievementsButton.get(), [] {
        ROOT_PlayerProfile* profile = Managers::PlayerProfile();
        // Checked once up front, so the loop can use the profile for each achievement.
        if (!profile) return;
        for (ROOT_Achievement* achievement : ConfiguredAchievements()) profile->ResetAchievement(achievement);
    });
    AddButtonWithListener(resetSpecificAchievementButton.get(), [this] { ResetSpecificAchievement(); });
}

void ROOT_CommonDebugPanel::InitOnlineToggle() {
    // Copied into the label callback by value. The toggle routine may call it after this function
    // has returned, so the callback can't refer to locals and checks the button each time.
    engine::Ptr<engine::Button> button = toggleOnlineButton;
    auto setLabel = [button](const std::string& text) {
        engine::Text* label = button ? LabelOf(button->gameObject()) : nullptr;
        if (label) label->setText(text);
    };
    // The click hands setLabel to the tools' routine, while the init step uses it at once to give
    // the button its starting label.
    AddButtonWithListener(
        button.get(),
        [this, setLabel] {
            if (ROOT_DebugTools* tools = Managers::DebugTools()) startRoutine(tools->ToggleOnlineMode(setLabel));
        },
        [setLabel] { WithTools([&setLabel](ROOT_DebugTools& t) { t.UpdateOnlineToggleLabel(setLabel); }); });
}

// --- Showing ---

void ROOT_CommonDebugPanel::Show() {
    gameObject().setActive(true);
    OnShow();
}

void ROOT_CommonDebugPanel::Hide() {
    gameObject().setActive(false);
    // Also closes the popup last opened through OpenDebugPopup, so it doesn't stay open without
    // the panel.
    OnHide();
}

void ROOT_CommonDebugPanel::Toggle() {
    if (gameObject().activeSelf()) {
        Hide();
    } else {
        Show();
    }
    // Forces the layout at once after the switch, in both directions.
    RebuildLayout(gameObject());
}

void ROOT_CommonDebugPanel::OnHide() { DeactivateOpenedDebugPopup(); }

void ROOT_CommonDebugPanel::OpenDebugPopup(engine::GameObject* popup, const std::function<void()>& action) {
    // Closes the previous popup first, even when popup is null, so at most one of the popups
    // opened this way stays open.
    DeactivateOpenedDebugPopup();
    if (!popup) return;
    // Remembered before the action runs, so Hide or the next call can close whatever the action
    // opened.
    _openedDebugPopup = popup;
    if (action) action();
}

void ROOT_CommonDebugPanel::DeactivateOpenedDebugPopup() {
    // The reference is kept afterwards. Closing twice does no harm, and a popup destroyed in the
    // meantime is skipped.
    if (engine::GameObject* opened = _openedDebugPopup.get()) opened->setActive(false);
}

// Sets the state anew for each listed button every time it runs, so interactability set elsewhere
// on these buttons is overwritten. Without debug tools the buttons count as available.
void ROOT_CommonDebugPanel::update() {
    const ROOT_DebugTools* tools = Managers::DebugTools();
    const bool available = !tools || tools->AreDebugActionsAvailable();
    for (const engine::Ptr<engine::Button>& button : _buttons) {
        if (button) button->setInteractable(available);
    }
}

// --- Output ---

engine::Routine ROOT_CommonDebugPanel::ShowOutputTextRoutine(std::string text, float time) {
    // Held as a Ptr copy because the routine spans many frames; the checks below then still work
    // if the panel goes away. Without a panel there is no waiting, and only the label is written.
    engine::Ptr<engine::GameObject> panel = outputPanel;
    // The message showing now runs its time first.
    while (panel && panel->activeSelf()) co_await engine::NextFrame{};
    // Also blocks the others: of several waiting messages, the first to resume takes the panel and
    // the rest see it active and wait on. Two 3-second messages sent together therefore take about
    // 6 seconds.
    if (panel) panel->setActive(true);
    if (engine::Text* label = outputText.get()) label->setText(text);
    // Real time: the debug time scale may stand at 0.
    co_await engine::WaitRealSeconds{time};
    if (engine::Text* label = outputText.get()) label->setText("");
    // Closed last, after the text is emptied, because this is what lets the next waiting message
    // in.
    if (panel) panel->setActive(false);
}

void ROOT_CommonDebugPanel::ShowOutputText(const std::string& text) {
    // Returns at once; the message may appear later if another is still showing.
    startRoutine(ShowOutputTextRoutine(text, kOutputSeconds));
}

void ROOT_CommonDebugPanel::ResetSpecificAchievement() {
    const std::string id = TextOf(achievementIDInputField);
    if (id.empty()) {
        ShowOutputText("AchievementID input field is empty!");
        return;
    }
    for (ROOT_Achievement* achievement : ConfiguredAchievements()) {
        // The typed id is compared with the achievement's title and has to match it in full. The
        // first match ends the search.
        if (achievement->title != id) continue;
        // Without a profile nothing is reset and no message appears, since the achievement itself
        // was found.
        if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->ResetAchievement(achievement);
        return;
    }
    ShowOutputText("Couldn't find achievement with ID: " + id);
}

// --- Resources and levels ---

void ROOT_CommonDebugPanel::AddBunchOfResources() {
    if (ROOT_ResourcesManager* resources = Managers::ResourcesManager()) resources->EarnResource("premium_currency", 1000);
    // Sent even when there is no resources manager and nothing was earned, so listeners shouldn't
    // take it as proof of a new amount.
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnResourcesChangedWithDebug();
}

// Shared by the complete-levels button and the Enter key in the level field; both pass false for
// unlockAll.
void ROOT_CommonDebugPanel::UnlockLevels(const std::string& levelId, bool unlockAll) {
    WithTools([&](ROOT_DebugTools& tools) { tools.UnlockLevels(levelId, unlockAll); });
}

void ROOT_CommonDebugPanel::ReturnTargetLevelName(const std::string& levelId) {
    // The end of an edit alone isn't enough: levels are unlocked only if an Enter key is down at
    // that moment, so leaving the field in another way changes nothing.
    if (ReturnHeld()) UnlockLevels(levelId, false);
}

}  // namespace Root
