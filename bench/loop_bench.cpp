/*
 * Times one Loop::tick over many small pieces of work: component updates in one benchmark, resumed
 * coroutines in the other. Both fill a fresh Loop with kCount of them, tick once untimed, then
 * time further ticks and report the rate per update or resume.
 */
#include <benchmark/benchmark.h>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/routine.h"
#include "engine/core/scene_manager.h"

namespace {

class Counter : public engine::Component {
public:
    int updates = 0;

protected:
    void update() override { ++updates; }
};

class Waiter : public engine::Component {
public:
    engine::Routine waitForever() {
        // Never returns, so the same routines stay alive for every timed tick and none has to be
        // started again.
        for (;;) co_await engine::NextFrame();
    }
};

constexpr int kCount = 10'000;

// One frame of 10,000 components that each do a little work in update.
void tickUpdates(benchmark::State& state) {
    engine::Loop loop;
    engine::GameObject& root = engine::GameObject::create("Root");
    for (int i = 0; i < kCount; ++i) engine::GameObject::create("C", &root).addComponent<Counter>();
    // This tick stays untimed, which keeps the new components' first frame out of the result.
    loop.tick(1.0 / 60);
    for (auto _ : state) loop.tick(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(tickUpdates)->Unit(benchmark::kMicrosecond);

// One frame in which 10,000 routines each resume once.
void resumeRoutines(benchmark::State& state) {
    engine::Loop loop;
    Waiter* host = engine::GameObject::create("Host").addComponent<Waiter>();
    for (int i = 0; i < kCount; ++i) host->startRoutine(host->waitForever());
    loop.tick(1.0 / 60);
    for (auto _ : state) loop.tick(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(resumeRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
