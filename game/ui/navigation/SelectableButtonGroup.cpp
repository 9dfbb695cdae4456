/*
 * Routes each face button to its own UI button and manages the hints for them. OnHover looks up
 * the player's hints and remembers them in CurrHint, update keeps the remembered hints aligned
 * with their targets, and OnDeselect forgets and hides them. CurrHint is one field per
 * interaction, not per player, so the latest hover replaces what an earlier one stored.
 */
#include "game/ui/navigation/SelectableButtonGroup.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/Extensions.h"
#include "game/ui/input/ROOT_InputManager.h"

namespace Root {

ENGINE_REGISTER(Root, SelectableButtonGroup, SelectableObject)

void SelectableButtonGroup::Interaction::fields(engine::Fields& f) {
    f("_interactionButton", _interactionButton)("_actionType", _actionType)("_hintMatch", _hintMatch);
}

void SelectableButtonGroup::fields(engine::Fields& f) {
    SelectableObject::fields(f);
    f("_interactions", _interactions)("showHints", showHints);
}

bool SelectableButtonGroup::IsUsable(const engine::Button* button) {
    return button && button->interactable() && button->enabled() && button->gameObject().activeInHierarchy();
}

bool SelectableButtonGroup::TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType) {
    // Only the first match counts: if its button is unusable, a later interaction with the same
    // face button is not tried.
    const auto first = std::ranges::find(_interactions, button, &Interaction::_actionType);
    if (first == _interactions.end()) return false;
    if (eventType != ActionButtonEventType::ButtonDown || !CheckIfActive()) return false;
    engine::Button* target = first->_interactionButton.get();
    if (IsUsable(target)) target->onClick.invoke();
    // Reports the press as handled even when the target was missing or unusable and nothing was
    // clicked.
    return true;
}

void SelectableButtonGroup::OnHover(int playerId) {
    SelectableObject::OnHover(playerId);
    if (!showHints) return;
    const engine::Color grey{0.5f, 0.5f, 0.5f, 0.85f};
    for (Interaction& interaction : _interactions) {
        const engine::Button* button = interaction._interactionButton.get();
        if (!button || !button->gameObject().activeInHierarchy()) continue;
        engine::RectTransform* hint = HintFor(playerId, interaction._actionType);
        // Stored before the null check, so a failed lookup also clears a hint kept from an earlier
        // hover.
        interaction.CurrHint = hint;
        if (!hint) continue;
        if (auto* image = hint->getComponent<engine::Image>()) {
            // A visible button that cannot be clicked still gets its hint, in
            // half-transparent-free grey tone instead of the player's colour.
            image->color = IsUsable(button) ? PlayerColor(playerId) : grey;
        }
        hint->gameObject().setActive(true);
        if (const engine::RectTransform* target = interaction._hintMatch.get()) Align(*hint, *target);
    }
}

void SelectableButtonGroup::OnDeselect(int playerId) {
    SelectableObject::OnDeselect(playerId);
    if (!showHints) return;
    // Forgetting the hints first means update no longer moves them once they are hidden.
    for (Interaction& interaction : _interactions) interaction.CurrHint = nullptr;
    HideHintsOfPlayer(playerId);
}

void SelectableButtonGroup::update() {
    for (const Interaction& interaction : _interactions) {
        engine::RectTransform* hint = interaction.CurrHint.get();
        const engine::RectTransform* target = interaction._hintMatch.get();
        // Both ends are needed; an interaction without a match target leaves its hint where it
        // was.
        if (hint && target) Align(*hint, *target);
    }
}

engine::RectTransform* SelectableButtonGroup::HintFor(int playerId, ActionButtonType button) {
    ROOT_InputManager* input = Managers::InputManager();
    const ControllerHintSet* hints = input ? input->HintSet(playerId) : nullptr;
    // A missing input manager or hint set gives null, which OnHover treats as no hint to show.
    return hints ? hints->HintFor(button) : nullptr;
}

engine::Color SelectableButtonGroup::PlayerColor(int playerId) {
    const ROOT_InputManager* input = Managers::InputManager();
    return input ? input->PlayerColor(playerId) : engine::Color::white();
}

void SelectableButtonGroup::HideHintsOfPlayer(int playerId) {
    if (ROOT_InputManager* input = Managers::InputManager()) input->HideAllHintsForPlayer(playerId);
}

void SelectableButtonGroup::Align(engine::RectTransform& hint, const engine::RectTransform& target) {
    // A target outside the UI has its size multiplied by 100: a width of 1.2 becomes 120 on the
    // hint, while a UI target of width 120 is copied unchanged.
    const float scale = Extensions::IsObjectOnUI(&target.gameObject()) ? 1.0f : 100.0f;
    // With the pivots equal, copying the position puts the same point of both rectangles in the
    // same place.
    hint.setPivot(target.pivot());
    hint.setPosition(target.position());
    hint.setLocalScale(target.localScale());
    hint.setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, target.width() * scale);
    hint.setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, target.height() * scale);
}

}  // namespace Root
