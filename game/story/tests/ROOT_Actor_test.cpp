#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/levels/ROOT_LevelLauncher.h"
#include "game/story/ROOT_Actor.h"

namespace Root {
namespace {

TEST(Actor, AnInitialisedActorIsRegisteredWithTheLauncherByItsName) {
    engine::Loop loop;
    auto& launcher = *engine::GameObject::create("Game").addComponent<ROOT_LevelLauncher>();
    auto& actor = *engine::GameObject::create("Anna").addComponent<ROOT_Actor>();
    actor.Init("", "");
    loop.tick(1.0 / 60);
    EXPECT_EQ(launcher.allActors.at("Anna").get(), &actor);
}

}  // namespace
}  // namespace Root
