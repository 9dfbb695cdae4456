#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "game/guidance/ROOT_TutorialTriggerEventManager.h"

namespace Merge {

class MRG_NodeData;

// The merge mode's tutorial trigger names.
class MRG_TutorialTriggerEventManager : public Root::ROOT_TutorialTriggerEventManager {
public:
    static constexpr const char* FLYING_OBJECT_SHOWN = "FlyingObjectShown";
    static constexpr const char* ITEM_ID_PARAM = "itemId";

    // A flying object came onto the screen; with "itemId" only a flying piece of that exact id.
    class FlyingObjectShown : public Root::ROOT_TutorialTriggerEvent {
    public:
        void AssignEvent() override;
        void UnAssignEvent() override;
        void OnFlyingObjectShown(MRG_NodeData* node);

    private:
        engine::Subscription _subscription;
    };

    // A new trigger for "FlyingObjectShown" (exact); the framework's for any other name.
    std::unique_ptr<Root::ROOT_TutorialTriggerEvent> GetTutorialTriggerEventByName(const std::string& name) override;
};

}  // namespace Merge
