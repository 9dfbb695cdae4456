/*
 * Checks that button clicks, popups, the summary popup and actor animations make the audio manager
 * play the expected clips. The fixture registers named clips and a global sound configuration,
 * then each test acts and compares PlayedClips with the names it expects, in order. Reading
 * PlayedClips also empties its record, so a bare call drops the sounds made so far.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_system.h"
#include "engine/core/game_object.h"
#include "engine/media/audio_clip.h"
#include "engine/ui/event_data.h"
#include "game/content/ObjectSoundConfig.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/content/SoundConfig.h"
#include "game/content/tests/AudioTestSupport.h"
#include "game/core/config/ClipSet.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/levels/launcher/ROOT_SummaryPopup.h"
#include "game/story/tests/ActorTestSupport.h"
#include "game/ui/controls/Button.h"
#include "game/ui/popups/ROOT_Popup.h"
#include "game/ui/tests/SkinTestSupport.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using Names = std::vector<std::string>;
using testing_support::PlayedClips;
using testing_support::SoundEntry;

// The bus and the UI beside an initialised audio manager whose global configuration gives the click,
// the popup show and hide and the game's finish a clip each; a game mode is current.
class AudioEventsTest : public testing::Test {
protected:
    AudioEventsTest() {
        config.uiConfig = {SoundEntry(UISoundMarker::ButtonClick, "click"), SoundEntry(UISoundMarker::PopupShow, "show"),
                           SoundEntry(UISoundMarker::PopupHide, "hide")};
        config.gameConfig = {SoundEntry(GameSoundMarker::GameFinished, "finish")};
        // Called once the entry lists are filled, as for the button's own configuration further
        // down.
        config.InitFields();
        // The global configuration has no entry for own_click or Anna_walk; the tests that expect
        // them name them in a sound configuration or clip set of their own.
        for (const char* name : {"click", "own_click", "show", "hide", "finish", "Anna_walk"}) {
            engine::AudioClips::add(std::make_shared<engine::AudioClip>(name, 1));
        }
        Mechanics::MechanicsConnector::Init();
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE)->SetLevelManager(&levelManager);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
        audio.Init();
        PlayedClips();
    }
    ~AudioEventsTest() override {
        // Clips and modes are static state and would otherwise reach the next test.
        engine::AudioClips::clear();
        Mechanics::MechanicsConnector::ResetForTests();
    }

    // Members are built in this order: the game state, the loop and the event bus exist before the
    // audio manager, and they outlive the references declared after them.
    testing_support::ScopedGameState state{"audio-events"};
    testing_support::UILoop loop;
    ROOT_EventManager& bus = *engine::GameObject::create("EventManager").addComponent<ROOT_EventManager>();
    Mechanics::testing_support::LevelManagerStandIn& levelManager =
        *engine::GameObject::create("LevelManager").addComponent<Mechanics::testing_support::LevelManagerStandIn>();
    testing_support::UITestScene scene;
    ROOT_AudioManager& audio = *engine::GameObject::create("AudioManager").addComponent<ROOT_AudioManager>();
    SoundConfig& config = *engine::GameObject::create("SoundConfig").addComponent<SoundConfig>();
};

TEST_F(AudioEventsTest, AButtonClickPlaysTheClickOfTheButtonsOwnConfigurationElseTheGlobalOne) {
    auto& button = *testing_support::MakeUIObject("Play").addComponent<Button>();
    engine::PointerEventData pointer;
    button.onPointerClick(pointer);
    EXPECT_EQ(PlayedClips(), Names{"click"});

    // The configuration is added between two clicks on the same button, so a sound remembered from
    // the first click would still give "click" here.
    auto& own = *button.gameObject().addComponent<ObjectSoundConfig>();
    own.uiConfig = {SoundEntry(UISoundMarker::ButtonClick, "own_click")};
    own.InitFields();
    button.onPointerClick(pointer);
    EXPECT_EQ(PlayedClips(), Names{"own_click"}) << "the click is played for the button's object";
}

TEST_F(AudioEventsTest, APopupSoundsItsShowAndHideUnlessItAsksForNoGenericSound) {
    ROOT_Popup* popup = scene.AddPopup<ROOT_Popup>("SettingsPopup");
    PlayedClips();  // a new popup hides itself
    // The handler is called directly, so no opening animation has to run.
    popup->OnOpenAnimationFinish();
    popup->Hide();
    EXPECT_EQ(PlayedClips(), (Names{"show", "hide"}));

    // The popup has already sounded once, so the flag must count at each show and hide, not just
    // at creation.
    popup->playGenericPopupSound = false;
    popup->OnOpenAnimationFinish();
    popup->Hide();
    EXPECT_EQ(PlayedClips(), Names{});
}

TEST_F(AudioEventsTest, TheSummaryPopupsShowAlsoSoundsTheGameFinishedWhileNoMinigameInterrupts) {
    ROOT_SummaryPopup* summary = scene.AddPopup<ROOT_SummaryPopup>("SummaryPopup");
    PlayedClips();  // a new popup hides itself
    summary->OnOpenAnimationFinish();
    EXPECT_EQ(PlayedClips(), (Names{"show", "finish"}));

    // The same popup opens again, so the one difference from the first opening is the interrupting
    // minigame.
    levelManager.minigameInterrupted = true;
    summary->OnOpenAnimationFinish();
    EXPECT_EQ(PlayedClips(), Names{"show"}) << "the finish is a game sound, the show a UI one";
}

TEST_F(AudioEventsTest, AnActorsAnimationPlaysItsSoundDuringGameplay) {
    engine::SkeletonSystem skeletons;
    // The loop is a member and outlives this local system, so the system is taken out again at the
    // end of the test.
    loop.loop.addSystem(skeletons);
    auto& launcher = *engine::GameObject::create("LevelLauncher").addComponent<testing_services::FakeLevelLauncher>();
    launcher.gameplayPlaying = true;
    testing_support::TestActor anna;
    // The actor gets the object name Anna_1, the id anna and the animation walk; the sound
    // expected of them is Anna_walk, which its clip set lists.
    anna.object.setName("Anna_1");
    anna.object.addComponent<ClipSet>()->clips = {"Anna_walk"};
    anna.actor.Init("", "anna");
    PlayedClips();

    anna.actor.PlayAnimation("walk", true);
    loop.tick(0.25);
    EXPECT_EQ(PlayedClips(), Names{"Anna_walk"});
    loop.loop.removeSystem(skeletons);
}

}  // namespace
}  // namespace Root
