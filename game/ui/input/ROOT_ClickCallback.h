#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/ui/ui_event.h"
#include "game/ui/input/InputTypes.h"

namespace engine {
class BaseEventData;
}

namespace Root {

// A parameterless action with an identity: copies of one action compare equal, so whoever added an
// action to a list can remove it again.
class ClickAction {
public:
    ClickAction() = default;
    template <class F>
        requires(std::is_invocable_r_v<void, F&> && !std::is_same_v<std::remove_cvref_t<F>, ClickAction>)
    ClickAction(F call) : m_call(std::make_shared<const std::function<void()>>(std::move(call))) {}

    void operator()() const {
        if (m_call && *m_call) (*m_call)();
    }
    explicit operator bool() const { return m_call && *m_call; }
    friend bool operator==(const ClickAction& a, const ClickAction& b) { return a.m_call == b.m_call; }

private:
    std::shared_ptr<const std::function<void()>> m_call;
};

// The click receiver of a clickable object that is not a UI control (board pieces, minigame elements,
// collectibles, what a tutorial step waits on). Pointer controllers hand it the press, hold and release
// of the pointer; it fires its trigger event and then the actions registered for that phase, in order.
class ROOT_ClickCallback : public engine::Component {
public:
    bool gameplayOnly = false;                            // counts only while gameplay control is allowed
    engine::UIEvent<engine::BaseEventData&> callback;     // fired on every event, before the actions
    bool isInteractable = true;                           // false: every event is ignored
    engine::Vector3 eventPosition;                        // the position of the event being dispatched
    engine::Vector3 onButtonDownPosition;                 // the position of the last press

    void fields(engine::Fields& f) override;

    bool GameplayOnly() const { return gameplayOnly; }
    // When true, release actions run only for a release at the press position.
    bool StaticOnButtonUp() const { return _staticOnButtonUp; }
    void SetStaticOnButtonUp(bool value) { _staticOnButtonUp = value; }

    // Nothing is registered for None or any other value outside the three phases.
    void AddAction(ActionButtonEventType mouseEventType, ClickAction action);
    // Removes the first equal entry; absent actions and None do nothing.
    void RemoveAction(ActionButtonEventType mouseEventType, const ClickAction& action);
    // The live list of the phase; an empty list for any other value.
    const std::vector<ClickAction>& GetActions(ActionButtonEventType mouseEventType) const;
    void ClearAllActions();

    // Dispatches one event over a copy of the phase's list: actions added or removed meanwhile count from
    // the next event. An action that throws ends the dispatch and the exception reaches the caller.
    void Click(ActionButtonEventType mouseEventType, engine::Vector3 evPos);
    // Runs the action, except a release action under StaticOnButtonUp away from the press position.
    void CallMouseEventAction(const ClickAction& action, ActionButtonEventType mouseEventType, engine::Vector3 evPos);

private:
    // The list of a phase, none for other values; const or not as the callback is.
    template <class Self>
    static auto ListOf(Self& self, ActionButtonEventType mouseEventType) -> decltype(&self._mouseDownActions);

    std::vector<ClickAction> _mouseDownActions;
    std::vector<ClickAction> _mouseUpActions;
    std::vector<ClickAction> _mouseHoldActions;
    bool _staticOnButtonUp = false;
};

}  // namespace Root
