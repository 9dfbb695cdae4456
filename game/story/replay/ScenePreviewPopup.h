#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/ui/widgets/IRectScroller.h"
#include "game/story/replay/ScenePreviewSlot.h"
#include "game/ui/popups/ROOT_ScrollRectPopup.h"

namespace engine {
class Button;
}

namespace Root {


// A horizontal gallery of the story's cutscenes, one slot per level between the prologue and the
// epilogue; seen cutscenes show their miniature and can be replayed.
class ScenePreviewPopup : public ROOT_ScrollRectPopup {
public:
    using ROOT_Popup::Close;

    engine::Ptr<ScenePreviewSlot> slotTemplate;
    engine::Ptr<ScenePreviewSlot> introSlotTemplate;
    engine::Ptr<ScenePreviewSlot> outroSlotTemplate;
    engine::Ptr<engine::Button> scrollLeftButton;
    engine::Ptr<engine::Button> scrollRightButton;
    float scrollSpeed = 2000;  // the push of the scroll buttons, units per second
    bool interactable = true;
    bool populated = false;
    ScenePreviewSlot::Miniatures sceneMiniatures;  // loaded at the last open

    void fields(engine::Fields& f) override;

    // The scroll popup's initialisation, the scroller, and the two scroll buttons.
    void Init() override;
    // Opens, makes the slots the first time, loads the miniatures and updates every slot.
    void Open() override;
    // Drops the miniatures (and their bundle when bundles are used).
    void Close() override;

    void SetScrollRectVelocity(float velocity);
    ScenePreviewSlot* GetSlotByLevel(const std::string& levelName) const;
    const std::vector<engine::Ptr<ScenePreviewSlot>>& Slots() const { return _slots; }
    IRectScroller* RectScroller() const { return _rectScroller.get(); }

private:
    engine::Routine OpeningRoutine();
    void Populate();
    void AddSlot(const ScenePreviewSlot& original, const std::string& levelName);
    void ScrollLeft();
    void ScrollRight();

    std::vector<engine::Ptr<ScenePreviewSlot>> _slots;
    std::vector<engine::Subscription> _hovers;  // one per slot: scrolls to it
    engine::Ptr<IRectScroller> _rectScroller;
};

}  // namespace Root
