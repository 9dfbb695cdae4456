/*
 * Shows a count in two independent ways: a sprite swapped on the object's own renderer, and one
 * active object among the assigned images. Init has to run before the first can work, as it fills
 * the sprite list and finds the renderer; the images do not need it.
 */
#include "game/timemanagement/simulation/stations/StockerCounter.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite_renderer.h"
#include "game/core/managers/Managers.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/skins/SkinParts.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, StockerCounter, engine::Component)

void StockerCounter::Init() {
    // A second Init replaces the sprites rather than adding to them.
    _counterSprites.clear();
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    if (const auto sprites = ui ? ui->StockerCounterSprites() : nullptr) {
        for (const Root::Sprite& sprite : *sprites) _counterSprites.push_back(Root::SkinParts::EngineSprite(sprite));
    }
    _spriteRenderer = getComponent<engine::SpriteRenderer>();
}

bool StockerCounter::IfShowsImages() const {
    return std::any_of(images.begin(), images.end(), [](const engine::Ptr<engine::GameObject>& image) {
        return static_cast<bool>(image);
    });
}

void StockerCounter::Refresh(int count) {
    ShowSprite(count);
    const int shown = ImageIndexFor(count);
    for (int i = 0; i < static_cast<int>(images.size()); ++i) {
        // With shown at -1 no index matches, so each set image is switched off.
        if (images[i]) images[i]->setActive(i == shown);
    }
}

void StockerCounter::ShowSprite(int count) {
    // A count beyond the sprites leaves the previous sprite in place, unlike the images, which
    // fall back to the last one.
    if (!_spriteRenderer || count < 0 || count >= static_cast<int>(_counterSprites.size())) return;
    _spriteRenderer->setSprite(_counterSprites[count]);
}

int StockerCounter::ImageIndexFor(int count) const {
    if (count < 0 || images.empty()) return -1;
    // With images a, empty, c, a count of 7 is cut to index 2 and a count of 1 steps back to 0. If
    // nothing is set down to index 0, the loop ends at -1.
    int index = std::min(count, static_cast<int>(images.size()) - 1);
    while (index >= 0 && !images[index]) --index;
    return index;
}

void StockerCounter::fields(engine::Fields& f) { f("images", images); }

}  // namespace TimeManagement
