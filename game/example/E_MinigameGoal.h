#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/object.h"

namespace Mechanics {
class MechanicsModel;
}

namespace Root {
class ROOT_Minigame;
}

namespace Example {

// A level whose Levels row has the goal "MINIGAME": the minigame of the level's template named in the
// goal's parameters is the level's gameplay, nested into the main one; its win completes the level with
// its stars, its loss fails it.
class E_MinigameGoal {
public:
    static constexpr const char* GOAL = "MINIGAME";

    enum class Outcome { Pending, Won, Lost };

    // The goal of the level's row in the mode's Levels sheets; none unless that goal is "MINIGAME".
    static std::optional<E_MinigameGoal> Of(const std::string& levelID, const Mechanics::MechanicsModel* model);

    const std::string& MinigameName() const { return _minigameName; }
    Outcome Result() const { return _outcome; }
    bool Won() const { return _outcome == Outcome::Won; }
    // The stars of the won minigame; 0 otherwise.
    uint32_t Stars() const { return _stars; }

    // Starts the named minigame with its reward, not closable; onEnd runs with its result once it is won
    // or lost. False, after a sheet error naming the row and column, when the level has no minigame of
    // that name: the goal is then lost.
    bool Start(const std::function<void(bool won)>& onEnd);
    // The started minigame's result and stars.
    void Record(bool won);
    // What each star of the started minigame pays into the level's score; 0 when its reward pays by
    // something else than stars.
    int ScorePerStar() const;

private:
    E_MinigameGoal(std::string levelID, std::string sheet, std::string minigameName)
        : _levelID(std::move(levelID)), _sheet(std::move(sheet)), _minigameName(std::move(minigameName)) {}

    Root::ROOT_Minigame* FindMinigame() const;

    std::string _levelID;
    std::string _sheet;  // "<gameplay document>/Levels", where the row is reported
    std::string _minigameName;
    engine::Ptr<Root::ROOT_Minigame> _minigame;
    Outcome _outcome = Outcome::Pending;
    uint32_t _stars = 0;
};

}  // namespace Example
