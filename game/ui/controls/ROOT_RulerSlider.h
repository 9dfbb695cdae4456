#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/data/reflected.h"
#include "game/ui/controls/Slider.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Root {

// A slider with evenly spaced markers along its length, from its left end to its right end; a special
// object may stand in for the marker at its index.
class ROOT_RulerSlider : public Slider {
public:
    // An object that takes the place of one marker.
    struct ListEntry : engine::Reflected {
        int markerIndex = 0;
        engine::Ptr<engine::Transform> entry;

        void fields(engine::Fields& f) override;
    };

    engine::Ptr<engine::GameObject> markerImage;  // the marker template
    int numberOfMarkers = 0;                      // spaces between markers: one marker more than this
    engine::Ptr<engine::Transform> markerContainer;
    std::vector<ListEntry> specialMarkersList;

    void fields(engine::Fields& f) override;

    // Grows or shrinks the markers to numberOfMarkers + 1 and places them; nothing for 0 or less.
    void UpdateNumberOfMarkers();
    // Places the markers, then the special objects over theirs.
    void SetUpRuler();
    // Every entry's index lies in 0..numberOfMarkers and its object is set.
    bool CheckMarkersList(const std::vector<ListEntry>& list) const;
    const std::vector<engine::Ptr<engine::GameObject>>& Markers() const { return _markersContainer; }

protected:
    void awake() override;

private:
    void AddMarker();
    void RemoveLastMarker();
    void PlaceMarkers();
    void PlaceSpecialMarkers();

    std::vector<engine::Ptr<engine::GameObject>> _markersContainer;
};

}  // namespace Root
