#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Root {

// The content check of a headless run: once the game has started it prepares every level of every
// location one after another, as a player starts it (a debug level as a debug start does) but with its
// intro skipped to its end, and gathers what the start-up and each preparation list on the debug
// manager: the errors, sheet and timeline errors among them, and the warnings. Debug mode is on for the
// run, since timeline errors are listed only there. Driven from outside, once after every frame.
class ContentCheck {
public:
    struct Fault {
        std::string where;  // "start-up" or the level id whose preparation listed it
        std::string text;   // the listed text, which names the sheet, row, column or object and the value
        bool warning = false;
    };

    // framesPerLevel: how many frames a level may take to be prepared before it counts as a fault.
    explicit ContentCheck(long framesPerLevel);

    // The levels a check prepares, in order: the story levels in story order, then the levels of every
    // mode's locations that are no story level (the debug levels).
    static std::vector<std::string> LevelsToCheck();

    // After a frame: moves the check on; true once every level was prepared or the start-up failed.
    bool AfterFrame();

    // Every fault in order of arrival, each text once (where it first came).
    const std::vector<Fault>& Faults() const { return _faults; }
    size_t ErrorCount() const;
    size_t LevelsPrepared() const { return _prepared; }

private:
    enum class Step { StartUp, Loading, Settling, Done };

    bool StartedUp() const;
    // The match-3 configuration and its levels' sheets, read from the shipped files.
    void CheckDuelSheets();
    void StartLevel();
    // The level's state is on top with its preparation run, and nothing loads.
    bool LevelPrepared() const;
    static void CloseDebugLog();
    void NextLevel();
    // Before the boot reads it, as a debug start does.
    void SwitchDebugModeOn();
    // Takes the entries the debug manager listed since the last look.
    void Gather();
    void Add(const std::string& text, bool warning);

    long _framesPerLevel;
    Step _step = Step::StartUp;
    std::vector<std::string> _levels;
    size_t _current = 0;
    size_t _prepared = 0;
    long _frames = 0;  // frames of the current step
    size_t _errorsSeen = 0;
    size_t _warningsSeen = 0;
    size_t _timelineErrorsSeen = 0;
    bool _debugModeOn = false;
    std::vector<Fault> _faults;
};

}  // namespace Root
