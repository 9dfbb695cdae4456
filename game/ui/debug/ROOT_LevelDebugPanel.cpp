/*
 * Drives the in-level debug panel: it wires level, cutscene and view buttons to the debug tools,
 * and switches sub-panels as gameplay and cutscenes start and finish. OnDebugCanvasConnected must
 * come first, since its Init call fills the sub-panels, subscribes to the events and adds the
 * listeners. From then on the events choose the visible sub-panel, while update enables or
 * disables all the buttons and refreshes the labels. The tools and the launcher are looked up at
 * each use, and without them the actions do nothing.
 */
#include "game/ui/debug/ROOT_LevelDebugPanel.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/debug/IDebugTools.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/modes/IDebugManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/ui/debug/DebugLayout.h"
#include "game/ui/debug/ROOT_ChangeResourcesDebugPopup.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_LevelDebugPanel, Root::ROOT_DebugPanel)

namespace {

const engine::Color kOnColor{0, 1, 0, 1};
const engine::Color kOffColor{1, 0, 0, 1};

IDebugTools* Tools() { return Managers::Lookup<IDebugTools>(); }

// Runs the operation on the debug tools; nothing without them.
template <class Operation>
void WithTools(Operation operation) {
    // The operation runs before this returns, which is why callers may capture their locals by
    // reference.
    if (IDebugTools* tools = Tools()) operation(*tools);
}

void SetLabel(engine::Button* button, const std::string& text) {
    engine::Text* label = button ? button->getComponentInChildren<engine::Text>(true) : nullptr;
    if (label) label->setText(text);
}

void LoadNextLevel() {
    const ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!launcher || !profile) return;
    const std::string next = profile->GetNextLevel(launcher->CurrentLevelID());
    // An empty id means there is no next level to load, so the current one stays.
    if (!next.empty()) WithTools([&next](IDebugTools& tools) { tools.LoadSpecificLevel(next); });
}

}  // namespace

void ROOT_LevelDebugPanel::fields(engine::Fields& f) {
    // The base call keeps the inherited button list among the data fields.
    ROOT_DebugPanel::fields(f);
    f("contentID", contentID)("buttonsPanel", buttonsPanel)("timelineControl", timelineControl);
    f("startIntroButton", startIntroButton)("startGameplayButton", startGameplayButton);
    f("startOutroButton", startOutroButton)("completeLevelButton", completeLevelButton);
    f("restartLevelButton", restartLevelButton)("skipToNextLevelButton", skipToNextLevelButton);
    f("toggleAnimationViewerButton", toggleAnimationViewerButton)("toggleFrameButton", toggleFrameButton);
    f("toggleAspectCommonFrameButton", toggleAspectCommonFrameButton)("gridButton", gridButton);
    f("continueAfterRestartButton", continueAfterRestartButton)("playPauseButton", playPauseButton);
    f("playPauseText", playPauseText)("targetLevelText", targetLevelText)("targetLevelButton", targetLevelButton);
    f("playText", playText)("playColor", playColor)("pauseText", pauseText)("pauseColor", pauseColor);
    f("mobileBuildSpacing", mobileBuildSpacing)("mobileBuildPanelHeight", mobileBuildPanelHeight);
    f("defaultPanelHeight", defaultPanelHeight)("defaultSpacing", defaultSpacing);
}

void ROOT_LevelDebugPanel::OnDebugCanvasConnected() {
    // Init comes before hiding, because HideAllPanels walks the sub-panels that Init registers.
    // The panel itself then starts inactive.
    Init();
    HideAllPanels("");
    gameObject().setActive(false);
}

void ROOT_LevelDebugPanel::InitPanels() {
    if (ROOT_DebugPanel* timeline = timelineControl.get()) {
        // Initialised here so the timeline panel has its own buttons before it becomes a
        // sub-panel. It is deactivated directly, not through Hide, so its hide hook does not run.
        timeline->Init();
        timeline->gameObject().setActive(false);
        AddSubPanel(timeline);
    }
    ROOT_EventManager* events = Managers::EventManager();
    if (!events) return;
    // Starting events show the matching panel and finishing events hide them all. The returned
    // subscriptions are kept in a member so that they outlast this method.
    _subscriptions.push_back(events->GameplayStarted.subscribe(this, &ROOT_LevelDebugPanel::ShowGameplayDebugPanel));
    _subscriptions.push_back(events->GameplayFinished.subscribe(this, &ROOT_LevelDebugPanel::HideAllPanels));
    _subscriptions.push_back(events->CutsceneFinished.subscribe(this, &ROOT_LevelDebugPanel::HideAllPanels));
    _subscriptions.push_back(events->CutsceneStarted.subscribe(this, &ROOT_LevelDebugPanel::ShowCutsceneDebugPanel));
}

void ROOT_LevelDebugPanel::InitButtons() {
    AddButtonWithListener(restartLevelButton.get(), [] {
        if (IMainManagerServices* main = Managers::MainManagerServices()) main->ReplayContent();
    });
    AddButtonWithListener(startIntroButton.get(), [this] {
        // The tools return a routine, which this component has to start; calling the tool alone is
        // not enough.
        WithTools([this](IDebugTools& tools) { startRoutine(tools.GoToIntroAction(nullptr)); });
    });
    AddButtonWithListener(startGameplayButton.get(), [this] {
        WithTools([this](IDebugTools& tools) { startRoutine(tools.GoToGameplayAction(nullptr)); });
    });
    AddButtonWithListener(startOutroButton.get(), [this] {
        WithTools([this](IDebugTools& tools) { startRoutine(tools.GoToOutroAction(nullptr)); });
    });
    AddButtonWithListener(gridButton.get(), [] { WithTools([](IDebugTools& tools) { tools.ToggleGridView(); }); });
    // The one button here with a keyboard shortcut: the same action is registered for a click and
    // for the key.
    AddButtonWithListenerAndShortcut(
        playPauseButton.get(), [] { WithTools([](IDebugTools& tools) { tools.PlayPauseTimeline(); }); }, "C");
    AddButtonWithListener(skipToNextLevelButton.get(), [] { LoadNextLevel(); });
    AddButtonWithListener(toggleFrameButton.get(),
                          [] { WithTools([](IDebugTools& tools) { tools.ToggleSceneFrame(); }); });
    AddButtonWithListener(toggleAspectCommonFrameButton.get(),
                          [] { WithTools([](IDebugTools& tools) { tools.ToggleAspectCommonFrame(); }); });
    AddButtonWithListener(toggleAnimationViewerButton.get(),
                          [] { WithTools([](IDebugTools& tools) { tools.ToggleAnimationViewer(); }); });
    AddButtonWithListener(completeLevelButton.get(),
                          [] { WithTools([](IDebugTools& tools) { tools.ForceLevelFinish(); }); });
    AddButtonWithListener(continueAfterRestartButton.get(),
                          [] { WithTools([](IDebugTools& tools) { tools.SwitchContinueOnRestart(); }); });
    engine::InputField* target = targetLevelText.get();
    AddButtonWithListener(targetLevelButton.get(), [this] {
        // Read at the time of the click, so the text currently in the field is used. Without a
        // field the tools receive an empty string.
        const engine::InputField* field = targetLevelText.get();
        const std::string number = field ? field->text() : std::string();
        WithTools([&number](IDebugTools& tools) { tools.GoToTargetLevel(number); });
    });
    if (target) {
        // Finishing an edit only passes the text to the name lookup; going to the level takes the
        // button above.
        target->onEndEdit.addListener([](const std::string& number) {
            WithTools([&number](IDebugTools& tools) { tools.ReturnTargetLevelName(number); });
        });
    }
    // Comes after InitPanels, so the timeline panel is resized too. A panel nested later is not
    // covered by this call.
    AdjustSpacingAndScale(mobileBuildPanelHeight, mobileBuildSpacing);
}

void ROOT_LevelDebugPanel::ShowGameplayDebugPanel(const std::string& levelID) {
    // Everything is hidden first, so a timeline panel left from a cutscene does not stay beside
    // the mode's panel.
    HideAllPanels(levelID);
    ShowModeDebugPanel();
}

void ROOT_LevelDebugPanel::ShowCutsceneDebugPanel(const std::string& levelID) {
    HideAllPanels(levelID);
    // Show is used instead of plain activation so that the panel's show hook runs too.
    if (ROOT_DebugPanel* timeline = timelineControl.get()) timeline->Show();
}

// The id is ignored; the parameter gives the method the signature needed to subscribe it directly
// to the finish events.
void ROOT_LevelDebugPanel::HideAllPanels(const std::string& /*levelID*/) {
    for (const engine::Ptr<ROOT_DebugPanel>& panel : SubPanels()) {
        if (panel) panel->Hide();
    }
}

void ROOT_LevelDebugPanel::OnShow() { ShowModeDebugPanel(); }

void ROOT_LevelDebugPanel::ShowModeDebugPanel() const {
    // Only a mode whose panel has nested in here has one to show.
    const bool modePanelNested = std::any_of(SubPanels().begin(), SubPanels().end(), [this](const auto& panel) {
        // The timeline panel is always a sub-panel when it is set, so it has to be left out of the
        // test for a mode's panel.
        return panel && panel.get() != timelineControl.get();
    });
    const Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    // No current model, or a model without a debug manager, simply shows nothing.
    Mechanics::IDebugManager* debug = model ? model->DebugManager() : nullptr;
    if (debug && modePanelNested) debug->ShowDebugPanel();
}

void ROOT_LevelDebugPanel::AdjustSpacingAndScale(float panelHeight, float spacing) {
    std::vector<engine::GameObject*> bars;
    if (engine::GameObject* bar = buttonsPanel.get()) bars.push_back(bar);
    for (const engine::Ptr<ROOT_DebugPanel>& panel : SubPanels()) {
        if (panel) bars.push_back(&panel->gameObject());
    }
    for (engine::GameObject* bar : bars) {
        // Fitting is stopped before the heights are set; an active fitter could otherwise replace
        // the fixed height with one based on content.
        DebugLayout::StopVerticalFitting(*bar);
        for (engine::Button* button : bar->getComponentsInChildren<engine::Button>(true)) {
            DebugLayout::SetHeight(button->gameObject(), panelHeight);
        }
        DebugLayout::SetVerticalSpacing(*bar, spacing);
    }
    // The content id sits right above the button bar.
    engine::RectTransform* barRect = buttonsPanel ? engine::rectTransformOf(*buttonsPanel) : nullptr;
    // The label's parent is moved, not the text itself, so whatever else sits under that parent
    // moves along.
    engine::GameObject* labelParent = contentID ? contentID->gameObject().parent() : nullptr;
    engine::RectTransform* labelRect = labelParent ? engine::rectTransformOf(*labelParent) : nullptr;
    if (!barRect || !labelRect) return;
    // A bar at y 20 with height 300 puts the label's parent at y 320. Its x is kept.
    const float y = barRect->anchoredPosition().y + barRect->sizeDelta().y;
    labelRect->setAnchoredPosition({labelRect->anchoredPosition().x, y});
}

void ROOT_LevelDebugPanel::update() {
    const ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    const IDebugTools* tools = Tools();
    // The null checks come first, so nothing is called on a missing launcher or missing tools. All
    // four conditions must hold for the buttons to respond.
    const bool live = launcher && tools && tools->AreDebugActionsAvailable() && launcher->IsPlayingContent();
    // Set on every update and passed down to the sub-panels, so buttons and panels added later
    // pick up the same state.
    SetButtonsState(live);
    if (!live) {
        // Cleared so that the id of the last content does not remain on screen once nothing is
        // playing.
        if (engine::Text* label = contentID.get()) label->setText("");
        return;
    }
    if (engine::Text* label = contentID.get()) label->setText(launcher->ContentID());
    UpdatePlayPauseButton();
    UpdateContinueAfterRestartButton();
}

void ROOT_LevelDebugPanel::UpdatePlayPauseButton() {
    const IDebugTools* tools = Tools();
    engine::Button* button = playPauseButton.get();
    // While no timeline runs, the button keeps its last text and colour.
    if (!tools || !tools->IsTimelineRunning() || !button) return;
    const bool paused = tools->IsTimelinePaused();
    // The label names what a click will do, not the current state: a paused timeline shows the
    // play text and colour.
    if (engine::Text* label = playPauseText.get()) label->setText(paused ? playText : pauseText);
    ROOT_ChangeResourcesDebugPopup::ChangeColor(*button, paused ? playColor : pauseColor);
}

void ROOT_LevelDebugPanel::UpdateContinueAfterRestartButton() {
    engine::Button* button = continueAfterRestartButton.get();
    if (!button) return;
    // Read from the stored preferences on each call, so the button follows the setting wherever it
    // is changed. A missing key reads as 0 and counts as off, as does any value other than 1.
    const bool on = engine::Prefs::instance().getInt(CONSTANTS::CONTINUE_AFTER_RESTART_KEY, 0) == 1;
    ROOT_ChangeResourcesDebugPopup::ChangeColor(*button, on ? kOnColor : kOffColor);
    SetLabel(button, std::string("Continue on restart\n") + (on ? "ON" : "OFF"));
}

}  // namespace Root
