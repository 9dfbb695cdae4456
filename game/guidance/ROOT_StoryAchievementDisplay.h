#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Root {

class ROOT_Achievement;

// One poster of the story-achievements scene: locked or unlocked after its story achievement, labelled
// once complete; a complete one counts as seen after a second on show.
class ROOT_StoryAchievementDisplay : public engine::Component {
public:
    static constexpr float SEEN_AFTER_SECONDS = 1;

    std::string achievementTitle;  // the story achievement's title and the label's translation key
    engine::Ptr<engine::GameObject> labelObject;
    engine::Ptr<engine::Text> labelText;
    engine::Ptr<engine::Image> lockedIcon;
    engine::Ptr<engine::Image> unlockedIcon;

    void fields(engine::Fields& f) override;

protected:
    void start() override;

private:
    engine::Routine SetAchievementAsSeen(engine::Ptr<ROOT_Achievement> achievement);
};

}  // namespace Root
