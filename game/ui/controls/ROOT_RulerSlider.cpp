/*
 * Keeps a list of marker objects one longer than numberOfMarkers and spreads them across the
 * slider's rectangle. Waking runs UpdateNumberOfMarkers, which adds or removes markers at the end
 * of the list and then lays out the whole ruler. Ordinary markers go first, because a special
 * entry takes its position from the marker it covers and then hides that marker.
 */
#include "game/ui/controls/ROOT_RulerSlider.h"

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_RulerSlider, Slider)
ENGINE_REGISTER_AS(ROOT_RulerSlider::ListEntry, engine::Reflected, "Root.ROOT_RulerSlider.ListEntry")

void ROOT_RulerSlider::ListEntry::fields(engine::Fields& f) { f("markerIndex", markerIndex)("entry", entry); }

void ROOT_RulerSlider::fields(engine::Fields& f) {
    Slider::fields(f);
    f("markerImage", markerImage)("numberOfMarkers", numberOfMarkers)("markerContainer", markerContainer);
    f("specialMarkersList", specialMarkersList)("_markersContainer", _markersContainer);
}

void ROOT_RulerSlider::awake() {
    Slider::awake();
    UpdateNumberOfMarkers();
}

void ROOT_RulerSlider::UpdateNumberOfMarkers() {
    // Returning here also keeps a negative count from turning into a huge size_t below.
    if (numberOfMarkers <= 0) return;
    // Four spaces need five markers, one at each end and three between.
    const size_t wanted = static_cast<size_t>(numberOfMarkers) + 1;
    while (_markersContainer.size() > wanted) RemoveLastMarker();
    while (_markersContainer.size() < wanted) AddMarker();
    SetUpRuler();
}

void ROOT_RulerSlider::AddMarker() {
    engine::GameObject* parent = markerContainer ? &markerContainer->gameObject() : nullptr;
    // Without a template an empty slot is still appended, so the growing loop ends; the placing
    // methods skip such slots.
    _markersContainer.emplace_back(markerImage ? engine::instantiate(*markerImage, parent) : nullptr);
}

void ROOT_RulerSlider::RemoveLastMarker() {
    // The object is destroyed while the list still refers to it; popping first would lose the
    // reference.
    engine::destroy(_markersContainer.back());
    _markersContainer.pop_back();
}

void ROOT_RulerSlider::SetUpRuler() {
    PlaceMarkers();
    PlaceSpecialMarkers();
}

void ROOT_RulerSlider::PlaceMarkers() {
    const engine::RectTransform* rect = GetRectTransform();
    if (!rect || numberOfMarkers <= 0) return;
    const float width = rect->width();
    const engine::Vector3 origin = rect->position();
    for (size_t i = 0; i < _markersContainer.size(); ++i) {
        engine::GameObject* marker = _markersContainer[i].get();
        if (!marker) continue;
        // With origin.x 0, width 200 and 4 spaces, markers 0, 2 and 4 land at -100, 0 and 100.
        const float x = origin.x - width / 2 + static_cast<float>(i) * width / static_cast<float>(numberOfMarkers);
        marker->transform().setLocalPosition({x, origin.y, origin.z});
        // Shows again a marker that an earlier layout hid under a special entry.
        marker->setActive(true);
    }
}

void ROOT_RulerSlider::PlaceSpecialMarkers() {
    for (const ListEntry& special : specialMarkersList) {
        // Checked against the real list, since an entry's index may lie beyond the markers that
        // exist.
        if (special.markerIndex < 0 || static_cast<size_t>(special.markerIndex) >= _markersContainer.size()) continue;
        engine::GameObject* marker = _markersContainer[special.markerIndex].get();
        if (!marker || !special.entry) continue;
        special.entry->setPosition(marker->transform().position());
        marker->setActive(false);
    }
}

bool ROOT_RulerSlider::CheckMarkersList(const std::vector<ListEntry>& list) const {
    for (const ListEntry& special : list) {
        // The upper bound is inclusive because the last marker's index equals numberOfMarkers.
        if (special.markerIndex < 0 || special.markerIndex > numberOfMarkers || !special.entry) return false;
    }
    return true;
}

}  // namespace Root
