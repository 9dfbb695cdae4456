#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/story/timeline/TimelineEvent.h"

namespace Root::testing_support {

// One sheet row of the given cells, in the order of the sheet's columns.
inline TimelineSheetData Row(std::string ev, std::vector<std::string> actors = {}, std::vector<std::string> places = {},
                             std::deque<std::string> args = {}, std::string text = "", float duration = -1) {
    TimelineSheetData row;
    row.ev = std::move(ev);
    row.actors = std::move(actors);
    row.places = std::move(places);
    row.args = std::move(args);
    row.text = std::move(text);
    row.duration = duration;
    return row;
}

// The log lines from first on, each without its head naming the timeline, the event and the sheet line (the
// head is tested where timeline messages are formed).
inline std::vector<std::string> MessagesSince(const std::vector<std::string>& log, size_t first) {
    std::vector<std::string> messages;
    for (auto line = log.begin() + static_cast<std::ptrdiff_t>(first); line != log.end(); ++line) {
        const size_t lineMark = line->find(" - LINE ");
        const size_t start = lineMark == std::string::npos ? std::string::npos : line->find(": ", lineMark);
        messages.push_back(start == std::string::npos ? *line : line->substr(start + 2));
    }
    return messages;
}

// Timelines built from rows, on objects of their own; the sheets outlive the timelines that play them.
class TimelineRows {
public:
    ROOT_Timeline& Build(const std::vector<TimelineSheetData>& rows) {
        ROOT_Timeline* timeline = engine::GameObject::create("Timeline").addComponent<ROOT_Timeline>();
        Init(*timeline, rows);
        return *timeline;
    }
    void Init(ROOT_Timeline& timeline, const std::vector<TimelineSheetData>& rows) {
        _sheets.emplace_back("Story");
        _sheets.back().Rows() = rows;
        timeline.Init(&_sheets.back());
    }

private:
    std::deque<ROOT_TimelineSheet> _sheets;
};

// An event kind a test scripts: it finishes when played unless told to hold, and records the frame it
// started on (the frame counter belongs to the test).
class ProbeEvent : public TimelineEvent {
public:
    const int* frameCounter = nullptr;
    bool prepares = true;
    bool finishesOnPlay = true;
    bool finishesOnSkip = true;
    bool tutorial = false;
    int plays = 0;
    int notPlays = 0;
    int preparations = 0;
    int updates = 0;
    int startFrame = -1;

    void Skip() override {
        if (finishesOnSkip) {
            TimelineEvent::Skip();
        } else {
            SetStarted(true);
        }
    }
    void OnUpdate() override { ++updates; }
    bool IsTutorialEvent() const override { return tutorial; }

protected:
    bool TryPrepareForPlay() override {
        ++preparations;
        if (frameCounter) startFrame = *frameCounter;
        return prepares;
    }
    void Play() override {
        ++plays;
        if (finishesOnPlay) Finish();
    }
    void NotPlay() override {
        ++notPlays;
        TimelineEvent::NotPlay();
    }
};

// Every row but BREAK and SILENT becomes a ProbeEvent named after the row's keyword; a row whose
// conditions hold "never" is one whose condition is false.
class ScriptedTimeline : public ROOT_Timeline {
public:
    const int* frameCounter = nullptr;
    bool eventsFinishOnPlay = true;
    std::map<std::string, engine::Ptr<ProbeEvent>> probes;

    TimelineEvent* CreateEvent(TimelineSheetData& row, BlockType& eventType, int index,
                               bool& allowToContinueBlock) override {
        PrepareCreateEvent(row, eventType, allowToContinueBlock);
        if (row.EventName() == "BREAK") {
            AddBreak(index);
            return nullptr;
        }
        if (row.EventName() == "SILENT") return nullptr;
        ProbeEvent* probe = gameObject().addComponent<ProbeEvent>();
        probe->frameCounter = frameCounter;
        probe->finishesOnPlay = eventsFinishOnPlay;
        const std::vector<std::string> conditions = row.conditions;
        probe->BaseInit(this, [conditions] { return std::ranges::find(conditions, "never") == conditions.end(); },
                        row.delay, index);
        AddToEvents(*probe);
        probes[row.EventName()] = probe;
        return probe;
    }

    ProbeEvent& probe(const std::string& name) { return *probes.at(name).get(); }
    // The keywords of each block's events, in order.
    std::vector<std::vector<std::string>> BlockNames() const {
        std::vector<std::vector<std::string>> names;
        for (const auto& block : Blocks()) {
            std::vector<std::string>& row = names.emplace_back();
            for (const auto& e : block->events) row.push_back(NameOf(e.get()));
        }
        return names;
    }

private:
    std::string NameOf(const TimelineEvent* timelineEvent) const {
        for (const auto& [name, probe] : probes) {
            if (probe.get() == timelineEvent) return name;
        }
        return "?";
    }
};

// A sheet row: the keyword as written, its delay, its arguments and its conditions.
struct RowOutline {
    std::string ev;
    float delay = 0;
    std::vector<std::string> args = {};
    std::vector<std::string> conditions = {};
};

inline ROOT_TimelineSheet MakeSheet(const std::vector<RowOutline>& outlines) {
    ROOT_TimelineSheet sheet;
    for (const RowOutline& outline : outlines) {
        TimelineSheetData row;
        row.ev = outline.ev;
        row.delay = outline.delay;
        row.args.assign(outline.args.begin(), outline.args.end());
        row.conditions = outline.conditions;
        sheet.Rows().push_back(std::move(row));
    }
    return sheet;
}

// A scripted timeline on its own object, played headless at a fixed frame time.
class TimelineFixture : public testing::Test {
protected:
    static constexpr double FrameSeconds = 0.25;

    ScriptedTimeline& Build(const std::vector<RowOutline>& rows, ROOT_Timeline::TimelineType type =
                                                                  ROOT_Timeline::TimelineType::Intro) {
        sheet = MakeSheet(rows);
        ScriptedTimeline& built = *engine::GameObject::create("Timeline").addComponent<ScriptedTimeline>();
        handle = &built;
        built.frameCounter = &frame;
        built.type = type;
        built.Init(&sheet);
        return built;
    }
    ScriptedTimeline& Start(const std::vector<RowOutline>& rows) {
        ScriptedTimeline& started = Build(rows);
        started.Play(false);
        return started;
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            loop.tick(FrameSeconds);
        }
    }
    // Destroyed at its finish, or finished and not yet destroyed.
    bool TimelineFinished() const { return !handle.get() || handle->IsFinished(); }
    bool TimelineDestroyed() const { return !handle.get(); }

    ScopedGameState state{"timeline"};
    engine::Loop loop;
    ROOT_TimelineSheet sheet;
    engine::Ptr<ScriptedTimeline> handle;  // the timeline built last
    int frame = 0;
};

}  // namespace Root::testing_support
