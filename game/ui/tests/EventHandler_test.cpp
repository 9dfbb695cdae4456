#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/methods.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/ui/controls/EventHandler.h"

namespace Root {
namespace {

// Counts the calls a content sets on it by name.
class CallCounter : public engine::Component {
public:
    void Count() { ++calls; }
    int calls = 0;
};

ENGINE_METHOD(CallCounter, Count)

TEST(EventHandlerTest, TheTriggerRunsTheCallsSetOnTheObjectAndNothingWithoutThem) {
    testing_support::ScopedGameState state{"event-handler"};
    engine::Loop loop;  // its end clears the world
    engine::GameObject& object = engine::GameObject::create("Handler");
    auto* handler = object.addComponent<EventHandler>();
    auto* counter = object.addComponent<CallCounter>();
    handler->OnTriggerEvent();  // nothing set: nothing happens

    handler->_action.setPersistentCalls({engine::PersistentCall{counter, "Count", {}, false}});
    int listened = 0;
    handler->_action.addListener([&listened] { ++listened; });
    engine::Methods::invokeWith(*handler, "OnTriggerEvent", {});  // by name, as an animation event calls it
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(listened, 1);
}

}  // namespace
}  // namespace Root
