#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/physics/contacts2d.h"
#include "game/core/util/ObjectPool.h"
#include "game/levels/modes/MinigameElement.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace Minigames {

// A shot of the aim's gun: flies along its own up axis while visible; leaving every camera's view without
// having hit anything reports a miss.
class BulletShot : public engine::Component {
public:
    float Speed = 0;
    bool AlwaysVisible = false;
    bool HasCollided = false;
    bool IsAdded = false;  // already among the gun's shots
    int CurrentShotCount = 0;  // shots left when fired, itself included
    bool HasShotCount = false;  // fired while shots are counted
    bool IsVisible = false;
    std::function<void()> checkBulletEvent;  // a miss

    void fields(engine::Fields& f) override;

    void Init(std::function<void()> action);
    void OnUpdate(float deltaTime);
    void SetVisible(bool flag) { IsVisible = flag; }
    void onBecameInvisible() override;
};

// One ingredient: its sprite, shown on the first child of its object.
class ObjCell : public BulletShot {
public:
    bool IsEmpty = true;
    std::shared_ptr<engine::Sprite> ObjSprite;

    void SetCell(const engine::GameObject& object);
    void RemoveSprite();
    // The sprite of its own renderer the first time, when none is set.
    const std::shared_ptr<engine::Sprite>& GetItemSprite();
    bool HasSprite() { return GetItemSprite() != nullptr; }
};

// The shots of one ammunition kind.
class BulletShotPool : public Root::ObjectPool<BulletShot> {
public:
    // Every copy it made goes, in use or not.
    void DestroyCopies();

protected:
    void ClearObject(BulletShot&) override {}
};

// The gun in the middle of the board: loaded with one ammunition kind, fires it from that kind's pool.
class GunScript : public engine::Component {
public:
    float FireRate = 0.5f;
    bool finish = false;
    engine::Ptr<engine::GameObject> _currentBullet;  // the loaded template
    engine::Ptr<ObjCell> _bulletCell;                 // shows the loaded ingredient
    std::vector<engine::Ptr<BulletShot>> _bulletShots;  // every shot fired, once each
    float _speed = 0;
    std::vector<std::unique_ptr<BulletShotPool>> Pools;  // one per template, same order
    std::vector<engine::Ptr<engine::GameObject>> _objectsToPool;
    std::function<void()> checkBulletEvent;

    void fields(engine::Fields& f) override;

    void Init(float speed, std::function<void()> action);
    void SpawnObjects(const std::vector<engine::Ptr<engine::GameObject>>& templates);
    void SetBullet(engine::GameObject* bulletTemplate);
    bool currentBulletIsEmpty() const { return !_currentBullet; }
    // A counted shot remembers the shots left when it left.
    BulletShot* Shoot(int currentShot);
    BulletShot* Shoot();
    void SendBullet(BulletShot* shot);
    // Visible shots fly; the others go back to their pool.
    void OnUpdate(float deltaTime);
    void KillAllTheBullets();
    void FaceMouse(engine::Vector3 position);
    // The template of the shot's kind by sprite; -1 for none.
    int getIndexOfSubArray(const BulletShot& shot) const;
    // Hands a shot in flight back to its kind's pool; one already there stays put.
    void ReturnShot(BulletShot& shot);

private:
    BulletShot* TakeShot();
};

// A recipe shown beside the board: its ingredients, to be made IngredientsCount times.
class ObjectToCreate : public engine::Component {
public:
    int IngredientsCount = 1;
    engine::Ptr<engine::Text> IngredientsCountText;
    int _currentIngredientsCount = 0;  // still to make
    std::vector<engine::Ptr<ObjCell>> itemToCreate;
    std::vector<engine::Ptr<ObjCell>> itemHolders;
    std::function<void()> onGoalCompleteAction;

    static constexpr const char* PlaceHolderName = "ItemPlaceHolder";

    void fields(engine::Fields& f) override;

    // Opaque again with its count and display; the place holders of the previous start go.
    void Init(std::function<void()> action);
    // The cells hold the ingredients' sprites as a multiset, in any order.
    bool IsCorrect(const std::vector<engine::Ptr<ObjCell>>& cells) const;
    void DeacreaseCounter();
    void ShowCurrentIngredientsCount(int count);
    static void SetMaterialAlpha(engine::GameObject& object, float alpha);
    const std::vector<engine::Ptr<engine::GameObject>>& PlaceHolders() const { return _placeHolders; }

private:
    void SetInitialState();
    void ShowSearchedObjects();
    engine::Routine AnimateMaterialAlpha(float alpha, float duration);

    std::vector<engine::Ptr<engine::GameObject>> _placeHolders;
};

// The turning ring of holders.
class ObjectClockWiseRotator : public engine::Component {
public:
    float ToRotate = 0;  // degrees per second

    void fields(engine::Fields& f) override;

    void IncreaseAngle(float angle) { ToRotate += angle; }
    // Turns itself; its children stay upright, or with rotateChild turn back twice as fast with their cell
    // places turning forward.
    void OnUpdate(bool rotateChild, float deltaTime);
};

// A holder of the ring: three cell places filled by the shots that reach it; a full holder is tested
// against the recipes.
class ObjectHolder : public Root::MinigameElementButton, public engine::ITriggerHandler2D {
public:
    std::vector<engine::Ptr<ObjCell>> objCells;  // its starting cells, then the filled ones
    std::vector<engine::Ptr<engine::GameObject>> holdersChildren;  // the cell places

    engine::Ptr<GunScript> gun;
    std::vector<engine::Ptr<engine::SpriteRenderer>> rezultCells;
    std::vector<engine::Ptr<ObjCell>> initialObjCells;
    int filledCellsCounter = 0;
    std::function<void(ObjectHolder&)> delegateResult;
    std::function<void()> OnFailEvent;
    std::vector<engine::RoutineHandle> currentRoutines;
    bool cellsCleared = false;
    bool initialized = false;

    static constexpr const char* ResultCellName = "objRezultCell";
    static constexpr int CellLayer = 9;

    void fields(engine::Fields& f) override;

    using Root::MinigameElementButton::Init;
    void Init(std::function<void(ObjectHolder&)> checkTheGoals, GunScript* gunScript, bool showHolderChildren,
              std::function<void()> onFail);
    void SetCells();
    void AddItemToCells(const engine::GameObject& object, int i);
    void PlaceObject(const engine::GameObject& object);
    void ClearCells();
    void DisableRezultCells();
    void StopRoutines();
    void onTriggerEnter2D(engine::Collider2D& other) override;

private:
    void SetRezultCells();
    void ToggleHolderChildren(bool show);
    engine::GameObject* CellPlaceChild(int i) const;
    engine::Routine SetTargetsAlpha(engine::Ptr<engine::SpriteRenderer> target, float alpha, float duration);
};

// A child of parent on the cell layer, at (0, 0, -(index + 1)) with a renderer showing sprite.
engine::SpriteRenderer& AddCellSprite(engine::GameObject& parent, const char* name, int index,
                                      std::shared_ptr<engine::Sprite> sprite);
// One sprite, or copies of one named sprite.
bool SameSprite(const std::shared_ptr<engine::Sprite>& a, const std::shared_ptr<engine::Sprite>& b);
// The sprite of the object's renderer, none without one.
std::shared_ptr<engine::Sprite> SpriteOf(const engine::GameObject& object);

}  // namespace Minigames
