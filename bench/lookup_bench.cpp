/*
 * Times component lookup by derived class, exact class, interface and miss, first on one actor and
 * then over a hundred. makeActor builds the actor that the benchmarks share, with a class
 * hierarchy and an interface mixed into its components. Each benchmark creates its engine::Loop
 * before its objects, and all building happens ahead of the timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/core/component.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"

namespace {

class Scorer {
public:
    virtual ~Scorer() = default;
    virtual int score() const = 0;
};

class Body : public engine::Component {};
class Legs : public engine::Component {};
class Walker : public Legs {};
// Scorer has no Component base, so a lookup by it has to cross from one base of Head to the other.
class Head : public engine::Component, public Scorer {
public:
    int score() const override { return 1; }
};
// No actor is given one, so a lookup for it finds nothing.
class Missing : public engine::Component {};

// Four components behind the Transform, as on a customer: the queried one is last.
engine::GameObject& makeActor(engine::GameObject* parent) {
    engine::GameObject& actor = engine::GameObject::create("Actor", parent);
    actor.addComponent<Body>();
    // Walker stands before the second Body and Head, so only the queries for Head and Scorer have
    // their match in last place.
    actor.addComponent<Walker>();
    actor.addComponent<Body>();
    actor.addComponent<Head>();
    return actor;
}

template <class T, engine::Match M = engine::Match::Derived>
void lookUp(benchmark::State& state) {
    engine::Loop loop;
    engine::GameObject& actor = makeActor(nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(actor.getComponent<T, M>());
}
// Derived class, exact class, interface by multiple inheritance, and a miss over all five components.
BENCHMARK(lookUp<Walker>)->Name("getComponent/derived");
BENCHMARK(lookUp<Head, engine::Match::Exact>)->Name("getComponent/exact");
BENCHMARK(lookUp<Scorer>)->Name("getComponent/interface");
BENCHMARK(lookUp<Missing>)->Name("getComponent/miss");

// Every Scorer in a tree of 100 actors, and the same scene-wide.
void lookUpTree(benchmark::State& state) {
    engine::Loop loop;
    engine::GameObject& root = engine::GameObject::create("Root");
    for (int i = 0; i < 100; ++i) makeActor(&root);
    for (auto _ : state) benchmark::DoNotOptimize(root.getComponentsInChildren<Scorer>());
    // One item per actor, as each has a single Scorer: 100 results a call.
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(lookUpTree)->Name("getComponentsInChildren/interface")->Unit(benchmark::kMicrosecond);

void findAll(benchmark::State& state) {
    engine::Loop loop;
    for (int i = 0; i < 100; ++i) makeActor(nullptr);
    // No actor holds a plain Legs, so the matches come from the 100 Walker components.
    for (auto _ : state) benchmark::DoNotOptimize(engine::findObjectsOfType<Legs>());
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(findAll)->Name("findObjectsOfType/derived")->Unit(benchmark::kMicrosecond);

}  // namespace
