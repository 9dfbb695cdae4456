#pragma once

#include <functional>
#include <vector>

#include "engine/core/ptr_field.h"
#include "game/data/economy/ROOT_FlyingObject.h"
#include "game/timemanagement/simulation/stations/Mechanics.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Root {
class Bubble;
class BubbleSpeaker;
}  // namespace Root

namespace TimeManagement {

class Item;
class ItemCooker;
class OperativeTarget;
class TM_Customer;
class TM_Stocker;

// A station that turns an input item into an output item by recipe. A recipe without input dispenses;
// with a stocker on the object the maker is a counted supply; Virtual items build compounds in hand.
class ItemMaker : public Mechanics {
public:
    // Set in the scene, one per input the station takes.
    struct Recipe : engine::Reflected {
        Recipe() = default;
        Recipe(engine::Ptr<Item> in, engine::Ptr<Item> out) : input(std::move(in)), output(std::move(out)) {}

        engine::Ptr<Item> input;  // none: a dispenser
        engine::Ptr<Item> output;

        void fields(engine::Fields& f) override;
    };

    std::vector<Recipe> recipes;
    // The item of this maker stands for the end of a chain of one-recipe items.
    bool getLastOutputOfOutput = false;
    // Stock added by the next restock after a restock minigame.
    int minigameIncrementValue = 0;
    // Restocked through a restock minigame.
    bool thisISMinigameStocker = false;
    bool thisIsStocker = false;
    // A stocker whose count is taken when the compound it feeds finishes.
    bool isStockerInCompound = false;
    // Found on the same object on the first frame.
    engine::Ptr<Mechanics> minigameLauncher;
    engine::Ptr<OperativeTarget> operativeTarget;
    engine::Ptr<TM_Stocker> stocker;

    const std::vector<Recipe>& Recipes() const { return recipes; }
    bool IsStocker() const { return thisIsStocker; }

    // Finds its partners on the object.
    void Init();

    void OnActionStart(TM_Operative* operative, std::function<void()> onSuccess,
                       std::function<void()> onFail) override;
    void OnActionEnd(TM_Operative* operative) override;
    // At least one action was prepared.
    bool PredictSuccess() override;
    // The recipe a visit scheduled now would make; none when nothing fits.
    virtual const Recipe* GetScheduledRecipe(TM_Operative* operative);
    virtual bool OperativeHasInputItem(TM_Operative* operative, Item* item);

    // The recipes usable by the operative now.
    std::vector<Recipe> GetCurrentRecipes(TM_Operative* operative);
    // Prepares the actions the end of the work runs; with no items, one per usable recipe.
    void SetActions(TM_Operative* operative, Item* inputItem, Item* outputItem);
    // Clears the operative's virtual item and runs the prepared actions in order.
    void PerformMakerActions();
    // The item at the end of a chain of one-recipe items; a chain that loops ends where it closes.
    static Item* GetOutputOfItem(Item* item);
    void SetItemMakerAsMinigameRestock();
    void SetMinigameValueToIncrementStocker(int value);
    // Seconds a restocked stocker's item pulses when a restock lands.
    static constexpr float RestockPulseTime = 0.5f;
    // The shared punch-scale pulse.
    static void Pulse(engine::GameObject& object, float time);

    // The actions a work can end in.
    void StartCooker(ItemCooker* cooker, Item* item);
    void FinishCooking(Item* stationItem, Item* input, Item* output, TM_Customer* customer);
    void StartCompound(Item* stationItem, Item* output);
    void AddCompound(Item* stationItem, Item* output, bool closeAfterCombine);
    void FinishCompound(Item* stationItem, Item* input, Item* output, TM_Customer* customer, bool dontAddToInventory);
    void AddItemToInventory(Item* output, Item* input);
    void SendAutoServeItem(Item* item, TM_Customer* customer);
    void RestockStocker(TM_Stocker* target, Item* item);
    // Shows where an empty supply is restocked.
    void PlayAnimationForEmptyStocker();

    void fields(engine::Fields& f) override;

protected:
    void start() override;
    // The action for one recipe pair; empty when the pair cannot be made now.
    std::function<void()> GetActionForItems(Item* input, Item* output);
    // An AutoServe output goes to the first waiting customer that still needs it.
    std::function<void()> AutoServeAction(Item* input, Item* output);
    // A real output needs a free slot, an exchange or a discard to finish.
    std::function<void()> TrayAction(Item* input, Item* output);
    void ReportFullTray();
    TM_Customer* WaitingCustomerFor(const Item* output) const;
    // A supply gives one item per prepared action (a compound takes its count when it finishes).
    void TakeFromOwnStocker();
    // The station item's own speaker, warning when it has no bubble point.
    static Root::BubbleSpeaker* OwnSpeaker(Item* stationItem);
    static Root::Bubble* ShowCompoundBubble(Root::BubbleSpeaker* speaker, Item* output);
    // Flies the item's tray picture from this station to `target` (see ItemFlight::Fly).
    Root::ROOT_FlyingObject* FlyItemPicture(const Item& item, engine::GameObject& target, bool sizeToTarget,
                                            Root::ROOT_FlyingObject::FadeType fade,
                                            Root::ROOT_FlyingObject::FlyingAnimationType animation,
                                            std::function<void()> onArrival);
    // Where an auto-served item lands: the place's own flying target, else the customer's bubble entry
    // showing the item, else the bubble; none without a bubble.
    static engine::GameObject* AutoServeFlightTarget(const Item& item, TM_Customer& customer);
    // The auto-served item has reached its customer.
    void OnFlyServeActionCallback(Item* item, TM_Customer* customer);
    // The restocked items one after another; each landing shows one more on the stocker.
    engine::Routine FlyRestockItems(engine::Ptr<TM_Stocker> target, engine::Ptr<Item> item, int flights);

    std::vector<Recipe> _currentRecipes;
    engine::Ptr<engine::SpriteRenderer> _spriteRenderer;
    std::vector<std::function<void()>> _makerActions;
    engine::Ptr<Item> _item;
    engine::Ptr<TM_Operative> _operative;
};

}  // namespace TimeManagement
