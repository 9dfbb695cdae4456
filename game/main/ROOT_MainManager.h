#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/regex.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/media/screen.h"
#include "game/core/debug/DebugData.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/IManager.h"
#include "game/core/states/StateManager.h"
#include "game/core/util/Difficulty.h"
#include "game/core/util/FUNCTIONS.h"

namespace Root {

class DictionarySheet;
class MainThreadActions;
class ROOT_LevelsHierarchy;
class ROOT_MainConfig;
class ROOT_MainSpreadSheet;
class StateManager;
class SplashScreenState;
class TransitionInformation;

// Single or multiplayer input, chosen in the main menu.
enum class GameplayType { Singleplayer = 0, Multiplayer = 1 };

// The root component of the base scene: on its first frame it starts the game (modes, state machine,
// event bus, save converters, the CSV log name) and runs the boot routine, which loads the
// configuration, the sheets and the player profile and initialises the managers in a fixed order.
// It owns the game's state stack and the sheets read at start-up for the whole run.
class ROOT_MainManager : public engine::Component, public IMainManagerServices {
public:
    static constexpr const char* replaceTranslationPattern = FUNCTIONS::ACTOR_NAME_PATTERN;
    static constexpr const char* PLAYER = "PLAYER";
    static constexpr const char* DEFAULT_CHARACTER = FUNCTIONS::DEFAULT_ACTOR_NAME;

    ROOT_MainManager();
    ~ROOT_MainManager() override;

    void fields(engine::Fields& f) override;

    // Set in the scene data.
    engine::Ptr<Root::MainThreadActions> mainThreadActions;
    // Set in the base scene's data: its main manager starts the game on its first frame. One made in
    // code (tools, tests) stays a plain registry entry.
    bool bootOnStart = false;

    // Start-up flags; they only move forward.
    bool InitialDownloadDone = false;
    bool MainSheetsLoaded = false;
    bool ManagersLoaded = false;
    bool GameLoaded = false;
    // True while a content load runs.
    bool IsLoadingScene = false;
    Root::GameplayType GameplayType = Root::GameplayType::Singleplayer;
    // The screen's resolution when start-up began; the full-screen setting returns to it.
    engine::Resolution OriginalResolution;
    const engine::Regex ReplaceSquareBracketsRegex;

    // The game state machine; none before start-up has added it.
    Root::StateManager* StateManager() const;
    Root::TransitionInformation* TransitionInformation() const override;
    bool DuringSetOrPush() const;
    Root::MainThreadActions* MainThreadActions() const { return mainThreadActions.get(); }

    const ROOT_MainSpreadSheet* MainSpreadSheet() const { return mainSpreadSheet.get(); }
    bool MainSpreadSheetReady() const;
    const Root::DictionarySheet* ProjectLangSheet() const { return _projectLangSheet.get(); }
    const Root::DictionarySheet* CommonLangSheet() const { return _commonLangSheet.get(); }
    const ROOT_LevelsHierarchy* LevelsHierarchy() const override { return _levelsHierarchy.get(); }

    std::string ConfigSceneName() const override { return DefaultConfigSceneName(); }
    engine::Component& RoutineHost() override { return *this; }
    engine::Routine ReloadLanguageSheets() override { return LoadLangSheets(); }

    // Appends the manager to the start-up queue. Only live engine objects can be queued; a manager
    // destroyed before the drain is skipped.
    void AddManagerToInit(IManager* manager) override;
    // Calls Init on every queued manager in the order queued. Start-up calls it once; managers
    // queued afterwards are never initialised through the queue.
    void DrainManagersToInit();

    // Start-up steps, in the order the boot runs them.
    virtual void InitializeMechanicsConnector();
    void InitConfigs();
    engine::Routine BootRoutine();
    engine::Routine PrepareSheets();
    virtual engine::Routine LoadMainSheets();
    engine::Routine LoadLangSheets();
    virtual engine::Routine LoadMainSpreadSheet();
    // Throws "Levels validation error." when the story-levels and navbar sheets name different levels.
    void ValidateSheets() const;
    // Once per run: reads "selectedSlot", creates the profile, marks it initialised, marks the intro
    // watched when there is none, then saves on the first launch or selects the slot read at the start.
    void PreparePlayerProfile();
    // Creates the profile, registers it and selects the stored slot (slot 0 on a fresh store).
    virtual void CreateNewPlayerProfile();
    virtual void InitManagers();
    engine::Routine ReloadTutorials();
    virtual void InitChapters() {}
    virtual engine::Routine CheckInternetConnection();
    virtual void InitNotifications() {}
    virtual engine::Routine PreGameLoadActions();

    engine::Routine PlayDebugLevel();
    void ReplayDebugLevel() override;
    // A debug action: reads every sheet again and checks the level lists.
    virtual engine::Routine ReloadSheets();

    // Why start-up stopped: the message of the failure that ended it; none while it runs or after success.
    static const std::optional<std::string>& BootFailure();

    void PauseGame();
    // Waits `delay` seconds of game time, then calls the action when it is set.
    engine::RoutineHandle DoActionWithDelay(std::function<void()> action, float delay);

    // --- Content switching (ROOT_MainManagerContent.cpp) ---
    // Hands over a state machine without the start-up (tests drive content switching on their own).
    void SetStateManager(Root::StateManager* stateManager);
    // The top state is a MainMenuState / a MapState.
    bool IsDuringMainMenu() const;
    bool IsDuringMainMap() const;
    virtual bool IsDuringMap() const { return IsDuringMainMap(); }
    // The fact "cameFromGameplay" exists and is above 0.
    bool CameFromGameplay() const override;
    bool IsCutsceneStandaloneOutsideMainMenu() const override;
    // Runs the current state's transition (the main menu's Play, the end of the splash).
    void OnTransition() override;

    // Close open popups, then set the state unless it is already shown.
    void LoadMainMenu() override;
    void LoadMap() override;
    void LoadCollectibles(std::function<void()> additionalActions) override;
    void LoadStoryAchievements() override;
    void PlayGameIntro() override;
    void PlayGameOutro() override;
    void PlayGameCredits(bool standalone) override;
    engine::Resolution StartupResolution() const override { return OriginalResolution; }

    // Fades out over duration real seconds, then replaces the current state with T (replace) or pushes
    // T. Ignored, actions included, while another fade transition runs.
    template <class T>
    void LoadAdditionalScene(std::function<void()> additionalActions, std::function<void()> callback, bool replace,
                             float duration) {
        if (!TryBeginFadeTransition()) return;
        if (additionalActions) additionalActions();
        startRoutine(TransitionToStateWithFadeOut<T>(replace, duration, EndingFadeTransition(std::move(callback))));
    }
    template <class T>
    engine::Routine TransitionToStateWithFadeOut(bool replace, float duration, std::function<void()> callback) {
        co_await FadeOutFor(duration);
        if (Root::StateManager* states = StateManager()) {
            if (replace) {
                states->Replace<T>(false);
            } else {
                states->Push<T>(false);
            }
        }
        if (callback) callback();
    }
    // Fades out, then pops the top state; ignored while another fade transition runs.
    void PopWithFadeOut(float duration, std::function<void()> prePopAction, std::function<void()> callback);
    engine::Routine PopWithFadeOutRoutine(float duration, std::function<void()> prePopAction,
                                          std::function<void()> callback);
    engine::Routine PopWithFadeOutCo(float duration, std::function<void()> prePopAction,
                                     std::function<void()> callback);
    void ResetTransitionToAdditionalScene() { _transitionToAdditionalSceneActive = false; }

    // The back action of every player controller.
    void EscapeContent() override;
    bool IsMultiplayerGameplay() const override { return GameplayType == Root::GameplayType::Multiplayer; }
    bool IsLoadingContent() const override { return IsLoadingScene; }

    virtual void Play(const std::string& levelID, Difficulty difficulty, bool onSkipIntro);
    // Starts PlayLevel on this component.
    void TryPlayLevel(const std::string& level) override;
    void PlayCurrentLevel();
    // Clears the state stack, loads the content and sets the level state.
    virtual engine::Routine PlayLevel(std::string levelID);
    // Loads the content and pushes the level state above the current states.
    engine::Routine PushLevel(std::string levelID);
    void ReplayContent() override;
    // The content load: fade out, clear the previous content, loading screen, level launcher, fade in.
    virtual engine::Routine LoadLocation(std::string contentID);
    virtual engine::Routine ClearBeforeLoad(bool withScenesUnload);
    void ClearBeforePlay();
    // Whether the level's location belongs to the mystery-location mode.
    bool IsLevelML(const std::string& levelId) const override;

    // "<locationNo>_<levelName>"; "" for a negative number or an empty name.
    static std::string MergeLevelID(int locationNo, const std::string& levelName);
    // On the first match: foundMatch = group 1, valueToReplace = the whole match; both "" otherwise.
    bool TryReplaceByRegex(const std::string& value, const engine::Regex& regex, std::string& foundMatch,
                           std::string& valueToReplace) const;
    // FUNCTIONS::TryReplaceActorName: every occurrence of the first bracketed id becomes DEFAULT_CHARACTER.
    std::string TryReplaceActorName(const std::string& value) const;
    std::string GetReplacementById(const std::string& foundMatch) const;

    // Opens the store page of the application's package id.
    static void OpenApplicationStore();
    // The update dialog; confirming opens the store and shows the dialog again.
    void ShowUpdateDialog();
    // The number between the first "(" and the next ")", read with invariant rules; 0 when there is none.
    static float GetBundleNumberFromGameVersion(const std::string& versionString);
    // --- end of content switching ---

protected:
    void awake() override;
    void start() override;
    void onApplicationQuit() override;
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationPause(bool paused) override;

private:
    // --- Content switching state ---
    // False (and nothing changes) while a fade transition runs; else marks one running.
    bool TryBeginFadeTransition();
    // The callback, then the end of the fade transition.
    std::function<void()> EndingFadeTransition(std::function<void()> callback);
    // Covers the screen over duration real seconds and waits that long.
    engine::Routine FadeOutFor(float duration);

    void AddReturnToMap();
    // --- end of content switching state ---

    void StartUp();
    // The boot routine; a failure inside it stops start-up visibly instead of ending it unseen.
    engine::Routine RunBoot();
    void FailBoot(const std::string& message);
    // The splash state's flag; true once the state is gone, as it can report nothing more.
    bool SplashReportsOrGone(bool (SplashScreenState::*flag)() const) const;
    void RebuildLevelsHierarchy();
    bool IsIntroAvailable() const;

    // Pushes the splash state and waits for its images; none pushed when a debug start is due.
    engine::Routine ShowSplashScreens();
    void ContinueAfterRestart();
    // A debug start outside debug mode would leave no state set: it becomes a normal start.
    engine::Routine DropDebugStartOutsideDebugMode();
    void ReportMissingLevels(const std::string& sheetName, const std::string& otherSheetName,
                             const std::vector<std::string>& missing) const;

    engine::Ptr<Root::StateManager> _stateManager;
    std::unique_ptr<ROOT_MainSpreadSheet> mainSpreadSheet;
    std::unique_ptr<Root::DictionarySheet> _projectLangSheet;
    std::unique_ptr<Root::DictionarySheet> _commonLangSheet;
    std::unique_ptr<ROOT_LevelsHierarchy> _levelsHierarchy;
    // The splash state the boot pushed; none once it has left the stack.
    engine::Ptr<SplashScreenState> _splashScreenState;
    bool _transitionToAdditionalSceneActive = false;
    std::deque<engine::Ptr<IManager>> _managersToInit;
    bool _managersToInitDrained = false;
};

}  // namespace Root
