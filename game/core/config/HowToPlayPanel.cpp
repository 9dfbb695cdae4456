/*
 * Fills the panel with copies of a template object, one for each hint of the main configuration,
 * and then hides it. The configuration manager must have found the main configuration before Init
 * runs, or no hints appear. Spawned copies are not tracked or cleared, so a second Init would add
 * the whole set again.
 */
#include "game/core/config/HowToPlayPanel.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/data/type_registry.h"
#include "engine/media/resources.h"
#include "engine/media/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/IMainManagerServices.h"

namespace Root {

ENGINE_REGISTER(Root, HowToPlayPanel, engine::Component)

void HowToPlayPanel::fields(engine::Fields& f) {
    engine::Component::fields(f);
    f("_hintTemplate", _hintTemplate)("_hintsParent", _hintsParent);
}

void HowToPlayPanel::Init() {
    SpawnHints();
    // Runs even when no hint was spawned, so the panel starts hidden in every case.
    gameObject().setActive(false);
}

void HowToPlayPanel::SpawnHints() {
    const ROOT_MainConfig* config = IMainManagerServices::Config();
    if (!config || !_hintTemplate) return;
    for (const HowToPlayHint& hint : config->howToPlayHints) SpawnHint(hint);
}

void HowToPlayPanel::SpawnHint(const HowToPlayHint& hint) {
    // Without a separate parent the hints go directly under the panel.
    engine::GameObject* parent = _hintsParent ? _hintsParent.get() : &gameObject();
    engine::GameObject* spawned = engine::instantiate(*_hintTemplate, parent);
    if (!spawned) return;
    spawned->setActive(true);
    if (auto* text = spawned->getComponentInChildren<engine::Text>(true)) {
        text->setText(hint.Text);
        text->setEnabled(!hint.Text.empty());
    }
    if (auto* image = spawned->getComponentInChildren<engine::Image>(true)) {
        // An empty name and a sprite that does not load both end as null, which clears the
        // template's own picture and disables the image.
        std::shared_ptr<engine::Sprite> sprite =
            hint.Sprite.empty() ? nullptr : engine::Resources::load<engine::Sprite>(hint.Sprite);
        image->setSprite(sprite);
        image->preserveAspect = true;
        image->setEnabled(sprite != nullptr);
    }
}

}  // namespace Root
