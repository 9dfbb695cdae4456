#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace Root {
class ROOT_Tutorial;
class ROOT_TutorialTriggerEventManager;
}  // namespace Root

namespace Mechanics {

// What the framework's tutorial manager takes from a mode when it builds the tutorials.
class ITutorialManager {
public:
    // Called with a tutorial step and the object it acts on.
    using TutorialObjectHandler = std::function<void(Root::ROOT_Tutorial*, engine::GameObject*)>;

    virtual ~ITutorialManager() = default;

    virtual TutorialObjectHandler ObjectActionHandler() const = 0;
    virtual TutorialObjectHandler ObjectClearHandler() const = 0;
    virtual Root::ROOT_TutorialTriggerEventManager* TriggerEventManager() const = 0;
    // A new tutorial of the mode's kind for the id; none for an id the mode does not know.
    virtual std::shared_ptr<Root::ROOT_Tutorial> GetTutorialInstanceByID(const std::string& tutorialID) = 0;
};

}  // namespace Mechanics
