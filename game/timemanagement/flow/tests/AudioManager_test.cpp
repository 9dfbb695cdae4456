/*
 * Raises gameplay events by hand and counts the one-shot sounds that TM_AudioManager makes
 * ROOT_AudioManager play for them. The events come from two places: the mode's hub, and the
 * framework's own event manager for hidden objects. Each check first calls Configure, which
 * decides which markers can be heard, then raises an event and reads Played(). The current
 * gameplay held by TM_LevelManager acts as a gate, so the tests also cover an interrupted
 * gameplay, a null one, and the removal of the sound component.
 */
#include "game/timemanagement/flow/level/TM_LevelManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/content/SoundConfig.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/timemanagement/flow/hub/TM_AudioManager.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/flow/tests/CoreTestSupport.h"
#include "game/timemanagement/simulation/HiddenObject.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"

namespace TimeManagement {
namespace {

using Marker = Root::GameSoundMarker;

// The mode's sounds over a running gameplay, with an audio manager whose game sounds the test sets.
class TMAudioTest : public testing_support::CoreScene {
protected:
    // TM_AudioManager is added last, when the bus, the level manager with its current gameplay and
    // the audio manager already exist. The single tick gives the new components a frame before a
    // test raises its first event.
    TMAudioTest() {
        engine::GameObject::create("Bus").addComponent<Root::ROOT_EventManager>();
        engine::GameObject::create("TM_LevelManager").addComponent<TM_LevelManager>()->SetCurrentGameplay(core);
        audio = engine::GameObject::create("AudioManager").addComponent<Root::ROOT_AudioManager>();
        audio->Init();
        sounds = engine::GameObject::create("TM_AudioManager").addComponent<TM_AudioManager>();
        loop.tick(1.0 / 60);
    }
    // The clip registry is static and would otherwise carry this test's clips into the next one.
    ~TMAudioTest() override { engine::AudioClips::clear(); }

    // Only these markers have a clip, so any other marker plays nothing.
    void Configure(std::initializer_list<Marker> markers) {
        // A test may call this many times, so the config of the previous call is removed first;
        // two configs would leave the earlier markers audible.
        if (config) engine::destroy(config->gameObject());
        config = engine::GameObject::create("Sounds").addComponent<Root::SoundConfig>();
        for (const Marker marker : markers) {
            // The name is built from the marker's number, which gives each marker its own clip and
            // lets the config entry below find it by the same string.
            const std::string name = "clip" + std::to_string(static_cast<int>(marker));
            engine::AudioClips::add(std::make_shared<engine::AudioClip>(name, 1.0));
            Root::SoundConfig::GameSoundData data;
            data.marker = marker;
            data.clip = {name};
            config->gameConfig.push_back(data);
        }
        // Runs after the entries are pushed, so that it sees the full list.
        config->InitFields();
        // The tests compare Played() with an absolute 0 or 1, so the sound of the previous case
        // must not be left over when the next event is raised.
        audio->StopSound();
    }

    int Played() const { return audio->sound->oneShotCount(); }

    Item& MakeItem(ItemType type) {
        Item& item = *engine::GameObject::create("Item").addComponent<Item>();
        item.SetType(type);
        return item;
    }

    Root::ROOT_AudioManager* audio = nullptr;
    TM_AudioManager* sounds = nullptr;
    Root::SoundConfig* config = nullptr;
};

// Each row names an event and the marker it must play, or nullopt where it must stay silent.
TEST_F(TMAudioTest, EachHubEventPlaysItsMarkerAndOnlyIt) {
    Item& drink = MakeItem(ItemType::Drink);
    Item& food = MakeItem(ItemType::Food);
    ItemCooker& cooker = *engine::GameObject::create("Cooker").addComponent<ItemCooker>();
    ItemCooker::CookerRecipe drinkRecipe;
    // The recipe's output is what makes this a drink: the cooker itself has no item type set, yet
    // the burned case expects the drink marker, and a null recipe the default one.
    drinkRecipe.output = &drink;
    struct Case {
        const char* what;
        std::function<void()> raise;
        std::optional<Marker> marker;
    };
    const Case cases[] = {
        {"a picked item", [&] { hub->ItemPicked.raise(nullptr, &food); }, Marker::ItemPick},
        {"star 2", [&] { hub->StarReached.raise(2); }, Marker::Star2Reached},
        {"a fourth star", [&] { hub->StarReached.raise(4); }, std::nullopt},
        {"a failed order", [&] { hub->OrderComplete.raise(nullptr, false); }, Marker::OrderFail},
        {"a full order", [&] { hub->BonusEarned.raise(BonusType::FullOrder, 1, 10); }, Marker::CustomerServeFull},
        {"a combo", [&] { hub->BonusEarned.raise(BonusType::Combo, 1, 10); }, std::nullopt},
        {"a burned drink", [&] { hub->CookerChangeState.raise(&cooker, ItemCookerState::Burned, &drinkRecipe); },
         Marker::CookerBurnedDrink},
        {"a warning before burning",
         [&] { hub->CookerChangeState.raise(&cooker, ItemCookerState::BeforeBurned, &drinkRecipe); }, std::nullopt},
        {"a cooker without recipe", [&] { hub->CookerChangeState.raise(&cooker, ItemCookerState::Done, nullptr); },
         Marker::CookerDoneDefault},
        {"a first food ingredient", [&] { hub->CompoundIngredientAdded.raise(&food, true); }, Marker::CompoundStartFood},
        {"a later drink ingredient", [&] { hub->CompoundIngredientAdded.raise(&drink, false); },
         Marker::CompoundAddDrink},
        {"a cleaning", [&] { hub->CleanStarted.raise(); }, Marker::CleanTable},
        {"a shown critter", [&] { hub->CritterShowed.raise(nullptr); }, Marker::CritterFound},
        {"a found hidden object", [&] { Root::Managers::EventManager()->HiddenObjectFound.raise(nullptr); },
         Marker::HiddenObjectFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the expected marker has a clip here. A handler that chose another marker would play
        // nothing and leave the count at 0, so a count of 1 proves both the choice and the single
        // play.
        if (c.marker) {
            Configure({*c.marker});
            c.raise();
            EXPECT_EQ(Played(), 1);
            continue;
        }
        // For silent events the neighbouring markers get clips, so a wrong choice would be heard.
        // A fourth star, for instance, must not fall back to one of the three star markers, nor a
        // combo to CustomerServeFull.
        Configure({Marker::Star1Reached, Marker::Star2Reached, Marker::Star3Reached, Marker::CustomerServeFull,
                   Marker::CookerBurnedDrink, Marker::CookerDoneDrink, Marker::CookerCookingDrink});
        c.raise();
        EXPECT_EQ(Played(), 0);
    }
}

TEST_F(TMAudioTest, NothingSoundsWithoutARunningGameplayOrOnceItIsInterrupted) {
    Configure({Marker::Star1Reached});
    // The gameplay is still the current one at this point; being interrupted is enough to silence
    // a star whose marker has a clip.
    core->SetAsInterrupted();
    hub->StarReached.raise(1);
    EXPECT_EQ(Played(), 0);

    // With no current gameplay the handler must return without touching it, as the hub still
    // delivers the event.
    TM_Managers::LevelManager()->SetCurrentGameplay(nullptr);
    hub->StarReached.raise(1);
    EXPECT_EQ(Played(), 0);
}

TEST_F(TMAudioTest, TheBusHandlerGoesWithTheLevelScene) {
    Configure({Marker::HiddenObjectFound});
    // The bus sits on its own object and outlives the sound component, so the event can still be
    // raised after the destroy.
    Root::ROOT_EventManager* bus = Root::Managers::EventManager();
    engine::destroy(sounds->gameObject());
    bus->HiddenObjectFound.raise(nullptr);
    EXPECT_EQ(Played(), 0);
    // Silence alone could come from a handler that is still subscribed but does nothing; the zero
    // count shows that it was really removed.
    EXPECT_EQ(bus->HiddenObjectFound.count(), 0u);
}

}  // namespace
}  // namespace TimeManagement
