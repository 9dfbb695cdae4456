/*
 * Tests the per-type instance lists that a ListedWhileEnabled member keeps for its component. A
 * component is listed while it is enabled and its object is active, whatever its own hooks do. The
 * tests switch components on and off and compare the lists, in join order by default or in
 * creation order on request.
 */
#include "engine/core/instances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"

namespace engine::test {
namespace {

template <class T>
bool listed(const T* component) {
    const std::vector<T*>& list = detail::instancesOf<T>();
    return std::find(list.begin(), list.end(), component) != list.end();
}

class Listed : public Component {
private:
    // The member does the listing, so a subclass that overrides onEnable without calling the base
    // is listed all the same.
    detail::ListedWhileEnabled<Listed> m_listed{*this};
};

// Overrides the hooks without calling the base, and notes whether it was listed inside them.
class Forgetful : public Listed {
public:
    std::vector<bool> listedInHooks;

protected:
    void onEnable() override { listedInHooks.push_back(listed<Listed>(this)); }
    void onDisable() override { listedInHooks.push_back(listed<Listed>(this)); }
};

class ByCreation : public Component {
private:
    detail::ListedWhileEnabled<ByCreation, detail::InstanceOrder::Created> m_listed{*this};
};

// Disabled before it is attached, the component does not join its list yet. Tests can thus create
// in one order and enable in another.
template <class T>
T& addDisabled(GameObject& object) {
    auto component = std::make_unique<T>();
    component->setEnabled(false);
    return static_cast<T&>(*object.attach(std::move(component)));
}

class InstancesTest : public testing::Test {
protected:
    Loop loop;
};

// The hooks run five times: added, disabled, enabled, deactivated, activated. Each onEnable notes
// true and each onDisable false, which gives the alternating row below.
TEST_F(InstancesTest, ASubclassSkippingTheBaseHooksStillJoinsAndLeaves) {
    GameObject& object = GameObject::create("Object");
    Forgetful& forgetful = *object.addComponent<Forgetful>();
    EXPECT_TRUE(listed<Listed>(&forgetful));
    forgetful.setEnabled(false);
    EXPECT_FALSE(listed<Listed>(&forgetful));
    forgetful.setEnabled(true);
    object.setActive(false);
    EXPECT_FALSE(listed<Listed>(&forgetful));
    object.setActive(true);
    EXPECT_TRUE(listed<Listed>(&forgetful));
    // Joined before onEnable runs, gone before onDisable runs.
    EXPECT_EQ(forgetful.listedInHooks, (std::vector<bool>{true, false, true, false, true}));

    destroy(forgetful);
    EXPECT_FALSE(listed<Listed>(&forgetful));
}

TEST_F(InstancesTest, ListsKeepJoinOrderOrCreationOrder) {
    GameObject& object = GameObject::create("Object");
    Listed& firstJoined = addDisabled<Listed>(object);
    Listed& secondJoined = addDisabled<Listed>(object);
    ByCreation& firstCreated = addDisabled<ByCreation>(object);
    ByCreation& secondCreated = addDisabled<ByCreation>(object);
    // The second of each pair is enabled first. The join-ordered list therefore starts with the
    // second, while the creation-ordered one still starts with the first.
    for (Component* component : std::vector<Component*>{&secondJoined, &firstJoined, &secondCreated, &firstCreated}) {
        component->setEnabled(true);
    }
    EXPECT_EQ(detail::instancesOf<Listed>(), (std::vector<Listed*>{&secondJoined, &firstJoined}));
    EXPECT_EQ(detail::instancesOf<ByCreation>(), (std::vector<ByCreation*>{&firstCreated, &secondCreated}));
    // Destroying the object empties both lists during the call, without a tick.
    destroy(object);
    EXPECT_TRUE(detail::instancesOf<Listed>().empty());
    EXPECT_TRUE(detail::instancesOf<ByCreation>().empty());
}

}  // namespace
}  // namespace engine::test
