/*
 * Starts a round with a random selection of differences whose collider boxes do not overlap.
 * OnStart hides every difference before ChooseDifferences shows the selected ones again, because
 * the overlap test treats whatever is active as already selected.
 */
#include "game/minigames/spot/MinigameSearch.h"

#include <vector>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/physics/collider2d.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, MinigameSearch, Minigames::MinigameSearchDifferences)

void MinigameSearch::fields(engine::Fields& f) {
    MinigameSearchDifferences::fields(f);
    f("shownDifferencesCount", shownDifferencesCount);
}

void MinigameSearch::OnStart() {
    MinigameSearchDifferences::OnStart();
    if (!Started()) return;
    ToggleRestartPad(true);
    for (const engine::Ptr<HiddenDifference>& difference : differencesToHide) {
        difference->isActive = false;
        difference->gameObject().setActive(false);
    }
    differencesCount = 0;
    _inPlay.clear();
    ChooseDifferences();
    // Reset for the next start, since ChooseDifferences counts on from the value it finds.
    differenceRandomizationCount = 0;
    ShowCounterText();
}

void MinigameSearch::ChooseDifferences() {
    std::vector<HiddenDifference*> pool;
    for (const engine::Ptr<HiddenDifference>& difference : differencesToHide) pool.push_back(difference.get());
    const size_t draws = pool.size();
    for (size_t draw = 0; draw < draws; ++draw) {
        const auto index = static_cast<size_t>(engine::Random::shared().range(0, static_cast<int>(pool.size())));
        HiddenDifference& candidate = *pool[index];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        // Shown before the test so that its bounds are taken while active. A refused candidate is
        // hidden again and not retried, so with a limit of 3 and only 2 that fit, the round has 2.
        candidate.gameObject().setActive(true);
        if (CollidesWithShown(candidate)) {
            Log("Colide");
            candidate.gameObject().setActive(false);
        } else {
            PutInPlay(candidate);
            ++differenceRandomizationCount;
        }
        // The first candidate meets nothing shown and is accepted, so the count is at least 1 here
        // and a limit of 0 never stops the draw.
        if (differenceRandomizationCount == shownDifferencesCount) return;
    }
}

// Compares bounding boxes, so shapes that do not touch can still be refused. A difference without
// a collider never conflicts.
bool MinigameSearch::CollidesWithShown(const HiddenDifference& candidate) const {
    const engine::Collider2D* own = candidate.getComponent<engine::Collider2D>();
    if (!own) return false;
    for (const engine::Ptr<HiddenDifference>& other : differencesToHide) {
        // Depends on the parents being active too; under an inactive parent every other difference
        // would pass as hidden.
        if (other.get() == &candidate || !other->gameObject().activeInHierarchy()) continue;
        const engine::Collider2D* collider = other->getComponent<engine::Collider2D>();
        if (collider && own->bounds().intersects(collider->bounds())) return true;
    }
    return false;
}

}  // namespace Minigames
