#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/data/enums.h"
#include "engine/data/fields.h"
#include "game/core/util/Sprite.h"
#include "game/ui/input/ROOT_ClickCallback.h"
#include "game/ui/manager/IPurchasableCollectible.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class SpriteRenderer;
}  // namespace engine

namespace Root {

class ROOT_CollectiblesParent;
class ROOT_CollectiblesSceneManager;
class RandomObjectSpawner;
class SkinableImage;
class SkinableText;

// One decoration of the collectibles scene bought with the premium currency. Collectibles form trees:
// one becomes buyable when its parent is bought; buying it reveals its extra objects and unlocks its children.
class Collectible : public engine::Component, public IPurchasableCollectible {
public:
    enum class OnPurchaseBehaviour { Show = 0, Hide = 1 };
    enum class State { Locked = 0, Unlocked = 1, Purchased = 2 };
    ENGINE_ENUM_MEMBER(OnPurchaseBehaviour, {"Show", OnPurchaseBehaviour::Show}, {"Hide", OnPurchaseBehaviour::Hide})
    ENGINE_ENUM_MEMBER(State, {"Locked", State::Locked}, {"Unlocked", State::Unlocked},
                       {"Purchased", State::Purchased})

    // An object the purchase reveals, animated in unless shown at once.
    struct AdditionalObject : engine::Reflected {
        engine::Ptr<engine::GameObject> sceneObject;

        void fields(engine::Fields& f) override;
        void Init();
        void Show(bool instant);
        void Hide();

    private:
        engine::Ptr<engine::Animator> _animator;
    };

    // Nothing is buyable: the price of an empty branch.
    static constexpr uint32_t NO_PRICE = 4294967295u;

    std::string collectibleName;         // translation key of the popup title
    std::string collectibleDescription;  // translation key of the popup message
    uint32_t price = 0;
    std::string requiredLevel;
    engine::Ptr<SkinableText> priceLabel;
    engine::Ptr<engine::Image> lockIcon;
    engine::Ptr<SkinableImage> priceLabelBackground;
    std::vector<AdditionalObject> additionalObjects;
    OnPurchaseBehaviour onPurchaseBehaviour = OnPurchaseBehaviour::Show;
    std::optional<Sprite> purchaseImage;
    State state = State::Locked;

    void fields(engine::Fields& f) override;

    void Init(ROOT_CollectiblesSceneManager* collectiblesSceneManager);
    void UpdateState(State parentState, bool allowRandomObjects, bool withReset);
    void SetState(State parentState);
    void UpdatePriceLabel();
    void OpenPurchasePopup();
    void Purchase();
    void Unlock();
    // Called by the end of the "purchase" and "unlock" animations, or at once without an animator.
    void OnPurchaseAnimationEnd();
    void OnUnlockAnimationEnd();

    bool Purchased() const;
    bool IsAffordable() const;
    bool BranchPurchased() const;
    uint32_t CheapestUnlockedInBranch() const;

    uint32_t Price() const override { return price; }
    std::optional<Sprite> PurchaseImage() const override { return purchaseImage; }
    std::string RequiredLevel() const override { return requiredLevel; }
    bool IsRequiredLevelComplete() const override;
    std::string NameKey() const override { return collectibleName; }
    std::string DescriptionKey() const override { return collectibleDescription; }
    bool CanBePurchased() const override { return IsAffordable() && IsRequiredLevelComplete(); }

private:
    void FindChildren();
    void ShowState(bool allowRandomObjects);
    void ShowLocked();
    void ShowUnlocked();
    void ShowPurchased(bool allowRandomObjects);
    void ShowRandomObjects();
    void SetSpriteVisible(bool visible);
    void SetClickObjectActive(bool active);
    void SetTrigger(const char* trigger);
    void ShowAdditionalObjects(bool instant);
    void HideAdditionalObjects();
    void OnConfirmPurchase();
    void SelectDefaultObject();

    std::vector<engine::Ptr<Collectible>> _childrenCollectibles;
    engine::Ptr<engine::SpriteRenderer> _spriteDisplay;
    engine::Ptr<ROOT_ClickCallback> _clickCallback;
    engine::Ptr<RandomObjectSpawner> _randomObjectSpawner;
    engine::Ptr<engine::Animator> _animator;
    engine::Ptr<ROOT_CollectiblesParent> _root;
    engine::Ptr<ROOT_CollectiblesSceneManager> _collectiblesSceneManager;
    ClickAction _openPopupAction;   // one registration however often the tree is initialised
    bool _purchaseStarted = false;  // a second confirm of the same purchase is ignored
};

// Calls f on every collectible of the list still alive.
template <class F>
void ForEachCollectible(const std::vector<engine::Ptr<Collectible>>& collectibles, F f) {
    for (const engine::Ptr<Collectible>& collectible : collectibles) {
        if (Collectible* alive = collectible.get()) f(*alive);
    }
}

// The cheapest price buyable in any of the trees; NO_PRICE when nothing is.
uint32_t CheapestUnlockedIn(const std::vector<engine::Ptr<Collectible>>& collectibles);
// Every tree is bought to its last branch (true for none).
bool AllBranchesPurchased(const std::vector<engine::Ptr<Collectible>>& collectibles);

}  // namespace Root
