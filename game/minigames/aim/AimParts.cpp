/*
 * Runs the pieces of an aiming minigame, in which a gun fires ingredients into the holders of a
 * turning ring. SpawnObjects has to build the pools before a shot can be taken; SetBullet then
 * loads a template, and Shoot sends a copy of it off and unloads the gun. GunScript::OnUpdate
 * moves the visible shots and puts the others back. A hit enters through
 * ObjectHolder::onTriggerEnter2D, and the third filled cell calls delegateResult; a shot that
 * leaves view without a hit calls checkBulletEvent instead. Sprites identify ingredients
 * throughout, both for recipes and for finding a shot's pool.
 */
#include "game/minigames/aim/AimParts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/mesh_renderer.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/text.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, BulletShot, engine::Component)
ENGINE_REGISTER(Minigames, ObjCell, Minigames::BulletShot)
ENGINE_REGISTER(Minigames, GunScript, engine::Component)
ENGINE_REGISTER(Minigames, ObjectToCreate, engine::Component)
ENGINE_REGISTER(Minigames, ObjectClockWiseRotator, engine::Component)
ENGINE_REGISTER(Minigames, ObjectHolder, Root::MinigameElementButton)

namespace {

constexpr float FadeSeconds = 1.f;
constexpr int PoolSizeLimit = 10;
constexpr int PoolInitialSize = 5;

// Does nothing for an object without children; a child without a renderer is still switched on.
void ShowOnFirstChild(const engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite) {
    engine::GameObject* child = object.childCount() > 0 ? object.child(0) : nullptr;
    if (!child) return;
    if (engine::SpriteRenderer* renderer = child->getComponent<engine::SpriteRenderer>()) {
        renderer->setSprite(std::move(sprite));
    }
    child->setActive(true);
}

void HideFirstChild(const engine::GameObject& object) {
    if (object.childCount() > 0) object.child(0)->setActive(false);
}

// The ingredient's sprite: an ObjCell's own, else its renderer's.
std::shared_ptr<engine::Sprite> IngredientSprite(const engine::GameObject& object) {
    if (ObjCell* cell = object.getComponent<ObjCell>()) return cell->GetItemSprite();
    return SpriteOf(object);
}

}  // namespace

// Copies may carry different sprite objects, hence the comparison by name. Unnamed sprites match
// only as the same object, and two nulls count as equal.
bool SameSprite(const std::shared_ptr<engine::Sprite>& a, const std::shared_ptr<engine::Sprite>& b) {
    if (a == b) return true;
    return a && b && !a->name().empty() && a->name() == b->name();
}

std::shared_ptr<engine::Sprite> SpriteOf(const engine::GameObject& object) {
    const engine::SpriteRenderer* renderer = object.getComponent<engine::SpriteRenderer>();
    return renderer ? renderer->sprite() : nullptr;
}

engine::SpriteRenderer& AddCellSprite(engine::GameObject& parent, const char* name, int index,
                                      std::shared_ptr<engine::Sprite> sprite) {
    engine::GameObject& cell = engine::GameObject::create(name, &parent);
    cell.setLayer(ObjectHolder::CellLayer);
    cell.transform().setLocalScale({1, 1, 1});
    // Each further index lies one unit lower in z: index 0 at -1, index 2 at -3.
    cell.transform().setLocalPosition({0, 0, -static_cast<float>(index + 1)});
    engine::SpriteRenderer& renderer = *cell.addComponent<engine::SpriteRenderer>();
    renderer.setSprite(std::move(sprite));
    return renderer;
}

// --- BulletShot, ObjCell

void BulletShot::fields(engine::Fields& f) {
    f("Speed", Speed)("AlwaysVisible", AlwaysVisible)("HasCollided", HasCollided)("IsAdded", IsAdded)(
        "CurrentShotCount", CurrentShotCount)("HasShotCount", HasShotCount)("IsVisible", IsVisible);
}

// Makes a shot from the pool ready to fly again. An empty action becomes one that does nothing.
void BulletShot::Init(std::function<void()> action) {
    IsVisible = true;
    checkBulletEvent = action ? std::move(action) : [] {};
}

void BulletShot::OnUpdate(float deltaTime) {
    engine::Transform& at = transform();
    // Rotating the up vector gives the shot's own heading, so the rotation SendBullet copies from
    // the gun sets the flight path. At Speed 5 and a 0.02 s step it moves 0.1 units.
    at.translateWorld(at.rotation() * engine::Vector3::up() * (Speed * deltaTime));
}

// Only a shot that hit nothing counts as a miss. Its IsVisible turns false, which makes
// GunScript::OnUpdate hand it back to the pool. HasCollided is reset in both cases, so that a
// reused shot can report a miss again.
void BulletShot::onBecameInvisible() {
    if (!HasCollided) {
        IsVisible = false;
        if (checkBulletEvent) checkBulletEvent();
    }
    HasCollided = false;
}

void ObjCell::SetCell(const engine::GameObject& object) {
    ObjSprite = IngredientSprite(object);
    ShowOnFirstChild(gameObject(), ObjSprite);
    IsEmpty = false;
}

// Only hides the picture: ObjSprite stays set, so GetItemSprite still returns the last ingredient.
void ObjCell::RemoveSprite() {
    HideFirstChild(gameObject());
    IsEmpty = true;
}

// The first sprite found is kept, so a later change of the renderer's sprite doesn't alter which
// ingredient this cell counts as.
const std::shared_ptr<engine::Sprite>& ObjCell::GetItemSprite() {
    if (!ObjSprite) ObjSprite = SpriteOf(gameObject());
    return ObjSprite;
}

// --- GunScript

void BulletShotPool::DestroyCopies() {
    for (const engine::Ptr<BulletShot>& copy : totalObjectsInPool) {
        if (copy) engine::destroy(copy->gameObject());
    }
    totalObjectsInPool.clear();
    availableObjectsInPool.clear();
}

void GunScript::fields(engine::Fields& f) {
    f("FireRate", FireRate)("finish", finish)("_speed", _speed)("_objectsToPool", _objectsToPool);
}

void GunScript::Init(float speed, std::function<void()> action) {
    _bulletCell = getComponentInChildren<ObjCell>(true);
    checkBulletEvent = std::move(action);
    _speed = speed;
}

void GunScript::SpawnObjects(const std::vector<engine::Ptr<engine::GameObject>>& templates) {
    _objectsToPool = templates;
    // Every set-up makes new pools: the shots of the previous ones would pile up in the scene.
    for (const std::unique_ptr<BulletShotPool>& pool : Pools) pool->DestroyCopies();
    Pools.clear();
    _bulletShots.clear();
    engine::Transform* container = transform().parent();
    // One pool is added per template in the same order, so an index into _objectsToPool is also
    // valid for Pools. TakeShot and ReturnShot depend on this.
    for (const engine::Ptr<engine::GameObject>& kind : templates) {
        auto pool = std::make_unique<BulletShotPool>();
        pool->Init(kind.get(), PoolSizeLimit, PoolInitialSize, container);
        Pools.push_back(std::move(pool));
    }
}

void GunScript::SetBullet(engine::GameObject* bulletTemplate) {
    _currentBullet = bulletTemplate;
    if (ObjCell* cell = _bulletCell.get(); cell && bulletTemplate) cell->SetCell(*bulletTemplate);
}

// Finds the pool by the identity of the loaded template. Returns null when the gun is empty, the
// template is unknown or the pool has no shot to give.
BulletShot* GunScript::TakeShot() {
    engine::GameObject* loaded = _currentBullet.get();
    if (!loaded) return nullptr;
    const auto kind = std::find_if(_objectsToPool.begin(), _objectsToPool.end(),
                                   [&](const engine::Ptr<engine::GameObject>& t) { return t.get() == loaded; });
    const auto index = static_cast<size_t>(kind - _objectsToPool.begin());
    // An unknown template gives the index one past the last, which this check also catches, as it
    // does templates set before any pool was built.
    if (index >= Pools.size()) return nullptr;
    BulletShot* shot = Pools[index]->GetFromPool();
    // Set on every take, so a shot made earlier also flies at the current speed.
    if (shot) shot->Speed = _speed;
    return shot;
}

// The count is stored before the shot leaves, because ObjectHolder::PlaceObject reads it on impact
// to recognise the last shot.
BulletShot* GunScript::Shoot(int currentShot) {
    BulletShot* shot = TakeShot();
    if (shot) {
        shot->CurrentShotCount = currentShot;
        shot->HasShotCount = true;
    }
    SendBullet(shot);
    return shot;
}

BulletShot* GunScript::Shoot() {
    BulletShot* shot = TakeShot();
    SendBullet(shot);
    return shot;
}

// Places the shot at the gun with the gun's rotation, then unloads the gun; currentBulletIsEmpty
// stays true until the next SetBullet. With a null shot nothing changes and the gun remains
// loaded.
void GunScript::SendBullet(BulletShot* shot) {
    if (!shot) return;
    engine::Transform& at = shot->transform();
    at.setPosition(transform().position());
    at.setRotation(transform().rotation());
    // IsAdded stays on the shot while it waits in the pool, so firing it again doesn't list it
    // twice.
    if (!shot->IsAdded) {
        _bulletShots.emplace_back(shot);
        shot->IsAdded = true;
    }
    shot->Init(checkBulletEvent);
    _currentBullet = nullptr;
    if (ObjCell* cell = _bulletCell.get()) cell->RemoveSprite();
}

// The activeSelf test makes repeated calls harmless: a holder returns the shot on impact, and
// OnUpdate comes to the same invisible shot again later. A shot whose sprite matches no template
// is left as it is.
void GunScript::ReturnShot(BulletShot& shot) {
    // A shot out of the pool is switched on; a switched-off one already waits there.
    if (!shot.gameObject().activeSelf()) return;
    const int index = getIndexOfSubArray(shot);
    if (index < 0 || static_cast<size_t>(index) >= Pools.size()) return;
    Pools[static_cast<size_t>(index)]->ReturnToPool(&shot);
}

void GunScript::OnUpdate(float deltaTime) {
    // A copy: a miss may restart the board and empty the list.
    const std::vector<engine::Ptr<BulletShot>> shots = _bulletShots;
    for (const engine::Ptr<BulletShot>& entry : shots) {
        BulletShot* shot = entry.get();
        if (!shot) continue;
        if (shot->IsVisible) {
            shot->OnUpdate(deltaTime);
        } else {
            ReturnShot(*shot);
        }
    }
}

void GunScript::KillAllTheBullets() {
    for (const engine::Ptr<BulletShot>& shot : _bulletShots) {
        if (shot) ReturnShot(*shot);
    }
    _bulletShots.clear();
}

void GunScript::FaceMouse(engine::Vector3 position) {
    const engine::Vector3 from = transform().position();
    const float dx = position.x - from.x;
    const float dy = position.y - from.y;
    // With the target exactly on the gun there is no direction, so the last rotation is kept.
    if (dx == 0 && dy == 0) return;
    // Up (0, 1) turned by the angle points along (dx, dy).
    constexpr float Degrees = 57.29577951308232f;
    // A target to the right, (1, 0), gives atan2(-1, 0) = -90 degrees, a clockwise quarter turn
    // from up; one straight above gives 0.
    transform().setRotation(engine::Quaternion::aboutZ(std::atan2(-dx, dy) * Degrees));
}

// A shot is a copy and holds no link to its template, so the sprite has to identify it. The first
// match wins, which means that templates need distinct sprites for their shots to return to the
// right pool.
int GunScript::getIndexOfSubArray(const BulletShot& shot) const {
    const std::shared_ptr<engine::Sprite> sprite = SpriteOf(shot.gameObject());
    for (size_t i = 0; i < _objectsToPool.size(); ++i) {
        const engine::GameObject* kind = _objectsToPool[i].get();
        if (kind && SameSprite(SpriteOf(*kind), sprite)) return static_cast<int>(i);
    }
    return -1;
}

// --- ObjectToCreate

void ObjectToCreate::fields(engine::Fields& f) {
    f("IngredientsCount", IngredientsCount)("IngredientsCountText", IngredientsCountText)(
        "itemToCreate", itemToCreate)("itemHolders", itemHolders);
}

void ObjectToCreate::Init(std::function<void()> action) {
    onGoalCompleteAction = std::move(action);
    _currentIngredientsCount = IngredientsCount;
    ShowCurrentIngredientsCount(_currentIngredientsCount);
    SetInitialState();
    // Comes last because the new place holders are children of this object, and the alpha reset
    // before it needs to reach only what was there already.
    ShowSearchedObjects();
}

void ObjectToCreate::SetInitialState() { SetMaterialAlpha(gameObject(), 1); }

void ObjectToCreate::ShowSearchedObjects() {
    // A restart builds the display again: the previous start's place holders would pile up.
    for (const engine::Ptr<engine::GameObject>& old : _placeHolders) {
        if (old) engine::destroy(*old);
    }
    _placeHolders.clear();
    // The list only grows here; entries beyond the recipe's length are left alone.
    if (itemHolders.size() < itemToCreate.size()) itemHolders.resize(itemToCreate.size());
    for (size_t i = 0; i < itemToCreate.size(); ++i) {
        ObjCell* ingredient = itemToCreate[i].get();
        std::shared_ptr<engine::Sprite> sprite = ingredient ? ingredient->GetItemSprite() : nullptr;
        engine::SpriteRenderer& holder =
            AddCellSprite(gameObject(), PlaceHolderName, static_cast<int>(i), std::move(sprite));
        _placeHolders.emplace_back(&holder.gameObject());
        itemHolders[i] = ingredient;
        if (ingredient) ingredient->AlwaysVisible = true;
    }
}

// Each ingredient strikes out at most one matching cell, so duplicates need as many cells. Recipe
// A, A, B accepts B, A, A; with A, B, B the second A finds nothing, one B is left over and the
// result is false. Null cells never match.
bool ObjectToCreate::IsCorrect(const std::vector<engine::Ptr<ObjCell>>& cells) const {
    if (cells.size() != itemToCreate.size()) return false;
    std::vector<engine::Ptr<ObjCell>> left = cells;
    for (const engine::Ptr<ObjCell>& ingredient : itemToCreate) {
        const std::shared_ptr<engine::Sprite> wanted = ingredient ? ingredient->GetItemSprite() : nullptr;
        const auto match = std::find_if(left.begin(), left.end(), [&](const engine::Ptr<ObjCell>& cell) {
            return cell && SameSprite(cell->GetItemSprite(), wanted);
        });
        if (match != left.end()) left.erase(match);
    }
    return left.empty();
}

// The goal action runs only on the step from 1 to 0; further calls at 0 just refresh the label.
// The label is written after the action, so if that calls Init again, the new count is shown.
void ObjectToCreate::DeacreaseCounter() {
    if (_currentIngredientsCount > 0) {
        --_currentIngredientsCount;
        if (_currentIngredientsCount == 0) {
            startRoutine(AnimateMaterialAlpha(0, FadeSeconds));
            if (onGoalCompleteAction) onGoalCompleteAction();
        }
    }
    ShowCurrentIngredientsCount(_currentIngredientsCount);
}

void ObjectToCreate::ShowCurrentIngredientsCount(int count) {
    if (engine::Text* label = IngredientsCountText.get()) label->setText(std::to_string(count));
}

// Goes through the whole subtree, so the place holders fade together with the recipe.
void ObjectToCreate::SetMaterialAlpha(engine::GameObject& object, float alpha) {
    for (int i = 0; i < object.childCount(); ++i) SetMaterialAlpha(*object.child(i), alpha);
    if (auto* sprite = object.getComponent<engine::SpriteRenderer>()) sprite->material().color.a = alpha;
    if (auto* mesh = object.getComponent<engine::MeshRenderer>()) mesh->material().color.a = alpha;
}

engine::Routine ObjectToCreate::AnimateMaterialAlpha(float alpha, float duration) {
    const engine::SpriteRenderer* renderer = getComponent<engine::SpriteRenderer>();
    const float start = renderer ? renderer->materialColor().a : 1.f;
    // Unscaled time keeps the fade running while the game's time scale is 0.
    const double begin = engine::Time::unscaledTime();
    while (engine::Time::unscaledTime() - begin < duration) {
        const float t = std::clamp(static_cast<float>(engine::Time::unscaledTime() - begin) / duration, 0.f, 1.f);
        // A fade from 1 to 0 over one second stands at 0.75 after a quarter of a second.
        SetMaterialAlpha(gameObject(), start + (alpha - start) * t);
        co_await engine::NextFrame{};
    }
}

// --- ObjectClockWiseRotator

void ObjectClockWiseRotator::fields(engine::Fields& f) { f("ToRotate", ToRotate); }

// The ring turns before its children are corrected, so the correction already includes this
// frame's step.
void ObjectClockWiseRotator::OnUpdate(bool rotateChild, float deltaTime) {
    const float step = ToRotate * deltaTime;
    engine::Transform& ring = transform();
    ring.setLocalRotation(ring.localRotation() * engine::Quaternion::aboutZ(step));
    engine::GameObject& self = gameObject();
    for (int i = 0; i < self.childCount(); ++i) {
        engine::Transform& child = self.child(i)->transform();
        if (!rotateChild) {
            // Sets the world rotation, which cancels whatever the ring has added.
            child.setRotation(engine::Quaternion::identity());
            continue;
        }
        // With ToRotate 30 and a 0.1 s frame the step is 3 degrees: the ring adds 3 and the child
        // takes 6, a net -3 for the holder. Its cell places add 3 and end at 0, so the ingredients
        // stay upright.
        child.setLocalRotation(child.localRotation() * engine::Quaternion::aboutZ(-2 * step));
        const ObjectHolder* holder = child.gameObject().getComponent<ObjectHolder>();
        if (!holder) continue;
        for (const engine::Ptr<engine::GameObject>& place : holder->holdersChildren) {
            if (!place) continue;
            engine::Transform& at = place->transform();
            at.setLocalRotation(at.localRotation() * engine::Quaternion::aboutZ(step));
        }
    }
}

// --- ObjectHolder

void ObjectHolder::fields(engine::Fields& f) {
    Root::MinigameElementButton::fields(f);
    f("objCells", objCells)("holdersChildren", holdersChildren);
}

// Serves both the first start and restarts. The first call remembers the starting cells, stores
// the gun and builds the result cells; later calls ignore gunScript and put the starting cells
// back, if there are any. The callbacks and the visibility of the places are renewed each time.
void ObjectHolder::Init(std::function<void(ObjectHolder&)> checkTheGoals, GunScript* gunScript,
                        bool showHolderChildren, std::function<void()> onFail) {
    OnFailEvent = std::move(onFail);
    delegateResult = std::move(checkTheGoals);
    // Has to be zero before SetCells, since AddItemToCells counts up from here: two starting cells
    // leave it at 2, and the next shot fills index 2.
    filledCellsCounter = 0;
    if (!initialized) {
        initialObjCells = objCells;
        gun = gunScript;
        SetRezultCells();
    } else if (!initialObjCells.empty()) {
        objCells = initialObjCells;
        StopRoutines();
    }
    // Emptied before SetCells, because ClearCells may start new fades there whose handles are
    // needed by StopRoutines.
    currentRoutines.clear();
    ToggleHolderChildren(showHolderChildren);
    SetCells();
    initialized = true;
}

void ObjectHolder::SetRezultCells() {
    rezultCells.clear();
    for (size_t i = 0; i < holdersChildren.size(); ++i) {
        rezultCells.emplace_back(&AddCellSprite(gameObject(), ResultCellName, static_cast<int>(i), nullptr));
    }
}

void ObjectHolder::ToggleHolderChildren(bool show) {
    for (const engine::Ptr<engine::GameObject>& place : holdersChildren) {
        if (place) place->setActive(show);
    }
}

engine::GameObject* ObjectHolder::CellPlaceChild(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= holdersChildren.size()) return nullptr;
    const engine::GameObject* place = holdersChildren[static_cast<size_t>(i)].get();
    return place && place->childCount() > 0 ? place->child(0) : nullptr;
}

void ObjectHolder::SetCells() {
    if (initialObjCells.empty()) {
        ClearCells();
        return;
    }
    for (size_t i = 0; i < initialObjCells.size(); ++i) {
        if (initialObjCells[i]) AddItemToCells(initialObjCells[i]->gameObject(), static_cast<int>(i));
    }
}

// Shows the ingredient twice, on the result cell and on the first child of the cell place. Either
// may be missing; the counter rises regardless.
void ObjectHolder::AddItemToCells(const engine::GameObject& object, int i) {
    const std::shared_ptr<engine::Sprite> sprite = IngredientSprite(object);
    if (i >= 0 && static_cast<size_t>(i) < rezultCells.size()) {
        if (engine::SpriteRenderer* result = rezultCells[static_cast<size_t>(i)].get()) {
            result->setSprite(sprite);
            // Undoes an earlier fade, and full alpha is also what DisableRezultCells looks for
            // when it picks the cells to fade.
            result->color.a = 1;
        }
    }
    if (engine::GameObject* shown = CellPlaceChild(i)) {
        if (auto* renderer = shown->getComponent<engine::SpriteRenderer>()) renderer->setSprite(sprite);
        shown->setActive(true);
    }
    ++filledCellsCounter;
}

void ObjectHolder::PlaceObject(const engine::GameObject& object) {
    // A fade still running from the last clearing would pull down the alpha that AddItemToCells is
    // about to set.
    StopRoutines();
    ObjCell* cell = object.getComponent<ObjCell>();
    objCells.emplace_back(cell);
    cellsCleared = false;
    AddItemToCells(object, filledCellsCounter);
    // A full holder goes to delegateResult and returns, so even the last shot isn't reported as a
    // failure here when it completes three cells.
    if (objCells.size() == 3) {
        if (delegateResult) delegateResult(*this);
        return;
    }
    const BulletShot* shot = object.getComponent<BulletShot>();
    // The count includes the shot itself, so 1 means that none are left. If that shot only fills a
    // first or second cell, the holder can't be completed any more and the fail event runs.
    if (shot && shot->HasShotCount && shot->CurrentShotCount <= 1 && OnFailEvent) OnFailEvent();
}

// A second call before the next PlaceObject does nothing, so the fades aren't started twice. The
// place children vanish at once, while the result cells fade out.
void ObjectHolder::ClearCells() {
    if (cellsCleared) return;
    DisableRezultCells();
    for (size_t i = 0; i < objCells.size(); ++i) {
        if (objCells[i]) objCells[i]->HasCollided = false;
        if (engine::GameObject* shown = CellPlaceChild(static_cast<int>(i))) shown->setActive(false);
    }
    objCells.clear();
    cellsCleared = true;
    filledCellsCounter = 0;
}

void ObjectHolder::DisableRezultCells() {
    for (const engine::Ptr<engine::SpriteRenderer>& result : rezultCells) {
        // Cells part-way through a fade have an alpha below 1 and are passed over.
        if (result && result->color.a == 1.f) currentRoutines.push_back(startRoutine(SetTargetsAlpha(result, 0, FadeSeconds)));
    }
}

void ObjectHolder::StopRoutines() {
    for (engine::RoutineHandle& routine : currentRoutines) stopRoutine(routine);
    currentRoutines.clear();
}

engine::Routine ObjectHolder::SetTargetsAlpha(engine::Ptr<engine::SpriteRenderer> target, float alpha, float duration) {
    const float start = target ? target->materialColor().a : 1.f;
    const double begin = engine::Time::unscaledTime();
    // The target is tested again every frame, as it may be gone before the fade ends.
    while (target && engine::Time::unscaledTime() - begin < duration) {
        const float t = std::clamp(static_cast<float>(engine::Time::unscaledTime() - begin) / duration, 0.f, 1.f);
        target->color.a = start + (alpha - start) * t;
        co_await engine::NextFrame{};
    }
}

void ObjectHolder::onTriggerEnter2D(engine::Collider2D& other) {
    BulletShot* shot = other.getComponent<BulletShot>();
    if (!shot) return;
    // A holder takes three cells at most. A shot that reaches a full one is not placed, but is
    // still used up and returned below.
    if (objCells.size() <= 2) PlaceObject(shot->gameObject());
    // Set after PlaceObject, because a result callback that clears the cells resets HasCollided on
    // them, this shot included. It has to be true when the shot is switched off, or leaving view
    // would count as a miss.
    shot->HasCollided = true;
    shot->IsVisible = false;
    if (GunScript* owner = gun.get()) owner->ReturnShot(*shot);
}

}  // namespace Minigames
