#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/media/resources.h"
#include "engine/media/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_AssetsManager.h"
#include "game/data/profile/ROOT_Slot.h"
#include "game/data/sheets/CutscenesSpreadSheet.h"
#include "game/story/replay/IntroScenePreviewSlot.h"
#include "game/story/replay/OutroScenePreviewSlot.h"
#include "game/story/replay/ScenePreviewPopup.h"
#include "game/story/replay/ScenePreviewRectScroller.h"
#include "game/story/replay/ScenePreviewSlot.h"
#include "game/story/tests/ReplayTestSupport.h"
#include "game/ui/controls/Button.h"
#include "game/ui/controls/Image.h"
#include "game/ui/navigation/SelectableObject.h"

namespace Root {
namespace {

using testing_support::UITestScene;

// What one side of a slot shows: which parts are enabled, and its texts.
struct SideView {
    // The order of these fields is a contract: the constants, IntroOf and OutroOf all fill them by
    // position, and since all are bool, a swapped pair would still compile.
    bool interactable, movie, title, curtainTm, curtainMl, lock, titleMl, numberMl, watched;
    bool operator==(const SideView&) const = default;
};

// Names the fields when a comparison fails. It must stay in the namespace of SideView, because
// GoogleTest finds it through argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const SideView& v) {
    return out << "{interactable " << v.interactable << ", movie " << v.movie << ", title " << v.title << ", curtainTm "
               << v.curtainTm << ", curtainMl " << v.curtainMl << ", lock " << v.lock << ", titleMl " << v.titleMl
               << ", numberMl " << v.numberMl << ", watched " << v.watched << "}";
}

constexpr SideView UNSEEN{false, false, false, true, true, true, false, false, false};
// Differs from UNSEEN only in the second curtain, which stays off for a mystery location.
constexpr SideView UNSEEN_ML{false, false, false, true, false, true, false, false, false};
constexpr SideView SEEN{true, true, true, false, false, false, false, false, false};
constexpr SideView WATCHED{true, true, true, false, false, false, false, false, true};
// The ordinary title counts as enabled here although its text is empty for such a level; the two
// Ml texts carry the words instead.
constexpr SideView SEEN_ML{true, true, true, false, false, false, true, true, false};
constexpr SideView WATCHED_ML{true, true, true, false, false, false, true, true, true};

std::shared_ptr<engine::Sprite> Miniature(const std::string& name) {
    auto sprite = engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(4, 4));
    // The name is what slots search by, so it matters while the blank 4 by 4 picture does not.
    sprite->setName(name);
    return sprite;
}

ScenePreviewSlot::Miniatures Miniatures(const std::vector<std::string>& names) {
    ScenePreviewSlot::Miniatures miniatures;
    for (const std::string& name : names) miniatures.push_back(Miniature(name));
    return miniatures;
}

// A part that is not set reads as disabled, so a snapshot cannot tell a missing part from one
// switched off. The button gets no such check in IntroOf and OutroOf and must be present.
bool Enabled(const engine::Ptr<engine::Image>& part) { return part && part->enabled(); }
bool Enabled(const engine::Ptr<engine::Text>& part) { return part && part->enabled(); }

SideView IntroOf(const ScenePreviewSlot& slot) {
    return {slot.introButton->interactable(), Enabled(slot.introMovieIcon), Enabled(slot.introTitle),
            Enabled(slot.introCurtainTm),     Enabled(slot.introCurtainMl), Enabled(slot.introLockIcon),
            Enabled(slot.introTitleMl),       Enabled(slot.introNumberMl),  Enabled(slot.introWatchedIcon)};
}

SideView OutroOf(const ScenePreviewSlot& slot) {
    return {slot.outroButton->interactable(), Enabled(slot.outroMovieIcon), Enabled(slot.outroTitle),
            Enabled(slot.outroCurtainTm),     Enabled(slot.outroCurtainMl), Enabled(slot.outroLockIcon),
            Enabled(slot.outroTitleMl),       Enabled(slot.outroNumberMl),  Enabled(slot.outroWatchedIcon)};
}

class ScenePreviewTest : public testing_support::ReplayTest {
protected:
    void SetUp() override {
        ReplayTest::SetUp();
        engine::GameObject::create("Assets").addComponent<ROOT_AssetsManager>();
        engine::GameObject& templates = engine::GameObject::create("SlotTemplates");
        // The inactive parent keeps the templates themselves out of the running scene; only copies
        // made from them are shown.
        templates.setActive(false);
        ScenePreviewSlot* levelTemplate = AddSlotTemplate<ScenePreviewSlot>(templates, "Slot");
        ScenePreviewSlot* introTemplate = AddSlotTemplate<IntroScenePreviewSlot>(templates, "IntroSlot");
        ScenePreviewSlot* outroTemplate = AddSlotTemplate<OutroScenePreviewSlot>(templates, "OutroSlot");
        // The callback wires the popup's parts by reference to locals of SetUp and also fills the
        // fixture's scroller.
        popup = scene->AddPopup<ScenePreviewPopup>("ScenePreviewPopup", [&](ScenePreviewPopup& preview) {
            engine::GameObject& root = preview.gameObject();
            auto* scroll = UITestScene::AddRect("Scroll", &root).addComponent<engine::ScrollRect>();
            engine::GameObject& content = UITestScene::AddRect("Content", &scroll->gameObject());
            // The cast is unchecked and relies on AddRect creating its objects with a rect
            // transform.
            scroll->content = static_cast<engine::RectTransform*>(&content.transform());
            scroller = root.addComponent<ScenePreviewRectScroller>();
            scroller->containerRect = static_cast<engine::RectTransform*>(&scroll->gameObject().transform());
            preview.scrollLeftButton = UITestScene::AddRect("Left", &root).addComponent<engine::Button>();
            preview.scrollRightButton = UITestScene::AddRect("Right", &root).addComponent<engine::Button>();
            preview.slotTemplate = levelTemplate;
            preview.introSlotTemplate = introTemplate;
            preview.outroSlotTemplate = outroTemplate;
        });
        Tick();
    }

    template <class Slot>
    static Slot* AddSlotTemplate(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& object = UITestScene::AddRect(name, &parent);
        object.addComponent<SelectableObject>();
        Slot* slot = object.addComponent<Slot>();
        // The addresses of the slot's own fields are passed, so AddSide can create each part and
        // store it straight into the slot.
        AddSide(object, "Intro", slot->introButton, {&slot->introCurtainTm, &slot->introCurtainMl, &slot->introLockIcon,
                                                     &slot->introMovieIcon, &slot->introWatchedIcon},
                {&slot->introTitle, &slot->introTitleMl, &slot->introNumberMl});
        AddSide(object, "Outro", slot->outroButton, {&slot->outroCurtainTm, &slot->outroCurtainMl, &slot->outroLockIcon,
                                                     &slot->outroMovieIcon, &slot->outroWatchedIcon},
                {&slot->outroTitle, &slot->outroTitleMl, &slot->outroNumberMl});
        return slot;
    }
    // Builds one side of a slot: a button with a background, then one child object for each image
    // and text. The results are written through the pointers, so the slot must outlive the call.
    static void AddSide(engine::GameObject& slot, const std::string& name, engine::Ptr<Button>& button,
                        std::initializer_list<engine::Ptr<engine::Image>*> images,
                        std::initializer_list<engine::Ptr<engine::Text>*> texts) {
        engine::GameObject& side = UITestScene::AddRect(name, &slot);
        engine::GameObject& buttonObject = UITestScene::AddRect("Button", &side);
        buttonObject.addComponent<engine::Image>();
        button = buttonObject.addComponent<Button>();
        button->background = UITestScene::AddRect("Background", &buttonObject).addComponent<Image>();
        for (engine::Ptr<engine::Image>* image : images) *image = UITestScene::AddRect("Part", &side).addComponent<engine::Image>();
        for (engine::Ptr<engine::Text>* text : texts) *text = UITestScene::AddRect("Text", &side).addComponent<engine::Text>();
    }

    // A slot of the template on its own, initialised with the level.
    ScenePreviewSlot& LoneSlot(const ScenePreviewSlot& original, const std::string& levelName) {
        // Every call makes a new copy, so the states set in one table row do not carry over to the
        // next. Init comes before any UpdateState, as it tells the slot which level it shows.
        ScenePreviewSlot* slot = engine::instantiate(original);
        slot->gameObject().setActive(true);
        slot->Init(levelName);
        return *slot;
    }
    void OpenAndLoad() {
        popup->Open();
        // Opening alone is not enough: the tests look at the slots and miniatures only after these
        // three frames.
        Tick(3);
    }
    // Counts the objects under the scroll content and not the popup's own list, so slots created
    // twice would show up even if the list hid them.
    int SlotObjects() const { return popup->ScrollRect()->content->gameObject().childCount(); }

    ScenePreviewPopup* popup = nullptr;
    ScenePreviewRectScroller* scroller = nullptr;
};

TEST_F(ScenePreviewTest, LevelSidesShowCurtainsLocksAndMarksByWatchedValue) {
    struct Case {
        int watched;
        bool ml;
        SideView view;
    };
    // A value of -1 gives the same view as 0. Both sides of the level get the same value and must
    // give the same view.
    const std::vector<Case> cases{
        {-1, false, UNSEEN}, {0, false, UNSEEN}, {1, false, SEEN},       {2, false, WATCHED},
        {0, true, UNSEEN_ML}, {1, true, SEEN_ML}, {2, true, WATCHED_ML},
    };
    const auto miniatures = Miniatures({"1_2_Intro", "1_2_Outro"});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.watched) + (c.ml ? " ml" : ""));
        Record("1_2", c.watched, c.watched);
        // The set is replaced for each row, because the main manager is shared and a level left in
        // it would turn later rows into mystery locations.
        mainManager->mlLevels = c.ml ? std::set<std::string>{"1_2"} : std::set<std::string>{};
        ScenePreviewSlot& slot = LoneSlot(*popup->slotTemplate, "1_2");
        slot.UpdateState(miniatures);
        EXPECT_EQ(IntroOf(slot), c.view);
        EXPECT_EQ(OutroOf(slot), c.view);
        EXPECT_EQ(slot.introTitle->text(), c.ml ? "" : "level 2 intro");
        EXPECT_EQ(slot.outroTitle->text(), c.ml ? "" : "level 2 outro");
        EXPECT_EQ(slot.outroTitleMl->text(), c.ml ? "mysteryLocation" : "");
        EXPECT_EQ(slot.outroNumberMl->text(), c.ml ? "2" : "");
    }
}

TEST_F(ScenePreviewTest, ASideWithoutItsMiniatureHidesItsButton) {
    struct Case {
        std::vector<std::string> names;
        bool intro, outro;
    };
    // Names match as a whole and without regard to case: "1_2_INTRO" serves the intro of 1_2,
    // while "1_2_Intro_old" and a bare "Intro" do not, and neither does the picture of another
    // level.
    const std::vector<Case> cases{
        {{"1_2_Intro", "1_2_Outro"}, true, true},
        {{"1_2_INTRO"}, true, false},
        {{"1_2_outro", "1_3_Intro"}, false, true},
        {{"1_2_Intro_old", "Intro"}, false, false},
        {{}, false, false},
    };
    // Both cutscenes count as watched, so a hidden button can only come from the missing
    // miniature.
    Record("1_2", 2, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.size());
        const auto miniatures = Miniatures(c.names);
        ScenePreviewSlot& slot = LoneSlot(*popup->slotTemplate, "1_2");
        slot.UpdateState(miniatures);
        EXPECT_EQ(slot.introButton->gameObject().activeSelf(), c.intro);
        EXPECT_EQ(slot.outroButton->gameObject().activeSelf(), c.outro);
        if (c.intro) {
            // Compares the sprite itself, which shows that the button uses the picture from the
            // list and not a copy.
            EXPECT_EQ(slot.introButton->background->sprite(), ScenePreviewSlot::FindMiniature(miniatures, "1_2_Intro"));
        }
    }
}

TEST_F(ScenePreviewTest, ALevelTheStoryLevelsSheetLacksHasTitlesWithoutANumber) {
    ScenePreviewSlot& slot = LoneSlot(*popup->slotTemplate, "9_9");
    slot.UpdateState(Miniatures({"9_9_Intro"}));
    // The number is left out together with its space, so "level 2 intro" shrinks to "level intro".
    EXPECT_EQ(slot.introTitle->text(), "level intro");
    EXPECT_EQ(IntroOf(slot), UNSEEN) << "no record: never seen";
}

TEST_F(ScenePreviewTest, PrologueAndEpilogueShowTheirCutsceneOnTheIntroSideOnly) {
    struct Case {
        bool prologue;
        int watched;
        SideView intro;
        std::string title;
    };
    // The epilogue's row for 2 expects the same view as its row for 1, without the watched mark,
    // whereas the prologue's row for 2 has the mark.
    const SideView SEEN_GAME_UNWATCHED = SEEN;
    const std::vector<Case> cases{
        {true, 0, UNSEEN, "prologue"},   {true, 1, SEEN, "prologue"},   {true, 2, WATCHED, "prologue"},
        {false, 0, UNSEEN, "epilogue"},  {false, 1, SEEN, "epilogue"},  {false, 2, SEEN_GAME_UNWATCHED, "epilogue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prologue ? "prologue " : "epilogue ") + std::to_string(c.watched));
        ROOT_Slot& save = *profile->SelectedSlot();
        // The other cutscene watched to the end, so that nothing leaks across.
        save.isIntroWatched = c.prologue ? c.watched : 2;
        save.isOutroWatched = c.prologue ? 2 : c.watched;
        // The pictures of these two cutscenes have no level prefix, and the epilogue's is called
        // "Outro" although it appears on the intro side.
        const std::string picture = c.prologue ? "Intro" : "Outro";
        // The level name is empty, so the kind of template alone decides which cutscene the slot
        // stands for.
        ScenePreviewSlot& slot = LoneSlot(c.prologue ? *popup->introSlotTemplate : *popup->outroSlotTemplate, "");
        slot.UpdateState(Miniatures({picture}));
        EXPECT_EQ(IntroOf(slot), c.intro);
        EXPECT_EQ(slot.introTitle->text(), c.title);
        EXPECT_EQ(OutroOf(slot), UNSEEN);
        EXPECT_EQ(slot.outroTitle->text(), "");
        EXPECT_TRUE(slot.introButton->gameObject().activeSelf());
        EXPECT_TRUE(slot.outroButton->gameObject().activeSelf()) << "the locked side shows the same picture";
    }
}

TEST_F(ScenePreviewTest, OpeningTwiceMakesTheSlotsOnceAndUpdatesThem) {
    const CutscenesSpreadSheet* cutscenes = main->CutscenesSpreadSheet();
    // An assertion and not an expectation, because the counts below hold only if both extra slots
    // exist.
    ASSERT_TRUE(cutscenes && cutscenes->IsIntroAvailable() && cutscenes->IsOutroAvailable()) << "the demo has both";
    const int extra = 2;  // the prologue and the epilogue
    const int levels = static_cast<int>(profile->AllLevelsDatas()->size());

    OpenAndLoad();
    ASSERT_TRUE(popup->populated);
    EXPECT_EQ(SlotObjects(), levels + extra);
    ASSERT_EQ(static_cast<int>(popup->Slots().size()), levels + extra);
    EXPECT_FALSE(popup->sceneMiniatures.empty()) << "the shipped miniatures folder";
    EXPECT_EQ(popup->StartSlot(), popup->Slots().front()->getComponent<SelectableObject>());
    EXPECT_NE(dynamic_cast<IntroScenePreviewSlot*>(popup->Slots().front().get()), nullptr);
    EXPECT_NE(dynamic_cast<OutroScenePreviewSlot*>(popup->Slots().back().get()), nullptr);
    // Starts at 1 to step over the prologue at the front; the levels then follow in the profile's
    // own order, with the epilogue last.
    size_t index = 1;
    for (const auto& [level, record] : *profile->AllLevelsDatas()) {
        EXPECT_EQ(popup->Slots()[index++]->LevelName(), level);
    }
    // This pointer is kept across closing and reopening, to show later that the slot was updated
    // and not replaced.
    ScenePreviewSlot* slot = popup->GetSlotByLevel("1_2");
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->introWatchedIcon->enabled());

    popup->Close();
    EXPECT_TRUE(popup->sceneMiniatures.empty());
    // Called by hand to end the closing animation before the popup is opened again.
    popup->OnAnimationFinish();
    // The record changes while the popup is closed, so the mark expected below can only come from
    // the update on reopening.
    Record("1_2", 2, 0);
    OpenAndLoad();
    EXPECT_EQ(SlotObjects(), levels + extra);
    EXPECT_EQ(popup->GetSlotByLevel("1_2"), slot) << "the same slots";
    EXPECT_TRUE(slot->introWatchedIcon->enabled()) << "updated from the profile";
    EXPECT_EQ(popup->GetSlotByLevel("no_level"), nullptr);
}

TEST_F(ScenePreviewTest, ScrollButtonsAndTheScrollerPushTheGallerySideways) {
    popup->scrollLeftButton->onClick.invoke();
    // The left button moves the content to the right, hence the positive speed, and brings the
    // slots on the left into view.
    EXPECT_EQ(popup->ScrollRect()->velocity(), (engine::Vector2{2000, 0}));
    popup->scrollRightButton->onClick.invoke();
    EXPECT_EQ(popup->ScrollRect()->velocity(), (engine::Vector2{-2000, 0}));

    ASSERT_EQ(popup->RectScroller(), scroller);
    engine::GameObject& target = UITestScene::AddRect("Target", scene->mainCanvas);
    auto& targetRect = static_cast<engine::RectTransform&>(target.transform());
    targetRect.setSizeDelta({10, 10});
    scroller->containerRect->setSizeDelta({400, 400});
    target.transform().setPosition(scroller->containerRect->position());
    EXPECT_TRUE(scroller->IfObjectFitsRect(target));
    // The container is 400 wide, so a shift of 300 from the middle puts the 10 wide target well
    // past the edge at 200.
    target.transform().setPosition(scroller->containerRect->position() + engine::Vector3{300, 0, 0});
    EXPECT_FALSE(scroller->IfObjectFitsRect(target)) << "outside the visible area";
    EXPECT_FALSE(scroller->IfObjectFitsRect(engine::GameObject::create("NoRect"))) << "no rect transform";
    for (const float x : {500.0f, -500.0f}) {
        target.transform().setLocalPosition({x, 0, 0});
        scroller->ScrollToObject(target);
        // A target on the right needs the content to move left, so the sign of the speed is
        // opposite to that of x.
        EXPECT_EQ(popup->ScrollRect()->velocity().x, x > 0 ? -2000 : 2000) << x;
    }
}

TEST_F(ScenePreviewTest, SlotButtonsReplayOnlyTheChosenCutscene) {
    struct Case {
        std::string level;  // empty: the prologue
        bool outro;
        std::string played;
        // The flag of the cutscene to be shown stays false and the other one is true: choosing the
        // intro of 1_2 gives false and true.
        bool skipIntro, skipOutro;
    };
    const std::vector<Case> cases{
        {"1_2", false, "1_2", false, true},
        {"1_2", true, "1_2", true, false},
        {"", false, "game intro", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played + (c.outro ? " outro" : " intro"));
        // The launcher keeps its flags between rows, so they are cleared first; a true value
        // afterwards was set by the click.
        launcher->SetSkipIntro(false);
        launcher->SetSkipOutro(false);
        launcher->SetSkipGameplay(false);
        mainManager->played.clear();
        ScenePreviewSlot& slot = LoneSlot(c.level.empty() ? *popup->introSlotTemplate : *popup->slotTemplate, c.level);
        (c.outro ? slot.outroButton : slot.introButton)->onClick.invoke();
        EXPECT_EQ(mainManager->played, std::vector<std::string>{c.played});
        EXPECT_EQ(launcher->SkipIntro(), c.skipIntro);
        EXPECT_EQ(launcher->SkipOutro(), c.skipOutro);
        // Gameplay is skipped in every row, the prologue included, since a replay shows a cutscene
        // and not the level.
        EXPECT_TRUE(launcher->SkipGameplay());
    }
}

TEST_F(ScenePreviewTest, TheShippedSlotTemplatesHaveEveryPartSet) {
    const std::vector<std::string> names{"ScenePreviewSlot", "ScenePreviewIntroSlot", "ScenePreviewOutroSlot"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto origin = engine::Resources::load<engine::GameObject>("UI/" + name);
        ASSERT_NE(origin, nullptr);
        ScenePreviewSlot* slot = origin->getComponent<ScenePreviewSlot>();
        ASSERT_NE(slot, nullptr);
        // Only the plain level slot gets a level name; the other two are initialised with an empty
        // one, as in the tests above.
        ScenePreviewSlot& copy = LoneSlot(*slot, name == "ScenePreviewSlot" ? "1_2" : "");
        // The copy is checked next to the shipped template, because instantiating must carry over
        // the links to the parts as well.
        for (const ScenePreviewSlot* s : {slot, &copy}) {
            EXPECT_TRUE(s->introButton && s->introButton->background && s->outroButton && s->outroButton->background);
            EXPECT_TRUE(s->introCurtainTm && s->introCurtainMl && s->introLockIcon && s->introMovieIcon && s->introWatchedIcon);
            EXPECT_TRUE(s->outroCurtainTm && s->outroCurtainMl && s->outroLockIcon && s->outroMovieIcon && s->outroWatchedIcon);
            EXPECT_TRUE(s->introTitle && s->introTitleMl && s->introNumberMl && s->outroTitle && s->outroTitleMl && s->outroNumberMl);
        }
        EXPECT_NE(copy.getComponent<SelectableObject>(), nullptr);
        copy.UpdateState({});
        // The demo profile has no watched outro here, and the two extra templates keep their outro
        // side locked, so one view fits all three. It reads the enabled flags of the parts, which
        // do not depend on a miniature being found.
        EXPECT_EQ(OutroOf(copy), UNSEEN);
    }
}

}  // namespace
}  // namespace Root
