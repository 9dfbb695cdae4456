#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_event.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/minigames/aim/AimParts.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Minigames {

// A shooting puzzle: the gun in the middle aims at the held pointer and fires its ingredient on release
// into a turning ring of holders; a holder with three ingredients is tested against the recipes. Won when
// every recipe is made as often as it asks; with counted shots, running out offers a restart.
class MinigameAim : public Root::ROOT_Minigame {
public:
    static constexpr int QueueLength = 3;
    static constexpr int LoadedKinds = 3;  // only the first entries of objectsToShoot are drawn
    static constexpr float RestartDelay = 1.f;

    engine::UIEvent<> gunShotEvent;
    engine::UIEvent<> flowerCompleteEvent;
    std::vector<engine::Ptr<engine::GameObject>> objectsToShoot;
    std::vector<engine::Ptr<ObjectToCreate>> whatToCreateObjects;
    std::vector<engine::Ptr<ObjectHolder>> slotsHolders;
    std::string title;
    std::string description;
    bool limitedShots = false;
    int availableShotsCount = 0;
    bool rotateBaseCircle = true;
    bool rotateObjectHolders = false;
    bool showRecipe = true;
    float angleToIncreas = 0;
    engine::Ptr<ObjectClockWiseRotator> baseCircle;
    engine::Ptr<ObjectClockWiseRotator> baseCircleTemplate;
    engine::Ptr<engine::GameObject> shotsLeftObject;
    int speedOfBullets = 0;
    engine::Ptr<GunScript> gunScript;

    bool started = false;
    bool completed = false;
    std::vector<engine::Ptr<engine::GameObject>> bulletsQueue;
    int currentShotCount = 0;
    float Timer = 0;
    bool readyToShoot = false;
    bool clickOnMinigameButton = false;
    engine::Vector3 mousePosition;
    int objsToMakeCounter = 0;
    float afterRestartDelay = 0;
    engine::Ptr<engine::Text> shotsLeftText;

    void fields(engine::Fields& f) override;

    void OnCloseMiniGameByX() override;
    void OnStart() override;
    engine::Routine OnMinigameRestart() override;
    void OnUpdate(float deltaTime) override;
    void OnButtonDown(Root::MinigameElement* button) override;

    void InitializeMinigame();
    void ShootGun();
    // The recipe test of a full holder.
    void CheckIfReachesTheGoal(ObjectHolder& holder);
    void OnGotGoalEvent();
    // A shot left the screen without a hit.
    void CheckCurrentShotCount();
    void OutOfBulletsEvent();

    void FillBulletsQueue();
    engine::GameObject* GetBulletFromQueue();
    // One of the first LoadedKinds ammunition kinds, drawn within the list's size; none for an empty list.
    engine::GameObject* GetRandomBullet();
    void DisactivateHoldersColliders() { SetHoldersColliders(false); }
    void ActivateHoldersColliders() { SetHoldersColliders(true); }
    void DisableAllLeftObjectsItems();
    void ToggleShotsLeftObjectActivity(bool show);

private:
    void SetHoldersColliders(bool enabled);
    void ShowShotsLeft();
    bool PointerHeld() const;
    void ReadPointer();

    bool _shortListLogged = false;
};

}  // namespace Minigames
