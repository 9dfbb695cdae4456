#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "game/core/util/Sprite.h"

namespace Root {

class ROOT_Minigame;

// Base of every side objective kind: a short extra task of a level that counts events, ends in
// success or failure, shows itself on the mode's objectives panel and pays a score reward on success.
// The kinds live in the modes, count their own events and decide when the rule is broken.
class ROOT_Objective : public engine::Component {
public:
    // Met when the gameplay ends without having failed it ("don't" kinds set it in their Init).
    bool succeedAtTimelineEnd = false;
    bool showProgressText = true;  // handed to the panel, which does not use it
    bool showProgressBar = true;
    std::optional<Sprite> icon;
    int goal = 1;  // counted events needed
    // The reward is the balance value "pointsForSideObjective" instead of the field.
    bool rewardFromMasterValues = false;
    uint32_t reward = 0;  // score added on success
    std::string displayName;
    std::string descriptionKey;  // translation key of the description

    void fields(engine::Fields& f) override;

    // The class name without its namespace.
    virtual std::string Name() const;
    // Open again with nothing counted, and succeedAtTimelineEnd as placed in the scene.
    virtual void Clear();
    // At the gameplay start: shown on the mode's panel and announced, its reward fixed.
    virtual void Init();
    // Ends the objective; once complete, a further call does nothing.
    virtual void Complete(bool succeeded);
    // One counted event; success once the goal is reached.
    virtual void Score();
    // Kinds drop their event subscriptions; also when the component is destroyed.
    virtual void UnsubscribeFromEvents() {}

    // Completes with success when still open and the goal is reached.
    void CheckSuccess();
    // A debug completion of the level: complete and successful, nothing else.
    void DebugSetSuccess();

    std::string Description() const;
    bool SucceedAtTimelineEnd() const { return succeedAtTimelineEnd; }
    bool IsComplete() const { return complete; }
    bool Success() const { return success; }
    const std::optional<Sprite>& Icon() const { return icon; }
    int Count() const { return count; }
    uint32_t Reward() const { return reward; }
    const std::string& DescriptionKey() const { return descriptionKey; }

    // The current mode's main gameplay, which holds the level's objective and takes its reward; none
    // without a mode.
    static ROOT_Minigame* MainGameplay();

protected:
    void awake() override;
    void onDestroy() override;

    bool complete = false;
    bool success = false;
    int count = 0;

private:
    void AddReward() const;

    bool _placedSucceedAtTimelineEnd = false;
};

}  // namespace Root
