/*
 * Turns the rows of a timeline sheet into events, groups them into blocks and plays the blocks one
 * after another. Init copies the sheet and builds the blocks, Play sets the flags, and from then
 * on lateUpdate drives the current block: it starts the events in order, waits until they have
 * finished and moves on. After the last block the connected mode has to be finished too before the
 * timeline ends. The current block is a plain pointer that is used without a null check, so it
 * must point at a block at all times, also when none are built. Clear undoes what playing left in
 * the scene and has to come before another Init, because building only appends.
 */
#include "game/story/timeline/ROOT_Timeline.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/core/destroy.h"
#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "game/content/IBubbleCanvas.h"
#include "game/content/ROOT_ThemeManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/managers/Managers.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/data/modes/ITimeline.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/levels/hud/ROOT_Objective.h"
#include "game/levels/launcher/Togglable.h"
#include "game/story/timeline/TimelineEvent.h"
#include "game/ui/widgets/ROOT_Clock.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/popups/ROOT_StoryTextPopup.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_Timeline, Root::TimelinePlayer)

namespace {

constexpr std::string_view Dots = "...";

ROOT_IngameMenu* IngameMenu() {
    ROOT_UIManager* ui = Managers::UIManager();
    return ui ? ui->GameplayMenu() : nullptr;
}

// Returns whether the part was there, so TOGGLE... becomes TOGGLE with true. The early return also
// keeps the subtraction below from going under zero.
bool StripBack(std::string& text, std::string_view part) {
    if (!text.ends_with(part)) return false;
    text.erase(text.size() - part.size());
    return true;
}

bool StripFront(std::string& text, std::string_view part) {
    if (!text.starts_with(part)) return false;
    text.erase(0, part.size());
    return true;
}

// The view points into the row's own text, so it must not be kept after the row changes or goes
// away. An empty list gives an empty view.
template <class Args>
std::string_view FirstArg(const Args& args) {
    return args.empty() ? std::string_view() : std::string_view(args.front());
}

const char* TypeName(ROOT_Timeline::TimelineType type) {
    switch (type) {
        case ROOT_Timeline::TimelineType::Intro: return "Intro";
        case ROOT_Timeline::TimelineType::Gameplay: return "Gameplay";
        case ROOT_Timeline::TimelineType::Outro: return "Outro";
    }
    // Reached only by a value outside the enum.
    return "";
}

// The timeline making its events just now: a gameplay timeline is made before it becomes the launcher's.
ROOT_Timeline* MakingEvents = nullptr;

// Names the timeline making its events for the messages logged meanwhile, also when making them throws.
class MakingEventsScope {
public:
    // Remembers the timeline that was set before, so building one timeline while another is being
    // built restores the outer one afterwards.
    explicit MakingEventsScope(ROOT_Timeline& timeline) : _outer(std::exchange(MakingEvents, &timeline)) {}
    ~MakingEventsScope() { MakingEvents = _outer; }
    // A copy would restore the outer timeline a second time, at the wrong moment.
    MakingEventsScope(const MakingEventsScope&) = delete;
    MakingEventsScope& operator=(const MakingEventsScope&) = delete;

private:
    ROOT_Timeline* _outer;
};

std::string KindOf(const TimelineEvent& event) { return event.simpleTypeName(); }

// The view may be asked after the timeline has been destroyed; it holds an engine::Ptr for that
// reason and then gives an empty kind. The index is not checked, so the caller has to keep it
// between 0 and eventCount - 1.
ROOT_DebugManager::TimelineView ViewOf(engine::Ptr<ROOT_Timeline> timeline, std::optional<std::string> type) {
    ROOT_DebugManager::TimelineView view;
    view.type = std::move(type);
    view.row = timeline->CurrentEventIndex();
    view.eventCount = static_cast<int>(timeline->Events().size());
    view.kindAt = [timeline](int index) {
        const TimelineEvent* event = timeline.get() ? timeline->Events()[index].get() : nullptr;
        return event ? KindOf(*event) : std::string();
    };
    view.kindOf = KindOf;
    return view;
}

// Timeline messages name the launcher's current timeline and the event at its current index. Without one
// they say so, and name the row of the timeline making its events, if any.
std::optional<ROOT_DebugManager::TimelineView> CurrentTimelineView() {
    if (ROOT_Timeline* current = ROOT_Timeline::Current()) return ViewOf(current, TypeName(current->type));
    if (MakingEvents) return ViewOf(MakingEvents, std::nullopt);
    ROOT_DebugManager::TimelineView none;
    none.kindOf = KindOf;
    return none;
}

// Runs as part of static initialization, so messages can name the timeline without a set-up call.
// The variable exists only for that side effect.
[[maybe_unused]] const bool TimelineMessagesNameTheTimeline = [] {
    ROOT_DebugManager::SetCurrentTimelineProvider(CurrentTimelineView);
    return true;
}();

}  // namespace

// Null means that no mode has a say. The callers treat it like a mode that has finished.
Mechanics::ITimeline* ROOT_Timeline::ModeTimeline() {
    if (!Mechanics::MechanicsConnector::IsMechanicConnected()) return nullptr;
    const Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    return model ? model->Timeline() : nullptr;
}

void ROOT_Timeline::DestroyAllBubbles() {
    ROOT_UIManager* ui = Managers::UIManager();
    if (IBubbleCanvas* bubbles = ui ? ui->BubbleCanvas() : nullptr) bubbles->DestroyAllBubbles();
}

// A snapshot: events may destroy others, or the timeline, while the list is walked.
std::vector<engine::Ptr<TimelineEvent>> ROOT_Timeline::AliveEvents(const Block& block) {
    // The entries can still turn null after the copy is taken, when an event destroys another one,
    // so the loops test them again.
    std::vector<engine::Ptr<TimelineEvent>> alive;
    std::copy_if(block.events.begin(), block.events.end(), std::back_inserter(alive),
                 [](const engine::Ptr<TimelineEvent>& e) { return e.get() != nullptr; });
    return alive;
}

// --- Blocks ---

bool ROOT_Timeline::Block::Finished() const {
    // A destroyed event counts as finished, otherwise its block would wait for ever. A block
    // without events is finished too.
    return std::all_of(events.begin(), events.end(), [](const engine::Ptr<TimelineEvent>& e) {
        return !e.get() || e->Finished();
    });
}

bool ROOT_Timeline::Block::AllStarted() const {
    // Follows the same rule as Finished: destroyed events don't hold the block up, and an empty
    // block counts as started.
    return std::all_of(events.begin(), events.end(), [](const engine::Ptr<TimelineEvent>& e) {
        return !e.get() || e->Started();
    });
}

int ROOT_Timeline::GetBlockIndex(const Block* block) const {
    for (size_t i = 0; i < _blocks.size(); ++i) {
        if (_blocks[i].get() == block) return static_cast<int>(i);
    }
    // An unknown block gives 0, not an error, so an offset from it is counted from the first
    // block.
    return 0;
}

ROOT_Timeline::Block* ROOT_Timeline::GetOffsetBlock(const Block* block, int offset) const {
    const int index = GetBlockIndex(block) + offset;
    // Out of range leaves the current block in place: with three blocks, the offset 1 from index 2
    // gives 3 and the timeline stays on the last one.
    if (index < 0 || index >= static_cast<int>(_blocks.size())) return _currentBlock;
    return _blocks[index].get();
}

ROOT_Timeline::Block& ROOT_Timeline::GetLastBlock() {
    if (_blocks.empty()) return AddNewBlock();
    return *_blocks.back();
}

// The blocks are held by pointer, so their addresses stay valid while the list grows. Pointers
// such as the current block depend on that.
ROOT_Timeline::Block& ROOT_Timeline::AddNewBlock() { return *_blocks.emplace_back(std::make_unique<Block>()); }

// The index counts the events made, not the sheet's rows. If row 1 of three makes no event, row 2
// has the index 1.
ROOT_Timeline::Block* ROOT_Timeline::GetBlockByEventIndex(int index) const {
    for (const std::unique_ptr<Block>& block : _blocks) {
        if (std::ranges::find(block->eventIndices, index) != block->eventIndices.end()) return block.get();
    }
    return nullptr;
}

// Without blocks the answer is true, so the empty block used before building is handled as the
// last one.
bool ROOT_Timeline::IsLastBlock(const Block& block) const { return _blocks.empty() || &block == _blocks.back().get(); }

void ROOT_Timeline::SetCurrentBlockIndex(int index) {
    // An index out of range is ignored and the current block stays.
    if (index >= 0 && index < static_cast<int>(_blocks.size())) _currentBlock = _blocks[index].get();
}

void ROOT_Timeline::MoveToNextBlock() { _currentBlock = GetOffsetBlock(_currentBlock, 1); }

void ROOT_Timeline::PlayNextBlock() {
    MoveToNextBlock();
    // Delays are counted from the moment the block becomes current, so time spent in the block
    // before must not be left over.
    _blockTimer = 0;
}

void ROOT_Timeline::DestroyEvents() {
    for (const std::unique_ptr<Block>& block : _blocks) DestroyBlockEvents(*block);
}

void ROOT_Timeline::DestroyBlockEvents(Block& block) {
    // Goes from back to front, so later events are destroyed before the ones they followed. The
    // entries stay in the list.
    for (auto it = block.events.rbegin(); it != block.events.rend(); ++it) {
        if (TimelineEvent* timelineEvent = it->get()) engine::destroy(*timelineEvent);
    }
}

// --- Building ---

ROOT_Timeline::ROOT_Timeline() = default;
ROOT_Timeline::~ROOT_Timeline() = default;

ROOT_Timeline* ROOT_Timeline::Current() {
    const ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    return launcher ? Of(launcher->CurrentTimeline()) : nullptr;
}

// The sheet is not owned and has to outlive the timeline's use of it, since Reset and the time
// calculation read it again. Null gives an empty sheet.
void ROOT_Timeline::Init(const ROOT_TimelineSheet* sheet) {
    _sheetOriginal = sheet;
    // Building strips the dots from the event names, so it works on a copy and leaves the original
    // as it was.
    _sheetWorkingCopy = std::make_unique<ROOT_TimelineSheet>(sheet ? sheet->Clone() : ROOT_TimelineSheet());
    _sheetSize = static_cast<int>(_sheetWorkingCopy->Rows().size());
    _currentEventIndex = 0;
    _minigameEvents.clear();
    BuildBlocks();
    // Building uses this index to mark the row being made, so it has to go back to the start
    // before playing.
    _currentEventIndex = 0;
    _timelineWholeTime = CalculateWholeTime();
    _themeChanged = false;
    _currentStepNumber = 1;
    _lastSkippedStep = 0;
}

// Dots at the end of a name pull the next row into the same block; dots at the front pull this row
// into the block before. The rows A..., B, ...C and D give one block with A, B and C and a second
// one with D. The flag from the previous row has to be read before this row overwrites it.
void ROOT_Timeline::PrepareCreateEvent(TimelineSheetData& row, BlockType& blockType, bool& continueBlock) {
    blockType = continueBlock ? BlockType::CurrentBlock : BlockType::NewBlock;
    continueBlock = StripBack(row.ev, Dots);
    if (StripFront(row.ev, Dots)) blockType = BlockType::CurrentBlock;
}

void ROOT_Timeline::BuildBlocks() {
    const MakingEventsScope making(*this);
    bool allowToContinueBlock = true;
    int eventCounter = 0;
    std::vector<TimelineSheetData>& rows = _sheetWorkingCopy->Rows();
    for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
        // Messages logged while the event is made name this row.
        _currentEventIndex = index;
        BlockType blockType = BlockType::CurrentBlock;
        TimelineEvent* timelineEvent = CreateEvent(rows[index], blockType, index, allowToContinueBlock);
        // A row that makes no event opens no block and uses up no event index.
        if (!timelineEvent) continue;
        AddEventToBlock(timelineEvent, blockType);
        AddEventIndexToBlock(eventCounter++);
    }
    for (const std::unique_ptr<Block>& block : _blocks) {
        const TimelineEvent* last = block->events.empty() ? nullptr : block->events.back().get();
        // The last event of a block decides. Such a block ends the timeline even if more blocks
        // follow it.
        if (last && last->IsEndLevelEvent()) block->SetAsEndLevelBlock();
    }
    if (!_blocks.empty()) _currentBlock = _blocks.front().get();
}

void ROOT_Timeline::AddEventToBlock(TimelineEvent* timelineEvent, BlockType blockType) {
    Block& block = blockType == BlockType::NewBlock ? AddNewBlock() : GetLastBlock();
    block.events.emplace_back(timelineEvent);
}

void ROOT_Timeline::AddEventIndexToBlock(int index) { GetLastBlock().eventIndices.push_back(index); }

void ROOT_Timeline::AddToEvents(TimelineEvent& timelineEvent) { _events.emplace_back(&timelineEvent); }

float ROOT_Timeline::WholeTime() {
    // A negative value stands for a time not calculated yet.
    if (_timelineWholeTime < 0) _timelineWholeTime = CalculateWholeTime();
    return _timelineWholeTime;
}

// Adds up the row delays, but a delay enters the total only when a later ORDER or ENDLEVEL row
// closes the stretch. Delays of 2 and 3 before an ORDER with a delay of 1 give 6; delays after the
// last such row are lost. Rows within the tutorial's range add no delay, while CLOCK_TIME adds its
// argument directly, wherever it stands.
float ROOT_Timeline::CalculateWholeTime() {
    if (!_sheetOriginal) return 0;
    float total = 0;
    float pending = 0;
    int tutorialStart = 0;
    int tutorialEnd = _tutorialEndIndex;
    const std::vector<TimelineSheetData>& rows = _sheetOriginal->Rows();
    for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
        const TimelineSheetData& row = rows[index];
        const std::string name = row.EventName();
        if (name == "TUTORIAL") {
            if (const std::optional<int32_t> count = engine::parseInt(FirstArg(row.args))) {
                tutorialEnd = _tutorialEndIndex = index + *count - 1;
                tutorialStart = index;
            }
        }
        if (name == "CLOCK_TIME") total += engine::parseFloat32Invariant(FirstArg(row.args)).value_or(0.0f);
        const bool ends = name == "ORDER" || name == "ENDLEVEL";
        if (index < tutorialStart || index >= tutorialEnd) {
            pending += row.delay;
            // Takes the collected delays and sets them back to 0 in one step, so the next stretch
            // doesn't count them again.
            if (ends) total += std::exchange(pending, 0.0f);
        }
        if (name == "ENDLEVEL") break;
    }
    return total;
}

// --- Playing ---

void ROOT_Timeline::Play(bool onCutsceneSkipped) {
    if (_finished) {
        if (ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>()) launcher->OnTransition();
    }
    levelEventsFinished = false;
    _started = true;
    _onSkipCutsceneTriggerActive = onCutsceneSkipped;
    if (IsGameplay()) {
        ROOT_IngameMenu* menu = IngameMenu();
        if (ROOT_Clock* clock = menu ? menu->HudClock() : nullptr) clock->Init(WholeTime());
    }
    Resume();
}

// Stops more than the clock: neither update nor lateUpdate goes past its first line, so the events
// get no calls and the block's timer stands still.
void ROOT_Timeline::Pause() {
    SetTutorialClock(false);
    _isPaused = true;
}

void ROOT_Timeline::Resume() {
    _isPaused = false;
    SetTutorialClock(true);
}

void ROOT_Timeline::SetTutorialClock(bool running) {
    ROOT_IngameMenu* menu = IngameMenu();
    if (!menu) return;
    if (running) {
        menu->StartClock();
    } else {
        menu->StopClock();
    }
}

std::vector<engine::Ptr<TimelineEvent>> ROOT_Timeline::EventsOfAllBlocks() const {
    std::vector<engine::Ptr<TimelineEvent>> all;
    for (const std::unique_ptr<Block>& block : _blocks) {
        std::vector<engine::Ptr<TimelineEvent>> alive = AliveEvents(*block);
        all.insert(all.end(), alive.begin(), alive.end());
    }
    return all;
}

// The events of all blocks are called, not just those of the current one, and also before they
// have started. An event has to decide for itself whether there is something to do.
void ROOT_Timeline::update() {
    if (_isPaused) return;
    for (const engine::Ptr<TimelineEvent>& timelineEvent : EventsOfAllBlocks()) {
        // An event earlier in this loop may have destroyed this one since the list was made.
        if (timelineEvent.get()) timelineEvent->OnUpdate();
    }
}

void ROOT_Timeline::lateUpdate() {
    if (_isPaused) return;
    for (const engine::Ptr<TimelineEvent>& timelineEvent : EventsOfAllBlocks()) {
        if (timelineEvent.get()) timelineEvent->OnLateUpdate();
    }
    // Checked after the events ran, because one of them may have finished or cleared the timeline
    // in this very frame.
    if (!_started || _finished) return;
    DriveBlocks(static_cast<float>(engine::Time::deltaTime()));
}

// Takes at most one step a frame: start events, wait, move to the next block, or work towards the
// end.
void ROOT_Timeline::DriveBlocks(float deltaTime) {
    _blockTimer += deltaTime;
    Block& block = *_currentBlock;
    if (!block.AllStarted()) {
        if (!PlayCurrentBlock()) InitialActions();
        // Leaves at once, because a started event may have switched or cleared the blocks and the
        // reference above may no longer be valid.
        return;
    }
    if (!block.Finished()) InitialActions();
    // A block that ends the level is treated like the last one, so the blocks behind it are not
    // entered from here.
    if (!IsLastBlock(block) && !block.IsEndLevelBlock) {
        if (block.Finished()) PlayNextBlock();
        return;
    }
    if (!block.Finished()) {
        ReportModeNotFinished();
        return;
    }
    OnLastBlockFinished();
}

void ROOT_Timeline::OnLastBlockFinished() {
    // The first frame only notes that the events are done; the mode is asked a frame later at the
    // earliest.
    if (!_allEventsFinished) {
        _allEventsFinished = true;
        return;
    }
    Mechanics::ITimeline* mode = ModeTimeline();
    if (mode && !mode->Finished()) {
        ReportModeNotFinished();
        return;
    }
    if (IsGameplay() && mode) mode->OnFinish();
    // Without a launcher's timeline this timeline's own type decides.
    const ROOT_Timeline* current = Current();
    if (!(current ? current : this)->IsGameplay()) {
        FinishTimeline();
        return;
    }
    // Comes before the event below, so its listeners already find the objective complete.
    CompleteSideObjectiveAtEnd();
    // Play clears this flag, so the end is announced once for each time the timeline is played.
    if (!levelEventsFinished) {
        if (ROOT_EventManager* events = Managers::EventManager()) events->OnAllEventsFinished();
        OnLateUpdateEndLevel();
    }
    levelEventsFinished = true;
}

void ROOT_Timeline::CompleteSideObjectiveAtEnd() const {
    if (!IsGameplay() || !Mechanics::MechanicsConnector::IsMechanicConnected()) return;
    const Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    const ROOT_Minigame* gameplay = levelManager ? levelManager->MainGameplay() : nullptr;
    ROOT_Objective* objective = gameplay ? gameplay->CurrentSideObjective() : nullptr;
    // An objective that is already complete is left alone, so it isn't completed twice.
    if (objective && objective->SucceedAtTimelineEnd() && !objective->IsComplete()) objective->Complete(true);
}

void ROOT_Timeline::ReportModeNotFinished() const {
    if (!CONSTANTS::IF_DEBUG_MODE()) return;
    Mechanics::ITimeline* mode = ModeTimeline();
    if (mode && !mode->Finished()) mode->NotFinished();
}

void ROOT_Timeline::OnLateUpdateEndLevel() { FinishTimeline(); }

// Starts as many events of the block as are due and returns whether there was one. The order is
// strict: the first event that can't start yet holds back those behind it.
bool ROOT_Timeline::PlayCurrentBlock() {
    Block* block = _currentBlock;
    bool startedAny = false;
    for (const engine::Ptr<TimelineEvent>& entry : AliveEvents(*block)) {
        TimelineEvent* timelineEvent = entry.get();
        if (!timelineEvent || timelineEvent->Started()) continue;
        if (!timelineEvent->ConditionHolds()) {
            // The event is passed over without its effect. The loop stops here, so the next event
            // gets its turn in a later frame, and the timer is not set back.
            timelineEvent->PlayEmpty();
            break;
        }
        // The delay counts from the start of the event before. Delays of 1 and 2 seconds start at
        // 1 and 3 seconds into the block, and an event with delay 0 can start in the same frame as
        // its predecessor.
        if (_blockTimer < timelineEvent->Delay() || !CanTryToPlayNextEvent()) break;
        // Set before the event plays, because the event may move the index itself, as a tutorial
        // question answered with no does. Setting it afterwards would undo that jump.
        _currentEventIndex = timelineEvent->SourceRow();
        if (ROOT_InputManager* input = Managers::InputManager()) {
            input->OperativeTutorialBlocker = timelineEvent->IsTutorialEvent();
        }
        _blockTimer = 0;
        timelineEvent->TryPlaying();
        startedAny = true;
        ManageBrakes();
        UpdateTutorialSetup(*timelineEvent);
        // A started event may have finished the timeline or jumped to another block.
        if (_finished || block != _currentBlock) break;
    }
    return startedAny;
}

// Does the opening fade and the theme change, each guarded by its own flag. It is called while the
// timeline waits, in a frame that starts no event. Init clears the theme's flag but not the
// fade's.
void ROOT_Timeline::InitialActions() {
    if (!_initialFadeInDone) {
        _initialFadeInDone = true;
        if (ROOT_UIManager* ui = Managers::UIManager()) {
            if (_onSkipCutsceneTriggerActive) {
                ui->startRoutine(ui->FadeInWithDelay(SkippedCutsceneFadeDelaySeconds, FadeInSeconds));
            } else {
                ui->FadeIn(FadeInSeconds);
            }
        }
    }
    if (_themeChanged) return;
    if (ROOT_ThemeManager* themes = Managers::ThemeManager()) themes->SetCurrentTheme(ThemeFadeSeconds);
    _themeChanged = true;
}

void ROOT_Timeline::ManageBrakes() {
    // Looks at the front entry only, so the list has to be in ascending order. With breaks at 3
    // and 6, starting row 5 raises the step by one and leaves the 6.
    if (_breaks.empty() || _currentEventIndex < _breaks.front()) return;
    ++_currentStepNumber;
    _breaks.erase(_breaks.begin());
}

bool ROOT_Timeline::TutorialsOn() {
    if (!Mechanics::MechanicsConnector::IsMechanicConnected()) return false;
    const Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    return levelManager && levelManager->ShowTutorial();
}

// The start of the tutorial's own event stops the clock and blocks the input. While tutorials are
// on, this holds until the end event starts in a gameplay timeline. With tutorials off, the next
// started event lifts both at once and no end of a tutorial is announced.
void ROOT_Timeline::UpdateTutorialSetup(const TimelineEvent& startedEvent) {
    ROOT_InputManager* input = Managers::InputManager();
    if (&startedEvent == _tutorialEvent.get()) {
        SetTutorialClock(false);
        if (input) input->SetTutorialBlock(true);
        return;
    }
    const bool tutorialsOn = TutorialsOn();
    // An end index of 0 means that there is no tutorial to wait for.
    const bool tutorialEnded = &startedEvent == _tutorialEndEvent.get() || _tutorialEndIndex == 0;
    if (tutorialsOn && !(IsGameplay() && tutorialEnded)) return;
    SetTutorialClock(true);
    if (input) input->SetTutorialBlock(false);
    if (!tutorialsOn) return;
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnTutorialFinished(false);
}

bool ROOT_Timeline::LevelEventsFinished() const {
    const Mechanics::ITimeline* mode = ModeTimeline();
    return _currentBlock->Finished() && _allEventsFinished && (!mode || mode->Finished());
}

void ROOT_Timeline::RemoveMinigameEvent(TimelineEventMINIGAME* minigameEvent) {
    std::erase_if(_minigameEvents, [minigameEvent](const engine::Ptr<TimelineEventMINIGAME>& e) {
        // Also drops entries whose event has been destroyed.
        return e.get() == minigameEvent || !e.get();
    });
}

// --- Clearing ---

void ROOT_Timeline::Clear() {
    _started = false;
    _finished = false;
    _allEventsFinished = false;
    _currentEventIndex = 0;
    // The current block may be the one kept outside the list, which DestroyEvents doesn't reach.
    DestroyBlockEvents(*_currentBlock);
    DestroyEvents();
    _blocks.clear();
    _events.clear();
    _unbuiltBlock = Block();
    // The old current block was freed with the list. Pointing at the empty block keeps the next
    // frame and a second Clear from reading freed memory.
    _currentBlock = &_unbuiltBlock;
    for (const engine::Ptr<Togglable>& togglable : UsedTogglables) {
        // An object that was switched twice is in the list twice and is reset twice, which ends in
        // the same state.
        if (togglable.get()) togglable->Reset();
    }
    UsedTogglables.clear();
    ClearSpawnedActors();
    if (IsGameplay()) {
        if (Mechanics::ITimeline* mode = ModeTimeline()) mode->OnClear(false);
    }
    _blockTimer = 0;
    DestroyAllBubbles();
    ROOT_UIManager* ui = Managers::UIManager();
    if (ROOT_Popup* storyText = ui ? ui->StoryTextPopup() : nullptr) storyText->Close();
    _breaks.clear();
}

void ROOT_Timeline::ClearSpawnedActors() {
    ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    if (launcher) {
        // Only the launcher's map is changed in this loop, not the list being walked. Without a
        // launcher the names are just dropped.
        for (const std::string& name : SpawnedActors) ForgetSpawnedActor(*launcher, name);
    }
    SpawnedActors.clear();
    if (launcher) launcher->ClearAllActorsDictionary();
}

void ROOT_Timeline::ForgetSpawnedActor(ROOT_LevelLauncher& launcher, const std::string& name) {
    const auto entry = launcher.SpawnedActors.find(name);
    if (entry == launcher.SpawnedActors.end()) return;
    if (engine::GameObject* actor = entry->second.get()) {
        // The mode is told while the actor still exists, so it can let go of it.
        if (Mechanics::ITimeline* mode = ModeTimeline()) mode->OnClearSpawnedActor(actor);
        // An actor that is also a togglable is not destroyed; it only leaves the launcher's map.
        if (!actor->getComponent<Togglable>()) {
            // Renamed first, so a search by name doesn't find the actor on its way out instead of
            // a new one.
            actor->setName(name + "_BeingDestroyed");
            engine::destroy(*actor);
        }
    }
    launcher.SpawnedActors.erase(entry);
}

void ROOT_Timeline::Reset() {
    Clear();
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->SheetFadeIn(0);
    // Builds again from the original sheet. The working copy has lost its dots and would give
    // different blocks.
    Init(_sheetOriginal);
}

void ROOT_Timeline::Reload(const ROOT_TimelineSheet* sheet) {
    Clear();
    Init(sheet);
}

// The list only refers to the events and doesn't own them, so they have to be destroyed here along
// with the timeline.
void ROOT_Timeline::onDestroy() {
    for (const engine::Ptr<TimelineEvent>& timelineEvent : _events) {
        if (timelineEvent.get()) engine::destroy(*timelineEvent);
    }
}

}  // namespace Root
