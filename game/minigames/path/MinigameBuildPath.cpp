/*
 * Keeps the board's state in the elements and two flags. OnStart turns the tiles at random; after
 * that each accepted release turns the pressed tile and tests the whole board, and a win goes to
 * InitiateVictoryEnding, which locks the board and starts the delayed finish. Autoplay reaches the
 * same ending by turning the tiles itself. CheckCorectness serves the draw, the win test and
 * autoplay, and answers true for a tile that is out of place.
 */
#include "game/minigames/path/MinigameBuildPath.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"
#include "game/levels/modes/MinigameElement.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, MinigameBuildPath, Root::ROOT_Minigame)

void MinigameBuildPath::fields(engine::Fields& f) {
    ROOT_Minigame::fields(f);
    f("elements", elements)("availableSprites", availableSprites)("availableCorrectAngles", availableCorrectAngles)(
        "availableAngles", availableAngles);
}

void MinigameBuildPath::OnStart() {
    ROOT_Minigame::OnStart();
    // A new run plays again, also after a won one.
    _allowRotation = true;
    _minigameComplete = false;
    ToggleRestartPad(true);
    RundomizeRotation();
}

Direction MinigameBuildPath::DrawDirection() {
    static const std::vector<Direction> all{Direction::West, Direction::East, Direction::South, Direction::North};
    const std::vector<Direction>& pool = availableAngles.empty() ? all : availableAngles;
    engine::Random& random = _random ? *_random : engine::Random::shared();
    // The upper end is exclusive and the pool is never empty, so the index is valid.
    return pool[static_cast<size_t>(random.range(0, static_cast<int>(pool.size())))];
}

void MinigameBuildPath::RundomizeRotation() {
    for (BuildPathElement& element : elements) {
        if (engine::Text* label = element.Label()) label->gameObject().setActive(false);
        element.initialDirection = DrawDirection();
        element.SetStableRotation(element.initialDirection);
        if (CheckCorectness(element)) continue;
        // Past the allowance the tile is drawn again just once, so with four directions and one of
        // them correct it still starts in place in 1 of 16 cases.
        if (availableCorrectAngles < MaxTilesStartingInPlace) {
            ++availableCorrectAngles;
            continue;
        }
        // One more draw, kept whatever it shows.
        element.initialDirection = DrawDirection();
        element.SetStableRotation(element.initialDirection);
    }
}

bool MinigameBuildPath::CheckCorectness(const BuildPathElement& element) {
    const std::vector<Direction>& correct = element.CorrectDirections;
    // A tile without correct directions counts as in place: it never blocks a win, and autoplay
    // skips it, so front() is not called there on an empty list.
    if (correct.empty()) return false;
    const Direction current = element.currentDirection;
    if (correct.size() == 1) return correct.front() != current;
    // Two or more: a straight piece listed both ways is in place either way; a list that is not one axis
    // (North and East) never is.
    const Direction opposite = BuildPathElement::GetElementOppositeDirection(current);
    // With West and East listed, a tile facing East gives false, as East is current and West its
    // opposite; facing North, neither fits and the result is true.
    return !std::ranges::all_of(correct, [&](Direction d) { return d == current || d == opposite; });
}

bool MinigameBuildPath::CheckIfWin() const {
    return std::ranges::none_of(elements, [](const BuildPathElement& element) { return CheckCorectness(element); });
}

void MinigameBuildPath::OnButtonDown(Root::MinigameElement* /*button*/) { _wasDragged = false; }

void MinigameBuildPath::OnButtonUp(Root::MinigameElement* button) {
    if (!button || _wasDragged || !_allowRotation) return;
    const engine::Transform* pressed = &button->transform();
    const auto tile =
        std::ranges::find_if(elements, [&](const BuildPathElement& element) { return element.Tr.get() == pressed; });
    // A release on an element that is no tile turns nothing, yet it still clicks, sounds and tests
    // the board.
    if (tile != elements.end()) tile->Rotate();
    InvokeClick(&gameObject());
    PlayMinigameSound(Root::MinigameSoundMarker::PipeRotation);
    if (CheckIfWin()) InitiateVictoryEnding();
}

void MinigameBuildPath::InitiateVictoryEnding() {
    onSuccess.invoke();
    PlayMinigameSound(Root::MinigameSoundMarker::PipeWaterFlow);
    // Both flags are set before the finish routine starts, so during its delay releases are
    // ignored and a restart returns at once.
    _allowRotation = false;
    _minigameComplete = true;
    startRoutine(OnMinigameFinishWithDelay());
}

engine::Routine MinigameBuildPath::OnMinigameRestart() {
    if (_minigameComplete) co_return;
    for (BuildPathElement& element : elements) element.RestartElement();
    co_await ROOT_Minigame::OnMinigameRestart();
}

engine::Routine MinigameBuildPath::AutoPlayToFinish() {
    // Locked before the first wait, so that neither a tap nor a restart changes tiles between two
    // turns. Ten tiles out of place take 10 x 0.2 = 2 seconds.
    _allowRotation = false;
    _minigameComplete = true;
    for (BuildPathElement& element : elements) {
        if (!CheckCorectness(element)) continue;
        element.SetStableRotation(element.CorrectDirections.front());
        PlayMinigameSound(Root::MinigameSoundMarker::PipeRotation);
        co_await engine::WaitSeconds{AutoPlayTurnSeconds};
    }
    InitiateVictoryEnding();
}

std::shared_ptr<engine::Sprite> MinigameBuildPath::GetSpriteByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(availableSprites.size())) return nullptr;
    return engine::Sprites::find(availableSprites[static_cast<size_t>(index)]);
}

}  // namespace Minigames
