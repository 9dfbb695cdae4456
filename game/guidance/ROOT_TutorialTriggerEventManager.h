#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/guidance/ROOT_TutorialTriggerEvent.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace Root {

// Turns the trigger name of a tutorial row into a new trigger; a mode's manager adds its own names.
class ROOT_TutorialTriggerEventManager {
public:
    // A trigger listening to events of the game's event bus while assigned. Assigning again first lets go
    // of what it listened to, so each handler is subscribed once however often it is refreshed.
    class BusTutorialTriggerEvent : public ROOT_TutorialTriggerEvent {
    public:
        void AssignEvent() final {
            UnAssignEvent();
            Subscribe();
        }
        void UnAssignEvent() final { _subscriptions.clear(); }

    protected:
        virtual void Subscribe() = 0;
        // Calls the handler on every raise of the event.
        template <class C, class... Args>
        void Listen(engine::Event<Args...> ROOT_EventManager::*event, void (C::*handler)(Args...)) {
            engine::Subscription subscription =
                SubscribeIfAny(Managers::EventManager(), event, static_cast<C*>(this), handler);
            _subscriptions.push_back(std::move(subscription));
        }
        // Fires on every raise of the event.
        template <class... Args>
        void FireOn(engine::Event<Args...> ROOT_EventManager::*event) {
            Listen(event, &BusTutorialTriggerEvent::Fire<Args...>);
        }

    private:
        template <class... Args>
        void Fire(Args...) {
            HandleAction();
        }

        std::vector<engine::Subscription> _subscriptions;
    };

    // Fires on every content load; with an assign action its tutorial assigns objects itself, so it never
    // fires.
    class ContentLoadedTutorialTriggerEvent : public BusTutorialTriggerEvent {
    public:
        virtual void OnContentLoaded(const std::string& levelId);

    protected:
        void Subscribe() override;
    };

    class MapContentLoadedTutorialTriggerEvent : public BusTutorialTriggerEvent {
    protected:
        void Subscribe() override;
    };

    class CollectiblesLoadedTutorialTriggerEvent : public BusTutorialTriggerEvent {
    protected:
        void Subscribe() override;
    };

    class StoryAchievementsLoadedTutorialTriggerEvent : public BusTutorialTriggerEvent {
    protected:
        void Subscribe() override;
    };

    // A togglable was enabled holding (below itself) an object to spotlight. During gameplay the togglable
    // being the named object itself only logs.
    class TogglableEnabledTutorialTriggerEvent : public BusTutorialTriggerEvent {
    public:
        virtual void OnTogglableEnabled(engine::GameObject* obj);

    protected:
        void Subscribe() override;
    };

    class CollectiblePurchasedTutorialTriggerEvent : public BusTutorialTriggerEvent {
    protected:
        void Subscribe() override;
    };

    class CollectibleUnlockedTutorialTriggerEvent : public BusTutorialTriggerEvent {
    protected:
        void Subscribe() override;
    };

    // The menu, view or sub-view named by "menu" was shown; never without "menu".
    class MenuShownTutorialTriggerEvent : public BusTutorialTriggerEvent {
    public:
        virtual void OnMenuShown(Menu* menu);
        virtual void OnViewShown(ROOT_View* view);
        virtual void OnSubViewShown(ROOT_SubView* subView);

    protected:
        void Subscribe() override;
    };

    class MenuTransitionEndedTutorialTriggerEvent : public BusTutorialTriggerEvent {
    protected:
        void Subscribe() override;
    };

    // Fires on every marker shown; with an assign action it only hands over the location button of the
    // marker named like the first object to spotlight.
    class LocationMarkerShownTutorialTriggerEvent : public BusTutorialTriggerEvent {
    public:
        virtual void OnLocationMarkerShown(ROOT_LocationMarker* marker);

    protected:
        void Subscribe() override;
    };

    class ObjectiveOpenTutorialTriggerEvent : public BusTutorialTriggerEvent {
    protected:
        void Subscribe() override;
    };

    // Fires on every minigame start; given a minigame's name, only for the minigame of that object name.
    class MinigameStarted : public BusTutorialTriggerEvent {
    public:
        // The object name of a minigame; the minigames' library sets it, which the framework cannot see.
        static inline std::string (*NameOf)(const ROOT_Minigame* minigame) = nullptr;

        using BusTutorialTriggerEvent::Init;
        void Init(TriggerAction action, const TutorialData& data, std::string minigameName);
        virtual void OnMinigameStarted(ROOT_Minigame* minigame);

    protected:
        void Subscribe() override;

    private:
        std::string _minigameName;
        bool _filtersByName = false;
    };

    // The tutorial named by "tutr" finished.
    class TutorialFinishedTriggerEvent : public BusTutorialTriggerEvent {
    public:
        void Init(TriggerAction action, const TutorialData& data) override;
        void Init(TriggerAction action, AssignHandler assignAction, const TutorialData& data) override;
        virtual void OnTutorialFinished(ROOT_Tutorial* tutorial);

    protected:
        void Subscribe() override;

    private:
        std::string finishedTutorialId;
    };

    // The popup named by "param", or named like one of the objects to spotlight, was hidden.
    class PopupHideTutorialTriggerEvent : public BusTutorialTriggerEvent {
    public:
        virtual void OnPopupHide(ROOT_Popup* popup);

    protected:
        void Subscribe() override;
    };

    class GameplayStartTutorialTriggerEvent : public BusTutorialTriggerEvent {
    protected:
        void Subscribe() override;
    };

    class NavbarScoreAnimationEndTutorialTriggerEvent : public BusTutorialTriggerEvent {
    protected:
        void Subscribe() override;
    };

    // A popup was shown or returned to. Given a popup, only that one counts when the tutorial spotlights
    // objects, and a briefing popup counts only while it shows the level the row's parameter names.
    class PopupShowTutorialTriggerEvent : public BusTutorialTriggerEvent {
    public:
        using BusTutorialTriggerEvent::Init;
        void Init(TriggerAction action, const TutorialData& data, ROOT_Popup* popup);
        virtual void OnPopupShown(ROOT_Popup* popup);

    protected:
        void Subscribe() override;

    private:
        bool Targeted(ROOT_Popup* popup) const;

        engine::Ptr<ROOT_Popup> _targetPopup;
        bool _hasTargetPopup = false;
    };

    virtual ~ROOT_TutorialTriggerEventManager() = default;

    // A new trigger of the framework's kind for the name (exact, case-sensitive); none for any other.
    virtual std::unique_ptr<ROOT_TutorialTriggerEvent> GetTutorialTriggerEventByName(const std::string& name);
};

}  // namespace Root
