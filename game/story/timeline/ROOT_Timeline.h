#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"
#include "game/data/economy/PaymentPopupGoal.h"
#include "game/data/services/TimelinePlayer.h"
#include "game/ui/popups/ROOT_COMMON_PaymentPopup.h"

namespace engine {
class GameObject;
}

namespace Mechanics {
class ITimeline;
}

namespace Root {

class ROOT_LevelLauncher;
class ROOT_Minigame;
class ROOT_PlayerProfile;
class Togglable;
class TimelineEvent;
class TimelineEventMINIGAME;

// The player of one timeline sheet (a level's or the game's intro or outro, or a level's gameplay). Init
// makes one event per row and groups them into blocks; while it plays, every frame updates all events
// and, after the frame, the block driver starts the current block's events by their delays, moves on when
// the block has finished and, at the end, finishes the timeline. A sheet that made no events ends on its
// second running frame.
class ROOT_Timeline : public TimelinePlayer {
public:
    // Whether a row's event joins the last block or opens a new one.
    enum class BlockType { CurrentBlock = 0, NewBlock = 1 };

    // Events that start one after another by their delays; the timeline waits until all have finished.
    class Block {
    public:
        std::vector<engine::Ptr<TimelineEvent>> events;  // in row order
        std::vector<int> eventIndices;                   // each event's ordinal among all events made
        bool IsEndLevelBlock = false;

        // Every event finished (one already destroyed cannot hold the block); true for an empty block.
        bool Finished() const;
        bool AllStarted() const;
        void SetAsEndLevelBlock() { IsEndLevelBlock = true; }
    };

    std::function<void()> onQueuedEventPlayed;

    ROOT_Timeline();
    ~ROOT_Timeline() override;

    // The player behind a face; none for another player or none.
    static ROOT_Timeline* Of(TimelinePlayer* player) { return dynamic_cast<ROOT_Timeline*>(player); }

    // --- Building and playing ---

    // Copies the sheet, makes its events and blocks and computes the whole time; plays nothing. The sheet
    // must outlive the timeline: Reset builds from it again.
    void Init(const ROOT_TimelineSheet* sheet) override;
    // Only forgets that the theme was set.
    void Init() { _themeChanged = false; }
    // Starts or restarts playback; a finished timeline first moves the level launcher on.
    void Play(bool onCutsceneSkipped) override;
    // Pause stops the HUD clock and holds all per-frame work; Resume undoes both.
    void Pause();
    void Resume();
    // Sets Finished only (the launcher stops a timeline with it).
    void ForceFinish() override { _finished = true; }
    // Destroys every event and block, resets the switched togglables, removes the spawned actors and
    // destroys the bubbles; the timeline stays built from nothing.
    void Clear() override;
    // Clear, an immediate sheet fade-in, then Init from the original sheet.
    void Reset();
    void ResetTimeline() { Reset(); }
    // Clear, then Init from the given sheet.
    void Reload(const ROOT_TimelineSheet* sheet);
    // Removes the actors this timeline spawned.
    void RevertChanges() { ClearSpawnedActors(); }

    // --- Skipping ---

    // Skips what is left of the current block and moves to the next.
    void Skip();
    // Skips the events of the current block that are still skippable.
    void SkipCurrentBlock();
    // Skips steps blocks, then pauses or plays on.
    void MultiSkip(int steps, bool pause);
    // Skips up to the next pending break, or to the end (which destroys the timeline).
    void SkipToBreak(bool startNextTimeline, bool ignoreBreaks) override;
    // Skips everything; the caller destroys the timeline.
    void SkipToEnd() override;
    // Jumps count rows on after a tutorial question; the rows jumped over never play.
    void TutorialSkip(int count);
    // Skip when the event's condition holds, else PlayEmpty.
    static void OnSkipCurrentBlock(TimelineEvent& timelineEvent);

    // --- State ---

    bool IsFinished() const override { return _finished; }
    bool AllEventsFinished() const { return _allEventsFinished; }
    bool Started() const { return _started; }
    bool IsPlaying() const override { return _started && !_finished; }
    bool IsPaused() const { return _isPaused; }
    bool ThemeChanged() const { return _themeChanged; }
    void MarkThemeAsChanged() { _themeChanged = true; }
    // The row of the event started last; after a skip the skipped row plus 2.
    int CurrentEventIndex() const { return _currentEventIndex; }
    int CurrentStepNumber() const { return _currentStepNumber; }
    bool SkippedEvents() const { return _skippedEvents; }
    float BlockTimer() const { return _blockTimer; }
    int SheetSize() const { return _sheetSize; }
    const std::vector<int>& PendingBreaks() const { return _breaks; }
    // The original sheet given to Init; none before.
    const ROOT_TimelineSheet* Sheet() const override { return _sheetOriginal; }
    const ROOT_TimelineSheet* SheetWorkingCopy() const { return _sheetWorkingCopy.get(); }
    const std::vector<engine::Ptr<TimelineEvent>>& Events() const { return _events; }
    // The level's current timeline: the one the launcher plays.
    static ROOT_Timeline* Current();

    // The sheet's whole play time: the delays up to the last ORDER or ENDLEVEL row, rows of a tutorial
    // left out, plus every CLOCK_TIME value. Computed on first use.
    float WholeTime();
    // The current block is finished, all events finished, and the mode's timeline has finished (true
    // without a mode).
    bool LevelEventsFinished() const;

    // --- Blocks ---

    const std::vector<std::unique_ptr<Block>>& Blocks() const { return _blocks; }
    Block* CurrentBlock() const { return _currentBlock; }
    int CurrentBlockIndex() const override { return GetBlockIndex(_currentBlock); }
    // Debug: the block at index becomes current; an index outside the blocks changes nothing.
    void SetCurrentBlockIndex(int index);
    // The block's position; 0 when it is not one of this timeline's blocks.
    int GetBlockIndex(const Block* block) const;
    // The block offset places after the given one when there is one, else the current block.
    Block* GetOffsetBlock(const Block* block, int offset) const;
    // The last block, appended when there is none.
    Block& GetLastBlock();
    Block& AddNewBlock();
    // The first block whose event indices hold index; none when no block does.
    Block* GetBlockByEventIndex(int index) const;
    // The next block becomes current (the last one stays) and the block timer starts again.
    void PlayNextBlock();
    // Destroys the events of every block, each block's from last to first.
    void DestroyEvents();

    // --- What events keep here ---

    std::vector<std::string> SpawnedActors;
    std::vector<engine::Ptr<Togglable>> UsedTogglables;
    std::string CurrentSheetActiveScene;
    unsigned KeepPlayingBoughtCount = 0;

    void RemoveMinigameEvent(TimelineEventMINIGAME* minigameEvent);
    bool AllMinigamesFinished() const { return _minigameEvents.empty(); }
    // The connected mode's level shows its tutorials.
    static bool TutorialsOn();

protected:
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

    // The end of a gameplay timeline's events; the base finishes the timeline.
    virtual void OnLateUpdateEndLevel();
    // Whether the driver may start the next event now.
    virtual bool CanTryToPlayNextEvent() const { return true; }

    // The dots of a row's keyword: the block type follows the flag the row before left (its "..." at the
    // end), a "..." at the start joins the last block; both dots are removed and the flag is the row's.
    static void PrepareCreateEvent(TimelineSheetData& row, BlockType& blockType, bool& continueBlock);
    // Every event a row made is listed here in row order.
    void AddToEvents(TimelineEvent& timelineEvent);
    // A BREAK row: the step goes up once an event at or past it has started or been skipped.
    void AddBreak(int rowIndex) { _breaks.push_back(rowIndex); }

private:
    static constexpr float FadeInSeconds = 0.5f;
    static constexpr float SkippedCutsceneFadeDelaySeconds = 1;
    static constexpr float ThemeFadeSeconds = 0.5f;

    // The current mode's timeline extension; none without a connected mode.
    static Mechanics::ITimeline* ModeTimeline();
    static void DestroyAllBubbles();
    static std::vector<engine::Ptr<TimelineEvent>> AliveEvents(const Block& block);

    void BuildBlocks();
    bool IsLastBlock(const Block& block) const;
    void MoveToNextBlock();
    static void DestroyBlockEvents(Block& block);
    std::vector<engine::Ptr<TimelineEvent>> EventsOfAllBlocks() const;
    // The event a row made joins the last block or opens a new one.
    void AddEventToBlock(TimelineEvent* timelineEvent, BlockType blockType);
    void AddEventIndexToBlock(int index);
    float CalculateWholeTime();

    // The block driver's steps.
    void DriveBlocks(float deltaTime);
    void OnLastBlockFinished();
    void CompleteSideObjectiveAtEnd() const;
    // Debug mode only: the mode's timeline is told it holds the end back.
    void ReportModeNotFinished() const;
    // Starts the current block's events whose delay has passed; true when it started one.
    bool PlayCurrentBlock();
    void InitialActions();
    // The step goes up when the current index has reached the first pending break.
    void ManageBrakes();
    void UpdateTutorialSetup(const TimelineEvent& startedEvent);
    static void SetTutorialClock(bool running);

    void ClearSpawnedActors();
    void ForgetSpawnedActor(ROOT_LevelLauncher& launcher, const std::string& name);
    // The events of the current block are skipped at most this many rounds before the stuck ones are
    // forced finished.
    int SkipRoundsLimit() const { return static_cast<int>(_blocks.size()) + 1; }
    // Forces finished, with an error, the events of the current block that a skip could not finish.
    void ForceFinishStuckEvents();
    // One Skip of a skip to a break or to the end; past the limit the stuck events are forced finished,
    // and a round after that the timeline is.
    void SkipRound(int round);
    // The block of the first event at or after the row, else the last block.
    Block* BlockAtOrAfterRow(int row);

    bool _themeChanged = false;
    bool _finished = false;
    bool _allEventsFinished = false;
    bool _started = false;
    bool _isPaused = false;
    bool _initialFadeInDone = false;
    int _currentEventIndex = 0;
    Block _unbuiltBlock;  // current until blocks are built
    Block* _currentBlock = &_unbuiltBlock;
    std::vector<std::unique_ptr<Block>> _blocks;
    std::vector<engine::Ptr<TimelineEvent>> _events;
    int _sheetSize = 0;
    std::unique_ptr<ROOT_TimelineSheet> _sheetWorkingCopy;
    const ROOT_TimelineSheet* _sheetOriginal = nullptr;
    float _blockTimer = 0;
    std::vector<int> _breaks;
    int _currentStepNumber = 1;
    int _lastSkippedStep = 0;
    bool _skippedEvents = false;
    bool _onSkipCutsceneTriggerActive = false;
    std::vector<engine::Ptr<TimelineEventMINIGAME>> _minigameEvents;
    bool levelEventsFinished = false;
    bool firstOutroCameraEvent = true;
    unsigned _priceToKeepPlaying = 0;
    float _timelineWholeTime = -1;
    engine::Ptr<TimelineEvent> _tutorialEvent;
    engine::Ptr<TimelineEvent> _tutorialEndEvent;
    int _tutorialEndIndex = 0;

public:
    // Event creation
    // The event of the working copy's row at index; none past the last row.
    TimelineEvent* CreateEventAtIndex(int index, BlockType& blockType, bool& allowToContinueBlock);
    // Settles the row's block type from its dots, splits off its "#" actor, then makes its event by the
    // keyword, else by the mode's timeline, else a do-nothing event with an error; none for a BREAK row.
    virtual TimelineEvent* CreateEvent(TimelineSheetData& row, BlockType& eventType, int index,
                                       bool& allowToContinueBlock);
    // The last "#" word of the row's actors becomes its timeline actor; the other "#" words are dropped.
    static void PrepareActors(TimelineSheetData& row);

    // Ending and failure
    using Goals = std::map<PaymentPopupGoal, bool>;
    // Records the watched state, raises the finish, destroys the events and the component and moves the
    // level launcher on.
    void FinishTimeline();
    // Records the cutscene that played: the level's intro or outro, or the game's own cutscene of the
    // sheet's type. 1 skipped, 2 watched; a stored state is never lowered.
    void SetCutsceneAsWatched(bool skipped) override;
    // The fail popup of a level: out of time (keep playing while a block follows), or a side objective
    // failed (back to the menu only).
    void FailLevel(bool failedBySide);
    void FailLevelByTimeout(const std::string& gainedScore, const Goals& goals);
    void FailTutorialByTimeout(const std::string& gainedScore, const Goals& goals);
    // Blocks the gameplay, keeps the objectives panel above the popup and opens the popup 2 s of real
    // time later.
    engine::Routine FailLevelByObjective(std::string gainedScore, Goals goals, bool showFailAnimation);
    virtual void FailLevelByObjective() {}
    virtual unsigned PriceToKeepPlaying() const { return 0; }
    virtual ROOT_COMMON_PaymentPopup::PaymentButtonData GetFailTutorialRestartButtonData(
        std::function<void()> failCallback);
    virtual ROOT_COMMON_PaymentPopup::PaymentButtonData GetFailRestartButtonData(std::function<void()> failCallback);
    // Pays the price and plays on from the next block; without the price only OnCantKeepPlayingAfterFail.
    void KeepPlayingAfterFail();
    // Gives up: to the map.
    void QuitAfterFail();
    // A tutorial level plays again from its start.
    void RestartAfterFail();
    // Puts the objectives panel back under parent and leaves for the main menu.
    void BackToMenu(const engine::Ptr<engine::GameObject>& parent);

protected:
    // While inside a level, the level's game pauses.
    virtual void OnCantKeepPlayingAfterFail();

private:
    struct EventMakers;
    TimelineEvent* CreateUnrecognizedEvent(const std::string& keyword);
    // The row's common values, and the event listed.
    void InitMadeEvent(TimelineEvent& te, const TimelineSheetData& row, int index);
    // A SPAWN row's event of an actor before its last joins the row's block at once.
    void AddSpawnToBlock(TimelineEvent& te, const TimelineSheetData& row, int index, BlockType& blockType);

    void RecordLevelCutscene(ROOT_PlayerProfile& profile, int state, bool skipped);
    void RecordGameCutscene(ROOT_PlayerProfile& profile, CutsceneType cutscene, int state, bool skipped);
    void OpenTimeoutPopup(const std::string& gainedScore, const Goals& goals, bool tutorial);
    // A popup button's action on this timeline, which may be gone by the time the button is pressed.
    std::function<void()> OnThisTimeline(void (ROOT_Timeline::*action)());
};

}  // namespace Root
