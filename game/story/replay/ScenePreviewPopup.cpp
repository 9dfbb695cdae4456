/*
 * Builds a sideways gallery of cutscene slots and keeps their pictures loaded while it is open.
 * Open starts OpeningRoutine, which makes the slots on the first run, waits for the miniatures,
 * passes them to every slot and then takes over input and resets the scroll position. Close drops
 * the pictures but keeps the slots, so the next opening has to load and apply the pictures again.
 * Buttons and hover events both move the gallery through the scroll rect.
 */
#include "game/story/replay/ScenePreviewPopup.h"

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/instantiate.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/content/ROOT_AssetsManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/CutscenesSpreadSheet.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/navigation/SelectableObject.h"

namespace Root {

ENGINE_REGISTER(Root, ScenePreviewPopup, Root::ROOT_ScrollRectPopup)

namespace {

const CutscenesSpreadSheet* Cutscenes() {
    const ROOT_MainSpreadSheet* main = ROOT_PlayerProfile::MainSpreadSheet();
    return main ? main->CutscenesSpreadSheet() : nullptr;
}

}  // namespace

void ScenePreviewPopup::fields(engine::Fields& f) {
    ROOT_ScrollRectPopup::fields(f);
    f("slotTemplate", slotTemplate)("introSlotTemplate", introSlotTemplate)("outroSlotTemplate", outroSlotTemplate)(
        "scrollLeftButton", scrollLeftButton)("scrollRightButton", scrollRightButton)("scrollSpeed", scrollSpeed);
}

void ScenePreviewPopup::Init() {
    ROOT_ScrollRectPopup::Init();
    _rectScroller = getComponent<IRectScroller>();
    // The scroller sits on this same object and looks up its popup in its own Init, so it has to
    // run before any scrolling through it.
    if (IRectScroller* scroller = _rectScroller.get()) scroller->Init();
    if (engine::Button* left = scrollLeftButton.get()) left->onClick.addListener(this, &ScenePreviewPopup::ScrollLeft);
    if (engine::Button* right = scrollRightButton.get()) right->onClick.addListener(this, &ScenePreviewPopup::ScrollRight);
}

void ScenePreviewPopup::Open() {
    interactable = true;
    gameObject().setActive(true);
    ROOT_Popup::Open();
    startRoutine(OpeningRoutine());
}

void ScenePreviewPopup::Close() {
    sceneMiniatures.clear();
    ROOT_Popup::Close();
    // The unload applies only when assets come from bundles; otherwise clearing the list is all
    // there is to do.
    if (!CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES) return;
    if (ROOT_AssetsManager* assets = Managers::AssetsManager()) assets->UnloadLevelMiniaturesAssetBundle();
}

void ScenePreviewPopup::SetScrollRectVelocity(float velocity) {
    // The vertical part stays 0 because the gallery moves sideways.
    if (engine::ScrollRect* scroll = ScrollRect()) scroll->setVelocity({velocity, 0});
}

ScenePreviewSlot* ScenePreviewPopup::GetSlotByLevel(const std::string& levelName) const {
    // The first match wins. The prologue and epilogue slots are made with an empty name, so an
    // empty argument finds whichever of them was added first.
    for (const engine::Ptr<ScenePreviewSlot>& slot : _slots) {
        if (slot && slot->LevelName() == levelName) return slot.get();
    }
    return nullptr;
}

engine::Routine ScenePreviewPopup::OpeningRoutine() {
    if (!populated) {
        Populate();
        // Has to follow Populate, since the new slots must already be children to be collected.
        // The first slot then becomes the starting selection.
        CollectSelectableObjectsFromChildren();
        if (!_slots.empty() && _slots.front()) OverrideStartSlot(_slots.front()->getComponent<SelectableObject>());
    }
    if (ROOT_AssetsManager* assets = Managers::AssetsManager()) {
        // The load may finish after the popup is gone, so the callback holds a handle and tests it
        // instead of using a bare pointer.
        engine::Ptr<ScenePreviewPopup> self = this;
        // A named setter: a lambda made inside the awaited call would be a temporary of the suspended
        // expression, which the compiler destroys twice.
        std::function<void(ROOT_AssetsManager::Sprites)> setMiniatures = [self](ROOT_AssetsManager::Sprites sprites) {
            if (self) self->sceneMiniatures = std::move(sprites);
        };
        co_await assets->LoadLevelMiniaturesRoutine(setMiniatures);
    }
    // Runs after the load because a slot hides any button whose miniature is not in the list.
    // Without an assets manager the list stays as it was, empty after a Close.
    for (const engine::Ptr<ScenePreviewSlot>& slot : _slots) {
        if (slot) slot->UpdateState(sceneMiniatures);
    }
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetView(this);
    // One frame passes between updating the slots and resetting the scroll position, so the reset
    // does not run in the same frame as the changes.
    co_await engine::NextFrame{};
    ResetScrollRect();
}

void ScenePreviewPopup::Populate() {
    const CutscenesSpreadSheet* cutscenes = Cutscenes();
    // The order of the calls is the order of the slots: prologue, then the levels as the table
    // yields them, then the epilogue.
    if (cutscenes && cutscenes->IsIntroAvailable() && introSlotTemplate) AddSlot(*introSlotTemplate, "");
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const ROOT_Slot::LevelsTable* levels = profile ? profile->AllLevelsDatas() : nullptr;
    if (levels && slotTemplate) {
        for (const auto& [levelName, record] : *levels) AddSlot(*slotTemplate, levelName);
    }
    if (cutscenes && cutscenes->IsOutroAvailable() && outroSlotTemplate) AddSlot(*outroSlotTemplate, "");
    // Set whatever was made above, so that reopening does not add a second set of slots.
    populated = true;
}

void ScenePreviewPopup::AddSlot(const ScenePreviewSlot& original, const std::string& levelName) {
    engine::ScrollRect* scroll = ScrollRect();
    engine::GameObject* content = scroll && scroll->content ? &scroll->content->gameObject() : nullptr;
    engine::InstantiateOptions where;
    where.parent = content;
    ScenePreviewSlot* slot = engine::instantiate(original, where);
    if (!slot) return;
    // The copy is switched on explicitly, so the template may stay inactive in the scene.
    slot->gameObject().setActive(true);
    _slots.emplace_back(slot);
    slot->Init(levelName);
    SelectableObject* selectable = slot->getComponent<SelectableObject>();
    // A slot without a selectable stays in the gallery but gets no hover scrolling.
    if (!selectable) return;
    engine::Ptr<ScenePreviewPopup> self = this;
    engine::Ptr<ScenePreviewSlot> hovered = slot;
    // The subscription is kept in a member so that it outlives this call; the handles are tested
    // again each time the hover fires.
    _hovers.push_back(selectable->onHover.subscribe([self, hovered] {
        const auto* rect = hovered ? engine::rectTransformOf(hovered->gameObject()) : nullptr;
        if (self && rect) self->ChangeScrollRectHorizontalValue(*rect);
    }));
}

// A positive velocity moves the content right and brings earlier slots into view. At the default
// speed of 2000 this button pushes +2000 and the right one -2000.
void ScenePreviewPopup::ScrollLeft() { SetScrollRectVelocity(scrollSpeed); }

void ScenePreviewPopup::ScrollRight() { SetScrollRectVelocity(-scrollSpeed); }

}  // namespace Root
