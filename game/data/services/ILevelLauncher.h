#pragma once

#include <string>

#include "game/data/sheets/ROOT_TimelineSheet.h"

namespace Root {

class TimelinePlayer;

// What the libraries below the level launcher read of it: the level being played and whether a content
// plays; and which content ids are the game's own cutscenes. ROOT_LevelLauncher implements it.
class ILevelLauncher {
public:
    // Exactly "Intro", "Outro" or "Credits".
    static bool IsContentCutscene(const std::string& contentID);

    // The level being played; empty when none.
    virtual const std::string& CurrentLevelID() const = 0;
    // Whether a content's level states run.
    virtual bool IsPlayingContent() const = 0;
    // A level's gameplay is being played (cameras keep still then).
    virtual bool IsPlayingGameplay() const { return false; }
    // The gameplay takes player input now (otherwise the framework's screens do).
    virtual bool GameplayIsActive() const { return false; }
    // A game cutscene (intro, outro, credits) plays.
    virtual bool CutsceneRunning() const { return false; }
    // The content now loaded: a level id, or "Intro", "Outro", "Credits".
    virtual const std::string& ContentID() const = 0;
    // The location number of the content's level id; -1 when none.
    virtual int LocationNo() const { return -1; }
    // The level number text followed by the level's flags part ("7", "7_d").
    virtual std::string LevelName() const { return ""; }
    // The content's intro and outro timeline sheets; none when it has none.
    virtual const ROOT_TimelineSheet* IntroSheet() const { return nullptr; }
    virtual const ROOT_TimelineSheet* OutroSheet() const { return nullptr; }
    // The current level state's transition: a finished timeline, the summary's continue.
    virtual void OnTransition() {}
    // A timeline skip runs now.
    virtual bool SkippingTimeline() const { return false; }
    // The in-game menu's skip: to the next break, or on to the next timeline.
    virtual void SkipCurrentTimeline(bool /*startNextTimeline*/, bool /*ignoreBreaks*/) {}
    // Plays the level again from its start.
    virtual void Restart() {}
    // A restart runs now.
    virtual bool IsRestarting() const { return false; }
    // The level's gameplay started (its rewards count).
    virtual bool GameplayStarted() const { return false; }
    // The timeline playing now; none between timelines.
    virtual TimelinePlayer* CurrentTimeline() const { return nullptr; }
    // The map's level bar may play the score of the level just finished.
    virtual bool ScoreAnimationAllowed() const { return false; }
    virtual void EnableScoreAnimation(bool /*animate*/) {}
    // Set around leaving a level, so its gameplay is not played on.
    virtual void SetSkipGameplay(bool /*value*/) {}
    // The level being played was never completed before this play.
    virtual bool FirstTimePlayingLevel() const { return false; }
    // The current mode's main gameplay counts its summary as seen.
    virtual void MarkSummarySeen() {}
    // A cutscene started on its own, not by the story flow.
    virtual bool IsCutsceneStandalone() const { return false; }
    virtual void SetStandaloneCutscene() {}
    virtual void ResetStandaloneCutscene() {}
    // A story bubble waits for the next press: answers whether one did and forgets it.
    virtual bool TakeStoryBubble() { return false; }

protected:
    ~ILevelLauncher() = default;
};

}  // namespace Root
