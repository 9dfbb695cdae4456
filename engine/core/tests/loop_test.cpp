#include "engine/core/loop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "spy.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;
using detail::Pass;

class Idle : public Component {};

class LateOnly : public Component {
protected:
    void lateUpdate() override { journal().push_back(gameObject().name() + ".lateUpdate"); }
};

size_t listed(Pass pass) { return detail::World::get().passList(pass).size(); }

class LoopPassesTest : public testing::Test {
protected:
    void SetUp() override {
        journal().clear();
        Time::setFixedDeltaTime(0.25);  // one fixed step a tick
    }

    static Spy& spyOn(std::string name) { return *GameObject::create(std::move(name)).addComponent<Spy>(); }

    static Spy& disabledSpyOn(std::string name) {
        auto spy = std::make_unique<Spy>();
        spy->setEnabled(false);
        return static_cast<Spy&>(*GameObject::create(std::move(name)).attach(std::move(spy)));
    }

    Loop loop;
};

TEST_F(LoopPassesTest, EachPassListsOnlyTheComponentsWithItsHook) {
    spyOn("Busy");
    GameObject::create("Late").addComponent<LateOnly>();
    GameObject::create("Idle").addComponent<Idle>();
    GameObject& asleep = GameObject::create("Asleep");
    asleep.setActive(false);
    asleep.addComponent<Spy>();
    // Every enabled component, transforms included, waits to start; the inactive object's wait for it to wake.
    EXPECT_EQ(listed(Pass::Start), 6u);

    loop.tick(0.25);
    // Each hook's pass keeps only the classes that have it.
    EXPECT_EQ(listed(Pass::Start), 0u);
    EXPECT_EQ(listed(Pass::FixedUpdate), 1u);
    EXPECT_EQ(listed(Pass::Update), 1u);
    EXPECT_EQ(listed(Pass::LateUpdate), 2u);
    EXPECT_EQ(entries("lateUpdate"), (Lines{"Busy", "Late"}));

    asleep.setActive(true);
    journal().clear();
    loop.tick(0.25);
    EXPECT_EQ(listed(Pass::Start), 0u);
    EXPECT_EQ(listed(Pass::Update), 2u);
    EXPECT_EQ(entries("update"), (Lines{"Busy", "Asleep"}));
    EXPECT_EQ(entries("lateUpdate"), (Lines{"Busy", "Late", "Asleep"}));
}

// A component enabled during the start pass starts in it only if it comes later in creation order, as
// each pass walks its components in that order; once started, it runs in its creation place in every pass.
TEST_F(LoopPassesTest, LateStarterRunsInItsCreationPlace) {
    Spy& early = disabledSpyOn("Early");
    Spy& starter = spyOn("Starter");
    Spy& late = disabledSpyOn("Late");
    spyOn("Steady");
    starter.onStart = [&](Spy&) {
        early.setEnabled(true);
        late.setEnabled(true);
    };
    loop.tick(0.25);
    EXPECT_EQ(entries("start"), (Lines{"Starter", "Late", "Steady"}));
    EXPECT_EQ(entries("update"), (Lines{"Starter", "Late", "Steady"}));

    journal().clear();
    loop.tick(0.25);
    const Lines all{"Early", "Starter", "Late", "Steady"};
    EXPECT_EQ(entries("start"), Lines{"Early"});
    for (const char* hook : {"fixedUpdate", "update", "lateUpdate"}) EXPECT_EQ(entries(hook), all) << hook;
}

TEST_F(LoopPassesTest, DisabledComponentSkipsItsHooksAndResumesInPlaceOnceEnabled) {
    spyOn("A");
    Spy& b = spyOn("B");
    spyOn("C");
    loop.tick(0.25);
    b.setEnabled(false);
    journal().clear();
    loop.tick(0.25);
    EXPECT_EQ(entries("update"), (Lines{"A", "C"}));
    EXPECT_EQ(entries("fixedUpdate"), (Lines{"A", "C"}));

    b.setEnabled(true);
    b.gameObject().setActive(false);
    b.gameObject().setActive(true);
    journal().clear();
    loop.tick(0.25);
    EXPECT_EQ(entries("update"), (Lines{"A", "B", "C"}));
    EXPECT_EQ(entries("lateUpdate"), (Lines{"A", "B", "C"}));
    EXPECT_TRUE(entries("start").empty());
}

// Disabled before its first frame, a component leaves the start pass; enabled again, it starts and then runs in
// its creation place.
TEST_F(LoopPassesTest, AComponentDisabledBeforeItsStartStartsOnceEnabledAgain) {
    Spy& first = spyOn("First");
    spyOn("Second");
    first.setEnabled(false);
    loop.tick(0.25);
    EXPECT_EQ(entries("start"), Lines{"Second"});
    EXPECT_EQ(listed(Pass::Start), 0u);

    first.setEnabled(true);
    journal().clear();
    loop.tick(0.25);
    EXPECT_EQ(entries("start"), Lines{"First"});
    EXPECT_EQ(entries("update"), (Lines{"First", "Second"}));
}

// Each frame the spawner destroys the spy it made on the frame before, ahead of that spy's first update,
// and makes a new one, which waits for the next frame. The lists stay as small as what is alive.
TEST_F(LoopPassesTest, ChurnNeitherRunsTheDestroyedNorGrowsTheLists) {
    Spy& spawner = spyOn("Spawner");
    Ptr<Spy> made;
    spawner.onUpdate = [&made](Spy&) {
        if (made) destroy(made->gameObject());
        made = &spyOn("Made");
    };
    for (int frame = 0; frame < 50; ++frame) loop.tick(0.25);
    EXPECT_EQ(entries("update"), Lines(50, "Spawner"));
    EXPECT_EQ(entries("start").size(), 50u);  // the spawner and 49 made spies
    EXPECT_EQ(entries("onDestroy").size(), 49u);
    EXPECT_EQ(detail::World::get().componentSlots(), 4u);
    EXPECT_EQ(listed(Pass::Start), 2u);
    EXPECT_EQ(listed(Pass::Update), 1u);
    EXPECT_EQ(listed(Pass::FixedUpdate), 1u);
    EXPECT_EQ(listed(Pass::LateUpdate), 1u);
}

}  // namespace
}  // namespace engine::test
