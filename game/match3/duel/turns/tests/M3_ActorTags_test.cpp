#include <gtest/gtest.h>

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"
#include "game/story/actors/ROOT_Actor.h"

namespace Match3 {
namespace {

// A body and a name plate under the feet, as the story's characters have.
constexpr const char* kTaggedSkeleton = R"({
  "width": 1, "height": 2, "bones": ["root"],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"},
            {"name": "tag", "bone": "root", "attachment": "tag"}],
  "skins": [{"name": "default", "attachments": {"body": ["body"], "tag": ["tag"]}}],
  "animations": [{"name": "ambient", "duration": 1}]
})";
constexpr const char* kUntaggedSkeleton = R"({
  "width": 1, "height": 2, "bones": ["root"],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "skins": [{"name": "default", "attachments": {"body": ["body"]}}],
  "animations": [{"name": "ambient", "duration": 1}]
})";

std::string Shown(const engine::SkeletonAnimation& skeleton, const char* slot) {
    const engine::Skeleton::Slot* found = skeleton.skeleton().findSlot(slot);
    return found ? found->attachment : std::string("(no slot)");
}

TEST(DuelActorTags, TheSpawnedActorsLoseTheirNameTagsAndKeepTheRest) {
    Root::testing_support::ScopedGameState state{"m3-actor-tags"};
    engine::Loop loop;
    engine::SkeletonDataAssets::add("tagged", engine::SkeletonData::parse(kTaggedSkeleton, "tagged"));
    engine::SkeletonDataAssets::add("untagged", engine::SkeletonData::parse(kUntaggedSkeleton, "untagged"));
    Root::ROOT_LevelLauncher* launcher = engine::GameObject::create("Managers").addComponent<Root::ROOT_LevelLauncher>();
    struct Case {
        const char* name;
        const char* skeleton;  // none: a plain object without an actor
        const char* body;      // the body slot afterwards
        const char* tag;       // the tag slot afterwards
    };
    const Case cases[] = {
        {"waiter_1", "tagged", "body", ""},
        {"customer_1", "tagged", "body", ""},
        {"kid_1", "untagged", "body", "(no slot)"},
        {"Crate", nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        engine::GameObject& object = engine::GameObject::create(c.name);
        if (c.skeleton) {
            auto* skeleton = object.addComponent<engine::SkeletonAnimation>();
            auto* actor = object.addComponent<Root::ROOT_Actor>();
            actor->defaultSkeleton = c.skeleton;
            actor->Init("", "");
            ASSERT_EQ(actor->skeletonAnimation.get(), skeleton) << c.name;
        }
        launcher->SpawnedActors[c.name] = &object;
    }
    launcher->SpawnedActors["gone"] = nullptr;
    M3_GameplayCore::HideActorNameTags();
    for (const Case& c : cases) {
        if (!c.skeleton) continue;
        const auto* skeleton = launcher->SpawnedActors[c.name]->getComponent<engine::SkeletonAnimation>();
        EXPECT_EQ(Shown(*skeleton, "body"), c.body) << c.name;
        EXPECT_EQ(Shown(*skeleton, "tag"), c.tag) << c.name;
    }
    engine::SkeletonDataAssets::clear();
}

}  // namespace
}  // namespace Match3
