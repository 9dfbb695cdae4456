/*
 * Drives a UI manager in a small test scene and compares its open list, registrations, events,
 * curtain and object order with expected results. Every test starts from a new fixture, which
 * builds the game state, frame loop, event bus and scene and then initialises the manager. Popups
 * act on the manager by being opened and closed, while menus, fades and loading screens are
 * requested from it directly. Timed fades need frames from the loop; most other checks read the
 * state straight after the call. Sibling indexes stand for stacking order, with index 0 at the
 * bottom of a canvas.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/ui/manager/IResourcesCountersController.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/Menu.h"
#include "game/ui/menus/ROOT_LoadingDim.h"
#include "game/ui/popups/ROOT_NavbarPopup.h"
#include "game/ui/popups/ROOT_SettingsPopup.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using testing_support::UITestScene;
using Popups = std::vector<ROOT_Popup*>;

// A popup that says whether it was cleared before a content load.
class ClearedPopup : public ROOT_Popup {
public:
    bool ClearBeforeLoad() const override { return true; }
};

// A second popup kind, for the lookups by exact class.
class OtherPopup : public ROOT_Popup {};

// The UI of the base scene with its event bus, initialised as start-up initialises it.
class UIManagerTest : public testing::Test {
protected:
    // googletest calls this after the fixture's members are built and before each test body, so
    // even the creation test sees a manager that has been through Init.
    void SetUp() override { ui->Init(); }

    // The flag reaches the popup through the setup callback. It is captured by value, so the
    // lambda does not depend on this call's argument staying alive.
    ROOT_Popup* addPopup(const std::string& name, bool dim = true) {
        return scene.AddPopup<ROOT_Popup>(name, [dim](ROOT_Popup& popup) { popup.showPopupDim = dim; });
    }
    // A frame is 0.25 s, which a float holds exactly, so frame counts add up without rounding: 3
    // frames are 0.75 s, and 4 are exactly 1 s.
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }
    // Dereferences without a check, so it may be used only when the manager has made its popup
    // dim. The creation test asserts that before its first call.
    const engine::GameObject& dim() const { return *ui->PopupDim(); }

    // Members are built in the order written and destroyed in reverse. State, loop and event bus
    // therefore exist before the scene is made, and ui must come last because it is read from the
    // finished scene.
    testing_support::ScopedGameState state{"ui-manager"};
    testing_support::UILoop loop;
    ROOT_EventManager* events = engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
    UITestScene scene;
    ROOT_UIManager* ui = scene.ui;
};

TEST_F(UIManagerTest, CreationMakesTheCurtainAndTheDimsInTheirPlaces) {
    // ASSERT rather than EXPECT, here and below: it ends the test on a null pointer, before the
    // following lines dereference it.
    ASSERT_NE(ui->Curtain(), nullptr);
    EXPECT_EQ(ui->Curtain()->name(), "Curtain");
    EXPECT_EQ(ui->Curtain()->parent(), scene.mainCanvas);
    // Full alpha does not cover the screen at this point, because the curtain object itself is
    // inactive.
    EXPECT_FALSE(ui->CurtainActive());
    EXPECT_FLOAT_EQ(ui->CurtainAlpha(), 1) << "opaque black, ready to fade";
    ASSERT_NE(ui->PopupDim(), nullptr);
    EXPECT_EQ(dim().parent(), scene.popupsCanvas);
    EXPECT_EQ(dim().siblingIndex(), 0);
    EXPECT_FALSE(dim().activeSelf());
    ASSERT_NE(ui->StoryPopupDim(), nullptr);
    EXPECT_EQ(ui->StoryPopupDim()->parent(), scene.mainCanvas);
    ASSERT_NE(ui->LoadingDim(), nullptr);
    EXPECT_EQ(ui->LoadingDim()->gameObject().parent(), scene.onTopCanvas);
    EXPECT_FALSE(ui->LoadingDim()->gameObject().activeSelf());
    EXPECT_FALSE(scene.references->CursorCanvas()->getComponent<engine::Canvas>()->enabled());
    EXPECT_NE(ui->SkinableManager(), nullptr) << "the skin manager sits beside it";
}

TEST_F(UIManagerTest, MissingTemplatesAreReportedAndTheManagerGoesOnWithout) {
    // The capture has to exist before the component is added: Init is not called on this manager,
    // so the expected messages come from adding it.
    engine::LogCapture log;
    engine::GameObject& bare = engine::GameObject::create("BareUI");
    auto* bareUI = bare.addComponent<ROOT_UIManager>();
    for (const char* message : {"Prefab for curtain is missing in UIManager!", "Prefab for dims is missing in UIManager!",
                                "Prefab for loading dim is missing in UIManager!"}) {
        EXPECT_TRUE(log.contains(message)) << message;
    }
    // On a complete manager a fade of zero duration makes the curtain active at once. Without a
    // curtain the same call must simply do nothing.
    bareUI->FadeOut(0, 1);
    EXPECT_FALSE(bareUI->CurtainActive());
}

TEST_F(UIManagerTest, AReopenedPopupMovesToTheEndAndTheBackKeyReachesItFirst) {
    ROOT_Popup* a = addPopup("A");
    ROOT_Popup* b = addPopup("B");
    a->Open();
    b->Open();
    // Opening A again moves its entry instead of adding a second one: [A], then [A, B], then [B,
    // A].
    a->Open();
    EXPECT_EQ(ui->OpenedPopups(), (Popups{b, a}));

    EXPECT_TRUE(ui->TryHandlingEscapeByOpenedPopups());
    EXPECT_EQ(ui->OpenedPopups(), Popups{b}) << "A took the key by closing";
    EXPECT_TRUE(ui->TryHandlingEscapeByOpenedPopups());
    EXPECT_FALSE(ui->TryHandlingEscapeByOpenedPopups()) << "no popup left to take it";
}

TEST_F(UIManagerTest, TheDimSitsBelowTheLatestPopupThatWantsItAndGoesWithIt) {
    ROOT_Popup* a = addPopup("A");
    ROOT_Popup* b = addPopup("B", false);
    a->Open();
    // B opens later and lies above A, but its showPopupDim is false, so the dim must stay with A.
    b->Open();
    EXPECT_TRUE(dim().activeSelf());
    // Compared with A's own index rather than a fixed number, since moving the dim among its
    // siblings can shift the popups too.
    EXPECT_EQ(dim().siblingIndex(), a->gameObject().siblingIndex() - 1) << "just below A, not B";

    a->Close();
    EXPECT_FALSE(dim().activeSelf()) << "B does not want it";
}

TEST_F(UIManagerTest, APopupAtTheFirstPlaceGetsTheDimAtTheFirstPlaceBelowIt) {
    ROOT_Popup* a = addPopup("A");
    // A now holds index 0, so one place below it would be -1. The dim must take 0 instead and push
    // A up to 1.
    a->gameObject().setAsFirstSibling();
    a->Open();
    EXPECT_EQ(dim().siblingIndex(), 0);
    EXPECT_EQ(a->gameObject().siblingIndex(), 1);
}

TEST_F(UIManagerTest, ClosingOpenPopupsSkipsDebugAndNavbarAndDropsDestroyedEntries) {
    ROOT_Popup* a = addPopup("A");
    ROOT_Popup* debug = scene.AddPopup<ROOT_Popup>("Debug", [](ROOT_Popup& popup) { popup.isDebug = true; });
    ROOT_Popup* gone = addPopup("Gone");
    auto* navbar = scene.AddPopup<ROOT_NavbarPopup>("Navbar");
    ui->navbarPopup = navbar;
    ROOT_Popup* b = addPopup("B");
    for (ROOT_Popup* popup : Popups{a, debug, gone, navbar, b}) popup->Open();
    // Destroyed while still in the open list, so the manager has to cope with an entry whose
    // object is gone. The pointer is not used after this.
    engine::destroy(gone->gameObject());

    // With the first two arguments false, the debug popup and the navbar stay open and are left
    // out of the result. The third asks for an instant close, so the checks below need no frames.
    EXPECT_EQ(ui->CloseOpenedPopups(false, false, true), (Popups{a, b}));
    EXPECT_FALSE(a->IsOpen());
    EXPECT_FALSE(b->Visible());
    EXPECT_TRUE(debug->IsOpen());
    EXPECT_TRUE(navbar->IsOpen());
    // Closed at once, the two stay listed until opened or closed again; the destroyed entry is gone.
    EXPECT_EQ(ui->OpenedPopups(), (Popups{a, debug, navbar, b}));

    // A and B are returned a second time because they were still listed, though already closed.
    // Without the instant flag the entries also leave the list, which ends up empty.
    EXPECT_EQ(ui->CloseOpenedPopups(true, true, false), (Popups{a, debug, navbar, b}));
    EXPECT_TRUE(ui->OpenedPopups().empty());
}

TEST_F(UIManagerTest, InteractiveEventsMarkTheFirstOpenedAndTheLastClosed) {
    // Declared before the subscriptions, so it is destroyed after them; their handlers write to it
    // by reference.
    std::vector<std::string> journal;
    const engine::Subscription firstInteractivePopupOpened = events->FirstInteractivePopupOpened.subscribe([&](ROOT_Popup* p) { journal.push_back("first " + p->name()); });
    const engine::Subscription lastInteractivePopupClosed = events->LastInteractivePopupClosed.subscribe([&](ROOT_Popup* p) { journal.push_back("last " + p->name()); });
    const engine::Subscription popupOpened = events->PopupOpened.subscribe([&](ROOT_Popup* p) { journal.push_back("opened " + p->name()); });
    const engine::Subscription popupClosed = events->PopupClosed.subscribe([&](ROOT_Popup* p) { journal.push_back("closed " + p->name()); });
    ROOT_Popup* a = addPopup("A");
    ROOT_Popup* b = addPopup("B");
    a->Open();
    b->Open();
    b->Close();
    a->Close();
    b->Close();  // not open: nothing
    // Opening B raises no "first" because A is already open, and closing B raises no "last"
    // because A still is. The first and last events come before the plain opened and closed ones.
    EXPECT_EQ(journal, (std::vector<std::string>{"first A", "opened A", "opened B", "closed B", "last A", "closed A"}));
}

TEST_F(UIManagerTest, OpenPopupQueriesFollowTheOpenList) {
    // Only A has pausing switched off. B keeps the default, and the checks below rely on that
    // default being to pause.
    ROOT_Popup* a = scene.AddPopup<ROOT_Popup>("A", [](ROOT_Popup& popup) { popup.pauseGame = false; });
    ROOT_Popup* b = addPopup("B");
    a->Open();
    b->Open();
    EXPECT_EQ(ui->OpenedPopupsCount(), 2);
    EXPECT_EQ(ui->InteractiveOpenedPopupsCount(), 2);
    EXPECT_EQ(ui->MaxOpenedPopupIndex(), b->gameObject().siblingIndex());
    EXPECT_TRUE(ui->IsPopupOpened("A"));
    EXPECT_FALSE(ui->IsPopupOpened("C"));
    // Leaving out A still leaves B, which pauses; leaving out B leaves just A, which does not.
    EXPECT_TRUE(ui->IsAnyPopupPausingApartFrom(a));
    EXPECT_FALSE(ui->IsAnyPopupPausingApartFrom(b)) << "A does not pause";
    EXPECT_TRUE(ui->AnyPausingPopupOpen());
    EXPECT_TRUE(ui->IsInputBlockedByOpenedPopups());
    // B is deactivated without being closed. An inactive object must not block input, so the
    // answer then depends on A alone.
    b->gameObject().setActive(false);
    a->blockGameplayControl = false;
    EXPECT_FALSE(ui->IsInputBlockedByOpenedPopups()) << "B's object is inactive, A does not block";
}

TEST_F(UIManagerTest, RegistrationKeepsEachPopupOnceUnderItsNameAndFindsByExactClass) {
    ROOT_Popup* plain = addPopup("Plain");
    auto* other = scene.AddPopup<OtherPopup>("Other");
    // The scene helper has already registered this popup, so this is a repeat and must not add a
    // second entry.
    ui->AddPopup(plain);
    EXPECT_EQ(std::count_if(ui->Popups().begin(), ui->Popups().end(), [&](const auto& p) { return p.get() == plain; }), 1);
    EXPECT_EQ(ui->GetPopupByName("Plain"), plain);

    // Serves only to name the class to look for and is never registered. The lookup must return
    // the OtherPopup, not the plain popup of its base class.
    const OtherPopup sample;
    EXPECT_EQ(ui->GetPopup(&sample), other);
    auto* replacement = scene.AddPopup<OtherPopup>("Replacement");
    // The scene helper registered the replacement as well. Taking it out first leaves "Other" as
    // the one OtherPopup for ReplacePopup to displace.
    ui->RemovePopup(replacement);
    ui->ReplacePopup(replacement);
    EXPECT_EQ(ui->GetPopup(&sample), replacement);
    EXPECT_EQ(ui->GetPopupByName("Other"), nullptr) << "the replaced popup left the name map too";

    ui->RemovePopup(plain);
    EXPECT_EQ(ui->GetPopupByName("Plain"), nullptr);
}

TEST_F(UIManagerTest, PopupByNameLooksUpThePopupRolesOnlyAndKeepsWhatItFinds) {
    // The object is called "Dialog", so a match on "ConfirmationPopup" can come only from the role
    // it fills, not from its own name.
    ROOT_ConfirmationPopup* confirmation = scene.AddConfirmationPopup("Dialog");
    ui->confirmationPopup = confirmation;
    struct Case {
        std::string name;
        ROOT_Popup* expected;
    };
    const Case cases[] = {
        {"ConfirmationPopup", confirmation},  // the property
        {"confirmationPopup", confirmation},  // the field
        {"settingsPopup", nullptr},           // a role not set
        {"mainMenu", nullptr},                // a member, but no popup role
        {"dimTemplate", nullptr},
        {"Init", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(ui->GetPopupByName(c.name), c.expected) << c.name;

    // Clearing the role does not undo the earlier lookup: the popup found then is still returned
    // under that name.
    ui->confirmationPopup = nullptr;
    EXPECT_EQ(ui->GetPopupByName("ConfirmationPopup"), confirmation) << "served from the name map";
    // The table above looked up "settingsPopup" while the role was empty. If that miss had been
    // remembered, the next lookup would still give null.
    ui->settingsPopup = scene.AddPopup<ROOT_SettingsPopup>("Settings");
    EXPECT_NE(ui->GetPopupByName("settingsPopup"), nullptr) << "nothing was kept for a name not found";
}

TEST_F(UIManagerTest, ShowMenuKeepsAtMostOneMenuEnabled) {
    Menu* first = UITestScene::AddRect("First", scene.mainCanvas).addComponent<Menu>();
    Menu* second = UITestScene::AddRect("Second", scene.mainCanvas).addComponent<Menu>();
    std::vector<Menu*> shown;
    const engine::Subscription menuShown = events->MenuShown.subscribe([&](Menu* menu) { shown.push_back(menu); });

    ui->ShowMenu(first);
    ui->ShowMenu(second);
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_TRUE(second->IsEnabled());
    EXPECT_EQ(ui->CurrentMenu(), second);

    // Null disables the current menu and leaves none. It raises no MenuShown, so the journal still
    // ends with the second menu.
    ui->ShowMenu(nullptr);
    EXPECT_FALSE(second->IsEnabled());
    EXPECT_EQ(ui->CurrentMenu(), nullptr);
    EXPECT_EQ(shown, (std::vector<Menu*>{first, second}));
}

// Steps on the curtain, each followed by enough frames for a 0.5 s fade.
TEST_F(UIManagerTest, CurtainFadesAndTheStoryTimelinesLock) {
    // One row: an action, then the alpha and active state expected once its frames have run. The
    // lambdas capture nothing, which lets them convert to plain function pointers.
    struct Step {
        const char* name;
        void (*act)(ROOT_UIManager&);
        float alpha;
        bool active;
    };
    // The rows share one manager and each starts from the state the previous one left, so their
    // order matters. SheetFadeOut locks the curtain: the plain fades that follow leave it at alpha
    // 1, even the instant one to 0.2. SheetFadeIn or UnlockCurtain lets plain fades work again.
    const Step steps[] = {
        {"fade out", [](ROOT_UIManager& u) { u.FadeOut(0.5f, 1); }, 1, true},
        {"fade in", [](ROOT_UIManager& u) { u.FadeIn(0.5f); }, 0, false},
        {"half fade out", [](ROOT_UIManager& u) { u.FadeOut(0.5f, 0.5f); }, 0.5f, true},
        {"timeline fade out", [](ROOT_UIManager& u) { u.SheetFadeOut(0.5f); }, 1, true},
        {"plain fade in while locked", [](ROOT_UIManager& u) { u.FadeIn(0.5f); }, 1, true},
        {"plain fade out while locked", [](ROOT_UIManager& u) { u.FadeOut(0, 0.2f); }, 1, true},
        {"timeline fade in", [](ROOT_UIManager& u) { u.SheetFadeIn(0.5f); }, 0, false},
        {"plain fade out again", [](ROOT_UIManager& u) { u.FadeOut(0.5f, 1); }, 1, true},
        {"timeline fade out, then unlock", [](ROOT_UIManager& u) {
             u.SheetFadeOut(0);
             // Unlocking does not fade anything. The curtain stays black here, and the next row
             // shows that a plain fade in works again.
             u.UnlockCurtain();
         }, 1, true},
        {"plain fade in once unlocked", [](ROOT_UIManager& u) { u.FadeIn(0.5f); }, 0, false},
    };
    for (const Step& step : steps) {
        step.act(*ui);
        tick(3);
        EXPECT_FLOAT_EQ(ui->CurtainAlpha(), step.alpha) << step.name;
        EXPECT_EQ(ui->CurtainActive(), step.active) << step.name;
    }
}

TEST_F(UIManagerTest, FadesOfNoDurationTakeEffectAtOnce) {
    ui->FadeOut(0, 1);
    EXPECT_TRUE(ui->CurtainActive());
    EXPECT_FLOAT_EQ(ui->CurtainAlpha(), 1);
    // A finished fade in also deactivates the curtain, while a finished fade out leaves it active.
    ui->FadeIn(0);
    EXPECT_FALSE(ui->CurtainActive());
    EXPECT_FLOAT_EQ(ui->CurtainAlpha(), 0);
}

TEST_F(UIManagerTest, AFadeRunsOnGameTimeWithAnEaseOut) {
    // Puts the curtain at full black at once, so the timed fade below starts from a known alpha of
    // 1.
    ui->FadeOut(0, 1);
    ui->FadeIn(1);
    tick(1);
    const float quarter = ui->CurtainAlpha();
    // After 0.25 s of a 1 s fade, a linear curve would stand at 0.75. An ease-out must already be
    // lower.
    EXPECT_LT(quarter, 0.75f) << "an ease-out moves fastest at first";
    engine::Time::setTimeScale(0);
    // Four frames are a full second of loop time, enough to finish the fade if it ignored the time
    // scale.
    tick(4);
    EXPECT_FLOAT_EQ(ui->CurtainAlpha(), quarter) << "game time stands still";
    engine::Time::setTimeScale(1);
    // Three more frames bring the running time to 0.25 + 0.75 = 1 s, exactly the length of the
    // fade.
    tick(3);
    EXPECT_FALSE(ui->CurtainActive());
}

TEST_F(UIManagerTest, StarSpritesFollowThePlacesOfTheListNotItsValues) {
    using Skins = FUNCTIONS::UI::SkinTypes;
    auto* skin = engine::GameObject::create("Skin").addComponent<ROOT_UIConfig>();
    ui->SetGameSkin(skin);
    // Each sprite carries the name of its skin record, so the results show which record was
    // picked.
    for (const char* name : {"PopupStarEasy", "PopupStarNormal", "HudStarEasy", "HudStarNormal"}) {
        auto record = skin->GetImageSkin(Skins::GetImageSkinType(name), true);
        record->changeSprite = true;
        record->sprite = Sprite{name};
    }
    // Both entries are Hard, yet the first place gives the Easy star and the second the Normal
    // one. The flag chooses between the popup and HUD sets.
    const auto popup = ui->GetDifficultyStarSprites({Difficulty::Hard, Difficulty::Hard}, false);
    ASSERT_TRUE(popup.has_value());
    EXPECT_EQ(*popup, (std::vector<std::optional<Sprite>>{Sprite{"PopupStarEasy"}, Sprite{"PopupStarNormal"}}));
    const auto hud = ui->GetDifficultyStarSprites({Difficulty::Easy, Difficulty::Easy}, true);
    EXPECT_EQ(*hud, (std::vector<std::optional<Sprite>>{Sprite{"HudStarEasy"}, Sprite{"HudStarNormal"}}));
}

TEST_F(UIManagerTest, DifficultySpritesExistOnlyForTheThreeDifficulties) {
    EXPECT_FALSE(ui->GetDifficultyStarSprites({}, false).has_value()) << "an empty list gives none";
    // The casts make values just above and just below the valid difficulties; both must give no
    // sprite rather than a wrong one.
    EXPECT_FALSE(ui->GetDifficultyStarSprite(static_cast<Difficulty>(3), false).has_value());
    EXPECT_FALSE(ui->GetDifficultyDiamondSprite(static_cast<Difficulty>(-1), true).has_value());
    // Unlike the empty list, this one does give a result. It keeps one entry per place, and the
    // fourth is empty.
    const auto sprites = ui->GetDifficultyStarSprites(std::vector<Difficulty>(4, Difficulty::Easy), false);
    ASSERT_EQ(sprites->size(), 4u);
    EXPECT_FALSE(sprites->back().has_value()) << "a fourth place has no star";
}

// Counts what the UI manager asks of the resource counters.
class CountersStandIn : public engine::Component, public IResourcesCountersController {
public:
    engine::Vector3 GetCounterPosition(const std::string&) const override { return {}; }
    void AnimateCounterFor(const std::string&) override {}
    // The one call that is counted; the other overrides are there only to satisfy the interface.
    void Hide() override { ++hides; }
    void ShowResourcesInBase(const std::vector<ROOT_ResourceId>&) override {}
    int hides = 0;
};

TEST_F(UIManagerTest, TheFirstCountersControllerStaysAndHidingAllHidesIt) {
    auto* first = engine::GameObject::create("Counters").addComponent<CountersStandIn>();
    auto* second = engine::GameObject::create("MoreCounters").addComponent<CountersStandIn>();
    ui->ConnectResourcesCountersController(first);
    // Started after the first connection, so the message can come only from the second, which is
    // refused.
    engine::LogCapture log;
    ui->ConnectResourcesCountersController(second);
    EXPECT_TRUE(log.contains("ResourcesCountersController already connected!"));
    IResourcesCountersController* connected = nullptr;
    ASSERT_TRUE(ui->TryGetResourcesCountersController(connected));
    EXPECT_EQ(connected, first);
    ui->HideAll();
    ui->CloseAll();
    // Two calls in total, one for HideAll and one for CloseAll. The refused controller gets none.
    EXPECT_EQ(first->hides, 2);
    EXPECT_EQ(second->hides, 0);
}

TEST_F(UIManagerTest, ClearBeforeLoadClosesThePopupsThatAskForItAtOnce) {
    auto* cleared = scene.AddPopup<ClearedPopup>("Cleared");
    ROOT_Popup* kept = addPopup("Kept");
    cleared->Open();
    kept->Open();
    ui->ClearBeforeLoad();
    // No frame has run since the call, so the close must have been instant.
    EXPECT_FALSE(cleared->IsOpen());
    EXPECT_TRUE(ui->IsPopupOpened("Cleared")) << "an instant close leaves it listed";
    EXPECT_TRUE(kept->IsOpen());
}

TEST_F(UIManagerTest, TheLoadingDimShowsOnTopAndGoesBackHome) {
    ROOT_LoadingDim* loading = ui->LoadingDim();
    // Added after the loading dim, so the dim is not already the last child and showing it on top
    // has to move it.
    engine::GameObject* filler = &UITestScene::AddRect("Filler", scene.onTopCanvas);
    ui->ShowLoadingDimOnTop();
    EXPECT_TRUE(loading->gameObject().activeSelf());
    EXPECT_EQ(loading->gameObject().siblingIndex(), scene.onTopCanvas->childCount() - 1);
    ui->HideLoadingDim();
    EXPECT_FALSE(loading->gameObject().activeSelf());
    EXPECT_EQ(loading->gameObject().siblingIndex(), 0);
    EXPECT_EQ(filler->siblingIndex(), 1);
}

TEST_F(UIManagerTest, ABundleDownloadHidesWhatItShowedThroughTheUIManagerWhileItLives) {
    // The manager must already be the current visualization. An ASSERT is needed because the
    // pointer is dereferenced below.
    ASSERT_EQ(IDownloadVisualization::Current(), ui);
    ui->ShowLoadingDimOnTop();
    IDownloadVisualization::Current()->HideLoadingDim();
    EXPECT_FALSE(ui->LoadingDim()->gameObject().activeSelf());
    IDownloadVisualization::Current()->CloseDownloadPopup();  // no download popup: nothing to close

    // Destroying the manager must also clear the shared pointer, or later callers would reach a
    // dead object. From here on ui may not be used.
    engine::destroy(ui->gameObject());
    EXPECT_EQ(IDownloadVisualization::Current(), nullptr);
}

}  // namespace
}  // namespace Root
