// The timeline's events made from its sheet rows: the keyword table and what each row checks.
#include <algorithm>
#include <iterator>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/core/managers/Managers.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/modes/ITimeline.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/modes/ROOT_MinigameManager.h"
#include "game/levels/launcher/IPathTarget.h"
#include "game/story/actors/ROOT_MovementGrid.h"
#include "game/story/actors/ROOT_PathTarget.h"
#include "game/story/events/TimelineEventACT.h"
#include "game/story/events/TimelineEventATTACH.h"
#include "game/story/events/TimelineEventAWARD.h"
#include "game/story/events/TimelineEventCAMERA.h"
#include "game/story/events/TimelineEventCLOCKTIME.h"
#include "game/story/events/TimelineEventCREDITSLINE.h"
#include "game/story/events/TimelineEventCUTSCENETEXT.h"
#include "game/story/events/TimelineEventDESPAWN.h"
#include "game/story/events/TimelineEventDETACH.h"
#include "game/story/events/TimelineEventFADEIN.h"
#include "game/story/events/TimelineEventFADEOUT.h"
#include "game/story/events/TimelineEventMINIGAME.h"
#include "game/story/events/TimelineEventOBJECTIVE.h"
#include "game/story/events/TimelineEventSOUND.h"
#include "game/story/events/TimelineEventSPAWN.h"
#include "game/story/events/TimelineEventSTORYACHIEVEMENT.h"
#include "game/story/events/TimelineEventTELEPORT.h"
#include "game/story/events/TimelineEventTEXT.h"
#include "game/story/events/TimelineEventTHEME.h"
#include "game/story/events/TimelineEventTOGGLE.h"
#include "game/story/events/TimelineEventTUTORIAL.h"
#include "game/story/events/TimelineEventTUTORIALHINT.h"
#include "game/story/events/TimelineEventVIDEO.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/story/timeline/TimelineEventDummy.h"
#include "game/story/timeline/TimelineEventENDLEVEL.h"

namespace Root {

namespace {

std::string First(const std::vector<std::string>& words) { return words.empty() ? std::string() : words.front(); }

// The next word off the row's argument queue; empty when there is none.
std::string TakeFirstArg(TimelineSheetData& row) {
    if (row.args.empty()) return "";
    std::string word = std::move(row.args.front());
    row.args.pop_front();
    return word;
}

// Every word off the row's argument queue; the last one, empty when there was none.
std::string TakeLastArg(TimelineSheetData& row) {
    std::string word = row.args.empty() ? std::string() : std::move(row.args.back());
    row.args.clear();
    return word;
}

bool IsBlank(const std::string& text) { return engine::trim(text).empty(); }

void Error(const std::string& message, const std::string& value = "", const TimelineEvent* te = nullptr) {
    ROOT_DebugManager::TimelineError(message, value, te);
}

void Warning(const std::string& message, const std::string& value = "", const TimelineEvent* te = nullptr) {
    ROOT_DebugManager::TimelineWarning(message, value, te);
}

// The level's active path target of the name; none without a launcher.
ROOT_PathTarget* FindActivePathTarget(const std::string& place) {
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    if (!launcher) return nullptr;
    std::vector<engine::Ptr<engine::Component>> targets;
    for (const engine::Ptr<IPathTarget>& target : launcher->PathTargets) {
        targets.push_back(target.cast<engine::Component>());
    }
    return dynamic_cast<ROOT_PathTarget*>(FUNCTIONS::FindActiveListElementByName(&targets, place));
}

// A grid place, or the name of an active path target of the level.
bool IsKnownPlace(const std::string& place) {
    engine::Vector3 position;
    if (ROOT_TimelineSheet::TryParseLocation(place, position)) return true;
    return FindActivePathTarget(place) != nullptr;
}

// A SPAWN place: the path target of the active object of that name when it is no grid place.
ROOT_PathTarget* FindSpawnTarget(const std::string& place) {
    const engine::GameObject* object = engine::findObject(place);
    return object ? object->getComponent<ROOT_PathTarget>() : nullptr;
}

// Where a TELEPORT to a path target lands: its seat, else its node.
engine::Vector3 PathTargetPosition(const ROOT_PathTarget& target) {
    if (const Chair* seat = target.seat.get()) return seat->transform().position();
    if (const ROOT_MovementGraphNode* node = target.node.get()) return node->transform().position();
    return target.transform().position();
}

// The grid of the location a TELEPORT row's place is read in: the one active grid, or the grid of the
// sheet's active scene once a SCENE row named one.
const ROOT_MovementGrid* FindTeleportGrid(const std::string& activeScene, const std::string& place,
                                          const TimelineEvent* te) {
    const std::vector<ROOT_MovementGrid*> grids = engine::findObjectsOfType<ROOT_MovementGrid>(true);
    if (grids.empty()) {
        Error("there is no locations! We can't find any grid for given place!", place, te);
        return nullptr;
    }
    if (!activeScene.empty()) {
        if (grids.size() == 1) return grids.front();
        const auto inScene = std::ranges::find_if(grids, [&](const ROOT_MovementGrid* grid) {
            const engine::Scene* scene = grid->gameObject().scene();
            return scene && scene->name() == activeScene;
        });
        return inScene == grids.end() ? nullptr : *inScene;
    }
    std::vector<ROOT_MovementGrid*> active;
    std::ranges::copy_if(grids, std::back_inserter(active),
                         [](const ROOT_MovementGrid* grid) { return grid->gameObject().activeInHierarchy(); });
    if (active.empty()) {
        Error("there is no active locations! You need to add SCENE events!", place, te);
        return nullptr;
    }
    if (active.size() > 1) {
        Error("you have multiple scenes active! Only one scene can be active!", "", te);
        return nullptr;
    }
    return active.front();
}

// The world position of a TELEPORT row's grid place; an unreadable place keeps what was read of it.
engine::Vector3 TeleportGridPosition(const std::string& activeScene, const std::string& place,
                                     const TimelineEvent* te) {
    const ROOT_MovementGrid* grid = FindTeleportGrid(activeScene, place, te);
    engine::Vector3 position;
    if (!ROOT_TimelineSheet::TryParseLocation(place, position) && !place.empty()) {
        Error("bad/unknown place", place, te);
        return position;
    }
    return TimelineEventSPAWN::GridPlaceToWorld(grid, position);
}

constexpr char kWalk[] = "walk";
constexpr char kRun[] = "run";

// A place of an actor's walk: an active path target of that name, else a grid place.
TimelineEventACT::ActTarget ActTargetAt(const std::string& place, const TimelineEvent* te) {
    TimelineEventACT::ActTarget target;
    if (ROOT_PathTarget* pathTarget = FindActivePathTarget(place)) {
        target.pathTarget = pathTarget;
        return target;
    }
    if (!ROOT_TimelineSheet::TryParseLocation(place, target.position) && !place.empty()) {
        Error("ACT bad unknown place", place, te);
    }
    return target;
}

// The actor-moving keywords' values: one actor; "~walk" arguments name the walk of every target and the
// others are emotes; each place is a target ("place@animation" is the old way of naming the walk of that
// target and those after it).
void InitActorEvent(TimelineEventACT& te, const TimelineSheetData& row, std::string walk) {
    if (row.actors.size() != 1) Error(row.ev + " supports exactly one actor", engine::join(row.actors, " "), &te);
    std::queue<std::string> emotes;
    std::string globalWalk;
    for (const std::string& word : row.args) {
        if (engine::startsWith(word, "~")) {
            globalWalk = word.substr(1);
        } else {
            emotes.push(word);
        }
    }
    std::queue<TimelineEventACT::ActTarget> targets;
    std::queue<std::string> walks;
    for (const std::string& word : row.places) {
        const size_t at = word.find('@');
        if (at != std::string::npos) {
            walk = word.substr(at + 1);
            Warning("You are using an obsolete way for setting movement animation: ", word.substr(at), &te);
        }
        targets.push(ActTargetAt(word.substr(0, at), &te));
        walks.push(walk);
    }
    te.Init(First(row.actors), std::move(targets), row.text, std::move(emotes), row.duration, std::move(walks),
            globalWalk, row.textModifier);
}

}  // namespace

// The keyword table: each keyword's maker, and what its row checks or records once the event is made.
// Kinds still to come are made as TimelineEventDummy after the same checks.
struct ROOT_Timeline::EventMakers {
    // One row being made into events.
    struct Row {
        ROOT_Timeline& timeline;
        TimelineSheetData& data;
        int index;
        BlockType& blockType;
        bool& continueBlock;
    };
    using Maker = TimelineEvent* (*)(Row& row);
    using Rule = void (*)(Row& row, TimelineEvent* te);
    struct Keyword {
        std::string_view name;
        Maker make;
        Rule rule;
    };

    template <class Kind>
    static Kind* Add(Row& row) {
        return row.timeline.gameObject().addComponent<Kind>();
    }
    template <class Kind>
    static TimelineEvent* Make(Row& row) {
        return Add<Kind>(row);
    }
    // The kind made and given its row's values.
    template <class Kind, class... Values>
    static Kind* AddWith(Row& row, Values&&... values) {
        Kind* te = Add<Kind>(row);
        te->Init(std::forward<Values>(values)...);
        return te;
    }
    static TimelineEvent* NoEvent(Row&) { return nullptr; }

    template <class Kind, const char* Walk>
    static TimelineEvent* MakeActor(Row& row) {
        Kind* te = Add<Kind>(row);
        InitActorEvent(*te, row.data, Walk);
        return te;
    }

    // One event per actor, each at its place (the last place for the actors past the places) with its own
    // start animation. Every event but the last joins the row's block here; the last is the row's own.
    static TimelineEvent* MakeSpawns(Row& row) {
        const std::vector<std::string>& actors = row.data.actors;
        const std::vector<std::string>& places = row.data.places;
        TimelineEventSPAWN* te = nullptr;
        for (size_t i = 0; i < actors.size(); ++i) {
            if (te) row.timeline.AddSpawnToBlock(*te, row.data, row.index, row.blockType);
            te = Add<TimelineEventSPAWN>(row);
            const std::string place = i < places.size() ? places[i] : places.empty() ? "" : places.back();
            if (!place.empty() && !IsKnownPlace(place)) Error("SPAWN set valid place", place, te);
            InitSpawn(*te, actors[i], place, TakeFirstArg(row.data));
        }
        return te;
    }
    static void InitSpawn(TimelineEventSPAWN& te, const std::string& actor, const std::string& place,
                          const std::string& animation) {
        engine::Vector3 position;
        if (ROOT_TimelineSheet::TryParseLocation(place, position)) {
            te.Init(actor, position, animation);
        } else {
            te.Init(actor, FindSpawnTarget(place), animation);
        }
    }

    // The target is worked out while the row is made, in the scene the SCENE rows above named.
    static TimelineEvent* MakeTeleport(Row& row) {
        auto* te = Add<TimelineEventTELEPORT>(row);
        const std::string place = First(row.data.places);
        ROOT_PathTarget* target = FindActivePathTarget(place);
        const engine::Vector3 position =
            target ? PathTargetPosition(*target) : TeleportGridPosition(row.timeline.CurrentSheetActiveScene, place, te);
        te->Init(First(row.data.actors), position, TakeLastArg(row.data), target);
        return te;
    }

    // The first actor leads; every argument names a follower, and the row's queue stays as it is.
    template <class Kind>
    static TimelineEvent* MakeFollowing(Row& row) {
        return AddWith<Kind>(row, First(row.data.actors),
                             std::vector<std::string>(row.data.args.begin(), row.data.args.end()));
    }

    // A minigame of the level scene named by the first argument; no event without one. A popup is
    // closable, closes on a click and is started and ticked by the timeline; a listed minigame stays in
    // the timeline's minigame list until its event finishes.
    template <bool Popup, bool Listed>
    static TimelineEvent* MakeMinigame(Row& row) {
        const std::string keyword = row.data.ev;
        if (row.data.args.empty()) {
            Warning(keyword + " missing arg, skipping");
            return nullptr;
        }
        ROOT_Minigame* minigame = nullptr;
        const ROOT_MinigameManager* minigames = Managers::MinigameManager();
        if (!minigames || !minigames->TryGetMinigame(TakeFirstArg(row.data), minigame)) {
            Warning(keyword + " cannot find QTE, skipping");
            return nullptr;
        }
        auto* te = Add<TimelineEventMINIGAME>(row);
        std::function<void()> onFinish;
        if constexpr (Listed) {
            row.timeline._minigameEvents.emplace_back(te);
            onFinish = [timeline = engine::Ptr<ROOT_Timeline>(&row.timeline), te] {
                if (ROOT_Timeline* owner = timeline.get()) owner->RemoveMinigameEvent(te);
            };
        }
        te->Init(minigame, row.data.actors, First(row.data.places), row.data.text, Popup, Popup, Popup,
                 std::move(onFinish));
        return te;
    }

    // The rewards are a copy of the arguments: the row keeps them.
    static TimelineEvent* MakeAward(Row& row) {
        return AddWith<TimelineEventAWARD>(row, row.data.args, row.data.text);
    }
    static TimelineEvent* MakeObjective(Row& row) {
        return AddWith<TimelineEventOBJECTIVE>(row, row.data.text, TakeFirstArg(row.data));
    }
    static TimelineEvent* MakeStoryAchievement(Row& row) {
        return AddWith<TimelineEventSTORYACHIEVEMENT>(row, TakeLastArg(row.data));
    }

    // The tutorial's event and its last row, which ends the tutorial's hold on the input.
    static TimelineEvent* MakeTutorial(Row& row) {
        const std::string linesToSkip = TakeFirstArg(row.data);
        auto* te = Add<TimelineEventTUTORIAL>(row);
        te->Init(row.data.text, &row.timeline, linesToSkip, First(row.data.actors));
        row.timeline._tutorialEvent = te;
        row.timeline._tutorialEndIndex = row.index + engine::parseIntOr0(linesToSkip) - 1;
        return te;
    }
    static TimelineEvent* MakeTutorialHint(Row& row) {
        return AddWith<TimelineEventTUTORIALHINT>(row, First(row.data.actors), First(row.data.places), row.data.text,
                                                  TakeFirstArg(row.data));
    }

    static void Act(Row& row, TimelineEvent* te) {
        if (!IsBlank(row.data.text)) Warning("ACT with text is obsolete. Use DIALOGUE instead.", "", te);
    }
    static void Dialogue(Row& row, TimelineEvent* te) {
        if (IsBlank(row.data.text)) Error("DIALOGUE event has to have text.", "", te);
    }
    static void ActRun(Row&, TimelineEvent* te) {
        Warning("ACT_R is obsolete. Use ACT instead.", "", te);
    }

    // The first #actor names the togglable (or actor); the #arg words are its states.
    static TimelineEvent* MakeToggle(Row& row) {
        return AddWith<TimelineEventTOGGLE>(row, First(row.data.actors), row.data.args);
    }

    static void Toggle(Row& row, TimelineEvent* te) {
        if (row.data.actors.empty()) Error("TOGGLE event has to have actor", "", te);
    }

    // A SCENE row with #arg 1 makes its scene the one later rows place their actors in.
    static void Scene(Row& row, TimelineEvent* te) {
        const std::vector<std::string>& actors = row.data.actors;
        if (actors.empty()) {
            Error("SCENE event has to have scene name!", "", te);
        } else if (actors.size() > 1) {
            Error("SCENE event can only have one scene name!", "", te);
        }
        const auto& args = row.data.args;
        if (args.empty()) {
            Error("SCENE event has to have #arg parameter!", "", te);
            return;
        }
        if (args.size() > 1) Error("SCENE event can only have one #arg parameter (1 or 0)!", "", te);
        const std::optional<int> active = engine::parseInt(args.front());
        if (!active || *active == 0) return;
        if (*active == 1) {
            row.timeline.CurrentSheetActiveScene = First(actors);
            return;
        }
        Error("SCENE event #arg parameter can only be 1 or 0!", "", te);
    }

    // x, y and size from the first three places; an outro's first camera move takes at least a second.
    static TimelineEvent* MakeCamera(Row& row) {
        auto* te = Add<TimelineEventCAMERA>(row);
        const std::vector<std::string>& places = row.data.places;
        const auto number = [&places](size_t i, float otherwise) {
            if (i >= places.size() || places[i].empty()) return otherwise;
            return engine::parseFloat32Invariant(places[i]).value_or(otherwise);
        };
        float size = number(2, 1);
        if (size <= 0) {
            Error("CAMERA size(third number in #place) must be greater than 0", places[2], te);
            size = 1;
        }
        if (row.timeline.IsOutro() && row.timeline.firstOutroCameraEvent) {
            row.timeline.firstOutroCameraEvent = false;
            if (row.data.duration <= 0) row.data.duration = 1;
        }
        te->Init({number(0, 0), number(1, 0)}, size, row.data.duration);
        return te;
    }

    template <class Kind>
    static TimelineEvent* MakeFade(Row& row) {
        return AddWith<Kind>(row, row.data.duration);
    }

    // The sound text is the last argument.
    static TimelineEvent* MakeSound(Row& row) {
        auto* te = Add<TimelineEventSOUND>(row);
        if (row.data.args.empty()) Error("SOUND event can't have empty #arg field", "", te);
        te->Init(TakeLastArg(row.data));
        return te;
    }

    static TimelineEvent* MakeTheme(Row& row) {
        return AddWith<TimelineEventTHEME>(row, First(row.data.actors), row.data.duration);
    }

    static TimelineEvent* MakeText(Row& row) {
        return AddWith<TimelineEventTEXT>(row, row.data.text);
    }

    static TimelineEvent* MakeCutsceneText(Row& row) {
        return AddWith<TimelineEventCUTSCENETEXT>(row, row.data.text, row.data.duration, First(row.data.places),
                                                  engine::parseIntOr0(TakeFirstArg(row.data)));
    }

    static TimelineEvent* MakeCreditsLine(Row& row) {
        return AddWith<TimelineEventCREDITSLINE>(row, row.data.text);
    }

    static TimelineEvent* MakeVideo(Row& row) {
        return AddWith<TimelineEventVIDEO>(row, TakeFirstArg(row.data));
    }

    // The clock's seconds are read by the whole-time count; here only their form is checked.
    static void ClockTime(Row& row, TimelineEvent* te) {
        const auto& args = row.data.args;
        if (args.empty()) {
            Error("CLOCK_TIME event can't have empty #arg field", "", te);
            return;
        }
        if (args.size() > 1) Error("CLOCK_TIME event can have only one argument in #arg field", "", te);
        if (!engine::parseFloat32Invariant(args.back())) {
            Error("CLOCK_TIME event needs #arg to be in the same format as this: 152.21", "", te);
        }
    }

    static void ShowDescription(Row&, TimelineEvent* te) {
        Warning("SHOW_DESCRIPTION is obsolete. Use OBJECTIVE instead", "", te);
    }
    static void HideDescription(Row&, TimelineEvent* te) {
        Warning("HIDE_DESCRIPTION is obsolete. Use OBJECTIVE instead", "", te);
    }

    // The row after the level's end opens a new block.
    static void EndLevel(Row& row, TimelineEvent*) { row.continueBlock = false; }
    static void Break(Row& row, TimelineEvent*) { row.timeline.AddBreak(row.index); }

    static const Keyword Keywords[];

    // The event of the row's keyword; none for a keyword not in the table and for rows that make none.
    static TimelineEvent* MakeByKeyword(Row& row);
};

const ROOT_Timeline::EventMakers::Keyword ROOT_Timeline::EventMakers::Keywords[] = {
    {"ACT", &MakeActor<TimelineEventACT, kWalk>, &Act},
    {"DIALOGUE", &MakeActor<TimelineEventACT, kWalk>, &Dialogue},
    {"ACT_R", &MakeActor<TimelineEventACT, kRun>, &ActRun},
    {"DESPAWN", &MakeActor<TimelineEventDESPAWN, kWalk>, nullptr},
    {"SPAWN", &MakeSpawns, nullptr},
    {"TELEPORT", &MakeTeleport, nullptr},
    {"ATTACH", &MakeFollowing<TimelineEventATTACH>, nullptr},
    {"DETACH", &MakeFollowing<TimelineEventDETACH>, nullptr},
    {"TOGGLE", &MakeToggle, &Toggle},
    {"SCENE", &MakeToggle, &Scene},
    {"CAMERA", &MakeCamera, nullptr},
    {"FADEIN", &MakeFade<TimelineEventFADEIN>, nullptr},
    {"FADEOUT", &MakeFade<TimelineEventFADEOUT>, nullptr},
    {"SOUND", &MakeSound, nullptr},
    {"THEME", &MakeTheme, nullptr},
    {"TEXT", &MakeText, nullptr},
    {"CUTSCENETEXT", &MakeCutsceneText, nullptr},
    {"CREDITS_LINE", &MakeCreditsLine, nullptr},
    {"VIDEO", &MakeVideo, nullptr},
    {"CLOCK_TIME", &Make<TimelineEventCLOCKTIME>, &ClockTime},
    {"AWARD", &MakeAward, nullptr},
    {"MINIGAME", &MakeMinigame<false, true>, nullptr},
    {"QTE", &MakeMinigame<false, false>, nullptr},
    {"POPUP", &MakeMinigame<true, false>, nullptr},
    {"OBJECTIVE", &MakeObjective, nullptr},
    {"SHOW_DESCRIPTION", &MakeObjective, &ShowDescription},
    {"HIDE_DESCRIPTION", &MakeObjective, &HideDescription},
    {"ACHIEVEMENT", &MakeStoryAchievement, nullptr},
    {"TUTORIAL", &MakeTutorial, nullptr},
    {"TUTORIAL_HINT", &MakeTutorialHint, nullptr},
    {"ENDLEVEL", &Make<TimelineEventENDLEVEL>, &EndLevel},
    {"BREAK", &NoEvent, &Break},
};

TimelineEvent* ROOT_Timeline::EventMakers::MakeByKeyword(Row& row) {
    for (const Keyword& keyword : Keywords) {
        if (keyword.name != row.data.ev) continue;
        TimelineEvent* te = keyword.make(row);
        if (keyword.rule) keyword.rule(row, te);
        return te;
    }
    return nullptr;
}

TimelineEvent* ROOT_Timeline::CreateEventAtIndex(int index, BlockType& blockType, bool& allowToContinueBlock) {
    blockType = BlockType::CurrentBlock;
    if (!_sheetWorkingCopy) return nullptr;
    std::vector<TimelineSheetData>& rows = _sheetWorkingCopy->Rows();
    if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
    return CreateEvent(rows[index], blockType, index, allowToContinueBlock);
}

TimelineEvent* ROOT_Timeline::CreateEvent(TimelineSheetData& row, BlockType& eventType, int index,
                                          bool& allowToContinueBlock) {
    PrepareCreateEvent(row, eventType, allowToContinueBlock);
    PrepareActors(row);
    EventMakers::Row making{*this, row, index, eventType, allowToContinueBlock};
    TimelineEvent* te = EventMakers::MakeByKeyword(making);
    Mechanics::ITimeline* mode = ModeTimeline();
    if (!te && mode) te = mode->CreateEvent(this, row, allowToContinueBlock);
    // A keywordless row continues the mode's event above it; the mode reports a row it cannot continue.
    const bool continuesModeEvent = mode && row.ev.empty();
    if (!te && row.ev != "BREAK" && !continuesModeEvent) te = CreateUnrecognizedEvent(row.ev);
    if (te) InitMadeEvent(*te, row, index);
    if (index == _tutorialEndIndex) _tutorialEndEvent = te;
    return te;
}

void ROOT_Timeline::PrepareActors(TimelineSheetData& row) {
    std::vector<std::string> actors;
    std::string timelineActor;
    for (std::string& word : row.actors) {
        if (engine::startsWith(word, "#")) {
            timelineActor = std::move(word);
        } else {
            actors.push_back(std::move(word));
        }
    }
    row.actors = std::move(actors);
    row.timelineActor = std::move(timelineActor);
}

TimelineEvent* ROOT_Timeline::CreateUnrecognizedEvent(const std::string& keyword) {
    if (keyword.empty()) {
        Error("Event with empty name.");
    } else {
        Error("Unrecognized base timeline event name: " + keyword +
              " Check if this event is not mechanic timeline event.");
    }
    return gameObject().addComponent<TimelineEventDummy>();
}

void ROOT_Timeline::InitMadeEvent(TimelineEvent& te, const TimelineSheetData& row, int index) {
    te.BaseInit(this, [conditions = row.conditions] { return ROOT_TimelineSheet::AnyEventConditionMet(conditions); },
                row.delay, index);
    AddToEvents(te);
}

void ROOT_Timeline::AddSpawnToBlock(TimelineEvent& te, const TimelineSheetData& row, int index, BlockType& blockType) {
    InitMadeEvent(te, row, index);
    AddEventToBlock(&te, blockType);
    blockType = BlockType::CurrentBlock;
}

}  // namespace Root
