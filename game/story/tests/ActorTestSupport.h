/*
 * Builds a ready-made actor for story tests, with small skeletons registered under one name per
 * facing. The actor's parts share one game object, apart from the legs, and the skeleton registry
 * is filled on construction and cleared on destruction.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/game_object.h"
#include "engine/media/sprite_renderer.h"
#include "game/story/actors/ROOT_Actor.h"

namespace Root::testing_support {

// One body for every facing of the test actor, so a skeleton's name tells which facing shows.
// Durations are exact in binary.
inline constexpr const char* kActorSkeleton = R"({
  "width": 1, "height": 2,
  "bones": ["root"],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "hand", "bone": "root", "attachment": "hand"},
    {"name": "hand_outline", "bone": "root", "attachment": "hand_outline"},
    {"name": "hat", "bone": "root"},
    {"name": "hat_outline", "bone": "root"}
  ],
  "skins": [
    {"name": "default", "attachments": {"body": ["body"], "hand": ["hand", "cup"],
      "hand_outline": ["hand_outline", "cup_outline"], "hat": ["hat"], "hat_outline": ["hat_outline"]}},
    {"name": "red", "attachments": {"body": ["body_red"]}}
  ],
  "animations": [
    {"name": "ambient", "duration": 1},
    {"name": "walk", "duration": 2},
    {"name": "walk_bag", "duration": 1},
    {"name": "walk_bag_hat", "duration": 1},
    {"name": "run", "duration": 1},
    {"name": "run_hat", "duration": 1},
    {"name": "talk", "duration": 0.5},
    {"name": "still", "duration": 0}
  ]
})";

// A skeleton without "ambient".
inline constexpr const char* kBareSkeleton = R"({
  "animations": [{"name": "walk", "duration": 2}, {"name": "talk", "duration": 0.5}]
})";

// Registers the parsed skeleton under the same name it carries in its data, so that Shown() can
// report which one is in use.
inline void AddSkeleton(const std::string& name, const char* json = kActorSkeleton) {
    engine::SkeletonDataAssets::add(name, engine::SkeletonData::parse(json, name));
}

// An actor named Anna with a skeleton per facing except the boat, and sitting legs.
struct TestActor {
    // Members are initialised in declaration order, so the object has to stay ahead of the
    // components added to it.
    engine::GameObject& object = engine::GameObject::create("Anna");
    engine::SkeletonAnimation& skeleton = *object.addComponent<engine::SkeletonAnimation>();
    ROOT_Actor& actor = *object.addComponent<ROOT_Actor>();
    engine::SpriteRenderer& legs = *engine::GameObject::create("Legs").addComponent<engine::SpriteRenderer>();

    TestActor() {
        // All five share the same JSON and differ only by name. They are registered before the
        // actor is given those names.
        for (const char* name : {"anna", "anna_s", "anna_e", "anna_n", "anna_sit"}) AddSkeleton(name);
        actor.defaultSkeleton = "anna";
        actor.skeletonS = "anna_s";
        actor.skeletonE = "anna_e";
        actor.skeletonN = "anna_n";
        actor.skeletonSit = "anna_sit";
        actor.sitLegs = &legs;
    }
    // Clears the skeleton registry as a whole, including skeletons a test added itself. It doesn't
    // destroy the game objects.
    ~TestActor() { engine::SkeletonDataAssets::clear(); }

    // Name of the skeleton data shown now.
    std::string Shown() const { return skeleton.data() ? skeleton.data()->name() : std::string(); }
    // Mirroring shows as a negative x scale on the object, not as a different skeleton.
    bool Mirrored() const { return object.transform().localScale().x < 0; }
};

}  // namespace Root::testing_support
