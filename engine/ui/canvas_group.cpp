/*
 * Folds the canvas groups on an object and its ancestors into one alpha or one yes/no answer. The
 * three queries share one upward walk and differ in their visitor, which takes in a group's value
 * and says whether to go on.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace engine {

ENGINE_REGISTER(engine, CanvasGroup, Component)

namespace {

// Calls visit(group) for each enabled group from the object upwards, stopping after the first object
// whose group ignores its parents, or when visit returns false.
template <class Visit>
void eachGroupUp(const GameObject& object, Visit visit) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        bool stopHere = false;
        for (const CanvasGroup* group : at->getComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            // Only noted here, so the other groups on this object still count; the walk ends
            // before the parent.
            stopHere = stopHere || group->ignoreParentGroups;
        }
        if (stopHere) return;
    }
}

}  // namespace

float CanvasGroup::alphaFor(const GameObject& object) {
    float alpha = 1;
    eachGroupUp(object, [&alpha](const CanvasGroup& group) {
        // Two nested groups at 0.5 give 0.25, and no group at all leaves 1.
        alpha *= group.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::allowsInteraction(const GameObject& object) {
    bool allowed = true;
    // The assignment is also the return value, so the first group that refuses ends the walk with
    // allowed false.
    eachGroupUp(object, [&allowed](const CanvasGroup& group) { return allowed = group.interactable; });
    return allowed;
}

bool CanvasGroup::allowsRaycasts(const GameObject& object) {
    bool allowed = true;
    eachGroupUp(object, [&allowed](const CanvasGroup& group) { return allowed = group.blocksRaycasts; });
    return allowed;
}

void CanvasGroup::fields(Fields& f) {
    f("alpha", alpha)("interactable", interactable)("blocksRaycasts", blocksRaycasts);
    f("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine
