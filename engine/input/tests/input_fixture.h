#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/log.h"
#include "engine/core/loop.h"
#include "engine/input/controllers.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"

namespace engine::test {

// The first captured line, for failure messages.
inline std::string firstLine(const LogCapture& log) { return log.lines().empty() ? "" : log.lines().front().text; }

// A loop with the input phase fed by a script; each step() is one frame of 0.25 s.
class InputFixture : public testing::Test {
protected:
    InputFixture() {
        Input::reset();
        Controllers::reset();
        Input::setBackend(&script);
        loop.addSystem(system);
    }
    ~InputFixture() override {
        Input::reset();
        Controllers::reset();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }

    Loop loop;
    InputSystem system;
    ScriptedInput script;
};

}  // namespace engine::test
