#pragma once

#include <functional>

#include "engine/base/datetime.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Text;
}  // namespace engine

namespace Root {

// A label counting a time span down one game second at a time, then calling back.
class UnlockTimer : public engine::Component {
public:
    engine::Ptr<engine::Text> _label;

    void fields(engine::Fields& f) override;

    void Init(engine::TimeSpan timeSpan, std::function<void()> onFinishCount);
    engine::TimeSpan CurrentTime() const { return _currentTime; }

private:
    engine::Routine CountRoutine(std::function<void()> onFinishCount);

    engine::TimeSpan _currentTime;
};

}  // namespace Root
