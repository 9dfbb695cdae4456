/*
 * Sets up a run, turns pointer input into shots, judges filled holders and ends or restarts the
 * run. InitializeMinigame hands callbacks to the gun, the recipes and the holders, which report
 * lost shots, finished recipes and full holders back through them. OnUpdate drives the gun, the
 * ring and the pointer until completed is set, which winning and losing both do. A restart goes
 * through InitializeMinigame again, so shot counts, counters and flags start fresh there.
 */
#include "game/minigames/aim/MinigameAim.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/skins/ButtonSkinType.h"
#include "game/ui/input/ROOT_ClickCallback.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, MinigameAim, Root::ROOT_Minigame)

namespace {

// Falls back to the id itself when there is no language manager, so the popup still gets a text.
std::string Translated(const std::string& id) {
    const Root::ROOT_LangManager* lang = Root::Managers::LangManager();
    return lang ? lang->Item(id) : id;
}

}  // namespace

void MinigameAim::fields(engine::Fields& f) {
    ROOT_Minigame::fields(f);
    f("gunShotEvent", gunShotEvent)("flowerCompleteEvent", flowerCompleteEvent)("objectsToShoot", objectsToShoot)(
        "whatToCreateObjects", whatToCreateObjects)("slotsHolders", slotsHolders)("title", title)(
        "description", description)("limitedShots", limitedShots)("availableShotsCount", availableShotsCount)(
        "rotateBaseCircle", rotateBaseCircle)("rotateObjectHolders", rotateObjectHolders)("showRecipe", showRecipe)(
        "angleToIncreas", angleToIncreas)("baseCircle", baseCircle)("baseCircleTemplate", baseCircleTemplate)(
        "shotsLeftObject", shotsLeftObject)("speedOfBullets", speedOfBullets)("gunScript", gunScript);
}

void MinigameAim::OnStart() {
    ROOT_Minigame::OnStart();
    InitializeMinigame();
}

// Serves both the first start and a restart. The gun is initialized and spawns its objects before
// the holders receive it and before its first bullet is set.
void MinigameAim::InitializeMinigame() {
    ToggleShotsLeftObjectActivity(limitedShots);
    if (limitedShots) {
        currentShotCount = availableShotsCount;
        const engine::GameObject* shown = shotsLeftObject.get();
        shotsLeftText = shown ? shown->getComponentInChildren<engine::Text>(true) : nullptr;
        ShowShotsLeft();
    }
    completed = false;
    afterRestartDelay = RestartDelay;
    _shortListLogged = false;
    GunScript* gun = gunScript.get();
    if (gun) {
        gun->Init(static_cast<float>(speedOfBullets), [this] { CheckCurrentShotCount(); });
        gun->SpawnObjects(objectsToShoot);
    }
    for (const engine::Ptr<ObjectToCreate>& recipe : whatToCreateObjects) {
        if (recipe) recipe->Init([this] { OnGotGoalEvent(); });
    }
    // Counts list entries, not items to make: a single recipe wanted twice still counts as 1.
    objsToMakeCounter = static_cast<int>(whatToCreateObjects.size());
    // Stays an empty function when shots are uncounted, since such a run cannot be lost by running
    // out.
    std::function<void()> onFail;
    if (limitedShots) onFail = [this] { OutOfBulletsEvent(); };
    for (const engine::Ptr<ObjectHolder>& holder : slotsHolders) {
        if (holder) holder->Init([this](ObjectHolder& full) { CheckIfReachesTheGoal(full); }, gun, showRecipe, onFail);
    }
    clickOnMinigameButton = false;
    started = true;
    FillBulletsQueue();
    if (gun) gun->SetBullet(GetBulletFromQueue());
}

void MinigameAim::OnUpdate(float deltaTime) {
    ROOT_Minigame::OnUpdate(deltaTime);
    if (!started || completed) return;
    GunScript* gun = gunScript.get();
    if (gun) gun->OnUpdate(deltaTime);
    // The gun's callback can reach OutOfBulletsEvent, which sets completed, so the flag is read
    // again before a bullet is loaded or the ring turns.
    if (completed) return;
    if (gun && gun->currentBulletIsEmpty()) {
        Timer -= deltaTime;
        if (Timer <= 0) gun->SetBullet(GetBulletFromQueue());
    }
    if (ObjectClockWiseRotator* ring = baseCircle.get(); ring && rotateBaseCircle) {
        ring->OnUpdate(rotateObjectHolders, deltaTime);
    }
    // While held, each frame aims anew and returns before the delay is counted down. The holders'
    // colliders stay off from here until ShootGun turns them on.
    if (PointerHeld()) {
        ReadPointer();
        if (gun) gun->FaceMouse(mousePosition);
        DisactivateHoldersColliders();
        readyToShoot = true;
        return;
    }
    // Reached on each unheld frame once the delay is spent, not just on the release; readyToShoot,
    // set while held, limits this to one shot.
    if (afterRestartDelay <= 0) {
        ShootGun();
        return;
    }
    // A release during the delay is dropped, because readyToShoot is cleared. With frames of 0.25,
    // four unheld frames bring the delay from 1 to 0 and the fifth may shoot.
    afterRestartDelay -= deltaTime;
    readyToShoot = false;
}

bool MinigameAim::PointerHeld() const { return engine::Input::getMouseButton(0) || engine::Input::touchCount() > 0; }

void MinigameAim::ReadPointer() {
    if (const auto* callback = getComponent<Root::ROOT_ClickCallback>()) mousePosition = callback->eventPosition;
}

// For a press on a holder, ShootGun sees the flag, fires nothing and resets it at once, so the
// later release can fire. A press on another button leaves the flag set, and the release is
// swallowed.
void MinigameAim::OnButtonDown(Root::MinigameElement* button) {
    if (!button) return;
    clickOnMinigameButton = true;
    const bool onHolder = std::any_of(slotsHolders.begin(), slotsHolders.end(), [&](const engine::Ptr<ObjectHolder>& h) {
        return h && h->CachedTransform() && h->CachedTransform() == button->CachedTransform();
    });
    if (!onHolder) return;
    ShootGun();
}

void MinigameAim::ShootGun() {
    GunScript* gun = gunScript.get();
    if (readyToShoot && gun && !gun->currentBulletIsEmpty() && !clickOnMinigameButton) {
        if (!limitedShots) {
            gun->Shoot();
        } else if (currentShotCount > 0) {
            // The gun gets the count before this shot is taken off: with 1 left it receives 1, and
            // the label then shows 0.
            gun->Shoot(currentShotCount);
            --currentShotCount;
            ShowShotsLeft();
        }
        gunShotEvent.invoke();
        if (Root::ROOT_AudioManager* audio = Root::Managers::AudioManager()) {
            audio->PlaySound(Root::MinigameSoundMarker::AimGunShot, &gun->gameObject());
        }
    }
    readyToShoot = false;
    clickOnMinigameButton = false;
    ActivateHoldersColliders();
}

// The match is looked up before ClearCells because IsCorrect reads the holder's cells. The first
// recipe in list order with a count above zero is taken, and the holder is emptied either way.
void MinigameAim::CheckIfReachesTheGoal(ObjectHolder& holder) {
    const auto recipe = std::find_if(whatToCreateObjects.begin(), whatToCreateObjects.end(),
                                     [&](const engine::Ptr<ObjectToCreate>& r) {
                                         return r && r->_currentIngredientsCount > 0 && r->IsCorrect(holder.objCells);
                                     });
    holder.ClearCells();
    if (recipe != whatToCreateObjects.end()) (*recipe)->DeacreaseCounter();
    // Comes after DeacreaseCounter, which can finish the last recipe and set completed; a winning
    // last shot then offers no restart.
    if (limitedShots && currentShotCount <= 0 && !completed) OutOfBulletsEvent();
    if (ObjectClockWiseRotator* speedUp = baseCircleTemplate.get()) speedUp->IncreaseAngle(angleToIncreas);
}

void MinigameAim::OnGotGoalEvent() {
    --objsToMakeCounter;
    if (Root::ROOT_AudioManager* audio = Root::Managers::AudioManager()) {
        audio->PlaySound(Root::MinigameSoundMarker::ObjectComplete, &gameObject());
    }
    if (objsToMakeCounter > 0) return;
    DisableAllLeftObjectsItems();
    completed = true;
    startRoutine(OnMinigameFinishWithDelay());
}

void MinigameAim::CheckCurrentShotCount() {
    // The completed test keeps a second lost shot from opening the popup again.
    if (currentShotCount <= 0 && !completed && limitedShots) OutOfBulletsEvent();
}

void MinigameAim::OutOfBulletsEvent() {
    completed = true;
    StopSlider();
    DisableAllLeftObjectsItems();
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    Root::ROOT_ConfirmationPopup* popup = ui ? ui->ConfirmationPopup() : nullptr;
    if (!popup) return;
    // The popup's buttons are pressed later, so the callbacks hold an engine::Ptr and test it
    // before use.
    const engine::Ptr<MinigameAim> self(this);
    popup->Open([self] { if (self) self->startRoutine(self->OnMinigameRestart()); },
                [self] { if (self) self->OnMinigameFinish(true); }, Translated(title), Translated(description),
                Translated("ui_yes"), Translated("ui_no"), std::nullopt, std::nullopt,
                Root::ButtonSkinType::confirmation, Root::ButtonSkinType::cancel, true, false);
}

void MinigameAim::OnCloseMiniGameByX() {
    if (GunScript* gun = gunScript.get()) gun->KillAllTheBullets();
    ROOT_Minigame::OnCloseMiniGameByX();
}

// Resumes the slider that OutOfBulletsEvent stopped, then waits for the base restart. Flying shots
// are called back before InitializeMinigame makes the gun spawn its objects again.
engine::Routine MinigameAim::OnMinigameRestart() {
    ResumeSlider();
    co_await ROOT_Minigame::OnMinigameRestart();
    if (GunScript* gun = gunScript.get()) gun->KillAllTheBullets();
    InitializeMinigame();
    completed = false;
}

void MinigameAim::FillBulletsQueue() {
    bulletsQueue.clear();
    for (int i = 0; i < QueueLength; ++i) bulletsQueue.emplace_back(GetRandomBullet());
}

// Takes the front entry and appends a new one, so the queue keeps QueueLength entries. The result
// is null without ammunition, which leaves the gun empty.
engine::GameObject* MinigameAim::GetBulletFromQueue() {
    if (bulletsQueue.empty()) FillBulletsQueue();
    engine::GameObject* next = bulletsQueue.front().get();
    bulletsQueue.erase(bulletsQueue.begin());
    bulletsQueue.emplace_back(GetRandomBullet());
    return next;
}

engine::GameObject* MinigameAim::GetRandomBullet() {
    const int kinds = std::min(LoadedKinds, static_cast<int>(objectsToShoot.size()));
    if (kinds < LoadedKinds && !_shortListLogged) {
        _shortListLogged = true;
        LogWarning("objectsToShoot has " + std::to_string(objectsToShoot.size()) + " entries, fewer than " +
                   std::to_string(LoadedKinds) + "; drawing from those");
    }
    if (kinds == 0) return nullptr;
    // The upper bound is exclusive: with two entries kinds is 2, and the index is 0 or 1.
    return objectsToShoot[static_cast<size_t>(engine::Random::shared().range(0, kinds))].get();
}

void MinigameAim::SetHoldersColliders(bool enabled) {
    for (const engine::Ptr<ObjectHolder>& holder : slotsHolders) {
        if (!holder) continue;
        if (auto* collider = holder->getComponent<engine::Collider2D>()) collider->setEnabled(enabled);
    }
}

void MinigameAim::DisableAllLeftObjectsItems() {
    for (const engine::Ptr<ObjectHolder>& holder : slotsHolders) {
        if (holder) holder->ClearCells();
    }
}

void MinigameAim::ToggleShotsLeftObjectActivity(bool show) {
    if (engine::GameObject* shown = shotsLeftObject.get()) shown->setActive(show);
}

void MinigameAim::ShowShotsLeft() {
    if (engine::Text* label = shotsLeftText.get()) label->setText(std::to_string(currentShotCount));
}

}  // namespace Minigames
