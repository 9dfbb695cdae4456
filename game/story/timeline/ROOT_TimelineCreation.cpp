// The timeline's events made from its sheet rows: the keyword table and what each row checks.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/core/game_object.h"
#include "game/core/FUNCTIONS.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/data/MechanicsConnector.h"
#include "game/levels/ROOT_LevelLauncher.h"
#include "game/levels/ROOT_MinigameManager.h"
#include "game/levels/IPathTarget.h"
#include "game/story/events/TimelineEventCAMERA.h"
#include "game/story/events/TimelineEventCLOCKTIME.h"
#include "game/story/events/TimelineEventCREDITSLINE.h"
#include "game/story/events/TimelineEventCUTSCENETEXT.h"
#include "game/story/events/TimelineEventFADEIN.h"
#include "game/story/events/TimelineEventFADEOUT.h"
#include "game/story/events/TimelineEventSOUND.h"
#include "game/story/events/TimelineEventTEXT.h"
#include "game/story/events/TimelineEventTHEME.h"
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

// Every word taken off the row's argument queue; the last one, empty when there was none.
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

// A grid place, or the name of an active path target of the level.
bool IsKnownPlace(const std::string& place) {
    engine::Vector3 position;
    if (ROOT_TimelineSheet::TryParseLocation(place, position)) return true;
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    if (!launcher) return false;
    std::vector<engine::Ptr<engine::Component>> targets;
    for (const engine::Ptr<IPathTarget>& target : launcher->PathTargets) {
        targets.push_back(target.cast<engine::Component>());
    }
    return FUNCTIONS::FindActiveListElementByName(&targets, place) != nullptr;
}

// What the actor-moving keywords check: one actor, and places that exist ("place@animation" is the old
// way of naming the movement animation).
void CheckActorRow(const std::string& keyword, const TimelineSheetData& row, const TimelineEvent* te) {
    if (row.actors.size() != 1) Error(keyword + " supports exactly one actor", engine::join(row.actors, " "), te);
    for (const std::string& word : row.places) {
        const size_t at = word.find('@');
        if (at != std::string::npos) {
            Warning("You are using an obsolete way for setting movement animation: ", word.substr(at), te);
        }
        const std::string place = word.substr(0, at);
        if (!place.empty() && !IsKnownPlace(place)) Error("ACT bad unknown place", place, te);
    }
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
    static TimelineEvent* NoEvent(Row&) { return nullptr; }

    // One event per actor, each at its place (the last place for the actors past the places). Every event
    // but the last joins the row's block here; the last is the row's own.
    template <class Kind>
    static TimelineEvent* MakeSpawns(Row& row) {
        const std::vector<std::string>& actors = row.data.actors;
        const std::vector<std::string>& places = row.data.places;
        TimelineEvent* te = nullptr;
        for (size_t i = 0; i < actors.size(); ++i) {
            if (te) row.timeline.AddSpawnToBlock(*te, row.data, row.index, row.blockType);
            te = Make<Kind>(row);
            const std::string place = i < places.size() ? places[i] : places.empty() ? "" : places.back();
            if (!place.empty() && !IsKnownPlace(place)) Error("SPAWN set valid place", place, te);
        }
        return te;
    }

    // A minigame of the level scene named by the first argument; no event without one.
    template <class Kind>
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
        return Make<Kind>(row);
    }

    // The tutorial's event and its last row, which ends the tutorial's hold on the input.
    template <class Kind>
    static TimelineEvent* MakeTutorial(Row& row) {
        TimelineEvent* te = Make<Kind>(row);
        row.timeline._tutorialEvent = te;
        row.timeline._tutorialEndIndex = row.index + engine::parseIntOr0(TakeFirstArg(row.data)) - 1;
        return te;
    }

    static void Act(Row& row, TimelineEvent* te) {
        CheckActorRow("ACT", row.data, te);
        if (!IsBlank(row.data.text)) Warning("ACT with text is obsolete. Use DIALOGUE instead.", "", te);
    }
    static void Dialogue(Row& row, TimelineEvent* te) {
        CheckActorRow("DIALOGUE", row.data, te);
        if (IsBlank(row.data.text)) Error("DIALOGUE event has to have text.", "", te);
    }
    static void ActRun(Row& row, TimelineEvent* te) {
        Warning("ACT_R is obsolete. Use ACT instead.", "", te);
        CheckActorRow("ACT_R", row.data, te);
    }
    static void Despawn(Row& row, TimelineEvent* te) { CheckActorRow("DESPAWN", row.data, te); }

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
        auto* te = Add<Kind>(row);
        te->Init(row.data.duration);
        return te;
    }

    // The sound text is the last argument.
    static TimelineEvent* MakeSound(Row& row) {
        auto* te = Add<TimelineEventSOUND>(row);
        if (row.data.args.empty()) Error("SOUND event can't have empty #arg field", "", te);
        te->Init(TakeLastArg(row.data));
        return te;
    }

    static TimelineEvent* MakeTheme(Row& row) {
        auto* te = Add<TimelineEventTHEME>(row);
        te->Init(First(row.data.actors), row.data.duration);
        return te;
    }

    static TimelineEvent* MakeText(Row& row) {
        auto* te = Add<TimelineEventTEXT>(row);
        te->Init(row.data.text);
        return te;
    }

    static TimelineEvent* MakeCutsceneText(Row& row) {
        auto* te = Add<TimelineEventCUTSCENETEXT>(row);
        te->Init(row.data.text, row.data.duration, First(row.data.places), engine::parseIntOr0(TakeFirstArg(row.data)));
        return te;
    }

    static TimelineEvent* MakeCreditsLine(Row& row) {
        auto* te = Add<TimelineEventCREDITSLINE>(row);
        te->Init(row.data.text);
        return te;
    }

    static TimelineEvent* MakeVideo(Row& row) {
        auto* te = Add<TimelineEventVIDEO>(row);
        te->Init(TakeFirstArg(row.data));
        return te;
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
    {"ACT", &Make<TimelineEventDummy>, &Act},
    {"DIALOGUE", &Make<TimelineEventDummy>, &Dialogue},
    {"ACT_R", &Make<TimelineEventDummy>, &ActRun},
    {"DESPAWN", &Make<TimelineEventDummy>, &Despawn},
    {"SPAWN", &MakeSpawns<TimelineEventDummy>, nullptr},
    {"TELEPORT", &Make<TimelineEventDummy>, nullptr},
    {"ATTACH", &Make<TimelineEventDummy>, nullptr},
    {"DETACH", &Make<TimelineEventDummy>, nullptr},
    {"TOGGLE", &Make<TimelineEventDummy>, &Toggle},
    {"SCENE", &Make<TimelineEventDummy>, &Scene},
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
    {"AWARD", &Make<TimelineEventDummy>, nullptr},
    {"MINIGAME", &MakeMinigame<TimelineEventDummy>, nullptr},
    {"QTE", &MakeMinigame<TimelineEventDummy>, nullptr},
    {"POPUP", &MakeMinigame<TimelineEventDummy>, nullptr},
    {"OBJECTIVE", &Make<TimelineEventDummy>, nullptr},
    {"SHOW_DESCRIPTION", &Make<TimelineEventDummy>, &ShowDescription},
    {"HIDE_DESCRIPTION", &Make<TimelineEventDummy>, &HideDescription},
    {"ACHIEVEMENT", &Make<TimelineEventDummy>, nullptr},
    {"TUTORIAL", &MakeTutorial<TimelineEventDummy>, nullptr},
    {"TUTORIAL_HINT", &Make<TimelineEventDummy>, nullptr},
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
    if (!te) te = CreateModeEvent(row, allowToContinueBlock);
    if (!te && row.ev != "BREAK") te = CreateUnrecognizedEvent(row.ev);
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

TimelineEvent* ROOT_Timeline::CreateModeEvent(TimelineSheetData& row, bool& allowToContinueBlock) {
    Mechanics::ITimeline* mode = ModeTimeline();
    return mode ? mode->CreateEvent(this, row, allowToContinueBlock) : nullptr;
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
