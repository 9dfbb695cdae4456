/*
 * Runs the pause and settings screen, with its toggles and sliders and the ways out of a level.
 * Opening has two stages: the first Open shows the pause content and sets _isHalfOpen, a second
 * one from the settings or how-to-play button goes on to the full stage, and HalfClose steps back.
 * Close undoes the placing, input blocking, pausing and registration done by the first stage.
 * Going to the map, restarting and quitting first put a question through Ask, and the work is done
 * in its callback. Managers are looked up at the time of use, and a step whose manager is missing
 * is skipped.
 */
#include "game/ui/popups/ROOT_SettingsPopup.h"

#include <functional>

#include "engine/anim/animator.h"
#include "engine/base/app.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/time.h"
#include "engine/data/data_file.h"
#include "engine/data/field_context.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/screen.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/core/config/BuildInfo.h"
#include "game/core/config/HowToPlayPanel.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/IPublishingManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/data/services/ITranslations.h"
#include "game/data/services/ITutorials.h"
#include "game/ui/hints/ROOT_HintManager.h"
#include "game/ui/input/ControllerCursor.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/IObjectivesPanel.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_SettingsPopup, Root::ROOT_Popup)

namespace {

// The trigger names are hashed once here, for the setTrigger calls in Open, Close and HalfClose.
const int InStateTriggerHash = engine::Animator::stringToHash(ROOT_Popup::IN_STATE_TRIGGER);
const int OutStateTriggerHash = engine::Animator::stringToHash(ROOT_Popup::OUT_STATE_TRIGGER);
const int OutToHalfStateTriggerHash = engine::Animator::stringToHash(ROOT_SettingsPopup::OUT_TO_HALF_STATE_TRIGGER);

// The screen size kept when full screen is switched off.
constexpr float WindowedScale = 0.8f;
constexpr float MainMenuFadeSeconds = 0.4f;
// Longer than the fade of 0.4 seconds, so the main menu starts loading only after the fade has had
// its time.
constexpr float MainMenuWaitSeconds = 0.5f;
constexpr float MapFadeSeconds = 0.5f;

ROOT_InputBlocker* PopupsInputBlocker() {
    const ROOT_InputManager* input = Managers::InputManager();
    return input ? input->PopupsInputBlocker() : nullptr;
}

ILevelLauncher* Launcher() { return Managers::Lookup<ILevelLauncher>(); }

// The pause screen does not open over a content load or a game cutscene.
bool OpeningRefused() {
    // A missing manager or launcher does not stand in the way of opening; only a definite yes from
    // one of them refuses it.
    const IMainManagerServices* main = Managers::MainManagerServices();
    if (main && main->IsLoadingContent()) return true;
    const ILevelLauncher* launcher = Launcher();
    return launcher && launcher->CutsceneRunning();
}

// Decides whether a changed setting applies at once or needs a question and a restart. Without a
// launcher no timeline counts as running.
bool TimelineRuns() {
    const ILevelLauncher* launcher = Launcher();
    return launcher && launcher->CurrentTimeline();
}

// An empty ID means that no level is being played, which is what DuringLevel tests. A missing
// launcher gives the same answer.
std::string CurrentLevelID() {
    const ILevelLauncher* launcher = Launcher();
    return launcher ? launcher->CurrentLevelID() : "";
}

bool DuringLevel() { return !CurrentLevelID().empty(); }

bool DuringTutorial() {
    const ITutorials* tutorials = Managers::Lookup<ITutorials>();
    return tutorials && tutorials->DuringTutorial();
}

bool OnMap() {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui && ui->IsCurrentMapMenu();
}

bool InMainMenu() {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui && ui->IsCurrentMainMenu();
}

IPublishingManager* Publishing() {
    ROOT_ConfigManager* configs = Managers::ConfigManager();
    return configs ? configs->PublishingManager() : nullptr;
}

Mechanics::ILevelManager* ModeLevelManager() {
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    return model ? model->LevelManager() : nullptr;
}

ROOT_IngameMenu* GameplayMenu() {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui ? ui->GameplayMenu() : nullptr;
}

void ResetIngameMenu() {
    if (ROOT_IngameMenu* menu = GameplayMenu()) menu->ResetMenuUI();
}

// The panel interface is not itself a component, so the cast looks for the component behind it. A
// null panel, or one that is no component, gives false, which lets the callers pass a panel on
// untested and use it only after a true answer.
bool Active(const IObjectivesPanel* panel) {
    const auto* component = dynamic_cast<const engine::Component*>(panel);
    return component && component->gameObject().activeInHierarchy();
}

// The pause screen shows the objectives while it is up, without closing them by themselves.
void OpenObjectivesPanels() {
    const ROOT_IngameMenu* menu = GameplayMenu();
    if (!menu) return;
    IObjectivesPanel* objectives = menu->ObjectivesPanel();
    // The objectives need both an active panel and an open gameplay objective; the briefing below
    // needs only an active panel.
    if (Active(objectives) && objectives->GameplayObjectiveOpen()) objectives->Open(false);
    IObjectivesPanel* briefing = menu->BriefingPanel();
    if (Active(briefing)) briefing->Open(false);
}

void CloseObjectivesPanels() {
    const ROOT_IngameMenu* menu = GameplayMenu();
    if (!menu) return;
    for (IObjectivesPanel* panel : {menu->ObjectivesPanel(), menu->BriefingPanel()}) {
        if (Active(panel)) panel->Close();
    }
}

template <class T>
void SetShown(const engine::Ptr<T>& part, bool shown) {
    if (T* found = part.get()) found->gameObject().setActive(shown);
}

// For game objects this overload is chosen over the template above, which would ask the object for
// an owner through gameObject().
void SetShown(const engine::Ptr<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.get()) found->setActive(shown);
}

// Adds to the listeners already there and replaces none, so a second call for the same button
// would run its action twice per click. For that reason InitButtons runs only on the first Init.
void OnClick(const engine::Ptr<engine::Button>& button, std::function<void()> action) {
    if (engine::Button* found = button.get()) found->onClick.addListener(std::move(action));
}

SelectableObject* SelectableOf(const engine::Component* part) {
    return part ? part->gameObject().getComponent<SelectableObject>() : nullptr;
}

ROOT_ConfirmationPopup* Confirmation() {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui ? ui->ConfirmationPopup() : nullptr;
}

// The yes/no question of the popup's actions, translated, on top of everything.
void Ask(const std::string& title, const std::string& message, std::function<void()> onConfirm,
         std::function<void()> onDecline = {}, std::optional<Sprite> yesSprite = std::nullopt) {
    // Title and message are translation keys. With no confirmation popup at hand nothing is asked
    // and neither callback runs, so the action does not take place.
    ROOT_ConfirmationPopup* popup = Confirmation();
    if (!popup) return;
    popup->Open(std::move(onConfirm), std::move(onDecline), ITranslations::Translate(title),
                ITranslations::Translate(message), ITranslations::Translate("ui_yes"),
                ITranslations::Translate("ui_no"), std::nullopt, std::move(yesSprite), ButtonSkinType::confirmation,
                ButtonSkinType::cancel, true, true);
}

// Unlike Ask, this passes the title and message on as given, so a caller holding translation keys
// must translate them first, as ShowLeaveBlockedMessage does.
void ShowMessage(const std::string& title, const std::string& message) {
    ROOT_ConfirmationPopup* popup = Confirmation();
    if (!popup) return;
    popup->Open(nullptr, title, message, ITranslations::Translate("ui_ok"), std::nullopt, true, true, false);
}

// Leaving or restarting a level waits for the tutorial's end.
void ShowLeaveBlockedMessage() {
    ShowMessage(ITranslations::Translate("tut_ui_message_leave_title"),
                ITranslations::Translate("tut_ui_message_leave"));
}

}  // namespace

void ROOT_SettingsPopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("fullscreenToggle", fullscreenToggle)("showHintToggle", showHintToggle)("showTutorialsToggle",
                                                                              showTutorialsToggle)(
        "difficultyToggles", difficultyToggles)("musicSlider", musicSlider)("soundSlider", soundSlider)(
        "howToPlaySlider", howToPlaySlider)("continueButton", continueButton)("mapButton", mapButton)(
        "mainMenuButton", mainMenuButton)("restartButton", restartButton)("howToPlayButton", howToPlayButton)(
        "settingsButton", settingsButton)("languageButton", languageButton)("supportButton", supportButton)(
        "creditsButton", creditsButton)("moreStoriesButton", moreStoriesButton)("socialPageButton", socialPageButton)(
        "copyUserIdButton", copyUserIdButton)("cloudButton", cloudButton)("saveButton", saveButton)(
        "quitButton", quitButton)("settingsContent", settingsContent)("pauseContent", pauseContent)(
        "premiumSettingsObject", premiumSettingsObject)("howToPlayPanel", howToPlayPanel)(
        "versionLabelOnPopup", versionLabelOnPopup)("userIdText", userIdText)("isLanguageButtonAllowed",
                                                                              isLanguageButtonAllowed);
}

void ROOT_SettingsPopup::awake() {
    // Recorded before Open can move the popup elsewhere, because MovePopupTo needs this parent to
    // put it back on closing.
    _originalParent = gameObject().parent();
    ROOT_Popup::awake();
}

void ROOT_SettingsPopup::Init() {
    // The exchange hands back the old flag while setting the new one, so firstInit is true on the
    // first call alone. Listeners, the version label and the toggle group hang on it, since a
    // repeated Init would add them a second time.
    const bool firstInit = !std::exchange(_initDone, true);
    if (firstInit) InitCloseButtons();
    _isHalfOpen = false;
    // Covers an Init that runs before awake, when the parent has not been recorded yet.
    if (!_originalParent) _originalParent = gameObject().parent();
    if (firstInit) {
        if (HowToPlayPanel* panel = howToPlayPanel.get()) panel->Init();
        InitVersionLabel();
    }
    SetShown(fullscreenToggle, false);
    SetShown(languageButton, isLanguageButtonAllowed);
    if (engine::Toggle* toggle = fullscreenToggle.get()) {
        // Debug mode reads the real state of the screen. Otherwise the stored preference counts,
        // and a missing key is read as 1, full screen.
        toggle->setIsOnWithoutNotify(CONSTANTS::IF_DEBUG_MODE()
                                         ? engine::Screen::fullScreen()
                                         : engine::Prefs::instance().getInt(CONSTANTS::FULLSCREEN_KEY, 1) == 1);
    }
    if (firstInit) {
        if (engine::Toggle* toggle = showHintToggle.get()) {
            toggle->onValueChanged().addListener([this](bool value) { OnShowHintsChanged(value); });
        }
        if (engine::Toggle* toggle = showTutorialsToggle.get()) {
            toggle->onValueChanged().addListener([this](bool value) { OnShowTutorialToggleChanged(value); });
        }
    }
    if (engine::Text* label = versionLabelOnPopup.get()) label->setText(engine::app::platform().applicationVersion);
    if (firstInit) AdditionalInit();
    ROOT_Popup::Init();
    if (firstInit) InitButtons();
}

// Reads the build data and clones the UI manager's label template to show it. A missing file or
// template ends the work quietly, while errors in the data are logged. In each of these cases
// _versionLabel stays empty, which SetShown accepts.
void ROOT_SettingsPopup::InitVersionLabel() {
    const std::filesystem::path path = engine::Paths::resources() / "Settings" / "BuildInfo.json";
    const std::optional<std::string> text = engine::readText(path);
    if (!text) return;
    BuildInfo info;
    engine::FieldContext context;
    context.where = path.string();
    if (!engine::readDataFile(*text, info, context)) {
        for (const std::string& error : context.errors) ROOT_DebugManager::Error(error);
        return;
    }
    const ROOT_UIManager* ui = Managers::UIManager();
    engine::Component* labelTemplate = nullptr;
    if (!ui || !ui->TryGetVersionLabelTemplate(labelTemplate) || !labelTemplate) return;
    // The label goes under the parent of the popup's original parent, outside the popup itself.
    // Hiding the popup therefore does not hide it, and RefreshButtons and Close have to switch it
    // on their own.
    engine::GameObject* canvas = _originalParent ? _originalParent->parent() : nullptr;
    engine::GameObject* label = engine::instantiate(labelTemplate->gameObject(), canvas);
    if (!label) return;
    label->setName("VersionLabel");
    // The label is already counted among the children, so the last index is childCount - 1: with
    // five children, 4.
    if (label->parent()) label->setSiblingIndex(label->parent()->childCount() - 1);
    if (auto* text = label->getComponentInChildren<engine::Text>(true)) text->setText(info.BuildVersion());
    _versionLabel = label;
}

void ROOT_SettingsPopup::AdditionalInit() {
    SetShown(premiumSettingsObject, true);
    engine::Prefs& prefs = engine::Prefs::instance();
    if (engine::Slider* slider = musicSlider.get()) {
        slider->onValueChanged().addListener([this](float value) { OnMusicSliderChanged(value); });
        // The stored volume only places the handle. Setting it without notification keeps the
        // listener just added from sending the value to the audio manager; the sound slider below
        // works the same way.
        slider->setValueWithoutNotify(prefs.getFloat(CONSTANTS::MUSIC_VOLUME_KEY, CONSTANTS::DEFAULT_MUSIC_VOLUME));
    }
    if (engine::Slider* slider = soundSlider.get()) {
        slider->onValueChanged().addListener([this](float value) { OnSoundSliderChanged(value); });
        slider->setValueWithoutNotify(prefs.getFloat(CONSTANTS::SOUND_VOLUME_KEY, CONSTANTS::DEFAULT_SOUND_VOLUME));
    }
    SetDifficultyPanel();
}

void ROOT_SettingsPopup::SetDifficultyPanel() {
    _difficultyGroup = gameObject().addComponent<engine::ToggleGroup>();
    // Lets a group have no toggle on, which the clearing loop below depends on.
    _difficultyGroup->allowSwitchOff = true;
    for (size_t i = 0; i < difficultyToggles.size(); ++i) {
        engine::Toggle* toggle = difficultyToggles[i].get();
        if (!toggle) continue;
        // A toggle's place in difficultyToggles is its Difficulty value, here and in
        // ShowDifficulty, so the order of the list must follow the enum. Each listener keeps its
        // own copy of the value.
        const auto diff = static_cast<Difficulty>(i);
        toggle->onValueChanged().addListener([this, diff](bool isOn) { OnChangeDifficulty(diff, isOn); });
        toggle->setGroup(_difficultyGroup.get());
    }
    // OnChangeDifficulty drops reports of a toggle going off, so clearing them all leaves the
    // stored difficulty alone.
    for (const engine::Ptr<engine::Toggle>& toggle : difficultyToggles) {
        if (toggle) toggle->setIsOn(false);
    }
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // No profile counts as Easy. The cast turns a negative value into a very large one, so the
    // single test against the size below also rejects it, and no toggle is then switched on.
    const auto current = static_cast<size_t>(profile ? profile->CurrentDifficulty() : Difficulty::Easy);
    if (current < difficultyToggles.size() && difficultyToggles[current]) difficultyToggles[current]->setIsOn(true);
}

void ROOT_SettingsPopup::InitButtons() {
    OnClick(mapButton, [this] { OnMapButtonClick(); });
    OnClick(mainMenuButton, [] {
        // The routine runs on the main manager's host and not on this popup, so hiding or
        // destroying the popup while the menu loads does not cut it off.
        if (IMainManagerServices* main = Managers::MainManagerServices()) main->RoutineHost().startRoutine(GoToMainMenu());
    });
    OnClick(restartButton, [this] { OnRestartButtonClick(); });
    OnClick(howToPlayButton, [this] {
        // The panel has to be active before Open is called, because SetupSelectables looks at it
        // to choose between the how-to-play slots and the settings slots.
        ShowHowToPlay();
        HideSettings();
        Open();
        if (ROOT_EventManager* events = Managers::EventManager()) events->OnHowToPlayClicked();
    });
    OnClick(settingsButton, [this] {
        // With the how-to-play panel hidden first, SetupSelectables inside Open takes its slots
        // from the settings content.
        HideHowToPlay();
        ShowSettings();
        Open();
    });
    OnClick(supportButton, [] {
        if (IPublishingManager* publishing = Publishing()) publishing->OpenSupport();
    });
    // Hidden only until the next Open, where RefreshButtons shows it outside levels.
    SetShown(creditsButton, false);
    OnClick(creditsButton, [this] { OnCreditsButtonClick(); });
    SetShown(moreStoriesButton, false);
    const IPublishingManager* publishing = Publishing();
    SetShown(socialPageButton, publishing && publishing->ShowFacebookButton());
    OnClick(socialPageButton, [] {
        if (IPublishingManager* found = Publishing()) found->OpenFacebook();
    });
    OnClick(copyUserIdButton, [this] { OnCopyUserIdClick(); });
    SetShown(cloudButton, false);
    SetShown(saveButton, false);
    OnClick(quitButton, [this] { OnQuitGameButtonClick(); });
}

void ROOT_SettingsPopup::OnCreditsButtonClick() {
    if (ILevelLauncher* launcher = Launcher()) {
        launcher->ResetStandaloneCutscene();
        launcher->SetStandaloneCutscene();
    }
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->PlayGameCredits(true);
}

void ROOT_SettingsPopup::OnCopyUserIdClick() {
    if (const engine::Text* text = userIdText.get()) engine::app::setClipboardText(text->text());
}

// --- States ---

void ROOT_SettingsPopup::Open() {
    // Both refusals come before any state is touched, so a refused call leaves the popup's stage,
    // view and pausing as they were.
    if (IsClosedPopup() || OpeningRefused()) return;
    _isClosedPopup = false;
    ROOT_DebugManager::Info("SettingsPopup: opening");
    // From closed, wasOpen is false and the call ends with _isHalfOpen true, the pause stage. The
    // next call finds both flags true, fires the same in trigger again and ends with _isHalfOpen
    // false, the full stage. IsOpen is true after both.
    const bool wasOpen = IsOpen();
    const bool fromClosed = !wasOpen && !_isHalfOpen;
    if (!wasOpen) Show();
    SetupSelectables();
    engine::Animator* animator = AnimationStateMachine();
    if ((!wasOpen || _isHalfOpen) && animator) {
        animator->setEnabled(true);
        animator->setTrigger(InStateTriggerHash);
    }
    // Going on from the pause stage to the full one skips this, as the toggles are already filled
    // and the objectives already opened.
    if (fromClosed) {
        SetTogglesFromProfile();
        OpenObjectivesPanels();
    }
    ROOT_UIManager* ui = Managers::UIManager();
    if (showPopupDim && ui) ui->ShowPopupDim();
    // Belongs to the first stage alone: placing, blocking, registering and pausing happen once per
    // opening, and Close undoes each of them once. Repeating them for the second stage would leave
    // the two sides uneven.
    if (!wasOpen) {
        const ROOT_InputManager* input = Managers::InputManager();
        if (ControllerCursor* cursor = input ? input->controllerCursor.get() : nullptr) cursor->SetActive(false);
        const engine::RectTransform* aboveBlocker = input ? input->ButtonsAboveButtonBlockerParent() : nullptr;
        // A place without a parent gives no sibling order to slot into, so the popup then stays
        // where it is.
        if (aboveBlocker && aboveBlocker->gameObject().parent()) MovePopupTo(&aboveBlocker->gameObject());
        if (ROOT_InputBlocker* blocker = PopupsInputBlocker()) blocker->Show();
        if (ui) ui->RegisterPopupOpen(this);
        if (pauseGame) PauseCurrentLevel(false);
    }
    RefreshButtons();
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetView(this);
    // Set last, because the steps above, SetupSelectables among them, still need the old value.
    _isHalfOpen = !wasOpen;
    SetIsOpen(true);
}

// Dim, then this popup, right below `place` (the buttons kept above the blocker); with no place, back
// where they were created.
void ROOT_SettingsPopup::MovePopupTo(engine::GameObject* place) {
    ROOT_UIManager* ui = Managers::UIManager();
    engine::GameObject* dim = ui ? ui->PopupDim() : nullptr;
    engine::GameObject* parent = place ? place->parent() : _originalParent.get();
    if (place) {
        // The index of the place is read anew for each object, since every insertion pushes the
        // place up. With the place at 3 and both objects coming from another parent, the dim takes
        // 3, the place moves to 4, the popup takes 4 and the place ends at 5.
        for (engine::GameObject* moved : {dim, &gameObject()}) {
            if (!moved) continue;
            moved->setParent(parent, false);
            moved->setSiblingIndex(place->siblingIndex());
        }
    } else {
        if (ui) ui->ResetPopupDim();
        gameObject().setParent(parent, false);
    }
    if (ui && dim) {
        ui->LocalLog("ROOT_SettingsPopup popupdim moved to " + (parent ? parent->name() : std::string("none")) +
                     " at " + std::to_string(dim->siblingIndex()));
    }
}

// Runs before _isHalfOpen changes, so the flag tells which stage is being left. True means that
// the popup is going on to the settings or how-to-play content, false that it is arriving at the
// pause content, either from closed or on the way back. Calling it after the change would fill the
// view with the wrong slots.
void ROOT_SettingsPopup::SetupSelectables() {
    ClearView();
    if (_isHalfOpen) {
        AddSlotToView(SelectableOf(returnButton.get()));
        const HowToPlayPanel* panel = howToPlayPanel.get();
        if (panel && panel->gameObject().activeSelf()) {
            AddSelectables(&panel->gameObject());
            OverrideStartSlot(SelectableOf(howToPlaySlider.get()));
        } else {
            AddSelectables(settingsContent.get());
            // The return button was added first, so when it has a slot, index 1 is the first
            // selectable of the settings content.
            OverrideStartSlot(SelectableObjects().size() > 1 ? SelectableObjects()[1].get() : nullptr);
        }
    } else {
        AddSelectables(pauseContent.get());
        AddSlotToView(SelectableOf(returnButton.get()));
        SetShown(languageButton, isLanguageButtonAllowed);
        SelectableObject* start = nullptr;
        if (DuringLevel()) {
            start = SelectableOf(continueButton.get());
            // The language button is offered outside levels only, whatever isLanguageButtonAllowed
            // says.
            SetShown(languageButton, false);
        } else if (OnMap()) {
            start = SelectableOf(mainMenuButton.get());
        } else if (InMainMenu()) {
            start = SelectableOf(howToPlayButton.get());
        }
        if (start) OverrideStartSlot(start);
    }
    ROOT_InputManager* input = Managers::InputManager();
    if (input && StartSlot() && !SelectableObjects().empty()) input->SetSelectableObject(StartSlot());
}

void ROOT_SettingsPopup::AddSelectables(const engine::GameObject* content) {
    if (!content) return;
    // Inactive children are taken in as well, since on opening RefreshButtons shows and hides the
    // buttons only after this has run.
    for (SelectableObject* selectable : content->getComponentsInChildren<SelectableObject>(true)) {
        AddSlotToView(selectable);
    }
}

// The values are set without notification. Otherwise merely opening the popup would reach the
// listeners, which ask the player a question or write the setting back.
void ROOT_SettingsPopup::SetTogglesFromProfile() {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile) return;
    if (engine::Toggle* toggle = showHintToggle.get()) toggle->setIsOnWithoutNotify(profile->ShowHints());
    if (engine::Toggle* toggle = showTutorialsToggle.get()) toggle->setIsOnWithoutNotify(profile->ShowEventTutorials());
}

void ROOT_SettingsPopup::RefreshButtons() {
    SetShown(_versionLabel, true);
    const bool duringLevel = DuringLevel();
    const bool onMap = OnMap();
    SetShown(creditsButton, !duringLevel);
    SetShown(continueButton, duringLevel);
    SetShown(mainMenuButton, onMap);
    bool mapShown = duringLevel && !onMap;
    if (mapShown) {
        const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
        const std::string levelID = CurrentLevelID();
        // A level without a map offers the way to the map only once it has been completed; other
        // levels offer it from the start. With no profile to ask, the button is shown.
        mapShown = !profile || !profile->IsLevelWithoutMap(levelID) || profile->IsLevelCompleted(levelID);
    }
    SetShown(mapButton, mapShown);
    SetShown(quitButton, true);
    SetShown(restartButton, duringLevel);
    const IPublishingManager* publishing = Publishing();
    SetShown(supportButton, !duringLevel && publishing && publishing->ShowSupportButton());
}

// Steps from the full stage back to the pause content. IsOpen stays true, so the input blocker,
// the registration and the pause remain in force; a closed popup is left alone.
void ROOT_SettingsPopup::HalfClose() {
    if (!IsOpen()) return;
    if (engine::Animator* animator = AnimationStateMachine()) animator->setTrigger(OutToHalfStateTriggerHash);
    HideSettings();
    HideHowToPlay();
    _isHalfOpen = true;
}

bool ROOT_SettingsPopup::TryHandlingEscape() {
    // In the pause stage escape is left to the popup base. In the full stage it goes back one
    // stage, and the true result reports the key as handled.
    if (_isHalfOpen) return ROOT_Popup::TryHandlingEscape();
    SetupSelectables();
    HalfClose();
    return true;
}

void ROOT_SettingsPopup::Return() {
    if (_isHalfOpen) {
        ROOT_Popup::Return();
        return;
    }
    // The slots are gathered while _isHalfOpen is still false, which selects the pause content;
    // HalfClose then sets the flag.
    SetupSelectables();
    HalfClose();
}

void ROOT_SettingsPopup::Close() {
    // Starts the short span in which IsClosedPopup makes Open refuse, so a call arriving together
    // with the closing cannot bring the popup straight back.
    _isClosedPopup = true;
    _closedAt = engine::Time::unscaledTime();
    ROOT_UIManager* ui = Managers::UIManager();
    if (IsOpen()) {
        // Changed settings are saved on the way out, and only if the popup was really open, so a
        // repeated Close does not save again.
        if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->SaveChanges();
        SetIsOpen(false);
        CloseObjectivesPanels();
        if (engine::Animator* animator = AnimationStateMachine()) animator->setTrigger(OutStateTriggerHash);
    }
    _isHalfOpen = false;
    HideSettings();
    HideHowToPlay();
    SetShown(_versionLabel, false);
    MovePopupTo(nullptr);
    if (ROOT_InputBlocker* blocker = PopupsInputBlocker()) blocker->Hide();
    // The level goes on only when no other popup still holds it paused. This popup is left out of
    // that test because it is not struck off until RegisterPopupClose below.
    if (pauseGame && !(ui && ui->IsAnyPopupPausingApartFrom(this))) PauseCurrentLevel(true);
    if (ui) ui->RegisterPopupClose(this);
    ReturnToPreviousView();
    Reset();
    OverrideStartSlot(SelectableOf(mainMenuButton.get()));
    if (ui) ui->UpdatePopupDim();
    OnClose();
}

void ROOT_SettingsPopup::Close(bool instant) {
    if (!instant) {
        Close();
        return;
    }
    // The ordinary Close runs first if there is something to undo, such as the blocker, the pause
    // and the registration; the base then does its instant closing.
    if (IsOpen() || _isHalfOpen) Close();
    ROOT_Popup::Close(true);
}

bool ROOT_SettingsPopup::IsClosedPopup() const {
    // The flag stays true after the delay but stops counting, until Open clears it. Unscaled time
    // keeps the delay running even while the game's own time stands still.
    return _isClosedPopup && engine::Time::unscaledTime() - _closedAt < REOPEN_DELAY;
}

void ROOT_SettingsPopup::OnClose() {
    ROOT_Popup::OnClose();
    // Without a closing animation nothing else hides it.
    if (!IsOpen() && !_isHalfOpen && !AnimationStateMachine()) Hide();
}

// --- Contents ---

void ROOT_SettingsPopup::ShowSettings() {
    // Declining a difficulty change leaves its toggle switched. This brings the toggles back to
    // the profile's value before the content appears.
    OpenDifficultySetup();
    SetShown(settingsContent, true);
}

void ROOT_SettingsPopup::HideSettings() { SetShown(settingsContent, false); }

void ROOT_SettingsPopup::ShowHowToPlay() {
    if (HowToPlayPanel* panel = howToPlayPanel.get()) panel->gameObject().setActive(true);
}

void ROOT_SettingsPopup::HideHowToPlay() {
    if (HowToPlayPanel* panel = howToPlayPanel.get()) panel->gameObject().setActive(false);
}

void ROOT_SettingsPopup::OnMusicSliderChanged(float value) {
    if (ROOT_AudioManager* audio = Managers::AudioManager()) audio->SetMusicVolume(value);
}

void ROOT_SettingsPopup::OnSoundSliderChanged(float value) {
    if (ROOT_AudioManager* audio = Managers::AudioManager()) audio->SetSoundVolume(value);
}

void ROOT_SettingsPopup::OnFullScreenChanged(bool value) {
    const IMainManagerServices* main = Managers::MainManagerServices();
    // Scaling the start-up size and not the present one keeps repeated switching from shrinking
    // the window each time. A start-up size of 1920 by 1080 gives a window of 1536 by 864. The
    // present size is used only when there is no main manager.
    const engine::Resolution original = main ? main->StartupResolution() : engine::Screen::currentResolution();
    const float scale = value ? 1.0f : WindowedScale;
    engine::Screen::setResolution(static_cast<int>(original.width * scale), static_cast<int>(original.height * scale),
                                  value);
    engine::Prefs::instance().setInt(CONSTANTS::FULLSCREEN_KEY, value ? 1 : 0);
}

// --- Settings ---

void ROOT_SettingsPopup::OpenDifficultySetup() {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile) return;
    const int stored = static_cast<int>(profile->CurrentDifficulty());
    // A stored value such as -1 lies outside 0 to Hard; it is logged and replaced by Easy, so that
    // one of the known difficulties is shown below.
    if (stored > static_cast<int>(Difficulty::Hard) || stored < 0) {
        ROOT_DebugManager::Error("Difficulty is " + std::to_string(stored) + ". This shouldn't happen!");
        profile->SetCurrentDifficulty(Difficulty::Easy);
    }
    ShowDifficulty(profile->CurrentDifficulty());
}

void ROOT_SettingsPopup::ShowDifficulty(Difficulty diff) {
    for (size_t i = 0; i < difficultyToggles.size(); ++i) {
        if (engine::Toggle* toggle = difficultyToggles[i].get()) {
            // Without notification, since showing the stored value must not run
            // OnChangeDifficulty, which could apply it again or ask for a restart.
            toggle->setIsOnWithoutNotify(i == static_cast<size_t>(diff));
        }
    }
}

void ROOT_SettingsPopup::ApplyDifficulty(Difficulty diff) {
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->SetCurrentDifficulty(diff);
}

void ROOT_SettingsPopup::OnChangeDifficulty(Difficulty diff, bool value) {
    ROOT_DebugManager::Info("<color=red>OnChangeDifficulty</color>");
    // Choosing a toggle in a group also switches the old one off, so both report a change. Only
    // the one going on carries the choice.
    if (!value) return;
    if (!TimelineRuns()) {
        ApplyDifficulty(diff);
        return;
    }
    Close();
    // The answer may come after the popup has been destroyed, so the callback holds this pointer
    // and tests it before use.
    engine::Ptr<ROOT_SettingsPopup> self(this);
    Ask(
        "ui_difficulty_change_title", "ui_difficulty_change_message",
        [self, diff] {
            // The new difficulty is stored before the restart, so the level starts over with it.
            // The restart does not need the popup and goes ahead even if self is gone.
            if (self) self->ApplyDifficulty(diff);
            RestartIfTimelineRuns();
        },
        [] { ROOT_DebugManager::Info("return with previous value of the toggle "); });
}

void ROOT_SettingsPopup::RestartIfTimelineRuns() {
    // Tested again at the time of the answer, because the timeline that ran when the question was
    // put may have ended since.
    if (!TimelineRuns()) return;
    if (ROOT_ConfirmationPopup* popup = Confirmation()) popup->Close();
    if (ILevelLauncher* launcher = Launcher()) launcher->Restart();
}

void ROOT_SettingsPopup::OnShowHintsChanged(bool value) {
    engine::Toggle* toggle = showHintToggle.get();
    // The toggle goes back to its old state at once and takes the new one only after a yes:
    // switched on, it shows off while the question is up. A no therefore needs no callback, and
    // setting it without notification keeps this listener from calling itself.
    if (toggle) toggle->setIsOnWithoutNotify(!value);
    engine::Ptr<engine::Toggle> asked(toggle);
    Ask("escape_gameplay_title", value ? "ui_turn_on_hints" : "ui_turn_off_hints", [asked, value] {
        if (ROOT_AudioManager* audio = Managers::AudioManager()) {
            audio->PlaySound(UISoundMarker::ButtonClick, asked ? &asked->gameObject() : nullptr);
        }
        // The hint manager is given the change when there is one; the profile is written directly
        // only in its absence.
        if (ROOT_HintManager* hints = Managers::HintManager()) {
            hints->ToggleHints(value);
        } else if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) {
            profile->SetShowHints(value);
        }
        if (asked) asked->setIsOnWithoutNotify(value);
    });
}

void ROOT_SettingsPopup::ApplyTutorialToggle(bool value) {
    // After a question the toggle still shows the old state, put back by
    // OnShowTutorialToggleChanged, so it has to be set here. In the direct case it already shows
    // the value.
    if (engine::Toggle* toggle = showTutorialsToggle.get()) toggle->setIsOnWithoutNotify(value);
    if (ITutorials* tutorials = Managers::Lookup<ITutorials>()) tutorials->ToggleTutorials(value);
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->SetShowEventTutorials(value);
}

void ROOT_SettingsPopup::OnShowTutorialToggleChanged(bool value) {
    if (!TimelineRuns()) {
        ApplyTutorialToggle(value);
        return;
    }
    // Put back before the question, so declining needs no callback; ApplyTutorialToggle sets it
    // again after a yes.
    if (engine::Toggle* toggle = showTutorialsToggle.get()) toggle->setIsOnWithoutNotify(!value);
    Close();
    engine::Ptr<ROOT_SettingsPopup> self(this);
    Ask(value ? "ui_tutorial_toggle_on_title" : "ui_tutorial_toggle_off_title", "ui_restart_level_message",
        [self, value] {
            if (self) self->ApplyTutorialToggle(value);
            RestartIfTimelineRuns();
        });
}

// --- Leaving ---

void ROOT_SettingsPopup::OnMapButtonClick() {
    if (DuringTutorial()) {
        ShowLeaveBlockedMessage();
        return;
    }
    const ILevelLauncher* launcher = Launcher();
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // Finished means that no timeline runs, or that gameplay has started in a level the profile
    // holds as completed. Replaying a completed level gives true, leaving a first attempt midway
    // gives false. The result is worked out before the question and handed to the callback as a
    // value.
    const bool finished = !TimelineRuns() || (DuringLevel() && launcher && launcher->GameplayStarted() && profile &&
                                              profile->IsLevelCompleted(CurrentLevelID()));
    engine::Ptr<ROOT_SettingsPopup> self(this);
    Ask(
        "escape_gameplay_title", "escape_gameplay_message",
        [self, finished] {
            if (self) self->OnConfirmMapButton(finished);
        },
        {}, GetYesSprite());
}

void ROOT_SettingsPopup::OnConfirmMapButton(bool levelFinished) {
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->FadeOut(MapFadeSeconds, 1);
    ResetIngameMenu();
    ILevelLauncher* launcher = Launcher();
    // Read before the level is left, since the events at the end still need the ID when the
    // launcher may no longer hold it.
    const std::string levelID = CurrentLevelID();
    // Set only around the leaving calls and cleared right after them, so that later levels do not
    // start with it.
    if (launcher) launcher->SetSkipGameplay(true);
    Mechanics::ILevelManager* levelManager = ModeLevelManager();
    // A game mode with its own level manager does the leaving itself; the map is loaded directly
    // only when there is none.
    if (levelManager) {
        levelManager->BackToMainMenu();
    } else if (IMainManagerServices* main = Managers::MainManagerServices()) {
        main->LoadMap();
    }
    if (launcher) launcher->SetSkipGameplay(false);
    if (levelFinished) {
        // A cutscene played on its own touches neither the summary nor the score animation. The
        // summary is marked as seen only when a mode's level manager did the leaving.
        if (launcher && !launcher->IsCutsceneStandalone()) {
            if (levelManager) launcher->MarkSummarySeen();
            if (launcher->FirstTimePlayingLevel()) launcher->EnableScoreAnimation(true);
        }
    } else if (ROOT_EventManager* events = Managers::EventManager()) {
        // An abandoned level sends OnLevelFailed and then OnLevelFinished with the same ID; a
        // finished one sends only the second.
        events->OnLevelFailed(levelID);
    }
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnLevelFinished(levelID);
}

void ROOT_SettingsPopup::OnRestartButtonClick() {
    if (DuringTutorial()) {
        ShowLeaveBlockedMessage();
        return;
    }
    SetupRestartConfirmationPopup(std::nullopt);
}

void ROOT_SettingsPopup::SetupRestartConfirmationPopup(std::optional<Sprite> yesSprite) {
    Ask(
        "ui_restart", "ui_try_again",
        [] {
            // The callback holds nothing of this popup, so the restart works even if the popup has
            // gone by the time of the answer.
            ResetIngameMenu();
            if (ILevelLauncher* launcher = Launcher()) launcher->Restart();
        },
        {}, std::move(yesSprite));
}

void ROOT_SettingsPopup::OnQuitGameButtonClick() {
    // Closing first also saves changed settings through Close, whatever the answer to the question
    // turns out to be.
    Close();
    engine::Ptr<ROOT_SettingsPopup> self(this);
    Ask("escape_main_title", "escape_main_message", [self] {
        if (self) self->OnQuitTouchEnd();
    });
}

void ROOT_SettingsPopup::OnQuitTouchEnd() {
    // The profile is written before the quit is requested, while the game is still running.
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->Save(false);
    engine::app::requestQuit();
}

void ROOT_SettingsPopup::SaveGame() {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // A missing profile and a failed save end in the same failure message.
    if (profile && profile->Save(false)) {
        ShowMessage(SAVED_TITLE, SAVED_MESSAGE);
        return;
    }
    ShowMessage(SAVE_FAILED_TITLE, SAVE_FAILED_MESSAGE);
}

// Input is held in transition from before the fade until half a second after the load was called,
// about one second in all. The waits count real seconds, so a paused level does not stall them,
// and each manager is looked up again after a wait because it may have changed meanwhile.
engine::Routine ROOT_SettingsPopup::GoToMainMenu() {
    if (ROOT_InputManager* input = Managers::InputManager()) input->StartTransition();
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->FadeOut(MainMenuFadeSeconds, 1);
    co_await engine::WaitRealSeconds{MainMenuWaitSeconds};
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->LoadMainMenu();
    co_await engine::WaitRealSeconds{MainMenuWaitSeconds};
    if (ROOT_InputManager* input = Managers::InputManager()) input->StopTransition();
}

}  // namespace Root
