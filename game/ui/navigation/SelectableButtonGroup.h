#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/data/reflected.h"
#include "game/ui/input/InputTypes.h"
#include "game/ui/navigation/SelectableObject.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Root {

// Several buttons the controller cursor reaches as one: each face button clicks its own button, and a
// hovering player sees the hint of each face button beside its button.
class SelectableButtonGroup : public SelectableObject {
public:
    // One button of the group, the face button that clicks it and where its hint goes.
    struct Interaction : engine::Reflected {
        engine::Ptr<engine::Button> _interactionButton;
        ActionButtonType _actionType = ActionButtonType::None;
        engine::Ptr<engine::RectTransform> _hintMatch;
        engine::Ptr<engine::RectTransform> CurrHint;  // the hint shown now

        void fields(engine::Fields& f) override;
    };

    std::vector<Interaction> _interactions;
    bool showHints = true;

    void fields(engine::Fields& f) override;

    // The first button of that face button is clicked (when it is usable); taken whenever one exists.
    bool TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType) override;
    void OnHover(int playerId) override;
    void OnDeselect(int playerId) override;

protected:
    // Shown hints follow their buttons.
    void update() override;

private:
    // The player's hint for the face button and the player's colour, from the input manager's player
    // settings; the input manager keeps no hints yet, so there are none to show or hide.
    static engine::RectTransform* HintFor(int playerId, ActionButtonType button);
    static engine::Color PlayerColor(int playerId);
    static void HideHintsOfPlayer(int playerId);
    static bool IsUsable(const engine::Button* button);
    // Position, scale, size and pivot of the target; sizes times 100 for a target outside the UI.
    static void Align(engine::RectTransform& hint, const engine::RectTransform& target);
};

}  // namespace Root
