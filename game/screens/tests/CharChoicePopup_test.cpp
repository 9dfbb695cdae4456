/*
 * Drives ROOT_ChooseCharacterPopup from a sheet written as JSON text and checks the pages, models,
 * texts and profile that result. The fixture wires the popup's object tree by hand, so a test just
 * opens it on a sheet, moves the carousel or clicks a button, and reads the outcome. Opening has a
 * fixed order: the sheet, one frame of the loop, then the end of the open animation. Skeleton data
 * and resources live in static stores, which are emptied after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/anim/skeleton_state.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/storage/paths.h"
#include "engine/media/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/endless_scroll_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/ROOT_CharactersSheet.h"
#include "game/screens/ROOT_ChooseCharacterPopup.h"
#include "game/story/debug/AnimationViewerSlot.h"
#include "game/ui/popups/ROOT_NewProfilePopup.h"
#include "game/ui/tests/UITestScene.h"
#include "game/ui/widgets/UI_ResizableCarouselSnap.h"

namespace Root {
namespace {

using testing_support::UITestScene;

// Records how it was opened; its callback runs when the test says the profile was made.
class NewProfileStandIn : public ROOT_NewProfilePopup {
public:
    using ROOT_NewProfilePopup::Open;
    // Does not call the base class, so no popup opens here. The using declaration above keeps the
    // base's other Open overloads callable, since an override hides the functions of the same
    // name.
    void Open(ProfilePopupType type, std::function<void()> callback) override {
        types.push_back(type);
        onMade = std::move(callback);
    }
    // One entry per call, in call order; empty means the popup has not been asked for.
    std::vector<ProfilePopupType> types;
    std::function<void()> onMade;
};

// Three demo actors as models: two chef variants and a kid of its own class, then a customer.
constexpr const char* kCharacters = R"({"values": [
    ["#id","#displayName","#description","#gender","#spineModel","#animationStart","#characterClass","#toggleItems"],
    ["cook_a","Cook A","Cooks fast","m","chef_1","talk","Cook",""],
    ["cook_b","Cook B","Cooks well","f","chef_2","work","Cook",""],
    ["kid","Kid","Runs about","m","kid_1","cash","Kid",""],
    ["guest","Guest","Eats","m","customer_1","eat","Guest",""]]})";

// The popup as a screen holds it: a carousel whose content holds the pages, a 1000 wide page template,
// a model view template with its slot, the texts and the four buttons; over the demo's actors. The
// carousel's centre marker stands in its middle.
class CharChoicePopupTest : public testing::Test {
protected:
    // The resource paths and the profile are in place before the scene exists. The name "Ala"
    // matters: with "New Player" the popup hides its back button.
    void SetUp() override {
        engine::Paths::setShipped(std::filesystem::path(GAME_SOURCE_DIR) / "assets");
        engine::Paths::setResources(std::filesystem::path(GAME_SOURCE_DIR) / "assets" / "resources");
        profile = std::make_shared<ROOT_PlayerProfile>();
        Managers::SetPlayerProfile(profile);
        profile->SetCurrentName("Ala");
        // The scene is an optional so that it is built here, after the paths and the profile, and
        // not together with the fixture's members.
        scene.emplace();
        scene->ui->Init();
        confirmation = scene->AddConfirmationPopup();
        scene->ui->confirmationPopup = confirmation;
        newProfile = scene->AddPopup<NewProfileStandIn>("NewProfilePopup");
        scene->ui->newProfilePopup = newProfile;
        // The member popup is assigned when AddPopup returns, so Build works on the reference it
        // is handed and must not use the member.
        popup = scene->AddPopup<ROOT_ChooseCharacterPopup>("ChooseCharacterPopup", [this](ROOT_ChooseCharacterPopup& p) {
            Build(p);
        });
        scene->ui->chooseCharacterPopup = popup;
    }
    // Runs before the fixture's members are destroyed, so the scene still exists while the two
    // stores are emptied.
    void TearDown() override {
        engine::SkeletonDataAssets::clear();
        engine::Resources::clear();
    }

    void Build(ROOT_ChooseCharacterPopup& p) {
        engine::GameObject& root = p.gameObject();
        engine::GameObject& carousel = UITestScene::AddRect("Carousel", &root);
        carousel.getComponent<engine::RectTransform>()->setSizeDelta({1200, 600});
        // The carousel stays inactive while its components are added and pointed at each other,
        // and is switched on again once the snap has its centre and next button.
        carousel.setActive(false);
        engine::GameObject& content = UITestScene::AddRect("Content", &carousel);
        auto* scroll = carousel.addComponent<engine::ScrollRect>();
        scroll->content = content.getComponent<engine::RectTransform>();
        p.carouselList = carousel.addComponent<engine::EndlessScrollList>();
        auto* snap = carousel.addComponent<UI_ResizableCarouselSnap>();
        snap->InitByUser = true;
        snap->_center = &UITestScene::AddRect("Centre", &carousel);
        snap->nextButton = &UITestScene::AddRect("CarouselNext", &carousel);
        snap->nextButton->addComponent<engine::Button>();
        carousel.setActive(true);
        p.carouselSnap = snap;
        p.charactersParent = &content;

        // An inactive parent keeps the templates out of the active scene without touching their
        // own active flags.
        engine::GameObject& templates = engine::GameObject::create("Templates");
        templates.setActive(false);
        p.pageTemplate = &UITestScene::AddRect("Page", &templates);
        // Unlike the width of 400 that the page test expects, so a page that simply kept its
        // template's size would fail there.
        p.pageTemplate->getComponent<engine::RectTransform>()->setSizeDelta({1000, 100});
        engine::GameObject& view = UITestScene::AddRect("Character", &templates);
        auto* slot = view.addComponent<AnimationViewerSlot>();
        slot->SkeletalGraphic = UITestScene::AddRect("Skeleton", &view).addComponent<engine::SkeletonGraphic>();
        p.characterTemplate = &view;

        p.characterNameText = UITestScene::AddRect("Name", &root).addComponent<engine::Text>();
        p.descriptionText = UITestScene::AddRect("Description", &root).addComponent<engine::Text>();
        p.menuButton = UITestScene::AddRect("Menu", &root).addComponent<engine::Button>();
        p.nextButton = UITestScene::AddRect("Next", &root).addComponent<engine::Button>();
        p.backButton = UITestScene::AddRect("Back", &root).addComponent<engine::Button>();
        p.changeBodyTypeButton = UITestScene::AddRect("BodyType", &root).addComponent<engine::Button>();
    }

    // Open on the sheet, the carousel taken on the next frame, then the end of the open animation.
    void OpenOn(const char* sheetText) {
        const ROOT_CharactersSheet sheet(sheetText, "Main/Characters");
        popup->Open(sheet);
        tick();
        popup->OnOpenAnimationFinish();
    }
    void tick(int frames = 1) {
        // Each frame advances the loop by 0.25. OpenOn and Centre rely on the default of a single
        // frame.
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }
    // Which variants of the page show their model, in row order.
    std::vector<bool> Shown(int page) {
        // A slot is matched to its page by the name of its parent object, so page names have to
        // differ. Characters without a slot are left out. In kCharacters cook_a and cook_b both
        // sit under Page_1, which gives {true, false} for page 0.
        std::vector<bool> shown;
        const std::string name = popup->Pages().at(page)->name();
        for (CharacterDisplayData* character : popup->AllCharacters()) {
            const AnimationViewerSlot* slot = character->AnimationViewerSlot.get();
            // Reads the slot's own flag, so an inactive object further up does not turn the answer
            // to false.
            if (slot && slot->gameObject().parent()->name() == name) shown.push_back(slot->gameObject().activeSelf());
        }
        return shown;
    }
    // The character must have a slot; a slot without a graphic, or with nothing on track 0, gives
    // "<nothing>".
    static std::string Playing(const CharacterDisplayData& character) {
        const engine::SkeletonGraphic* graphic = character.AnimationViewerSlot->SkeletalGraphic.get();
        const engine::TrackEntry* entry = graphic ? graphic->state().current(0) : nullptr;
        return entry ? entry->animationName() : "<nothing>";
    }
    // Still in the UI manager's list of open popups (closing takes no animation here).
    bool Registered() const {
        // One local list supplies both ends of the search, so the two iterators belong to the same
        // vector.
        const std::vector<ROOT_Popup*> open = scene->ui->OpenedPopups();
        return std::find(open.begin(), open.end(), popup) != open.end();
    }
    // Jumps to the page without scrolling, then runs a frame before the test reads the result. A
    // page index out of range throws from at().
    void Centre(int page) {
        auto* snap = popup->carouselSnap.get();
        snap->SetScreenInstant(popup->Pages().at(page).get());
        tick();
    }

    // Declared first, so it is constructed before the loop and the scene and destroyed after them.
    testing_support::ScopedGameState state{"char-choice"};
    testing_support::UILoop loop;
    std::optional<UITestScene> scene;
    std::shared_ptr<ROOT_PlayerProfile> profile;
    ROOT_ConfirmationPopup* confirmation = nullptr;
    NewProfileStandIn* newProfile = nullptr;
    ROOT_ChooseCharacterPopup* popup = nullptr;
};

TEST_F(CharChoicePopupTest, EveryClassIsAPageAndItsFirstRowTheVisibleVariant) {
    OpenOn(kCharacters);
    // Four rows give three pages because cook_a and cook_b share the class Cook.
    ASSERT_EQ(popup->Pages().size(), 3u);
    EXPECT_EQ(popup->Pages()[0]->name(), "Page_1");
    EXPECT_EQ(Shown(0), (std::vector<bool>{true, false}));
    EXPECT_EQ(Shown(1), std::vector<bool>{true});
    EXPECT_FLOAT_EQ(popup->Pages()[1]->getComponent<engine::RectTransform>()->rect().width, 400);
    ASSERT_NE(popup->CurrentCharacter(), nullptr);
    EXPECT_EQ(popup->CurrentCharacter()->Id, "cook_a");
    EXPECT_EQ(popup->characterNameText->text(), "Cook A");
    EXPECT_EQ(popup->descriptionText->text(), "Cooks fast");
}

TEST_F(CharChoicePopupTest, TheBodyTypeButtonCyclesThreeVariantsBackToTheFirst) {
    OpenOn(R"({"values": [
        ["#id","#displayName","#description","#gender","#spineModel","#animationStart","#characterClass","#toggleItems"],
        ["a","A","","m","chef_1","talk","Cook",""], ["b","B","","m","chef_2","talk","Cook",""],
        ["c","C","","m","chef_3","talk","Cook",""]]})");
    // What is shown after each click. Opening shows {true, false, false}, so the first click moves
    // to the second variant and the third click wraps round from the last to the first.
    const std::vector<std::vector<bool>> expected{
        {false, true, false}, {false, false, true}, {true, false, false}};
    for (const std::vector<bool>& shown : expected) {
        popup->changeBodyTypeButton->onClick.invoke();
        EXPECT_EQ(Shown(0), shown);
    }
    EXPECT_EQ(popup->characterNameText->text(), "A") << "the current character follows";
}

TEST_F(CharChoicePopupTest, ACentreChangeShowsTheNewCharacterAndRestartsItsAnimations) {
    OpenOn(kCharacters);
    Centre(1);
    EXPECT_EQ(popup->characterNameText->text(), "Kid");
    EXPECT_EQ(popup->descriptionText->text(), "Runs about");
    EXPECT_EQ(Playing(*popup->CurrentCharacter()), "cash") << "its start animation, without delay";
    // The front character is cook_a, whose start animation is talk, so idle cannot be mistaken for
    // it.
    EXPECT_EQ(Playing(*popup->AllCharacters().front()), "idle") << "the others idle";

    // A text that no row holds: if the handler filled in the character again, it would put "Kid"
    // back.
    popup->characterNameText->setText("unchanged");
    popup->OnCenterChildChangeEnd();
    EXPECT_EQ(popup->characterNameText->text(), "unchanged") << "settling on the same page does nothing";
}

TEST_F(CharChoicePopupTest, AnAnimationTheModelLacksIsLoggedAndTheModelKeepsItsAnimation) {
    // Capturing starts before the popup opens, so a message logged at any point of the test is
    // found.
    engine::LogCapture log;
    OpenOn(R"({"values": [
        ["#id","#displayName","#description","#gender","#spineModel","#animationStart","#characterClass","#toggleItems"],
        ["a","A","","m","chef_1","jump","Cook",""], ["b","B","","m","kid_1","talk","Kid",""]]})");
    // Leaving the first page and coming back makes the centre change, which is what asks chef_1
    // for its start animation, jump.
    Centre(1);
    Centre(0);
    EXPECT_TRUE(log.contains("Could not load jump animation from chef_1 model.")) ;
    EXPECT_EQ(Playing(*popup->CurrentCharacter()), "idle");
}

TEST_F(CharChoicePopupTest, TheBackButtonIsHiddenWhileTheProfileHasTheDefaultName) {
    profile->SetCurrentName("New Player");
    OpenOn(kCharacters);
    EXPECT_FALSE(popup->backButton->gameObject().activeSelf());
    popup->Close(true);
    profile->SetCurrentName("Ala");
    // The same popup is opened a second time, which shows that the button's visibility is decided
    // anew on opening and not kept from the first time.
    OpenOn(kCharacters);
    EXPECT_TRUE(popup->backButton->gameObject().activeSelf());
    popup->backButton->onClick.invoke();
    EXPECT_FALSE(Registered());
}

TEST_F(CharChoicePopupTest, ReopeningClearsThePagesOfTheLastOpening) {
    OpenOn(kCharacters);
    // Opens without a sheet, so pages found afterwards could only be left over from the opening
    // before.
    popup->Open();
    tick();
    EXPECT_TRUE(popup->Pages().empty());
    EXPECT_EQ(popup->charactersParent->childCount(), 0);
    EXPECT_EQ(popup->descriptionText->text(), "");
}

TEST_F(CharChoicePopupTest, ConfirmingCreatesAProfileAndStoresTheCentredCharacter) {
    OpenOn(kCharacters);
    Centre(1);
    // The click leads to a question first; the new profile popup is asked for once that is
    // confirmed.
    popup->nextButton->onClick.invoke();
    ASSERT_TRUE(confirmation->IsOpen());
    EXPECT_TRUE(newProfile->types.empty()) << "asked first";
    confirmation->confirmButton->onClick.invoke();
    EXPECT_FALSE(Registered()) << "closed";
    ASSERT_EQ(newProfile->types, std::vector<ROOT_NewProfilePopup::ProfilePopupType>{
                                     ROOT_NewProfilePopup::ProfilePopupType::Create});
    // Calling an empty std::function would throw, so the test stops here if no callback was handed
    // over.
    ASSERT_TRUE(newProfile->onMade);
    // Plays the part of a finished profile. The id stored is that of the class on page 1, "kid",
    // and not of the first page.
    newProfile->onMade();
    EXPECT_EQ(profile->CurrentCharacterId(), "kid");
}

}  // namespace
}  // namespace Root
