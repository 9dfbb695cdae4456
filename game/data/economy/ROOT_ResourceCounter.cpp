/*
 * Ties one on-screen counter to the resource named in Init and to its place in the hierarchy.
 * Waking finds the label and animator and notes the parent and sibling order; Init then supplies
 * name, icon and first amount. The amount is not stored: ResourceAmount asks the resources manager
 * each time. Show and Hide switch the game object, and their hooks run only when the visible flag
 * changes.
 */
#include "game/data/economy/ROOT_ResourceCounter.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/ROOT_ResourcesIds.h"
#include "game/data/economy/ROOT_ResourcesManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ResourceCounter, engine::Component)

void ROOT_ResourceCounter::fields(engine::Fields& f) {
    f("text", text)("image", image)("ResourceName", _resourceName);
}

void ROOT_ResourceCounter::awake() {
    if (!text) text = gameObject().getComponentInChildren<engine::Text>(true);
    _animator = getComponent<engine::Animator>();
    // Noted once at waking: RestoreDefaultOrder returns to this index even after MoveTo has
    // changed the parent.
    _defaultOrder = gameObject().siblingIndex();
    _container = gameObject().parent();
}

ROOT_ResourceId ROOT_ResourceCounter::ResourceId() const { return ROOT_ResourcesIds::None; }

std::uint32_t ROOT_ResourceCounter::ResourceAmount() const {
    const ROOT_ResourcesManager* resources = Managers::ResourcesManager();
    return resources ? resources->GetResourceValueByName(_resourceName, 0) : 0;
}

engine::Vector3 ROOT_ResourceCounter::Position() const { return transform().position(); }

void ROOT_ResourceCounter::Init(const std::string& resourceName, std::uint32_t amount,
                                const std::optional<Sprite>& icon) {
    _resourceName = resourceName;
    // Without an icon, or with an empty path, the image keeps the sprite it has.
    if (image && icon && !icon->path.empty()) image->setSprite(engine::Sprites::find(icon->path));
    SetText(std::to_string(amount));
}

void ROOT_ResourceCounter::Init() {
    if (_initialised) return;
    // The flag is set only after InnerInit returns, so an override must not call Init again.
    InnerInit();
    _initialised = true;
}

void ROOT_ResourceCounter::Show() {
    gameObject().setActive(true);
    if (_isVisible) return;
    _isVisible = true;
    OnShow();
}

void ROOT_ResourceCounter::Hide() {
    // The object is switched off before the check, so a counter never shown is still deactivated,
    // without OnHide.
    gameObject().setActive(false);
    if (!_isVisible) return;
    _isVisible = false;
    OnHide();
}

void ROOT_ResourceCounter::MoveTo(engine::GameObject& container, bool worldPositionStays) {
    if (gameObject().parent() == &container) return;
    gameObject().setParent(&container, worldPositionStays);
    _container = &container;
}

bool ROOT_ResourceCounter::IsIn(const engine::GameObject* container) const {
    // Answers from the container noted by awake or the last MoveTo, not from the current parent.
    return container && _container.get() == container;
}

void ROOT_ResourceCounter::RestoreDefaultOrder() { gameObject().setSiblingIndex(_defaultOrder); }

void ROOT_ResourceCounter::SetText(const std::string& value) {
    if (text) text->setText(value);
}

}  // namespace Root
