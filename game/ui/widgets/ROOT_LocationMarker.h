#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/data/enums.h"
#include "game/core/util/Sprite.h"

namespace engine {
class Animator;
class Button;
class GameObject;
}  // namespace engine

namespace Root {

class Button;
class SkinableButton;

// One place on the map, standing for one or more locations of the level hierarchy, in the state the
// player's progress gives it. Its starting state is decided only inside the init callback of Init.
class ROOT_LocationMarker : public engine::Component {
public:
    using Callback = std::function<void()>;
    using InitCallback = std::function<void(ROOT_LocationMarker*)>;

    enum class LocationMarkerState { Locked = 0, Unlocked = 1, Current = 2, Selected = 3, Disabled = 4, Visited = 5 };
    ENGINE_ENUM_MEMBER(LocationMarkerState, {"Locked", LocationMarkerState::Locked},
                       {"Unlocked", LocationMarkerState::Unlocked}, {"Current", LocationMarkerState::Current},
                       {"Selected", LocationMarkerState::Selected}, {"Disabled", LocationMarkerState::Disabled},
                       {"Visited", LocationMarkerState::Visited})

    // The animation triggers of the states and the flag of the current one.
    static constexpr const char* SHOW_LOCK = "show_lock";
    static constexpr const char* SHOW_SMALL = "show_small";
    static constexpr const char* SHOW_BIG = "show_big";
    static constexpr const char* SHOW_CURRENT = "show_current";
    static constexpr const char* SHOW_DISABLED = "show_disabled";
    static constexpr const char* SHOW_FLAG = "show_flag";
    static constexpr const char* CURRENT = "current";

    // The hierarchy's locations it stands for; none, or a blank name, is a data error.
    std::vector<std::string> locations;
    // The picture of the level bar's location panel.
    std::optional<Sprite> locationPreviewSprite;
    // Over the locked picture; its click is the locked click.
    engine::Ptr<Button> lockedImageButton;
    // The unlocked picture; the button on it gives the unlocked click.
    engine::Ptr<engine::GameObject> unlockedImage;
    // Shown instead of the location button's icon for a mystery-location level.
    engine::Ptr<engine::GameObject> iconForLevelWithoutGameplay;
    // Height of the new-location label above the marker, in world units.
    float unlockPopupOffset = 0;
    // Set while Locked or Visited shows: the location button hides.
    bool hideButton = false;

    void fields(engine::Fields& f) override;

    // Finds the animations and the location button, connects the three clicks, runs initCallback (when
    // given) and marks the marker initialised.
    void Init(Callback onClickCallback, Callback onLockedClickCallBack, Callback onUnlockedClickCallBack,
              InitCallback initCallback);
    void ShowState(LocationMarkerState newState);
    void RefreshMarker() { ShowState(State()); }

    // Starting states, only before Init has finished.
    void InitAsActive();
    void InitAsLocked();
    void InitAsUnlocked(bool onSameEpisode);
    void InitAsSelected(bool onChapterChange);

    // Discovers the locations and shows Current.
    void Activate();
    void Lock() { ShowState(LocationMarkerState::Locked); }
    void Disable() { ShowState(LocationMarkerState::Disabled); }
    void Unlock(bool onSameEpisode);
    void Select(bool onChapterChange);
    void ReturnToPreviousState();
    bool IsLocked() const { return State() == LocationMarkerState::Locked; }
    void Rebind();
    // The skin type of that name; none for a name that is no skin type.
    void SetButtonSkin(const std::string& state);
    void ActivateMarker();
    // The location button's icon, or the mystery-location icon for such a level.
    void DisplayIconForLevelWithoutGameplay(const std::string& levelName);
    void ResetLevelName() { _levelName.clear(); }

    bool Holds(const std::string& location) const;
    LocationMarkerState State() const { return _state; }
    void SetState(LocationMarkerState state) { _state = state; }
    LocationMarkerState PrevState() const { return _prevState; }
    void SetPrevState(LocationMarkerState state) { _prevState = state; }
    bool Initialized() const { return _initialized; }
    SkinableButton* LocationButton() const { return _locationButton.get(); }
    const std::optional<Sprite>& LocationPreviewSprite() const { return locationPreviewSprite; }
    float UnlockPopupOffset() const { return unlockPopupOffset; }

protected:
    // The trigger of the state (or none) and the hidden button of Locked and Visited.
    virtual void SetStateAnimation(LocationMarkerState newState);

private:
    // The trigger a Current marker shows while the level bar is closed or on its own page.
    const char* CurrentTrigger() const;
    bool ShowsAsCurrent() const;
    void DiscoverLocations() const;

    engine::Ptr<engine::Animator> _animator;
    engine::Ptr<SkinableButton> _locationButton;
    LocationMarkerState _prevState = LocationMarkerState::Locked;
    LocationMarkerState _state = LocationMarkerState::Locked;
    std::string _levelName;
    bool _initialized = false;
    std::vector<std::pair<engine::Ptr<engine::Button>, engine::EventToken>> _connectedClicks;
};

}  // namespace Root
