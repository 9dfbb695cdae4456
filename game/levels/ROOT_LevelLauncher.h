#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/data/ILevelLauncher.h"

namespace Root {

// Loads and runs one content (a level or a cutscene) and holds its ids. So far: the ids, the splitting
// of a level id, the flags of the next content, and a content that plays for contentFrames frames and
// then ends the way a finished level ends.
class ROOT_LevelLauncher : public engine::Component, public ILevelLauncher {
public:
    std::string levelID;     // the level being played; empty when none
    int contentFrames = 8;   // how many frames a prepared content plays before it ends
    static constexpr float ContentFadeInSeconds = 0.5f;
    bool FromCutscenesViewer = false;  // the content was started from the story journal's cutscenes viewer
    // The actor templates the content loading prepared, by actor name.
    std::map<std::string, std::shared_ptr<engine::GameObject>> ActorTemplates;

    // Subscribes the standalone-cutscene reset to IsCutsceneStandaloneReset.
    void Init();

    // Sets the ids of the content; a cutscene content marks a cutscene running. asStoryLevel is false for
    // a debug start.
    engine::Routine UpdateData(std::string contentID, bool asStoryLevel);
    // Whether the last content was loaded as a story level.
    bool AsStoryLevel() const { return _asStoryLevel; }
    // Starts the content: it plays contentFrames frames, then Exit.
    void PrepareData();
    // Raises LevelEnded with the level id, asks the game stack for a transition, cleans up and clears
    // CutsceneRunning.
    void Exit();
    // Stops the content playing and forgets the level stack's work; sets the current mode to none.
    void Cleanup();
    // Stops the content playing; cleanNow is for the mode's timeline, which this build has not.
    void Clear(bool cleanNow);
    // Whether a prepared content is playing.
    bool IsPlaying() const override { return _playing.isRunning(); }
    // A level's content plays: a game cutscene has no level id, and a level plays no intro or outro yet.
    bool IsPlayingGameplay() const override { return !levelID.empty() && IsPlaying(); }
    const std::string& CurrentLevelID() const override { return levelID; }

    bool SkipIntro() const { return _skipIntro; }
    void SetSkipIntro(bool value) { _skipIntro = value; }
    bool SkipGameplay() const { return _skipGameplay; }
    void SetSkipGameplay(bool value) { _skipGameplay = value; }
    bool SkipOutro() const { return _skipOutro; }
    void SetSkipOutro(bool value) { _skipOutro = value; }
    bool CutsceneRunning() const override { return _cutsceneRunning; }
    void SetCutsceneRunning(bool value) { _cutsceneRunning = value; }
    // The cutscene content was started on its own, not by the story flow.
    bool IsCutsceneStandalone() const { return _isCutsceneStandalone; }
    void SetIsCutsceneStandalone(bool value) { _isCutsceneStandalone = value; }
    // Raises IsCutsceneStandaloneReset and clears the standalone flag.
    void ResetStandaloneCutscene();

    // The content now loaded: a level id, or "Intro", "Outro", "Credits".
    const std::string& ContentID() const override { return _contentID; }
    // The content load sets it.
    void SetContentID(std::string contentID) { _contentID = std::move(contentID); }
    int LocationNo() const override { return _locationNo; }
    // The level number as a number (3_012 gives "12") followed by the level's flags part with its "_".
    std::string LevelName() const override;

    // Empties the level id, the content id and the flags; location and level numbers become -1.
    void ClearCurrentContentIDs();

    // A whole id of digits, "_", digits and optionally "_" with ASCII letters: the first digit run as a
    // number, the second as text, the flags with their leading "_" (empty when absent). Anything else,
    // a location number beyond int included, gives -1, "" and "".
    virtual void SplitLevelID(const std::string& levelId, int& locationNo, std::string& levelNo,
                              std::string& flags) const;

    bool IsCurrentContentCutscene() const { return IsContentCutscene(_contentID); }

    // The content's intro and outro timelines: a level's from its location's story document, a game
    // cutscene's (as the intro) from the cutscenes document.
    const ROOT_TimelineSheet* IntroSheet() const override { return _introSheet; }
    const ROOT_TimelineSheet* OutroSheet() const override { return _outroSheet; }

    void fields(engine::Fields& f) override;

protected:
    void onDestroy() override;

private:
    engine::Routine PlayContent(int frames);
    void OnCutsceneStandaloneReset() { _isCutsceneStandalone = false; }
    engine::Routine LoadCutsceneSheets(CutsceneType cutsceneType);
    engine::Routine LoadLevelSheets(bool asStoryLevel);
    // Reads "<kind> <levelName>" of the story document; a failure logs errorText and sets skip.
    engine::Routine LoadLevelTimelineSheet(std::string spreadsheetID, std::string kind, std::string levelName,
                                           std::string errorText, bool& skip,
                                           std::unique_ptr<ROOT_TimelineSheet>& owned,
                                           const ROOT_TimelineSheet*& shown);
    void ClearSheets();

    engine::RoutineHandle _playing;
    bool _asStoryLevel = false;
    bool _skipIntro = false;
    bool _skipGameplay = false;
    bool _skipOutro = false;
    bool _cutsceneRunning = false;
    bool _isCutsceneStandalone = false;
    std::string _contentID;
    int _locationNo = -1;
    std::string _levelNo = "-1";
    std::string _levelFlags;
    // A level's sheets are its own; a game cutscene's belong to the cutscenes document.
    std::unique_ptr<ROOT_TimelineSheet> _ownedIntroSheet;
    std::unique_ptr<ROOT_TimelineSheet> _ownedOutroSheet;
    const ROOT_TimelineSheet* _introSheet = nullptr;
    const ROOT_TimelineSheet* _outroSheet = nullptr;
};

}  // namespace Root
