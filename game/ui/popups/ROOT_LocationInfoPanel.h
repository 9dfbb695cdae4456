#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/util/Sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Root {

// The level bar's location panel: the picture and the name of the location of the page shown.
class ROOT_LocationInfoPanel : public engine::Component {
public:
    engine::Ptr<engine::Text> _locationNameLabel;
    engine::Ptr<engine::Text> _locationNamePremiumLabel;
    engine::Ptr<engine::Text> _mysteryLocationNameLabel;
    engine::Ptr<engine::Image> _locationImage;
    engine::Ptr<engine::GameObject> _lockedLocationObjects;  // optional
    engine::Ptr<engine::Button> _chaptersButton;             // optional
    std::string currentLocationName;                         // kept for derived panels

    void fields(engine::Fields& f) override;

    // The episode, the star counts, the page and the refresh flag are for derived panels.
    virtual void Init(const std::string& locationTitle, const std::string& episodeName,
                      const std::optional<Sprite>& sprite, int curStars, int maxStars, bool mlLocation,
                      bool hideLockedLocationObjects, int currentNavbarPage, bool isRefreshing);
    // Forgets the chapters button's click listeners.
    virtual void ResetUI();
    // The name shows on the premium label, or on the mystery label for a mystery location.
    virtual void InitializeLabels(const std::string& locationTitle, bool isMLLocation);
    virtual void RefreshReward(const std::string& /*id*/, const std::string& /*locationName*/) {}
};

}  // namespace Root
