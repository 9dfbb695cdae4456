/*
 * Small helpers that force debug panel rows to a fixed height and spacing by writing to the layout
 * components found on and under an object.
 */
#include "game/ui/debug/DebugLayout.h"

#include "engine/core/game_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace Root::DebugLayout {

void SetHeight(engine::GameObject& object, float height) {
    if (engine::LayoutElement* element = object.getComponent<engine::LayoutElement>()) {
        // Minimum and preferred height get the same value, so the element asks a layout group for
        // exactly this height.
        element->setMinHeight(height);
        element->setPreferredHeight(height);
    }
    if (engine::RectTransform* rect = engine::rectTransformOf(object)) {
        // The width is read back and kept; only the height changes.
        rect->setSizeDelta({rect->sizeDelta().x, height});
    }
}

void StopVerticalFitting(engine::GameObject& object) {
    // Starting at the children leaves a fitter on the object itself working.
    for (int i = 0; i < object.childCount(); ++i) {
        for (engine::ContentSizeFitter* fitter : object.child(i)->getComponentsInChildren<engine::ContentSizeFitter>(true)) {
            fitter->setVerticalFit(engine::ContentSizeFitter::FitMode::Unconstrained);
        }
    }
}

void SetVerticalSpacing(engine::GameObject& object, float spacing) {
    for (engine::VerticalLayoutGroup* layout : object.getComponentsInChildren<engine::VerticalLayoutGroup>(true)) {
        layout->setSpacing(spacing);
    }
}

}  // namespace Root::DebugLayout
