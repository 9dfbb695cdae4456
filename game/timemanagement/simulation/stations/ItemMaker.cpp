// The framework's level manager header comes first: it names the framework's namespace, which the
// station base hides inside this namespace once declared.
#include "game/levels/modes/BaseLevelManager.h"
#include "game/timemanagement/base/TM_LevelFacts.h"

#include "game/timemanagement/simulation/stations/ItemMaker.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/core/util/Extensions.h"
#include "game/core/managers/Managers.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/levels/hud/ScoreLabelCanvas.h"
#include "game/levels/hud/VFXManager.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleCanvas.h"
#include "game/story/bubbles/BubbleItem.h"
#include "game/story/bubbles/BubbleComponentCompound.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/bubbles/ROOT_BubbleShowData.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/base/TM_TrayView.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"
#include "game/timemanagement/simulation/stations/ItemFlight.h"
#include "game/timemanagement/simulation/stations/TM_RestockReward.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"
#include "game/timemanagement/simulation/targets/OperativeTarget.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, ItemMaker, TimeManagement::Mechanics)

namespace {

// Null counts as not virtual, so a recipe without input never takes the compound paths by this
// test.
bool IsVirtual(const Item* item) { return item && item->type == ItemType::Virtual; }

// Compares object identity: two items with the same type and picture are still different entries.
bool Contains(const std::vector<engine::Ptr<Item>>& items, const Item* item) {
    return std::any_of(items.begin(), items.end(), [item](const engine::Ptr<Item>& p) { return p.get() == item; });
}

// The level's cookers in the level manager's order; a scene without a level manager is searched.
std::vector<ItemCooker*> LevelCookers() {
    std::vector<ItemCooker*> cookers;
    if (TM_LevelFacts* levelManager = TM_Managers::LevelFacts()) {
        for (const engine::Ptr<ItemCooker>& cooker : levelManager->itemCookers) {
            if (cooker) cookers.push_back(cooker.get());
        }
        return cookers;
    }
    return engine::findObjectsOfType<ItemCooker>();
}

// The first cooker in level order wins when several take the same input. Pass a real pointer: null
// would match a recipe whose input is unset.
ItemCooker* CookerTaking(const Item* input) {
    for (ItemCooker* cooker : LevelCookers()) {
        for (const ItemCooker::CookerRecipe& recipe : cooker->cookerRecipes) {
            if (recipe.input.get() == input) return cooker;
        }
    }
    return nullptr;
}

TM_EventManager* Events() { return TM_Managers::EventManager(); }

}  // namespace

void ItemMaker::start() { Init(); }

// Other methods rely on the partners cached here. The launcher is reset before the search, and if
// several mechanics on the object report themselves as launchers, the last one is kept.
void ItemMaker::Init() {
    stocker = getComponent<TM_Stocker>();
    _spriteRenderer = getComponent<engine::SpriteRenderer>();
    _item = getComponent<Item>();
    operativeTarget = getComponent<OperativeTarget>();
    minigameLauncher = nullptr;
    for (Mechanics* mechanics : getComponents<Mechanics>()) {
        if (mechanics != this && mechanics->IsMinigameLauncher()) minigameLauncher = mechanics;
    }
    thisIsStocker = static_cast<bool>(stocker);
    if (thisIsStocker && !recipes.empty()) {
        // Only the first recipe decides whether this supply belongs to a compound, so the recipe
        // order set in the scene matters for when its stock is taken.
        const Recipe& first = recipes.front();
        isStockerInCompound = IsVirtual(first.output.get()) || IsVirtual(first.input.get());
    }
}

// The work's outcome is prepared when it starts: SetActions fills `_makerActions`, PredictSuccess
// reads it, and OnActionEnd runs it. The two callbacks passed in are ignored here.
void ItemMaker::OnActionStart(TM_Operative* operative, std::function<void()>, std::function<void()>) {
    _operative = operative;
    SetActions(operative, nullptr, nullptr);
}

// A null operative keeps the one remembered from the start of the work. When the launcher also
// carries a restock reward, the prepared actions wait for the minigame's success callback. No
// failure callback is given, so otherwise they stay unrun until SetActions clears them.
void ItemMaker::OnActionEnd(TM_Operative* operative) {
    if (operative) _operative = operative;
    if (minigameLauncher && minigameLauncher->getComponent<TM_RestockReward>()) {
        engine::Ptr<ItemMaker> self(this);
        minigameLauncher->TryActionStart(_operative.get(), [self] {
            if (self) self->PerformMakerActions();
        }, nullptr);
        return;
    }
    PerformMakerActions();
}

void ItemMaker::PerformMakerActions() {
    // Must come before the actions: StartCompound and AddCompound put the next virtual item in the
    // operative's hand, and clearing it afterwards would lose that step of the compound.
    if (_operative) _operative->SetVirtualItem(nullptr);
    // An action may prepare new ones (a cooker hands its product on through this maker).
    std::vector<std::function<void()>> actions = std::move(_makerActions);
    _makerActions.clear();
    // The loop walks the local list, so an action that refills `_makerActions` neither disturbs
    // the iteration nor gets its additions run in this pass.
    for (const std::function<void()>& action : actions) action();
}

// Meaningful between SetActions and PerformMakerActions; once the actions have run it is false
// again, unless one of them prepared more.
bool ItemMaker::PredictSuccess() { return !_makerActions.empty(); }

// Two passes, and the first hides the second. With recipes none->A and V->B, an operative holding
// virtual V gets just V->B; one without V gets none->A. A virtual item that matches no recipe here
// falls through to the second pass, and a null operative can use only recipes without input.
std::vector<ItemMaker::Recipe> ItemMaker::GetCurrentRecipes(TM_Operative* operative) {
    std::vector<Recipe> result;
    const Item* virtualItem = operative ? operative->virtualItem.get() : nullptr;
    for (const Recipe& recipe : recipes) {
        if (virtualItem && IsVirtual(recipe.input.get()) && recipe.input.get() == virtualItem) result.push_back(recipe);
    }
    if (!result.empty()) return result;
    for (const Recipe& recipe : recipes) {
        if (!recipe.input || (operative && operative->HasInventoryItem(recipe.input.get()))) result.push_back(recipe);
    }
    return result;
}

// The planning counterpart of GetCurrentRecipes: it looks at the operative's ghost items instead
// of the real tray, and stops at one recipe. The result points into `recipes`, so it must not be
// kept across a change to that vector.
const ItemMaker::Recipe* ItemMaker::GetScheduledRecipe(TM_Operative* operative) {
    if (!operative) return nullptr;
    if (const Item* ghost = operative->GetLastGhost()) {
        for (const Recipe& recipe : recipes) {
            if (IsVirtual(recipe.input.get()) && recipe.input.get() == ghost) return &recipe;
        }
    }
    for (const Recipe& recipe : recipes) {
        // Recipes are tried in scene order, so one without input ends the search before the inputs
        // listed after it are tried.
        if (!recipe.input || operative->TryUseGhostItem(recipe.input.get())) return &recipe;
    }
    return nullptr;
}

// An empty supply refuses every recipe, even one without input, before the operative is looked at;
// a Destock stocker is exempt from that test. After it, a null item needs nothing, not even an
// operative, while a given item may be in the tray or be the virtual item in hand.
bool ItemMaker::OperativeHasInputItem(TM_Operative* operative, Item* item) {
    if (thisIsStocker && stocker && stocker->Count() <= 0 &&
        stocker->autoRestockType != TM_Stocker::AutoRestockType::Destock) {
        return false;
    }
    if (!item) return true;
    if (!operative) return false;
    return operative->HasInventoryItem(item) || operative->virtualItem.get() == item;
}

// Every call starts from an empty action list. A pair passed in replaces the usable recipes as the
// source of actions, though `_currentRecipes` still records the usable ones.
void ItemMaker::SetActions(TM_Operative* operative, Item* inputItem, Item* outputItem) {
    if (operative) _operative = operative;
    _makerActions.clear();
    _currentRecipes = GetCurrentRecipes(_operative.get());
    std::vector<Recipe> pairs = _currentRecipes;
    if (inputItem || outputItem) pairs = {Recipe{inputItem, outputItem}};
    for (const Recipe& pair : pairs) {
        std::function<void()> action = GetActionForItems(pair.input.get(), pair.output.get());
        if (action) {
            _makerActions.push_back(std::move(action));
            // Stock is taken while preparing, so the next pair is checked against what is left.
            // With a count of 1 and two usable recipes, the first gets its action and brings the
            // count to 0; the second is refused by OperativeHasInputItem and its branch points out
            // the restockers instead.
            TakeFromOwnStocker();
        } else if (thisIsStocker && stocker && stocker->Count() == 0) {
            PlayAnimationForEmptyStocker();
        }
    }
}

// The two exceptions have their stock changed elsewhere: a supply in a compound by
// DecrementStockers in FinishCompound, and a Destock one by RestockStocker when the action runs.
void ItemMaker::TakeFromOwnStocker() {
    if (!thisIsStocker || !stocker || isStockerInCompound) return;
    if (stocker->autoRestockType == TM_Stocker::AutoRestockType::Destock) return;
    stocker->Decrement(1);
}

// Picks the kind of action by testing the output in a fixed order: cooker, stocker, auto serve,
// tray, and last a compound step. An empty function means the pair is refused. Conditions are
// judged now, but the action runs at the end of the work, so the closures hold engine pointers and
// test them again.
std::function<void()> ItemMaker::GetActionForItems(Item* input, Item* output) {
    if (!OperativeHasInputItem(_operative.get(), input)) return {};
    TM_Operative* operative = _operative.get();
    if (!operative || !output) return {};
    engine::Ptr<ItemMaker> self(this);
    engine::Ptr<Item> in(input), out(output), stationItem(_item.get());

    if (IsVirtual(output)) {
        if (ItemCooker* cooker = CookerTaking(output)) {
            // Written before the state test, so even a busy cooker learns which object last tried
            // to use it.
            cooker->TriggerOfCurrentCooker = &gameObject();
            // A busy cooker refuses the pair outright; it does not fall through to the compound
            // step further down.
            if (cooker->currentSate != ItemCooker::State::Idle) return {};
            // Takes effect while the action is being prepared, not when the cooker is started.
            operative->targetLock = cooker->holdOperativeForCooking;
            engine::Ptr<ItemCooker> cookerPtr(cooker);
            return [self, cookerPtr, in, out, stationItem] {
                if (!self) return;
                self->StartCooker(cookerPtr.get(), out.get());
                self->FinishCooking(stationItem.get(), in.get(), out.get(), nullptr);
            };
        }
    }

    TM_Stocker* targetStocker = output->getComponent<TM_Stocker>();
    const bool ownIsDestock = stocker && stocker->autoRestockType == TM_Stocker::AutoRestockType::Destock;
    // A stocker on the output item makes the recipe a restock of that pile. The maker's own
    // stocker is excluded, because a supply whose output sits on its own object should dispense
    // and not refill itself; for a Destock stocker, working on its own pile is accepted.
    if (targetStocker && (targetStocker != stocker.get() || ownIsDestock)) {
        TM_Operative::Compound& compound = operative->CurrentCompound();
        if (targetStocker->Count() >= targetStocker->MaxCount()) {
            // A full pile gives no action, but a compound being shown still gets its last picture
            // and is then put away, here during preparation and not at the end of the work.
            if (compound.IsBubbleShown()) {
                AddCompound(_item.get(), output, true);
                compound.HideBubbleAndClearSelection();
            }
            return {};
        }
        engine::Ptr<TM_Stocker> target(targetStocker);
        return [self, target, in, out, stationItem] {
            if (!self || !self->_operative) return;
            // The compound is closed first, with `dontAddToInventory` set, so a real output goes
            // to the pile and is not put in the tray as well.
            if (self->_operative->CurrentCompound().IsBubbleShown()) {
                self->FinishCompound(stationItem.get(), in.get(), out.get(), nullptr, true);
            }
            self->RestockStocker(target.get(), out.get());
        };
    }

    if (output->type == ItemType::AutoServe) return AutoServeAction(input, output);
    if (output->IsReal()) return TrayAction(input, output);
    // A pair with no virtual side that matched none of the cases above has no action.
    if (!IsVirtual(output) && !IsVirtual(input)) return {};
    // A step of a compound in hand.
    return [self, in, out, stationItem] {
        if (!self) return;
        // No input means this is the first ingredient; otherwise a virtual item made at an earlier
        // station is being extended.
        if (!in) self->StartCompound(stationItem.get(), out.get());
        else self->AddCompound(stationItem.get(), out.get(), false);
    };
}

// The customer is chosen while preparing and carried to the end of the work, not looked up again.
// A non-virtual input is refused: the item is either dispensed or completes a compound.
std::function<void()> ItemMaker::AutoServeAction(Item* input, Item* output) {
    TM_Customer* customer = WaitingCustomerFor(output);
    if (!customer || (input && !IsVirtual(input))) return {};
    engine::Ptr<ItemMaker> self(this);
    engine::Ptr<Item> in(input), out(output), stationItem(_item.get());
    engine::Ptr<TM_Customer> target(customer);
    return [self, in, out, stationItem, target] {
        if (!self) return;
        // FinishCompound sends the item to the customer itself, so returning here keeps it from
        // being served twice.
        if (in) {
            self->FinishCompound(stationItem.get(), in.get(), out.get(), target.get(), false);
            return;
        }
        if (self->_operative) self->_operative->CurrentCompound().HideBubbleAndClearSelection();
        self->SendAutoServeItem(out.get(), target.get());
    };
}

// Expects `_operative` to be set, which GetActionForItems has checked. With 4 of 4 slots used, a
// recipe without input or with a virtual one is refused and reported. A non-virtual input passes
// because it will leave the tray, and a running discard passes because AddItemToInventory can
// finish it.
std::function<void()> ItemMaker::TrayAction(Item* input, Item* output) {
    TM_Operative* operative = _operative.get();
    TM_TrayView* view = TM_TrayView::Current();
    const bool freeSlot = operative->InventoryCount() < operative->InventorySize();
    const bool exchange = input && !IsVirtual(input);
    const bool discardRunning = view && view->IsDiscarding();
    if (!freeSlot && !exchange && !discardRunning) {
        ReportFullTray();
        return {};
    }
    engine::Ptr<ItemMaker> self(this);
    engine::Ptr<Item> in(input), out(output), stationItem(_item.get());
    return [self, in, out, stationItem] {
        if (!self) return;
        // Null is not virtual, so an absent input takes the plain tray path below.
        if (IsVirtual(in.get())) {
            self->FinishCompound(stationItem.get(), in.get(), out.get(), nullptr, false);
            return;
        }
        if (self->_operative) self->_operative->CurrentCompound().HideBubbleAndClearSelection();
        self->AddItemToInventory(out.get(), in.get());
    };
}

// The log line and the event go out before the label canvas is looked up, so listeners hear of a
// full tray even where no label can be shown.
void ItemMaker::ReportFullTray() {
    Root::ROOT_DebugManager::Info("There is no room in inventory");
    if (TM_EventManager* events = Events()) events->OnInventoryFull();
    Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    Root::ScoreLabelCanvas* labels = ui ? ui->ScoreLabelCanvas() : nullptr;
    if (!labels || !_operative) return;
    Root::BubbleSpeaker* speaker = _operative->bubbleSpeaker.get();
    labels->ShowWarningLabel(speaker ? speaker->BubblePoint() : _operative->transform().position(), "inventory_full");
}

// Customers are tried in the order manager's list order, so the earliest one whose active order
// still lists this very item gets it.
TM_Customer* ItemMaker::WaitingCustomerFor(const Item* output) const {
    TM_OrderManager* orders = TM_Managers::OrderManager();
    if (!orders) return nullptr;
    for (const engine::Ptr<TM_Customer>& customer : orders->customers) {
        if (!customer || !customer->order) continue;
        const TM_Order& order = *customer->order;
        if (order.Active && Contains(order.virtualItemsLeft, output)) return customer.get();
    }
    return nullptr;
}

// Follows each item's maker to its single output while `getLastOutputOfOutput` is set. With A->B
// and B->C both flagged and C without a maker, A gives C. With A->B and B->A, the walk returns to
// A and stops there. A null item gives null, and so does a flagged maker with several recipes,
// after logging an error.
Item* ItemMaker::GetOutputOfItem(Item* item) {
    std::unordered_set<const Item*> visited;
    // The failed insert of an item already seen is what ends a looping chain.
    while (item && visited.insert(item).second) {
        ItemMaker* maker = item->getComponent<ItemMaker>();
        if (!maker || !maker->getLastOutputOfOutput) return item;
        if (maker->recipes.size() > 1) {
            Root::ROOT_DebugManager::Error("Method is for use only on chain of one-recipe items");
            return nullptr;
        }
        if (maker->recipes.empty()) return item;
        Item* next = maker->recipes.front().output.get();
        if (!next || next == item) return item;
        item = next;
    }
    return item;
}

// Resets the increment to 0, so SetMinigameValueToIncrementStocker has to be called after this,
// not before.
void ItemMaker::SetItemMakerAsMinigameRestock() {
    thisISMinigameStocker = true;
    minigameIncrementValue = 0;
}

void ItemMaker::SetMinigameValueToIncrementStocker(int value) { minigameIncrementValue = value; }

void ItemMaker::Pulse(engine::GameObject& object, float time) { ::Extensions::DoPulse(object, time); }

void ItemMaker::StartCooker(ItemCooker* cooker, Item* item) {
    if (!cooker) return;
    if (_operative) Root::BubbleSpeaker::HideBubble(_operative->bubbleSpeaker.get());
    // Set before OnActionEnd so that the cooker already holds the item when it is told the work is
    // done.
    cooker->receivedItem = item;
    cooker->OnActionEnd(_operative.get(), _spriteRenderer.get());
}

// The compound case comes first and excludes the others: FinishCompound delivers the output
// itself, so going on to the serve or tray branch would deliver it a second time.
void ItemMaker::FinishCooking(Item* stationItem, Item* input, Item* output, TM_Customer* customer) {
    if (!output || !_operative) return;
    if (_operative->CurrentCompound().CompoundInProcess) {
        FinishCompound(stationItem, input, output, customer, false);
    } else if (output->type == ItemType::AutoServe) {
        SendAutoServeItem(output, customer);
    } else if (output->IsReal()) {
        AddItemToInventory(output, input);
    }
}

// Opens a new compound with this station's item as first ingredient. The bubble and its speaker
// are stored on the operative's compound, where AddCompound at the next station picks them up. A
// bubble still showing from before is hidden first.
void ItemMaker::StartCompound(Item* stationItem, Item* output) {
    if (!_operative) return;
    TM_Operative::Compound& compound = _operative->CurrentCompound();
    if (compound.IsBubbleShown()) compound.HideBubbleAndClearSelection();
    compound.StartCompound();
    compound.AddIngredient(stationItem);
    if (TM_EventManager* events = Events()) events->OnCompoundIngredientAdded(output, true);
    Root::BubbleSpeaker* speaker = OwnSpeaker(stationItem);
    // A station without its own speaker shows the bubble at the operative.
    if (!speaker) speaker = _operative->bubbleSpeaker.get();
    compound.CurrentBubble = ShowCompoundBubble(speaker, output);
    compound.CurrentBubbleSpeaker = speaker;
    // This is what lets the next station recognise the compound: GetCurrentRecipes compares its
    // virtual inputs with this item.
    _operative->SetVirtualItem(output);
}

// Extends the compound in hand: records the ingredient, moves the bubble to this station when it
// has a speaker of its own, then adds the new pictures. It also serves as the last step, with
// `closeAfterCombine` set.
void ItemMaker::AddCompound(Item* stationItem, Item* output, bool closeAfterCombine) {
    if (!_operative) return;
    TM_Operative::Compound& compound = _operative->CurrentCompound();
    compound.AddIngredient(stationItem);
    if (TM_EventManager* events = Events()) events->OnCompoundIngredientAdded(output, false);
    if (!compound.CurrentBubbleSpeaker) compound.CurrentBubbleSpeaker = _operative->bubbleSpeaker;
    if (Root::BubbleSpeaker* own = OwnSpeaker(stationItem); own && own != compound.CurrentBubbleSpeaker.get()) {
        Root::BubbleSpeaker* previous = compound.CurrentBubbleSpeaker.get();
        // The bubble the previous speaker holds is preferred; the one stored on the compound is
        // the fallback when that speaker has none.
        Root::Bubble* source = previous && previous->bubble ? previous->bubble.get() : compound.CurrentBubble.get();
        own->StealBubble(source);
        own->UpdateBubblePosition(true);
        compound.CurrentBubbleSpeaker = own;
    }
    Root::BubbleSpeaker* holder = compound.CurrentBubbleSpeaker.get();
    Root::Bubble* bubble = holder ? holder->bubble.get() : nullptr;
    auto* pictures = bubble ? dynamic_cast<Root::BubbleComponentCompound*>(bubble->GetBubbleComponent()) : nullptr;
    if (pictures) {
        std::shared_ptr<engine::Sprite> added = stationItem ? stationItem->InventorySprite() : nullptr;
        // An item without a tray picture is shown by the station's own sprite.
        if (!added && _spriteRenderer) added = _spriteRenderer->sprite();
        pictures->AddCompoundItem(added, output ? output->InventorySprite() : nullptr, closeAfterCombine);
    }
    // A final product is not virtual and so is not put in hand here.
    if (IsVirtual(output)) _operative->SetVirtualItem(output);
}

// A missing bubble point only causes a warning; the speaker is still returned and used.
Root::BubbleSpeaker* ItemMaker::OwnSpeaker(Item* stationItem) {
    Root::BubbleSpeaker* speaker = stationItem ? stationItem->getComponent<Root::BubbleSpeaker>() : nullptr;
    if (speaker && !speaker->HasBubblePointChild()) {
        Root::ROOT_DebugManager::Warn(speaker->name() + " doesn't have BubblePoint child!");
    }
    return speaker;
}

// Gives null without a canvas or speaker. StartCompound stores that null and carries on, so a
// compound can be built with no bubble on screen.
Root::Bubble* ItemMaker::ShowCompoundBubble(Root::BubbleSpeaker* speaker, Item* output) {
    Root::BubbleCanvas* canvas = Root::BubbleCanvas::Main();
    if (!canvas || !speaker) return nullptr;
    Root::ROOT_BubbleShowData data;
    data.BubbleSpeaker = speaker;
    data.Type = Root::Bubble::BubbleType::Compound;
    if (output) data.Argument = output->InventorySprite();
    return canvas->ShowBubble(data);
}

// Adds the closing ingredient, takes the stock of the supplies that were used, and then delivers
// by output type. The bubble selection is cleared last, after delivery.
void ItemMaker::FinishCompound(Item* stationItem, Item* input, Item* output, TM_Customer* customer,
                               bool dontAddToInventory) {
    if (!_operative || !output) return;
    AddCompound(stationItem, output, true);
    TM_Operative::Compound& compound = _operative->CurrentCompound();
    compound.DecrementStockers();
    compound.FinishCompound();
    if (output->type == ItemType::AutoServe) SendAutoServeItem(output, customer);
    else if (output->IsReal() && !dontAddToInventory) AddItemToInventory(output, input);
    compound.ClearBubbleSelection();
}

// Finds a slot and launches the picture first, and changes the inventory after that. If the tray
// view has no slot for the output, it returns with the input still in the tray. Without a tray
// view the item is added with no flight.
void ItemMaker::AddItemToInventory(Item* output, Item* input) {
    if (!_operative || !output) return;
    if (TM_TrayView* view = TM_TrayView::Current(); view && !view->HasFreeSlotFor(output)) {
        if (!view->IsDiscarding()) return;
        // A discard still running may hold the needed slot, so it is completed at once and the
        // slot test repeated, since it may still fail.
        view->FinishDiscard();
        if (!view->HasFreeSlotFor(output)) return;
    }
    TM_TrayView* view = TM_TrayView::Current();
    engine::GameObject* slot = view ? view->FreeSlotFor(output) : nullptr;
    if (slot) {
        engine::Ptr<engine::GameObject> landing(slot);
        auto pulse = [landing] {
            // The tray is looked up again on arrival rather than captured, and the slot is tested
            // as well, because either may be gone by then.
            TM_TrayView* tray = TM_TrayView::Current();
            if (tray && landing) tray->PulseSlot(*landing);
        };
        Root::ROOT_FlyingObject* flight = FlyItemPicture(*output, *slot, true, Root::ROOT_FlyingObject::FadeType::FadeIn,
                                                         Root::ROOT_FlyingObject::FlyingAnimationType::NONE, pulse);
        // The slot shows the output as arriving until its flight is gone.
        if (flight) _operative->SetFlyingItem(output, flight);
    }
    // The input leaves before the output enters, so an exchange with 4 items goes to 3 and back to
    // 4 and never passes through 5.
    if (input && input->IsReal()) _operative->RemoveInventoryItem(input);
    _operative->AddInventoryItem(output);
}

Root::ROOT_FlyingObject* ItemMaker::FlyItemPicture(const Item& item, engine::GameObject& target, bool sizeToTarget,
                                                  Root::ROOT_FlyingObject::FadeType fade,
                                                  Root::ROOT_FlyingObject::FlyingAnimationType animation,
                                                  std::function<void()> onArrival) {
    return ItemFlight::Fly(item, transform().position(), target, sizeToTarget, fade, animation, std::move(onArrival));
}

// Lists the item as being delivered before the flight starts; the order itself is served only on
// landing, in OnFlyServeActionCallback.
void ItemMaker::SendAutoServeItem(Item* item, TM_Customer* customer) {
    if (!item || !customer || !customer->order) return;
    if (TM_OrderManager* orders = TM_Managers::OrderManager()) orders->currentlyDeliveringItems.push_back(item);
    engine::GameObject* target = AutoServeFlightTarget(*item, *customer);
    engine::Ptr<ItemMaker> self(this);
    engine::Ptr<Item> served(item);
    engine::Ptr<TM_Customer> waiting(customer);
    auto land = [self, served, waiting] {
        if (self) self->OnFlyServeActionCallback(served.get(), waiting.get());
    };
    // With nothing to fly to, the item is served inside this call, so a caller cannot count on a
    // delay.
    if (!target) {
        land();
        return;
    }
    FlyItemPicture(*item, *target, false, Root::ROOT_FlyingObject::FadeType::None,
                   Root::ROOT_FlyingObject::FlyingAnimationType::NONE, std::move(land));
}

engine::GameObject* ItemMaker::AutoServeFlightTarget(const Item& item, TM_Customer& customer) {
    if (const TM_OrderTarget* place = customer.OrderTarget.get()) {
        if (engine::Transform* own = place->autoServeFlyingTarget.get()) return &own->gameObject();
    }
    Root::Bubble* bubble = customer.Bubble();
    if (!bubble) return nullptr;
    // The entry is matched by picture, not by item. If none matches, the flight goes to the bubble
    // as a whole.
    if (Root::BubbleItem* entry = bubble->GetBubbleItemBySprite(item.InventorySprite())) {
        if (engine::RectTransform* picture = entry->ItemRectTransform()) return &picture->gameObject();
    }
    return &bubble->gameObject();
}

// The order is tested again because the customer may have lost it during the flight.
void ItemMaker::OnFlyServeActionCallback(Item* item, TM_Customer* customer) {
    if (!item || !customer || !customer->order) return;
    TM_Order& order = *customer->order;
    // Set before AutoServeItem is started, so the flag is already in place when that routine runs.
    if (Contains(order.itemsLeft, item)) order.IsFullOrder = true;
    Root::Bubble* bubble = customer->Bubble();
    if (!bubble) return;
    bubble->CheckItem(item->InventorySprite());
    engine::Ptr<TM_Customer> target(customer);
    // The routine may outlast this call, so its callback holds the customer by engine pointer and
    // tests it before hiding the bubble.
    startRoutine(order.AutoServeItem(_operative, item, true, [target] {
        if (target) Root::BubbleSpeaker::HideBubble(target->getComponent<Root::BubbleSpeaker>());
    }));
}

// Changes the count at once and lets the flights show it afterwards. The old count is kept to work
// out how many items to fly.
void ItemMaker::RestockStocker(TM_Stocker* target, Item* item) {
    if (!target) return;
    const int before = target->Count();
    // With a launcher on the object, the amount set for the minigame replaces the stocker's own
    // increment.
    if (minigameLauncher) target->incrementValue = minigameIncrementValue;
    // With a count of 3, an increment of 5 takes 3 and an increment of 2 takes 2; with a count of
    // 0 nothing is taken.
    if (target->autoRestockType == TM_Stocker::AutoRestockType::Destock) {
        // A destock never takes the pile below empty.
        target->Decrement(std::clamp(target->incrementValue, 0, std::max(target->Count(), 0)));
    } else {
        target->Increment();
    }
    // With the flag set, going from 2 to 5 sends 3 flights and an unchanged count sends none.
    // Without the flag there is exactly one flight, whatever the change.
    const int flights = target->flyingItemsCountDependentOnIncrement ? std::abs(target->Count() - before) : 1;
    startRoutine(FlyRestockItems(target, item, flights));
    if (!target->AutoScheduleRestock() || !_operative || !operativeTarget) return;
    // The station queues itself again only while the operative has nothing else scheduled and the
    // pile has room, so automatic restocking gives way to other targets and stops at a full pile.
    if (_operative->HasyAnyTargetInSchedule() || target->Count() >= target->MaxCount()) return;
    _operative->AddTarget(operativeTarget.get(), true, false, false, false, true);
}

// The pointers are taken by value because the coroutine goes on after its caller has returned.
// With 3 flights and a delay of d seconds, launches come at about 0, d and 2d.
engine::Routine ItemMaker::FlyRestockItems(engine::Ptr<TM_Stocker> target, engine::Ptr<Item> item, int flights) {
    for (int i = 0; i < flights && target; ++i) {
        if (i > 0) co_await engine::WaitSeconds{target->flyingItemDelay};
        // The stocker may have been destroyed during the wait, so the loop's own test is not
        // enough.
        if (!target) co_return;
        auto land = [target, item] {
            if (!target) return;
            target->RefreshDisplay();
            if (item) Pulse(item->gameObject(), RestockPulseTime);
        };
        // With no item to fly, the landing step runs directly, so the display is still refreshed.
        if (!item) {
            land();
            continue;
        }
        FlyItemPicture(*item, item->gameObject(), false, Root::ROOT_FlyingObject::FadeType::None,
                       Root::ROOT_FlyingObject::FlyingAnimationType::RESTOCKER, std::move(land));
    }
}

// Pulses the stations that can refill this supply and makes their targets blink for two seconds.
void ItemMaker::PlayAnimationForEmptyStocker() {
    if (!stocker) return;
    for (const engine::Ptr<ItemMaker>& restocker : stocker->Restockers()) {
        if (!restocker) continue;
        Common::VFXManager::DoPulse(restocker->gameObject(), "", nullptr, 1, -0.15f, -0.15f);
        OperativeTarget* target = restocker->operativeTarget.get();
        // The cached target is unset until the restocker has run its Init, so the component is
        // looked up directly in that case.
        if (!target) target = restocker->getComponent<OperativeTarget>();
        if (!target) continue;
        // Stopping first makes a target that is already blinking start afresh.
        target->StopBlinking();
        target->StartBlinking();
        engine::Ptr<OperativeTarget> blinking(target);
        restocker->invokeAfter(2.0, [blinking] {
            if (blinking) blinking->StopBlinking();
        });
    }
}

void ItemMaker::Recipe::fields(engine::Fields& f) { f("input", input)("output", output); }

// Lists what is set as data. The partners and the stocker flags are left out because Init works
// them out from the object and its recipes.
void ItemMaker::fields(engine::Fields& f) {
    Mechanics::fields(f);
    f("recipes", recipes)("getLastOutputOfOutput", getLastOutputOfOutput)("minigameIncrementValue", minigameIncrementValue);
}

}  // namespace TimeManagement
