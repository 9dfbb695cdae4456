/*
 * Places, sizes and clones the search lights of a spotlight and moves the whole object between its
 * own parent and the on-top canvas. Init puts the first light into the list at index 0, and later
 * clones are appended behind it. Resetting hides the lights but keeps their entries, so the next
 * user can take them again by index.
 */
#include "game/guidance/ROOT_SpotLight.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "game/core/managers/Managers.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_SpotLight, engine::Component)

bool ROOT_UIManager::TryGetSpotlightTemplate(ROOT_SpotLight*& spotLight) const {
    // A missing template and one of another type both give null here, and so false.
    spotLight = dynamic_cast<ROOT_SpotLight*>(spotLightTemplate.get());
    return spotLight != nullptr;
}

bool ROOT_SpotLight::Active() const { return gameObject().activeInHierarchy(); }

void ROOT_SpotLight::SetActive(bool active) { gameObject().setActive(active); }

// A spotlight placed in a scene without Init still goes back where it started.
void ROOT_SpotLight::awake() { _defaultParent = gameObject().parent(); }

void ROOT_SpotLight::Init(float radius, bool toggleAnimator) {
    // Taken anew at each Init, so call it while the spotlight sits at its usual place: after
    // SetOnTop it would record the canvas, and Reset would return there.
    _defaultParent = gameObject().parent();
    AvailableSearchLights.clear();
    if (searchLightAnimator) searchLightAnimator->setEnabled(toggleAnimator);
    if (!searchLight) return;
    _originalSearchlightAnchoredPosition = searchLight->anchoredPosition();
    AvailableSearchLights.emplace_back(&searchLight->gameObject());
    // The value is a side length: 200 gives a size delta of 200 by 200.
    searchLight->setSizeDelta({radius, radius});
}

void ROOT_SpotLight::SetActiveInOriginalPosition(bool toggle) {
    if (searchLight) searchLight->setAnchoredPosition(_originalSearchlightAnchoredPosition);
    SetActive(toggle);
}

void ROOT_SpotLight::Show(engine::Vector2 position) {
    if (searchLight) searchLight->setPosition({position.x, position.y, 0});
    SetActive(true);
}

void ROOT_SpotLight::SetOnTop(bool setLast) {
    const ROOT_UIManager* ui = Managers::UIManager();
    engine::GameObject* onTop = ui ? ui->OnTopCanvas() : nullptr;
    if (!onTop) return;
    gameObject().setParent(onTop, true);
    if (setLast) {
        gameObject().setAsLastSibling();
    } else {
        gameObject().setAsFirstSibling();
    }
}

void ROOT_SpotLight::Reset() { gameObject().setParent(_defaultParent.get(), true); }

engine::GameObject* ROOT_SpotLight::CreateSearchLight() {
    if (!searchLight) return nullptr;
    engine::GameObject& first = searchLight->gameObject();
    engine::GameObject* clone = engine::instantiate(first, first.parent(), true);
    if (clone) AvailableSearchLights.emplace_back(clone);
    return clone;
}

void ROOT_SpotLight::ResetSearchLights() {
    for (const engine::Ptr<engine::GameObject>& light : AvailableSearchLights) {
        // An entry whose object is gone is skipped but keeps its index.
        if (light) light->setActive(false);
    }
}

void ROOT_SpotLight::fields(engine::Fields& f) {
    f("spotLight", spotLight)("searchLight", searchLight)("searchLightAnimator", searchLightAnimator);
}

}  // namespace Root
