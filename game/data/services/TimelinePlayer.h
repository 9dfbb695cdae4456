#pragma once

#include "engine/core/component.h"
#include "engine/data/enums.h"

namespace engine {
class GameObject;
}

namespace Root {

class ROOT_TimelineSheet;

// The story's timeline player as the libraries below the story hold it: which part of a level it plays,
// and its play, skips and finish. The story's ROOT_Timeline is the player; the level launcher adds it by
// its registered name, so the layers below never name the class.
class TimelinePlayer : public engine::Component {
public:
    enum class TimelineType { Intro = 1, Gameplay = 2, Outro = 3 };
    ENGINE_ENUM_MEMBER(TimelineType, {"Intro", TimelineType::Intro}, {"Gameplay", TimelineType::Gameplay},
                       {"Outro", TimelineType::Outro})

    static constexpr const char* RegisteredName = "Root.ROOT_Timeline";
    // Adds the registered player to host; none when no player is registered.
    static TimelinePlayer* AddTo(engine::GameObject& host);

    TimelineType type = TimelineType::Intro;

    bool IsCutscene() const { return IsIntro() || IsOutro(); }
    bool IsIntro() const { return type == TimelineType::Intro; }
    bool IsGameplay() const { return type == TimelineType::Gameplay; }
    bool IsOutro() const { return type == TimelineType::Outro; }

    // Takes the sheet the timeline plays; it must outlive the timeline.
    virtual void Init(const ROOT_TimelineSheet* sheet) = 0;
    virtual const ROOT_TimelineSheet* Sheet() const = 0;
    virtual void Play(bool onCutsceneSkipped) = 0;
    // Started and not finished.
    virtual bool IsPlaying() const = 0;
    virtual bool IsFinished() const = 0;
    // Records the cutscene in the slot: skipped 1, watched 2, never lowered.
    virtual void SetCutsceneAsWatched(bool skipped) = 0;
    virtual void SkipToBreak(bool startNextTimeline, bool ignoreBrakes) = 0;
    virtual void SkipToEnd() = 0;
    // Marks it finished; nothing else runs.
    virtual void ForceFinish() = 0;
    // Stops playing and clears what it built.
    virtual void Clear() = 0;
    virtual int CurrentBlockIndex() const = 0;
};

}  // namespace Root
