#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Demo {

// The demo scene's one component: logs each lifecycle call and quits after a wait of game time.
class DemoLifecycle : public engine::Component {
public:
    float quitAfterSeconds = 1;  // game seconds before the quit request

    void fields(engine::Fields& f) override;

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onApplicationQuit() override;
    void onDisable() override;
    void onDestroy() override;

private:
    engine::Routine waitThenQuit();
    void say(std::string_view what) const;

    bool m_updated = false;
};

}  // namespace Demo
