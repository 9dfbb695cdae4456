#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/levels/modes/ROOT_Minigame.h"
#include "game/minigames/path/BuildPathElement.h"

namespace engine {
class Random;
class Sprite;
}  // namespace engine

namespace Minigames {

// A pipe puzzle: tiles start turned at random, a tap turns one a quarter turn, and the board is won when
// every tile faces one of its correct directions.
class MinigameBuildPath : public Root::ROOT_Minigame {
public:
    // How many tiles may keep a first draw that is already in place: five over the component's life.
    static constexpr int MaxTilesStartingInPlace = 5;
    static constexpr float AutoPlayTurnSeconds = 0.2f;

    std::vector<BuildPathElement> elements;  // in the order of the win test and of autoplay
    std::vector<std::string> availableSprites;  // picture names of the pieces
    int availableCorrectAngles = 0;  // tiles allowed to start in place so far; never reset
    std::vector<Direction> availableAngles{Direction::West, Direction::East, Direction::South, Direction::North};

    void fields(engine::Fields& f) override;

    void OnStart() override;
    engine::Routine AutoPlayToFinish() override;
    engine::Routine OnMinigameRestart() override;
    void OnButtonDown(Root::MinigameElement* button) override;
    void OnButtonUp(Root::MinigameElement* button) override;

    // True when the tile is NOT in place.
    static bool CheckCorectness(const BuildPathElement& element);
    // Every tile is in place.
    bool CheckIfWin() const;
    void InitiateVictoryEnding();
    // Every start: each tile gets a random direction, at most five in the component's life kept in place.
    void RundomizeRotation();
    std::shared_ptr<engine::Sprite> GetSpriteByIndex(int index) const;

    bool AllowRotation() const { return _allowRotation; }
    bool MinigameComplete() const { return _minigameComplete; }
    // The draws of the starts; the game's shared generator unless a test gives its own.
    void SetRandom(engine::Random* random) { _random = random; }

private:
    Direction DrawDirection();

    bool _allowRotation = true;
    bool _minigameComplete = false;
    bool _wasDragged = false;
    engine::Random* _random = nullptr;
};

}  // namespace Minigames
