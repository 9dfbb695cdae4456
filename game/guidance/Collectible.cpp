/*
 * Takes each collectible from locked through unlocked to purchased, and keeps its look in step.
 * Init wires up the components and the child tree, after which UpdateState works out each state
 * from the player profile and the parent's state, passing the result down. A click leads to the
 * popup, its confirmation to the purchase manager, and success to Purchase, which writes the name
 * to the profile. The purchase animation's end then unlocks the children; without an animator that
 * step runs at once.
 */
#include "game/guidance/Collectible.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/methods.h"
#include "engine/core/scene.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/image.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/economy/ROOT_PurchaseManager.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/guidance/ROOT_CollectiblesParent.h"
#include "game/guidance/ROOT_CollectiblesSceneManager.h"
#include "game/guidance/RandomObjectSpawner.h"
#include "game/ui/input/ROOT_ClickCallback.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/CollectiblesMenu.h"
#include "game/ui/navigation/InputView.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/popups/ROOT_PurchasePopup.h"
#include "game/ui/skins/SkinParts.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/skins/SkinableText.h"

namespace Root {

ENGINE_REGISTER(Root, Collectible, engine::Component)
ENGINE_METHOD(Collectible, OnPurchaseAnimationEnd)
ENGINE_METHOD(Collectible, OnUnlockAnimationEnd)

namespace {

const std::string PURCHASE_SOURCE = "Collectible";

// Switches the whole game object, not just the component; a missing component is ignored, so
// optional references need no check by callers.
void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject().setActive(shown);
}

}  // namespace

// --- Additional objects ---

void Collectible::AdditionalObject::fields(engine::Fields& f) { f("sceneObject", sceneObject); }

void Collectible::AdditionalObject::Init() {
    engine::GameObject* object = sceneObject.get();
    _animator = object ? object->getComponent<engine::Animator>() : nullptr;
}

void Collectible::AdditionalObject::Show(bool instant) {
    engine::GameObject* object = sceneObject.get();
    if (!object) return;
    // Activated before the trigger is set, so the animator's object is already on when it receives
    // "skip" or "animate".
    object->setActive(true);
    if (engine::Animator* animator = _animator.get()) animator->setTrigger(instant ? "skip" : "animate");
}

void Collectible::AdditionalObject::Hide() {
    if (engine::GameObject* object = sceneObject.get()) object->setActive(false);
}

// --- Collectible ---

void Collectible::fields(engine::Fields& f) {
    f("collectibleName", collectibleName)("collectibleDescription", collectibleDescription)("price", price)(
        "requiredLevel", requiredLevel)("priceLabel", priceLabel)("lockIcon", lockIcon)(
        "priceLabelBackground", priceLabelBackground)("additionalObjects", additionalObjects)(
        "onPurchaseBehaviour", onPurchaseBehaviour)("purchaseImage", purchaseImage)("state", state);
}

void Collectible::Init(ROOT_CollectiblesSceneManager* collectiblesSceneManager) {
    _collectiblesSceneManager = collectiblesSceneManager;
    _spriteDisplay = getComponent<engine::SpriteRenderer>();
    _randomObjectSpawner = getComponent<RandomObjectSpawner>();
    _animator = getComponent<engine::Animator>();
    // The scene sprite stands in only when no purchase image was set in the data; with neither,
    // the optional stays empty.
    if (!purchaseImage && _spriteDisplay) purchaseImage = SkinParts::SkinSprite(_spriteDisplay->sprite());
    _root = getComponentInParent<ROOT_CollectiblesParent>(true);
    // Has to come before the click wiring below, because it is what finds _clickCallback. It also
    // initialises the child collectibles, so one Init call covers the whole subtree.
    FindChildren();
    for (AdditionalObject& additional : additionalObjects) additional.Init();
    if (!Purchased() && _clickCallback) {
        if (!_openPopupAction) _openPopupAction = ClickAction([this] { OpenPurchasePopup(); });
        // Removing the stored action before adding it keeps a repeated Init from opening the popup
        // twice per click.
        _clickCallback->RemoveAction(ActionButtonEventType::ButtonDown, _openPopupAction);
        _clickCallback->AddAction(ActionButtonEventType::ButtonDown, _openPopupAction);
    }
    if (RandomObjectSpawner* spawner = _randomObjectSpawner.get()) spawner->HideAll();
}

// Child collectibles in order; the last other child with a click receiver takes the clicks.
void Collectible::FindChildren() {
    // Cleared first so that a repeated Init doesn't list the children twice.
    _childrenCollectibles.clear();
    for (int i = 0; i < gameObject().childCount(); ++i) {
        engine::GameObject* child = gameObject().child(i);
        // Looks at direct children only, and tests for a collectible first: a child collectible
        // that also has a click receiver keeps its own clicks and is not taken as this one's
        // receiver.
        if (auto* collectible = child->getComponent<Collectible>()) {
            _childrenCollectibles.push_back(collectible);
            collectible->Init(_collectiblesSceneManager.get());
        } else if (auto* click = child->getComponent<ROOT_ClickCallback>()) {
            _clickCallback = click;
        }
    }
}

void Collectible::UpdateState(State parentState, bool allowRandomObjects, bool withReset) {
    // The own state is settled before the children are visited, because they receive it as their
    // parentState. With a bought parent, an unbought child becomes Unlocked, and that child's
    // unbought children get Unlocked as parentState and so become Locked.
    SetState(parentState);
    if (withReset) SetTrigger("reset");
    ShowState(allowRandomObjects);
    ForEachCollectible(_childrenCollectibles,
                       [&](Collectible& child) { child.UpdateState(state, allowRandomObjects, withReset); });
}

void Collectible::SetState(State parentState) {
    // The profile outranks the parent: a recorded purchase stays Purchased even under a parent
    // that is not bought.
    if (Purchased()) {
        state = State::Purchased;
    } else if (parentState == State::Purchased) {
        state = State::Unlocked;
        UpdatePriceLabel();
    } else {
        state = State::Locked;
    }
}

void Collectible::ShowState(bool allowRandomObjects) {
    switch (state) {
    case State::Locked: ShowLocked(); return;
    case State::Unlocked: ShowUnlocked(); return;
    case State::Purchased: ShowPurchased(allowRandomObjects); return;
    }
}

void Collectible::ShowLocked() {
    if (!_animator) {
        // Hide marks a sprite that the purchase takes away, so it is visible until then; a Show
        // sprite is invisible until bought. ShowPurchased applies the opposite test.
        SetSpriteVisible(onPurchaseBehaviour == OnPurchaseBehaviour::Hide);
        SetClickObjectActive(false);
    }
    HideAdditionalObjects();
}

void Collectible::ShowUnlocked() {
    if (_animator) {
        SetTrigger("unlocked");
    } else {
        SetSpriteVisible(onPurchaseBehaviour == OnPurchaseBehaviour::Hide);
        SetClickObjectActive(true);
    }
    HideAdditionalObjects();
}

void Collectible::ShowPurchased(bool allowRandomObjects) {
    // Rolling is left to the caller: OnPurchaseAnimationEnd passes false, so a fresh purchase
    // brings up no random objects.
    if (allowRandomObjects) ShowRandomObjects();
    if (_animator) {
        SetTrigger("purchased");
    } else {
        SetClickObjectActive(false);
        SetSpriteVisible(onPurchaseBehaviour == OnPurchaseBehaviour::Show);
    }
    ShowAdditionalObjects(true);
}

// Each extra object shows at most once a visit: the root keeps the names already rolled.
void Collectible::ShowRandomObjects() {
    RandomObjectSpawner* spawner = _randomObjectSpawner.get();
    ROOT_CollectiblesParent* root = _root.get();
    if (!spawner || !root) return;
    for (RandomObjectSpawner::RandomObject* object : spawner->GetRandomObjects(root->rolledRandomObjects)) {
        if (engine::GameObject* shown = object->sceneObject.get()) shown->setActive(true);
    }
}

void Collectible::SetSpriteVisible(bool visible) {
    if (engine::SpriteRenderer* sprite = _spriteDisplay.get()) sprite->setEnabled(visible);
}

void Collectible::SetClickObjectActive(bool active) { SetShown(_clickCallback.get(), active); }

void Collectible::SetTrigger(const char* trigger) {
    if (engine::Animator* animator = _animator.get()) animator->setTrigger(trigger);
}

void Collectible::ShowAdditionalObjects(bool instant) {
    for (AdditionalObject& additional : additionalObjects) additional.Show(instant);
}

void Collectible::HideAdditionalObjects() {
    for (AdditionalObject& additional : additionalObjects) additional.Hide();
}

void Collectible::UpdatePriceLabel() {
    const bool levelComplete = IsRequiredLevelComplete();
    const bool affordable = IsAffordable();
    // Lock icon and price label exclude each other: an incomplete required level shows the icon, a
    // complete one the price.
    SetShown(lockIcon.get(), !levelComplete);
    if (SkinableText* label = priceLabel.get()) {
        label->gameObject().setActive(levelComplete);
        label->setText(std::to_string(price));
        label->SetSkin(affordable ? TextSkinType::CollectibleSignPriceCanPurchase
                                  : TextSkinType::CollectibleSignPriceCannotPurchase);
    }
    if (SkinableImage* background = priceLabelBackground.get()) {
        // The background needs both conditions, while the label's skin follows affordability
        // alone. With enough currency but the level incomplete, the background takes the "cannot
        // purchase" skin and the label is hidden anyway.
        background->SetSkin(affordable && levelComplete ? ImageSkinType::CollectiblesCostBackgroundCanPurchase
                                                        : ImageSkinType::CollectiblesCostBackgroundCannotPurchase);
    }
    // Recurses through the whole subtree, so a single call on a tree's root refreshes every label
    // below it.
    ForEachCollectible(_childrenCollectibles, [&](Collectible& child) { child.UpdatePriceLabel(); });
}

void Collectible::OpenPurchasePopup() {
    const ROOT_CollectiblesSceneManager* sceneManager = _collectiblesSceneManager.get();
    // Clicks are dropped while the scene manager blocks buttons; without a scene manager nothing
    // blocks them.
    if (sceneManager && sceneManager->ButtonsBlocked()) return;
    const ROOT_UIManager* ui = Managers::UIManager();
    ROOT_PurchasePopup* popup = ui ? ui->PurchasePopup() : nullptr;
    if (!popup) return;
    popup->Open(this, [this] { OnConfirmPurchase(); }, nullptr, false);
}

// The currency is spent first; the purchase is recorded only by the success action, and only once.
void Collectible::OnConfirmPurchase() {
    if (_purchaseStarted || Purchased()) return;
    ROOT_PurchaseManager* purchases = Managers::PurchaseManager();
    if (!purchases) return;
    // Purchase is handed over as the success action rather than called here, so nothing is
    // recorded at this point. The object's name identifies the collectible, as it does in the
    // profile.
    purchases->PurchaseCollectible(PURCHASE_SOURCE, name(), price, [this] { Purchase(); }, nullptr);
}

void Collectible::Purchase() {
    if (_purchaseStarted) return;
    // Set before any other work, so a repeated success action returns at the check above and a
    // later confirm is turned away too.
    _purchaseStarted = true;
    if (ROOT_ClickCallback* click = _clickCallback.get()) {
        // Input is cut off right away, since with an animator the purchase animation still has to
        // play before the purchased look is applied.
        if (auto* collider = click->getComponent<engine::Collider2D>()) collider->setEnabled(false);
        if (auto* selectable = click->getComponent<SelectableObject>()) selectable->setEnabled(false);
    }
    const ROOT_UIManager* ui = Managers::UIManager();
    if (CollectiblesMenu* menu = ui ? ui->CollectiblesMenu() : nullptr) menu->UpdateCoinsCountFromSave();
    // Recorded before the animation step and the root's refresh, because Purchased() reads the
    // profile and would otherwise still answer false there.
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->PurchaseCollectible(name());
    ShowAdditionalObjects(false);
    if (_animator) SetTrigger("purchase");
    else OnPurchaseAnimationEnd();
    if (ROOT_CollectiblesParent* root = _root.get()) {
        root->UpdateCheapestUnlockedPrice();
        root->UpdatePriceLabels();
    }
    // Moves the selection to the view's default object, as this collectible's own selectable has
    // just been disabled.
    SelectDefaultObject();
}

void Collectible::SelectDefaultObject() {
    ROOT_InputManager* input = Managers::InputManager();
    InputView* view = input ? input->CurrentView() : nullptr;
    if (view) input->SetSelectableObject(view->GetDefaultSelectableObject());
}

void Collectible::OnPurchaseAnimationEnd() {
    // Each child plays its own unlock step; grandchildren are not touched, since their parent is
    // still unbought.
    ForEachCollectible(_childrenCollectibles, [&](Collectible& child) { child.Unlock(); });
    const ROOT_CollectiblesParent* root = _root.get();
    const engine::Scene* scene = gameObject().scene();
    if (ROOT_EventManager* events = Managers::EventManager()) {
        events->OnCollectiblePurchased(this, root && root->AllCollectiblesPurchased(), scene ? scene->name() : "");
    }
    ShowPurchased(false);
}

void Collectible::Unlock() {
    // "unlock" starts the transition whose end calls OnUnlockAnimationEnd; "unlocked", set by
    // ShowUnlocked, is a separate trigger for the settled look.
    if (_animator) SetTrigger("unlock");
    else OnUnlockAnimationEnd();
}

void Collectible::OnUnlockAnimationEnd() {
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnCollectibleUnlocked(name());
    ShowUnlocked();
}

bool Collectible::Purchased() const {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // Ownership is keyed by the object's name: renaming the object detaches it from a recorded
    // purchase, and two collectibles sharing a name count as bought together. Without a profile
    // nothing counts as purchased.
    return profile && profile->PurchasedCollectibles().count(name()) != 0;
}

// Read from the slot each time: a level without data there sets no requirement.
bool Collectible::IsRequiredLevelComplete() const {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const ROOT_LevelData* required = profile && !requiredLevel.empty() ? profile->GetLevelData(requiredLevel) : nullptr;
    return !required || required->completed;
}

bool Collectible::IsAffordable() const {
    const ROOT_ResourcesManager* resources = Managers::ResourcesManager();
    // A balance equal to the price is enough: at price 100, a balance of 100 passes and 99 fails.
    // Without a resources manager nothing is affordable.
    return resources && resources->GetResourceValueByName(ROOT_PurchaseManager::PREMIUM_CURRENCY_NAME, 0) >= price;
}

// A leaf has no children, and an empty list counts as bought, so its own purchase decides.
bool Collectible::BranchPurchased() const { return Purchased() && AllBranchesPurchased(_childrenCollectibles); }

uint32_t Collectible::CheapestUnlockedInBranch() const {
    // Goes by the state last stored by SetState. An Unlocked collectible ends the search, since
    // what lies below it can't be bought yet, and a Locked one contributes nothing. Under a
    // Purchased parent with children Unlocked at 50 and Locked at 10, the result is 50. The
    // required level is not considered.
    if (state == State::Unlocked) return price;
    if (state == State::Locked) return NO_PRICE;
    return CheapestUnlockedIn(_childrenCollectibles);
}

uint32_t CheapestUnlockedIn(const std::vector<engine::Ptr<Collectible>>& collectibles) {
    // Starts at the largest uint32_t value, so any real price replaces it in std::min, and an
    // empty list returns it unchanged.
    uint32_t cheapest = Collectible::NO_PRICE;
    ForEachCollectible(collectibles,
                       [&](const Collectible& c) { cheapest = std::min(cheapest, c.CheapestUnlockedInBranch()); });
    return cheapest;
}

bool AllBranchesPurchased(const std::vector<engine::Ptr<Collectible>>& collectibles) {
    bool all = true;
    // The loop has no early exit, but once one branch fails, && skips the descent into the
    // remaining ones. Destroyed entries are passed over and don't count against the result.
    ForEachCollectible(collectibles, [&](const Collectible& c) { all = all && c.BranchPurchased(); });
    return all;
}

}  // namespace Root
