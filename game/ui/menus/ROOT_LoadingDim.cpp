/*
 * Lifts a dimming overlay above the other UI by moving its object under another canvas, and puts
 * it back afterwards. Init records the home that Hide restores, so it has to run while the object
 * still sits in its own place. Show and Hide both end in SetActive.
 */
#include "game/ui/menus/ROOT_LoadingDim.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "game/ui/manager/PersistentReferences.h"
#include "game/ui/manager/ROOT_CanvasesReferences.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_LoadingDim, engine::Component)

void ROOT_LoadingDim::fields(engine::Fields& f) { f("loadingIcon", loadingIcon)("message", message); }

void ROOT_LoadingDim::Init() {
    // A repeated call while shown would record the on-top canvas as home.
    if (_initialized) return;
    _initialized = true;
    _parent = gameObject().parent();
    _siblingIndex = gameObject().siblingIndex();
    const ROOT_CanvasesReferences* canvases = PersistentReferences::Canvases();
    _onTopCanvas = canvases ? canvases->OnTopCanvas() : nullptr;
}

void ROOT_LoadingDim::Show() {
    if (engine::GameObject* onTop = _onTopCanvas.get()) gameObject().setParent(onTop, false);
    gameObject().setAsLastSibling();
    SetActive(true, "");
}

void ROOT_LoadingDim::Hide() {
    // Without Init there is no remembered place: it only hides.
    if (_initialized) {
        // The sibling index counts among the children of the parent, so the parent is restored
        // first.
        gameObject().setParent(_parent.get(), false);
        gameObject().setSiblingIndex(_siblingIndex);
    }
    SetActive(false, "");
}

void ROOT_LoadingDim::SetActive(bool active, const std::string& text) {
    gameObject().setActive(active);
    if (!active) return;
    if (engine::GameObject* icon = loadingIcon.get()) icon->transform().setLocalEulerAngles({0, 0, 0});
    if (engine::Text* label = message.get()) label->setText(text);
}

}  // namespace Root
