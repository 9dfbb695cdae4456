#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_renderer.h"
#include "engine/physics/colliders2d.h"
#include "engine/ui/text.h"
#include "game/levels/tests/MinigameTestSupport.h"
#include "game/minigames/aim/MinigameAim.h"
#include "game/ui/input/ROOT_ClickCallback.h"

namespace Minigames::testing_support {

// An aim board under the shared minigame popup: ammunition kinds A, B, C (and more on demand), a gun at
// the origin, a ring of holders with three cell places each, and recipes given as strings of kinds.
class AimScene : public Root::testing_support::MinigameScene {
public:
    static constexpr double Frame = 0.25;

    AimScene() {
        ui->confirmationPopup = scene.AddConfirmationPopup();
        loop.tick(Frame);  // the popup wires its buttons on its first frame
    }

    // A sprite per letter, shared by every cell of that kind.
    std::shared_ptr<engine::Sprite> SpriteOfKind(char kind) {
        auto& sprite = _sprites[static_cast<size_t>(kind - 'A')];
        if (!sprite) {
            sprite = engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(4, 4));
            // Scene data names sprites: pooled copies find theirs by this name.
            engine::Sprites::add(std::string("aim_test/") + kind, sprite);
        }
        return sprite;
    }

    // An ingredient cell of the kind, with a first child that shows what it is set to.
    ObjCell& AddCell(const std::string& name, char kind, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = engine::GameObject::create(name, parent);
        object.addComponent<engine::SpriteRenderer>()->setSprite(SpriteOfKind(kind));
        engine::GameObject& shown = engine::GameObject::create("Shown", &object);
        shown.addComponent<engine::SpriteRenderer>();
        shown.setActive(false);
        return *object.addComponent<ObjCell>();
    }

    // kinds: the ammunition letters; holders: how many on the ring; recipes: each a string of letters
    // with how often it is to be made.
    MinigameAim& AddBoard(const std::string& kinds, int holders, const std::vector<std::pair<std::string, int>>& recipes) {
        MinigameAim& aim = AddMinigame<MinigameAim>("Aim");
        engine::GameObject& root = aim.gameObject();
        root.addComponent<Root::ROOT_ClickCallback>();
        engine::GameObject& ammo = engine::GameObject::create("Ammo", &root);
        for (char kind : kinds) {
            ObjCell& cell = AddCell(std::string("Kind") + kind, kind, &ammo);
            cell.gameObject().addComponent<engine::BoxCollider2D>();
            aim.objectsToShoot.emplace_back(&cell.gameObject());
        }
        engine::GameObject& gun = engine::GameObject::create("Gun", &root);
        aim.gunScript = gun.addComponent<GunScript>();
        AddCell("GunCell", 'A', &gun);
        engine::GameObject& ring = engine::GameObject::create("Ring", &root);
        aim.baseCircle = aim.baseCircleTemplate = ring.addComponent<ObjectClockWiseRotator>();
        for (int h = 0; h < holders; ++h) aim.slotsHolders.emplace_back(&AddHolder(ring, h));
        for (size_t r = 0; r < recipes.size(); ++r) {
            engine::GameObject& object = engine::GameObject::create("Recipe" + std::to_string(r), &root);
            object.addComponent<engine::SpriteRenderer>();
            ObjectToCreate& recipe = *object.addComponent<ObjectToCreate>();
            recipe.IngredientsCount = recipes[r].second;
            recipe.IngredientsCountText =
                Root::testing_support::UITestScene::AddRect("Count", &object).addComponent<engine::Text>();
            for (char kind : recipes[r].first) recipe.itemToCreate.emplace_back(&AddCell("Ingredient", kind, &object));
            aim.whatToCreateObjects.emplace_back(&recipe);
        }
        aim.speedOfBullets = 4;
        return aim;
    }

    static ObjectHolder& AddHolder(engine::GameObject& ring, int index) {
        engine::GameObject& object = engine::GameObject::create("Holder" + std::to_string(index), &ring);
        object.transform().setLocalPosition({3.f * static_cast<float>(index + 1), 0, 0});
        object.addComponent<engine::BoxCollider2D>()->setIsTrigger(true);
        object.addComponent<Root::ROOT_ClickCallback>();
        ObjectHolder& holder = *object.addComponent<ObjectHolder>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& place = engine::GameObject::create("Place" + std::to_string(i), &object);
            engine::GameObject& shown = engine::GameObject::create("Shown", &place);
            shown.addComponent<engine::SpriteRenderer>();
            shown.setActive(false);
            holder.holdersChildren.emplace_back(&place);
        }
        return holder;
    }

    // Starts the run with a coin reward, as the launcher does.
    void StartRun(MinigameAim& aim) {
        auto& reward = AddReward<Root::ROOT_CoinReward>(60, 40, 20, 10);
        Start(aim, &reward);
    }

    // Frames as the level manager runs them while the minigame is the current gameplay.
    void RunFrames(Root::ROOT_Minigame& minigame, double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += Frame) {
            loop.tick(Frame);
            if (minigame.IsActive) minigame.OnUpdate(static_cast<float>(Frame));
        }
    }

    // Past the run's first second, the gun ready and fired once, as a release does.
    void ShootAfterTheFirstSecond(MinigameAim& aim) {
        RunFrames(aim, 1.25);
        aim.readyToShoot = true;
        aim.ShootGun();
    }

    // A shot of the kind reaching the holder, as the trigger reports it.
    void Hit(MinigameAim& aim, ObjectHolder& holder, char kind) {
        aim.gunScript->SetBullet(aim.objectsToShoot[static_cast<size_t>(kind - 'A')].get());
        BulletShot* shot = aim.gunScript->Shoot();
        ASSERT_NE(shot, nullptr);
        holder.onTriggerEnter2D(*shot->getComponent<engine::Collider2D>());
    }
    void HitAll(MinigameAim& aim, ObjectHolder& holder, const std::string& kinds) {
        for (char kind : kinds) Hit(aim, holder, kind);
    }

    static int ChildrenNamed(const engine::GameObject& parent, const std::string& name) {
        int count = 0;
        for (int i = 0; i < parent.childCount(); ++i) count += parent.child(i)->name() == name ? 1 : 0;
        return count;
    }

private:
    std::shared_ptr<engine::Sprite> _sprites[26];
};

}  // namespace Minigames::testing_support
