#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/data/enums.h"
#include "engine/data/reflected.h"
#include "game/ui/navigation/SelectableObject.h"

namespace engine {
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Root {

// Which interaction's object must be active for a station to count as active.
enum class ObjectType { None = 0, Interaction1 = 1, Interaction2 = 2, Interaction3 = 3, Interaction4 = 4 };
ENGINE_ENUM(ObjectType, {"None", ObjectType::None}, {"Interaction1", ObjectType::Interaction1},
            {"Interaction2", ObjectType::Interaction2}, {"Interaction3", ObjectType::Interaction3},
            {"Interaction4", ObjectType::Interaction4})

// A component on a station's object that decides, besides the station's own state, whether it is usable.
class ISelectableActivationCondition {
public:
    virtual bool ConditionIsMet() const = 0;

protected:
    ~ISelectableActivationCondition() = default;
};

// A time-management station a game controller can select: up to four interactions, each pressed by a
// face button whose hint shows next to its object while the station is selected.
class SelectableStation : public SelectableObject {
public:
    // One thing the station does, by one face button.
    struct Interaction : engine::Reflected {
        engine::Ptr<engine::GameObject> interactionObject;
        engine::Ptr<engine::Transform> controllerHintPlaceTransform;  // where its hint shows; optional
        ActionButtonType customInteractionButton = ActionButtonType::None;  // replaces the assigned button
        ActionButtonType interactionButton = ActionButtonType::None;        // assigned on the first frame
        std::optional<engine::Vector3> hintOffset;  // to the object's right edge, measured once

        void fields(engine::Fields& f) override;
    };

    ObjectType keyObjectType = ObjectType::None;
    Interaction interaction1;
    Interaction interaction2;
    Interaction interaction3;
    Interaction interaction4;
    engine::Ptr<engine::SpriteRenderer> spriteRenderer;
    engine::Ptr<engine::Transform> overrideControllerHintPlaceTransform;

    void fields(engine::Fields& f) override;

    engine::GameObject* GetInteractionObject(ActionButtonType button) override;
    bool CheckIfActive() const override;
    // Shows the player's hint of every interaction (of the override, when one is in use).
    void Select(int playerId) override;
    // Whitens the station's sprite and hides the player's hints.
    void OnDeselect(int playerId) override;

    // The object stands in for the interactions while it is active at this call (a character walking to
    // the station and interacting through itself).
    void SetOverrideObject(engine::GameObject* go);
    // Ends the override; the station counts as active until it is next deselected.
    void ResetOverrideObject();
    bool UseOverrideObject() const { return _useOverrideObject; }
    bool InteractOnAnyButton() const { return _interactOnAnyButton; }
    // The face button of an interaction index by the controller's order (down, up, left, right); none
    // past four.
    static ActionButtonType GetDefaultActionButton(int index);
    // The interactions with an object, in order, as the first frame found them.
    const std::vector<Interaction*>& Interactions() const { return _interactions; }

protected:
    void start() override;

private:
    void AssignButtons();
    bool KeyObjectActive() const;
    bool ConditionsMet() const;
    void ShowHint(int playerId, ActionButtonType button, engine::Vector3 position, bool active);
    engine::Vector3 HintPosition(Interaction& interaction) const;

    std::vector<Interaction*> _interactions;
    bool _interactOnAnyButton = false;
    std::vector<engine::Ptr<ISelectableActivationCondition>> _conditions;
    bool _useOverrideObject = false;
    engine::Ptr<engine::GameObject> _overrideObject;
    bool _toDeselectFlag = false;
};

}  // namespace Root
