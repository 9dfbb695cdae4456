/*
 * Keeps the navbar's level buttons in a map from level id to button. Refresh empties the page and
 * marks it initialized, RegisterLevelButton fills it, and GetLevelButton looks buttons up.
 */
#include "game/ui/ROOT_NavbarPopup.h"

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_NavbarPopup, Root::ROOT_Popup)

void ROOT_NavbarPopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("rightArrow", rightArrow);
}

void ROOT_NavbarPopup::Refresh(bool /*onEpisodeChange*/) {
    ClearLevelButtons();
    // Must follow ClearLevelButtons, which resets this flag to false.
    _buttonsInitialized = true;
    if (engine::GameObject* arrow = rightArrow.get()) arrow->setActive(true);
}

engine::Component* ROOT_NavbarPopup::GetLevelButton(const std::string& levelId) const {
    const auto found = _levelButtons.find(levelId);
    return found == _levelButtons.end() ? nullptr : found->second.get();
}

// A second button for the same id replaces the first in the map.
void ROOT_NavbarPopup::RegisterLevelButton(const std::string& levelId, engine::Component* levelButton) {
    _levelButtons[levelId] = levelButton;
}

void ROOT_NavbarPopup::ClearLevelButtons() {
    for (const auto& [levelId, button] : _levelButtons) {
        // Destroys the whole object, not just the component; a button already gone is skipped.
        if (button) engine::destroy(button->gameObject());
    }
    _levelButtons.clear();
    _buttonsInitialized = false;
}

}  // namespace Root
