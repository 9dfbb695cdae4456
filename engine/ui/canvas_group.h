#pragma once

#include "engine/core/component.h"

namespace engine {

class GameObject;

// Alpha, interactivity and hit blocking for a subtree. Groups multiply down the hierarchy until one
// ignores its parents.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the enabled groups on the object and its ancestors allow.
    static float alphaFor(const GameObject& object);
    static bool allowsInteraction(const GameObject& object);
    static bool allowsRaycasts(const GameObject& object);

    void fields(Fields& fields) override;
};

}  // namespace engine
