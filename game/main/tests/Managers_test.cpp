/*
 * Checks how the static Managers registry finds, caches and initialises managers, together with
 * the main manager's init queue, the copying of persistent objects and the canvas set read from
 * scene data. The registry outlives a single test, so the base fixture resets it before and after,
 * and fixtures that add their own setup run the base setup first. A typical test creates game
 * objects, asks for a manager, then destroys or deactivates something and asks again, which tells
 * a cached answer from a new search. Scene loads are only requested by the test and take effect
 * when the loop is ticked.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/data/type_registry.h"
#include "engine/storage/paths.h"
#include "game/core/managers/IManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_PersistentObjectsManager.h"
#include "game/data/profile/ROOT_NotificationsManager.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/economy/ROOT_RewardManager.h"
#include "game/levels/launcher/ROOT_BriefingManager.h"
#include "game/levels/hud/ScoreLabelCanvas.h"
#include "game/main/ROOT_MainManager.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/meta/ROOT_FlyingCanvas.h"
#include "game/story/actors/ROOT_ActorStateManager.h"
#include "game/content/IBubbleCanvas.h"
#include "game/ui/manager/PersistentReferences.h"
#include "game/ui/manager/ROOT_CanvasesReferences.h"
#include "game/ui/debug/ROOT_FixedSizeCanvas.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

// A canvas of bubbles as the canvas set sees it.
class TestBubbleCanvas : public engine::Component, public IBubbleCanvas {
public:
    // The bodies stay empty because the canvas test compares only which object holds the canvas,
    // not what happens to its bubbles.
    void HideAllBubbles() override {}
    void DestroyAllBubbles() override {}
    void AlignBubbles(bool /*instant*/) override {}
};
ENGINE_REGISTER(Root, TestBubbleCanvas, engine::Component)

namespace {

class ManagersTest : public testing::Test {
protected:
    void SetUp() override { Managers::ResetForTests(); }
    void TearDown() override { Managers::ResetForTests(); }

    // Makes a new object on every call, so two calls with the same type give two separate
    // components to tell apart.
    template <class T>
    static T& add(const std::string& objectName = "Managers") {
        return *engine::GameObject::create(objectName).addComponent<T>();
    }

    // Advanced by hand: a test that doesn't tick it sees only what happens directly on creation,
    // lookup or destruction.
    engine::Loop loop;
};

TEST_F(ManagersTest, CachedManagerIsReturnedWithoutSearchingAgain) {
    auto& ui = add<ROOT_UIManager>();
    // This first request fills the cache, so it has to come before the object is made inactive.
    EXPECT_EQ(Managers::UIManager(), &ui);
    // A new search skips inactive objects, so only the cache can still answer with it.
    ui.gameObject().setActive(false);
    EXPECT_EQ(Managers::UIManager(), &ui);
}

TEST_F(ManagersTest, DestroyedManagerCountsAsAbsentAndIsSearchedAgain) {
    auto& first = add<ROOT_UIManager>("First");
    ASSERT_EQ(Managers::UIManager(), &first);
    // The component itself is passed to destroy, not the game object that carries it.
    engine::destroy(first);
    EXPECT_EQ(Managers::UIManager(), nullptr);

    // The null answer above must not be remembered, or this second manager would stay hidden.
    auto& second = add<ROOT_UIManager>("Second");
    EXPECT_EQ(Managers::UIManager(), &second);
}

TEST_F(ManagersTest, MissingManagerIsFoundOnceItsSceneHasLoaded) {
    EXPECT_EQ(Managers::UIManager(), nullptr);
    engine::SceneManager::registerBuilder("registry_late_ui", [](engine::Scene& scene) {
        engine::GameObject::create("UI", scene).addComponent<ROOT_UIManager>();
    });
    ASSERT_NE(engine::SceneManager::loadSceneAsync("registry_late_ui"), nullptr);
    // The load is requested but no frame has run, so the builder's object can't be found yet.
    EXPECT_EQ(Managers::UIManager(), nullptr);

    loop.tick(0.25);
    ROOT_UIManager* found = Managers::UIManager();
    ASSERT_NE(found, nullptr);
    // The scene name proves the answer came from the newly loaded scene and not from an object in
    // the active one.
    EXPECT_EQ(found->gameObject().scene()->name(), "registry_late_ui");
}

// The managers whose Init the registry calls when it finds them.
template <class Manager>
class InitSpy : public Manager {
public:
    // Counts calls in place of the real Init, whose own work doesn't run here because the override
    // doesn't call it.
    int inits = 0;
    void Init() override { ++inits; }
};

// Ties a manager type to its registry getter, so one typed test can serve several managers; the
// next two structs do the same.
struct RewardManagerCase {
    using Manager = ROOT_RewardManager;
    static Manager* get() { return Managers::RewardManager(); }
};
struct BriefingManagerCase {
    using Manager = ROOT_BriefingManager;
    static Manager* get() { return Managers::BriefingManager(); }
};
struct AutoplayCase {
    using Manager = ROOT_Autoplay;
    static Manager* get() { return Managers::Autoplay(); }
};

template <class Case>
class InitOnFindTest : public ManagersTest {};
using InitOnFindCases = testing::Types<RewardManagerCase, BriefingManagerCase, AutoplayCase>;
TYPED_TEST_SUITE(InitOnFindTest, InitOnFindCases);

TYPED_TEST(InitOnFindTest, InitRunsOncePerFoundComponent) {
    using Spy = InitSpy<typename TypeParam::Manager>;
    // A request that finds nothing comes first, so the later count also shows that a failed lookup
    // doesn't use up the Init call.
    EXPECT_EQ(TypeParam::get(), nullptr);

    auto& first = this->template add<Spy>("First");
    // Three requests must give one Init: the first finds the component and initialises it, the
    // other two are answered without calling it again.
    for (int request = 0; request < 3; ++request) EXPECT_EQ(TypeParam::get(), &first);
    EXPECT_EQ(first.inits, 1);

    engine::destroy(first);
    // Init is tied to the component found, not to the manager type: the replacement gets its own
    // single call, while the first one's count stays at 1.
    auto& second = this->template add<Spy>("Second");
    EXPECT_EQ(TypeParam::get(), &second);
    EXPECT_EQ(TypeParam::get(), &second);
    EXPECT_EQ(second.inits, 1);
    EXPECT_EQ(first.inits, 1);
}

TEST_F(ManagersTest, ProfileCanBeReplacedOnlyUntilMarkedInitialised) {
    EXPECT_EQ(Managers::PlayerProfile(), nullptr);
    EXPECT_FALSE(Managers::IsPlayerProfileInitialized());

    auto first = std::make_shared<ROOT_PlayerProfile>();
    auto second = std::make_shared<ROOT_PlayerProfile>();
    Managers::SetPlayerProfile(first);
    // Before the lock the last profile set wins, so the second replaces the first.
    Managers::SetPlayerProfile(second);
    EXPECT_EQ(Managers::PlayerProfile(), second.get());

    Managers::MarkPlayerProfileAsInitialized();
    EXPECT_TRUE(Managers::IsPlayerProfileInitialized());
    // After the lock the setter leaves the stored profile as it is and doesn't throw.
    Managers::SetPlayerProfile(first);
    EXPECT_EQ(Managers::PlayerProfile(), second.get());

    // Once initialised it stays so: clearing the flag would unlock the profile again.
    Managers::SetIsPlayerProfileInitialized(false);
    EXPECT_TRUE(Managers::IsPlayerProfileInitialized());
    Managers::SetPlayerProfile(first);
    EXPECT_EQ(Managers::PlayerProfile(), second.get());
}

TEST_F(ManagersTest, ProfileSetterLocksThroughTheFlagSetterToo) {
    // Locking with no profile stored leaves the registry without one, since the set that follows
    // is ignored. A profile therefore has to be set before the flag is raised.
    Managers::SetIsPlayerProfileInitialized(true);
    Managers::SetPlayerProfile(std::make_shared<ROOT_PlayerProfile>());
    EXPECT_EQ(Managers::PlayerProfile(), nullptr);
}

TEST_F(ManagersTest, ActorStateManagerIsOneObjectWithItsMapCreated) {
    // The test adds no such manager, so unlike the lookups above this request has to supply the
    // object itself.
    ROOT_ActorStateManager* manager = Managers::ActorStateManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->actorsAttachments.has_value());
    EXPECT_TRUE(manager->actorsAttachments->empty());

    // The entry written here must still be there after the second request, which shows that the
    // map isn't created anew each time.
    manager->actorsAttachments->emplace("Bob", "hat");
    EXPECT_EQ(Managers::ActorStateManager(), manager);
    EXPECT_EQ(manager->actorsAttachments->at("Bob"), "hat");
}

// Records the order in which queued managers are initialised.
std::vector<std::string>& initOrder() {
    // A single list shared by all the spies. It lives until the program ends, so the fixture has
    // to clear it before each test.
    static std::vector<std::string> order;
    return order;
}

// Doesn't queue itself, so tests pass it to AddManagerToInit. It records its name, which is how
// the tests tell one instance from another.
class QueuedManager : public engine::Component, public IManager {
public:
    void Init() override { initOrder().push_back(name()); }
};

// Overrides Init only, so the queueing its base class does on creation still takes place.
class NotificationsSpy : public ROOT_NotificationsManager {
public:
    void Init() override { initOrder().push_back(name()); }
};

class InitQueueTest : public ManagersTest {
protected:
    void SetUp() override {
        ManagersTest::SetUp();
        initOrder().clear();
    }
};

TEST_F(InitQueueTest, DrainInitialisesQueuedManagersOnceInQueueOrder) {
    // The main manager has to exist before the notifications manager, which looks for it when
    // created.
    auto& main = add<ROOT_MainManager>("Main");
    add<NotificationsSpy>("Notifications");  // queues itself when created
    auto& queued = add<QueuedManager>("Queued");
    main.AddManagerToInit(&queued);

    main.DrainManagersToInit();
    EXPECT_EQ(initOrder(), (std::vector<std::string>{"Notifications", "Queued"}));

    // A second drain must add nothing: the list stays at two entries instead of growing to four.
    main.DrainManagersToInit();
    EXPECT_EQ(initOrder().size(), 2u);
}

TEST_F(InitQueueTest, ManagerQueuedAfterTheDrainIsNeverInitialisedByIt) {
    auto& main = add<ROOT_MainManager>("Main");
    // Draining an empty queue is enough to close it: managers that arrive later, by themselves or
    // through AddManagerToInit, aren't initialised by another drain.
    main.DrainManagersToInit();

    add<NotificationsSpy>("LateNotifications");
    auto& late = add<QueuedManager>("Late");
    main.AddManagerToInit(&late);
    main.DrainManagersToInit();
    EXPECT_TRUE(initOrder().empty());
}

TEST_F(InitQueueTest, DestroyedOrMissingManagersAreSkipped) {
    auto& main = add<ROOT_MainManager>("Main");
    auto& gone = add<QueuedManager>("Gone");
    auto& kept = add<QueuedManager>("Kept");
    main.AddManagerToInit(&gone);
    main.AddManagerToInit(&kept);
    // Destroyed while still waiting in the queue, so the drain has to notice that its entry is
    // gone and go on to the next one.
    engine::destroy(gone);

    // Capturing starts after the setup, so the single warning counted below belongs to the null
    // manager.
    engine::LogCapture log;
    main.AddManagerToInit(nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1u);

    main.DrainManagersToInit();
    EXPECT_EQ(initOrder(), (std::vector<std::string>{"Kept"}));
}

TEST_F(InitQueueTest, NotificationsManagerWithoutMainManagerIsNotQueued) {
    // The reverse order of the drain test: with no main manager present at creation there is no
    // queue to join, and one added later doesn't pick it up.
    add<NotificationsSpy>("Notifications");
    auto& main = add<ROOT_MainManager>("Main");
    main.DrainManagersToInit();
    EXPECT_TRUE(initOrder().empty());
}

class PersistentObjectsTest : public ManagersTest {
protected:
    void SetUp() override {
        ManagersTest::SetUp();
        container = &engine::GameObject::create("Persistent");
        persistent = &add<ROOT_PersistentObjectsManager>("PersistentManager");
        // The container is handed over as a transform, while the tests compare parents as game
        // objects.
        persistent->persistentObjectsContainer = &container->transform();
    }

    engine::GameObject* container = nullptr;
    ROOT_PersistentObjectsManager* persistent = nullptr;
};

TEST_F(PersistentObjectsTest, NoOriginalIsRefusedWithTheMessageAndCreatesNothing) {
    auto& destroyed = engine::GameObject::create("Destroyed");
    engine::destroy(destroyed);
    // Counted after the setup objects exist, so a stray copy in the active scene would change the
    // number.
    const int roots = engine::SceneManager::activeScene().rootCount();

    // The casts give both entries the same pointer type, which the braced list needs; a bare
    // nullptr beside an object pointer would not compile.
    for (const engine::GameObject* original : {static_cast<const engine::GameObject*>(nullptr),
                                               static_cast<const engine::GameObject*>(&destroyed)}) {
        try {
            persistent->InstantiatePersistent(original);
            ADD_FAILURE() << "no error for a missing original";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "The Object you want to instantiate is null.");
        }
    }
    // The typed null picks the overload that copies a component, which must refuse a missing
    // original as well.
    EXPECT_THROW(persistent->InstantiatePersistent(static_cast<const ROOT_UIManager*>(nullptr)),
                 std::invalid_argument);
    EXPECT_EQ(engine::SceneManager::activeScene().rootCount(), roots);
    EXPECT_EQ(container->childCount(), 0);
}

TEST_F(PersistentObjectsTest, CopiesAreParentedToTheContainer) {
    auto& original = engine::GameObject::create("Item");
    auto& component = add<ROOT_UIManager>("Panel");

    engine::GameObject* copy = persistent->InstantiatePersistent(&original);
    // Copying a component brings a game object with it, and it is that object which is placed
    // under the container.
    ROOT_UIManager* componentCopy = persistent->InstantiatePersistent(&component);

    ASSERT_NE(copy, nullptr);
    ASSERT_NE(componentCopy, nullptr);
    EXPECT_NE(copy, &original);
    EXPECT_NE(componentCopy, &component);
    EXPECT_EQ(copy->parent(), container);
    EXPECT_EQ(componentCopy->gameObject().parent(), container);
}

TEST_F(PersistentObjectsTest, WithoutContainerTheCopyGoesToTheActiveSceneWithAWarning) {
    persistent->persistentObjectsContainer = nullptr;
    auto& original = engine::GameObject::create("Item");
    engine::LogCapture log;

    engine::GameObject* copy = persistent->InstantiatePersistent(&original);
    ASSERT_NE(copy, nullptr);
    // No parent means the copy is a root object, and the warning names the field that was left
    // unset.
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_TRUE(log.contains("persistentObjectsContainer"));
}

TEST_F(ManagersTest, CanvasSetIsReadFromSceneDataAndFoundOnce) {
    // The path must point at the test data before the load is requested, and it is reset only
    // after the tick has carried the load out.
    engine::Paths::setShipped(std::filesystem::path(GAME_SOURCE_DIR) / "game/main/tests/data");
    auto load = engine::SceneManager::loadSceneAsync("registry_canvases");
    ASSERT_NE(load, nullptr);
    loop.tick(0.25);
    engine::Paths::reset();

    ROOT_CanvasesReferences* canvases = PersistentReferences::Canvases();
    ASSERT_NE(canvases, nullptr);
    // Some getters return a component or an interface instead of a game object. The cast goes from
    // the interface across to the component, and a null canvas gives null.
    auto objectOf = [](const auto* canvas) {
        const auto* component = dynamic_cast<const engine::Component*>(canvas);
        return component ? &component->gameObject() : nullptr;
    };
    // Pairs each expected object name with its getter, so two swapped canvases, such as Flying and
    // FlyingOnTop, would show up as a wrong name.
    const std::vector<std::pair<std::string, engine::GameObject*>> expected = {
        {"Main", canvases->MainCanvas()},
        {"Popups", canvases->PopupsCanvas()},
        {"Spotlights", canvases->SpotlightsCanvas()},
        {"FixedSize", objectOf(canvases->FixedSizeCanvas())},
        {"Tools", canvases->ToolsCanvas()},
        {"Bubbles", objectOf(canvases->BubbleCanvas())},
        {"Flying", objectOf(canvases->FlyingCanvas())},
        {"FlyingOnTop", objectOf(canvases->FlyingCanvasOnTop())},
        {"ScoreLabels", objectOf(canvases->ScoreLabelCanvas())},
        {"Cursor", canvases->CursorCanvas()},
        {"ControllerHints", canvases->ControllerHintCanvas()},
        {"OnTop", canvases->OnTopCanvas()},
        {"TutorialBubbles", objectOf(canvases->UITutorialBubbleCanvas())},
    };
    for (const auto& [name, object] : expected) {
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->name(), name);
    }

    // An inactive object is skipped by a new search, so the same answer here can only come from
    // the cache.
    canvases->gameObject().setActive(false);
    EXPECT_EQ(PersistentReferences::Canvases(), canvases);
}

}  // namespace
}  // namespace Root
