#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

#include "game/levels/modes/MechanicBases.h"
#include "game/merge/flow/ui/MRG_TutorialTriggerEventManager.h"

namespace engine {
class GameObject;
}

namespace Common {
class ClickableNode;
}

namespace Merge {

// The merge mode's part of the tutorials: its trigger names, the move-item tutorial, and what a
// spotlighted piece lets through while a tutorial step waits on it.
class MRG_TutorialManager : public ::Mechanics::BaseTutorialManager {
public:
    static constexpr const char* MOVE_ITEM_ID = "tut_MoveItemOnBoard";

    // Made by Init.
    std::unique_ptr<MRG_TutorialTriggerEventManager> TutorialTriggerEventManager;

    // A new handler bound to HandleObjectAction on every call.
    TutorialObjectHandler ObjectActionHandler() const override;
    // The framework's clearing.
    TutorialObjectHandler ObjectClearHandler() const override;
    Root::ROOT_TutorialTriggerEventManager* TriggerEventManager() const override;
    // A new move-item tutorial for MOVE_ITEM_ID exactly; none for any other id.
    std::shared_ptr<Root::ROOT_Tutorial> GetTutorialInstanceByID(const std::string& tutorialID) override;

    // A merge piece becomes the only thing the player can use; anything else goes to the framework.
    void HandleObjectAction(Root::ROOT_Tutorial* tutorial, engine::GameObject* object);

protected:
    void Init() override;

private:
    // The piece's tutorial presses go to the board tutorial.
    void SetItemActions(std::shared_ptr<Root::ROOT_Tutorial> tutorial, Common::ClickableNode& piece);

    std::vector<engine::Subscription> _itemActions;  // the spotlighted piece's, replaced by the next
};

}  // namespace Merge
