/*
 * Lays children out in a row or a column, chosen at run time by isVertical. Each pass handles one
 * axis and passes the flag along, so the base can tell the stacking axis from the cross axis.
 */
#include "game/ui/controls/ROOT_HorizontalOrVerticalLayoutGroup.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_HorizontalOrVerticalLayoutGroup, engine::HorizontalOrVerticalLayoutGroup)

void ROOT_HorizontalOrVerticalLayoutGroup::fields(engine::Fields& f) {
    engine::HorizontalOrVerticalLayoutGroup::fields(f);
    // Writes go through setProperty instead of straight to the field, so the base learns of the
    // change.
    f.property("isVertical", [this] { return isVertical; }, [this](bool on) { setProperty(isVertical, on); });
}

void ROOT_HorizontalOrVerticalLayoutGroup::calculateLayoutInputHorizontal() {
    // The vertical pass does not repeat this LayoutGroup step, so the horizontal pass must come
    // first.
    engine::LayoutGroup::calculateLayoutInputHorizontal();
    calcAlongAxis(Axis::Horizontal, isVertical);
}

void ROOT_HorizontalOrVerticalLayoutGroup::calculateLayoutInputVertical() { calcAlongAxis(Axis::Vertical, isVertical); }

void ROOT_HorizontalOrVerticalLayoutGroup::setLayoutHorizontal() { setChildrenAlongAxis(Axis::Horizontal, isVertical); }

void ROOT_HorizontalOrVerticalLayoutGroup::setLayoutVertical() { setChildrenAlongAxis(Axis::Vertical, isVertical); }

}  // namespace Root
