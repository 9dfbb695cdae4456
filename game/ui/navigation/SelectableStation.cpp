#include "game/ui/navigation/SelectableStation.h"

#include <algorithm>
#include <array>

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite_renderer.h"
#include "engine/physics/colliders2d.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/ui/input/ROOT_InputManager.h"

namespace Root {

ENGINE_REGISTER(Root, SelectableStation, SelectableObject)

namespace {

// The tint of a hint whose interaction cannot be used now.
constexpr engine::Color UnavailableHintColor{0.5f, 0.5f, 0.5f, 0.7f};

bool IsActiveObject(const engine::Ptr<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// Half the width of the object's sprite, else of its box collider, to the right.
engine::Vector3 RightEdgeOffset(const engine::GameObject& object) {
    if (const auto* sprite = object.getComponent<engine::SpriteRenderer>()) return {sprite->bounds().extents.x, 0, 0};
    if (const auto* box = object.getComponent<engine::BoxCollider2D>()) return {box->bounds().extents.x, 0, 0};
    return {};
}

}  // namespace

void SelectableStation::Interaction::fields(engine::Fields& f) {
    f("interactionObject", interactionObject)("controllerHintPlaceTransform", controllerHintPlaceTransform)(
        "customInteractionButton", customInteractionButton);
}

void SelectableStation::fields(engine::Fields& f) {
    SelectableObject::fields(f);
    f("keyObjectType", keyObjectType)("interaction1", interaction1)("interaction2", interaction2)(
        "interaction3", interaction3)("interaction4", interaction4)("spriteRenderer", spriteRenderer)(
        "overrideControllerHintPlaceTransform", overrideControllerHintPlaceTransform);
}

void SelectableStation::start() {
    _interactions.clear();
    for (Interaction* interaction : {&interaction1, &interaction2, &interaction3, &interaction4}) {
        if (interaction->interactionObject) _interactions.push_back(interaction);
    }
    _conditions.clear();
    for (ISelectableActivationCondition* condition : getComponents<ISelectableActivationCondition>()) {
        _conditions.emplace_back(condition);
    }
    AssignButtons();
}

void SelectableStation::AssignButtons() {
    using B = ActionButtonType;
    // The buttons of two, three and four interactions, in interaction order.
    static const std::array<std::vector<B>, 5> defaults{{{},
                                                          {},
                                                          {B::ButtonLeft, B::ButtonRight},
                                                          {B::ButtonLeft, B::ButtonUp, B::ButtonRight},
                                                          {B::ButtonLeft, B::ButtonUp, B::ButtonRight, B::ButtonDown}}};
    if (_interactions.empty()) {
        ROOT_DebugManager::WarningPrompt("SelectableStation: " + name() + " has no interactions");
        return;
    }
    _interactOnAnyButton = _interactions.size() == 1;
    const std::vector<B>& buttons = defaults[_interactions.size()];
    for (size_t i = 0; i < _interactions.size(); ++i) {
        Interaction& interaction = *_interactions[i];
        const bool custom = interaction.customInteractionButton != B::None || _interactOnAnyButton;
        interaction.interactionButton = custom ? interaction.customInteractionButton : buttons[i];
    }
}

ActionButtonType SelectableStation::GetDefaultActionButton(int index) {
    using B = ActionButtonType;
    static constexpr std::array<B, 4> buttons{B::ButtonDown, B::ButtonUp, B::ButtonLeft, B::ButtonRight};
    return index >= 0 && index < static_cast<int>(buttons.size()) ? buttons[static_cast<size_t>(index)] : B::None;
}

bool SelectableStation::CheckIfActive() const {
    if (!gameObject().activeInHierarchy()) return false;
    const bool anyInteraction = std::any_of(_interactions.begin(), _interactions.end(),
                                            [](const Interaction* i) { return IsActiveObject(i->interactionObject); });
    if (!anyInteraction && !_useOverrideObject && !_toDeselectFlag) return false;
    return KeyObjectActive() && ConditionsMet();
}

bool SelectableStation::KeyObjectActive() const {
    if (_useOverrideObject) return IsActiveObject(_overrideObject);
    switch (keyObjectType) {
    case ObjectType::None: return true;
    case ObjectType::Interaction1: return IsActiveObject(interaction1.interactionObject);
    case ObjectType::Interaction2: return IsActiveObject(interaction2.interactionObject);
    case ObjectType::Interaction3: return IsActiveObject(interaction3.interactionObject);
    case ObjectType::Interaction4: return IsActiveObject(interaction4.interactionObject);
    }
    return false;
}

bool SelectableStation::ConditionsMet() const {
    return std::all_of(_conditions.begin(), _conditions.end(), [](const auto& condition) {
        return !condition || condition->ConditionIsMet();
    });
}

engine::GameObject* SelectableStation::GetInteractionObject(ActionButtonType button) {
    engine::GameObject* overrideObject = _useOverrideObject ? _overrideObject.get() : nullptr;
    for (const Interaction* interaction : _interactions) {
        if (!IsActiveObject(interaction->interactionObject)) continue;
        if (_interactOnAnyButton || interaction->interactionButton == button) {
            return _useOverrideObject ? overrideObject : interaction->interactionObject.get();
        }
    }
    return _useOverrideObject ? overrideObject : &gameObject();
}

void SelectableStation::Select(int playerId) {
    if (_useOverrideObject) {
        const engine::Transform* place = overrideControllerHintPlaceTransform.get();
        const engine::GameObject* overrideObject = _overrideObject.get();
        const engine::Vector3 position =
            place ? place->position() : (overrideObject ? overrideObject->transform().position() : engine::Vector3{});
        ShowHint(playerId, ActionButtonType::None, position, overrideObject && place);
        return;
    }
    for (Interaction* interaction : _interactions) {
        ShowHint(playerId, interaction->interactionButton, HintPosition(*interaction),
                 IsActiveObject(interaction->interactionObject));
    }
}

engine::Vector3 SelectableStation::HintPosition(Interaction& interaction) const {
    if (const engine::Transform* place = interaction.controllerHintPlaceTransform.get()) return place->position();
    const engine::GameObject* object = interaction.interactionObject.get();
    if (!object) return {};
    if (!interaction.hintOffset) interaction.hintOffset = RightEdgeOffset(*object);
    return object->transform().position() + *interaction.hintOffset;
}

void SelectableStation::ShowHint(int playerId, ActionButtonType button, engine::Vector3 position, bool active) {
    ROOT_InputManager* input = Managers::InputManager();
    const ControllerHintSet* hints = input ? input->HintSet(playerId) : nullptr;
    engine::RectTransform* hint = hints ? hints->HintFor(button) : nullptr;
    if (!hint) return;
    if (auto* image = hint->getComponent<engine::Graphic>()) {
        image->color = active ? input->PlayerColor(playerId) : UnavailableHintColor;
    }
    hint->gameObject().setActive(true);
    hint->setPosition(position);
}

void SelectableStation::OnDeselect(int playerId) {
    if (engine::SpriteRenderer* sprite = spriteRenderer.get()) sprite->color = engine::Color::white();
    _toDeselectFlag = false;
    if (ROOT_InputManager* input = Managers::InputManager()) input->HideAllHintsForPlayer(playerId);
}

void SelectableStation::SetOverrideObject(engine::GameObject* go) {
    _overrideObject = go;
    _useOverrideObject = go && go->activeInHierarchy();
}

void SelectableStation::ResetOverrideObject() {
    _overrideObject = nullptr;
    _useOverrideObject = false;
    _toDeselectFlag = true;
}

}  // namespace Root
