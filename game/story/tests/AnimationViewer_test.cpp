/*
 * Drives a debug screen that shows an actor's animations as looping skeletons, with its object
 * tree built in code and its frames ticked by hand. The base fixture wires the viewer to a row
 * template and a slot template; tests store two preference texts, show the viewer, tick the loop
 * and read the lists back. The texts must be stored before the first shown frame, because that
 * frame rebuilds the lists from them. Static state such as resources, displays and the bundle flag
 * outlives a test, so the fixture's destructor resets it. Row paging and single slots have
 * fixtures of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/base/app.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/media/asset_bundle.h"
#include "engine/media/camera.h"
#include "engine/media/resources.h"
#include "engine/media/screen.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_data.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/tests/CoreTestKit.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/story/debug/AnimationViewer.h"
#include "game/story/debug/AnimationViewerList.h"
#include "game/story/debug/AnimationViewerSlot.h"
#include "game/story/tests/ActorTestSupport.h"
#include "game/ui/controls/Button.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/navigation/InputView.h"

namespace Root {
namespace {

using testing_support::AddSkeleton;

// Names the viewer the way the debug tools do, so a list's close button finds it.
class StubDebugTools : public testing_support::NullDebugTools {
public:
    engine::GameObject* AnimationViewer() const override { return viewer.get(); }
    // An engine pointer turns empty once its object is destroyed, so this stub does not keep the
    // viewer alive.
    engine::Ptr<engine::GameObject> viewer;
};

// The rect transform is handed over at creation, which is why later code can fetch it with
// getComponent without adding it first. A null parent makes a root object.
engine::GameObject& rectObject(const std::string& name, engine::GameObject* parent) {
    return engine::GameObject::create(name, parent, std::make_unique<engine::RectTransform>());
}

// A customer skeleton of our own: a slot named walk_fast, and animations drawn left of, across or right of
// the origin.
constexpr const char* kViewerSkeleton = R"({
  "width": 1, "height": 2,
  "bones": ["root"],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "skins": [{"name": "default", "attachments": {"body": ["body"]}}],
  "animations": [
    {"name": "ambient", "duration": 1},
    {"name": "idle", "duration": 1},
    {"name": "walk_fast", "duration": 0.5},
    {"name": "Talk", "duration": 1},
    {"name": "peek", "duration": 1, "bounds": {"x": 0, "y": 0, "width": 1, "height": 2}},
    {"name": "lean", "duration": 0, "bounds": {"x": -0.05, "y": 0, "width": 1, "height": 2}}
  ]
})";

// The viewer on a canvas, with row and slot templates as a screen would hold them, over the demo actors.
class AnimationViewerTest : public testing::Test {
protected:
    // Every reference is assigned here, before any frame has run, so the viewer's first frame
    // finds its controls and templates in place. The actor dropdown starts empty; options it gains
    // later come from the viewer or from a test.
    AnimationViewerTest() {
        engine::Paths::setShipped(std::filesystem::path(GAME_SOURCE_DIR) / "assets");
        canvas = &rectObject("Canvas", nullptr);
        BuildRowTemplate();
        BuildSlotTemplate();
        viewerObject = &rectObject("AnimationViewer", canvas);
        listParent = &rectObject("Lists", viewerObject);
        filter = rectObject("Filter", viewerObject).addComponent<engine::InputField>();
        actors = rectObject("Actors", viewerObject).addComponent<engine::Dropdown>();
        skeletons = rectObject("Skeletons", viewerObject).addComponent<engine::Dropdown>();
        // The order matters: the dropdown's value is passed on as the skeleton index, so S is 0, E
        // is 1, N is 2, Sit is 3 and Boat is 4.
        skeletons->addOptions(std::vector<std::string>{"S", "E", "N", "Sit", "Boat"});
        populate = rectObject("Populate", viewerObject).addComponent<engine::Button>();
        clear = rectObject("Clear", viewerObject).addComponent<engine::Button>();
        changeScreen = rectObject("ChangeScreen", viewerObject).addComponent<engine::Button>();
        close = rectObject("Close", viewerObject).addComponent<engine::Button>();
        viewer = viewerObject->addComponent<AnimationViewer>();
        viewer->slotListTemplate = rowTemplate;
        viewer->slotTemplate = slotTemplate;
        viewer->horizontalListParent = &listParent->transform();
        viewer->animationFilter = filter;
        viewer->actorDropdown = actors;
        viewer->skeletonDropdown = skeletons;
        viewer->populateButton = populate;
        viewer->clearButton = clear;
        viewer->changeScreenButton = changeScreen;
        viewer->closeButton = close;
    }
    // The body runs before the members are destroyed, so the loop and the scoped game state still
    // exist during these resets. A setting left behind here, such as the bundle flag, would change
    // how the next test loads its actors.
    ~AnimationViewerTest() override {
        engine::SkeletonDataAssets::clear();
        engine::Resources::clear();
        engine::Display::reset();
        engine::app::reset();
        Mechanics::MechanicsConnector::ResetForTests();
        CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES = false;
    }

    // A 1000 wide row whose first child holds the slots and is what its scroll view moves.
    void BuildRowTemplate() {
        rowTemplate = &rectObject("RowTemplate", nullptr);
        // Templates stay inactive. The copies made from them are expected to be active, which the
        // populate test checks slot by slot.
        rowTemplate->setActive(false);
        rowTemplate->getComponent<engine::RectTransform>()->setSizeDelta({1000, 300});
        // This has to be created before the buttons below, because a test looks for the slots'
        // parent as child 0 of the row.
        engine::GameObject& content = rectObject("Slots", rowTemplate);
        content.getComponent<engine::RectTransform>()->setSizeDelta({5000, 300});  // wider than the row
        auto* scroll = rowTemplate->addComponent<engine::ScrollRect>();
        scroll->content = content.getComponent<engine::RectTransform>();
        auto* list = rowTemplate->addComponent<AnimationViewerList>();
        list->contentTransform = &content.transform();
        list->closeButton = rectObject("Close", rowTemplate).addComponent<Button>();
        list->forwardButton = rectObject("Forward", rowTemplate).addComponent<Button>();
        list->rewindButton = rectObject("Rewind", rowTemplate).addComponent<Button>();
    }
    // The slot's references point at its own children, so each copy must end up with its own
    // graphic, label and button. The populate test would notice sharing, since it compares every
    // slot's playing animation with that slot's label.
    void BuildSlotTemplate() {
        slotTemplate = &rectObject("SlotTemplate", nullptr);
        slotTemplate->setActive(false);
        auto* slot = slotTemplate->addComponent<AnimationViewerSlot>();
        slot->SlotRectangle = slotTemplate->getComponent<engine::RectTransform>();
        slot->SkeletalGraphic = rectObject("Skeleton", slotTemplate).addComponent<engine::SkeletonGraphic>();
        slot->AnimationName = rectObject("Name", slotTemplate).addComponent<engine::Text>();
        slot->CopyButton = rectObject("Copy", slotTemplate).addComponent<engine::Button>();
    }

    // Both texts are lists in which each entry ends with an @, paired by position:
    // "customer@waiter@" with "0@1@" means customer with skeleton 0 and waiter with skeleton 1.
    static void Store(const std::string& actorsText, const std::string& skeletonsText) {
        engine::Prefs::instance().setString(AnimationViewer::ACTORS_KEY, actorsText);
        engine::Prefs::instance().setString(AnimationViewer::SKELETONS_KEY, skeletonsText);
    }
    static std::string Stored(const char* key) { return engine::Prefs::instance().getString(key); }

    // The first Show runs the viewer's first frame.
    void ShowAndStart() {
        viewer->Show();
        // This frame reads the stored texts and fills the actor dropdown, so a test calls Store or
        // adds options of its own before coming here.
        loop.tick(0.25);
    }
    AnimationViewerList& List(size_t index) const {
        // The fatal ASSERT macros need a void function, so this check only records the failure.
        // The at() below then throws on a bad index instead of reading past the end.
        EXPECT_LT(index, viewer->HorizontalLists().size());
        return *viewer->HorizontalLists().at(index);
    }
    // Looks at the first slot only, as the slots of a list share one skeleton. A list without
    // slots makes at() throw, while a graphic without data gives an empty name.
    static std::string ShownData(const AnimationViewerList& list) {
        const auto& data = list.slots.at(0)->SkeletalGraphic->data();
        return data ? data->name() : "";
    }
    static std::vector<std::string> SlotNames(const AnimationViewerList& list, bool shownOnly = false) {
        std::vector<std::string> names;
        for (const auto& slot : list.slots) {
            // Filtered slots are switched off rather than removed, so the object's own active flag
            // tells whether a slot is shown.
            if (!shownOnly || slot->gameObject().activeSelf()) names.push_back(slot->AnimationName->text());
        }
        return names;
    }

    // Declared first and therefore destroyed last, after the loop and the plain pointers below.
    // Those pointers own nothing; the objects belong to the engine.
    testing_support::ScopedGameState state{"animation-viewer"};
    engine::Loop loop;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* rowTemplate = nullptr;
    engine::GameObject* slotTemplate = nullptr;
    engine::GameObject* viewerObject = nullptr;
    engine::GameObject* listParent = nullptr;
    engine::InputField* filter = nullptr;
    engine::Dropdown* actors = nullptr;
    engine::Dropdown* skeletons = nullptr;
    engine::Button* populate = nullptr;
    engine::Button* clear = nullptr;
    engine::Button* changeScreen = nullptr;
    engine::Button* close = nullptr;
    AnimationViewer* viewer = nullptr;
};

TEST_F(AnimationViewerTest, StaysHiddenUntilShownAndLeavesTheStoredListsAlone) {
    Store("customer@", "0@");
    // This tick passes while the viewer is hidden, which shows that a frame alone does not trigger
    // the rebuild.
    loop.tick(0.25);
    EXPECT_FALSE(viewerObject->activeSelf());
    EXPECT_TRUE(viewer->HorizontalLists().empty()) << "its first frame waits for the first Show";
    ShowAndStart();
    EXPECT_TRUE(viewerObject->activeSelf());
    EXPECT_EQ(viewer->HorizontalLists().size(), 1u);
}

struct StoredCase {
    const char* name;
    const char* actors;
    const char* skeletons;
    // Each string joins the two with a space, for example "customer customer_e" for the actor
    // customer with index 1.
    std::vector<std::string> rebuilt;  // actor and shown skeleton data of each list
    const char* actorsAfter;
    const char* skeletonsAfter;
};

class StoredListsTest : public AnimationViewerTest, public testing::WithParamInterface<StoredCase> {};

// Besides rebuilding the lists, the first frame leaves the stored texts holding just the entries
// that worked. With "customer@waiter@" and "1@x@", customer gets index 1 and the east skeleton, x
// is no number so waiter is dropped, and "customer@" and "1@" remain.
TEST_P(StoredListsTest, RebuildsEveryWholeEntryAndSkipsTheRest) {
    const StoredCase& c = GetParam();
    Store(c.actors, c.skeletons);
    ShowAndStart();
    std::vector<std::string> rebuilt;
    for (const auto& list : viewer->HorizontalLists()) rebuilt.push_back(list->actorName + " " + ShownData(*list));
    EXPECT_EQ(rebuilt, c.rebuilt);
    EXPECT_EQ(Stored(AnimationViewer::ACTORS_KEY), c.actorsAfter);
    EXPECT_EQ(Stored(AnimationViewer::SKELETONS_KEY), c.skeletonsAfter);
}

// Dropping an entry must remove both halves of the pair. In EmptyActor the blank name takes its 0
// along, leaving chef with 2; in NoSkeletonEntry waiter has no index at its position and goes too.
// The lambda turns the case name into the test's suffix, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Entries, StoredListsTest,
    testing::Values(
        StoredCase{"UnparsableSkeleton", "customer@waiter@", "1@x@", {"customer customer_e"}, "customer@", "1@"},
        StoredCase{"EmptyActor", "@chef@", "0@2@", {"chef chef_n"}, "chef@", "2@"},
        StoredCase{"TwoLists", "waiter@chef@", "0@3@", {"waiter waiter_s", "chef chef_sit"}, "waiter@chef@", "0@3@"},
        StoredCase{"NoSkeletonEntry", "customer@waiter@", "2@", {"customer customer_n"}, "customer@", "2@"},
        StoredCase{"NothingStored", "", "", {}, "", ""}),
    [](const testing::TestParamInfo<StoredCase>& info) { return info.param.name; });

TEST_F(AnimationViewerTest, APopulatedListHoldsALoopingSlotPerAnimationOfTheFacing) {
    ShowAndStart();
    // The number at the end of the name does not take part in choosing the skeleton: customer_2
    // with index 1 shows customer_e. The full name is still what the list and the stored text
    // keep.
    viewer->Populate("customer_2", 1);
    AnimationViewerList& list = List(0);
    EXPECT_EQ(list.actorName, "customer_2");
    EXPECT_EQ(list.skeletonName, "1");
    EXPECT_EQ(SlotNames(list), (std::vector<std::string>{"ambient", "idle", "walk", "talk", "work", "cash", "eat", "drink",
                                                         "read", "no"}));
    EXPECT_EQ(list.slots[0]->gameObject().parent(), list.gameObject().child(0));
    for (const auto& slot : list.slots) {
        const engine::SkeletonGraphic& graphic = *slot->SkeletalGraphic;
        EXPECT_TRUE(slot->gameObject().activeSelf());
        EXPECT_EQ(graphic.data()->name(), "customer_e");
        // Unscaled time keeps the previews moving when the game's time scale is lowered or zero.
        EXPECT_TRUE(graphic.unscaledTime);
        // A fatal check, because the next two lines dereference the track entry.
        ASSERT_NE(graphic.state().current(0), nullptr);
        EXPECT_EQ(graphic.state().current(0)->animationName(), slot->AnimationName->text());
        EXPECT_TRUE(graphic.state().current(0)->loop());
    }
    EXPECT_EQ(Stored(AnimationViewer::ACTORS_KEY), "customer_2@");
}

TEST_F(AnimationViewerTest, SkeletonIndexesOutsideTheFacingsShowTheSouthSkeletonAndKeepTheirIndex) {
    ShowAndStart();
    // Index 4 is absent here and is covered by the enum test below. 5 and -1 both fall back to the
    // south skeleton.
    const std::vector<std::pair<int, std::string>> cases{
        {0, "waiter_s"}, {1, "waiter_e"}, {2, "waiter_n"}, {3, "waiter_sit"}, {5, "waiter_s"}, {-1, "waiter_s"}};
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& [index, shown] = cases[i];
        viewer->Populate("waiter", index);
        EXPECT_EQ(ShownData(List(i)), shown) << index;
        // The list keeps the number it was given, not the one it fell back to, so the stored text
        // ends in "5@-1@" and a later rebuild would ask for the same indexes again.
        EXPECT_EQ(List(i).skeletonName, std::to_string(index));
    }
    EXPECT_EQ(Stored(AnimationViewer::SKELETONS_KEY), "0@1@2@3@5@-1@");
}

// Needs no fixture because the mapping is a static function. 0 gives S in the same way as 5, -1
// and 99 do, so an index out of range cannot be told from a real south by the result.
TEST(AnimationViewerSkeletonType, OnlyTheFacingsOneToFourAreChosenByIndex) {
    const std::vector<std::pair<int, SkeletonType>> cases{
        {0, SkeletonType::S},   {1, SkeletonType::E}, {2, SkeletonType::N},  {3, SkeletonType::Sit},
        {4, SkeletonType::Boat}, {5, SkeletonType::S}, {-1, SkeletonType::S}, {99, SkeletonType::S}};
    for (const auto& [index, type] : cases) EXPECT_EQ(AnimationViewer::SetSkeletonType(index), type) << index;
}

TEST_F(AnimationViewerTest, ActorsWithoutAUsableTemplateAreLoggedAndAddNoList) {
    ShowAndStart();
    for (const char* name : {"nobody", "cat", "../customer", ""}) {
        // A fresh capture for each name makes the count start at zero, so an error from one name
        // cannot satisfy the check for the next. More than one error per name is accepted.
        engine::LogCapture log;
        viewer->Populate(name, 0);
        EXPECT_GE(log.count(engine::LogLevel::Error), 1u) << name;
    }
    EXPECT_TRUE(viewer->HorizontalLists().empty());
    // No row object may be left under the parent either, so a failed call has to leave the
    // hierarchy as it was, not just the list of lists.
    EXPECT_EQ(listParent->childCount(), 0);
}

TEST_F(AnimationViewerTest, AnActorTemplateWithoutASkeletalAnimationIsLoggedAndSkipped) {
    const std::filesystem::path resources = state.dataFolder() / "resources";
    std::filesystem::create_directories(resources / "Actors");
    std::ofstream(resources / "Actors" / "ghost.json")
        << R"({"objects": [{"name": "ghost", "components": [{"type": "Root.ROOT_Actor"}]}]})";
    // From here on the resources folder holds this one template, which is why exactly one option
    // is expected below. The switch must come before the first frame, since that is when the
    // templates are gathered.
    engine::Paths::setResources(resources);
    // The failing actor arrives through the stored texts, so this also covers a rebuild that meets
    // an actor it cannot show.
    Store("ghost@", "0@");
    engine::LogCapture log;
    ShowAndStart();
    EXPECT_TRUE(log.contains("ghost"));
    EXPECT_TRUE(viewer->HorizontalLists().empty());
    EXPECT_EQ(actors->options().size(), 1u) << "an actor template is offered even when it cannot be shown";
}

TEST_F(AnimationViewerTest, ABundleTheViewerOpensItselfIsKeptUntilClear) {
    // Shipped files holding the demo skeletons and one actor bundle with the full actor name as its asset.
    const std::filesystem::path shipped = state.dataFolder() / "shipped";
    const std::filesystem::path bundle = shipped / CONSTANTS::ASSET_BUNDLES_DIR() / "ab_customer";
    std::filesystem::create_directories(bundle);
    // The shipped root moves to a temporary folder, and the skeleton data must still be found
    // below it, hence the link to the real folder.
    std::filesystem::create_directory_symlink(std::filesystem::path(GAME_SOURCE_DIR) / "assets" / "skeletons",
                                              shipped / "skeletons");
    std::filesystem::copy_file(std::filesystem::path(GAME_SOURCE_DIR) / "assets/resources/Actors/customer.json",
                               bundle / "Customer_2.json");
    engine::Paths::setShipped(shipped);
    // Has to be set before the first Populate, as it decides whether actors come from bundles. The
    // fixture's destructor sets it back to false.
    CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES = true;
    ShowAndStart();

    // All three calls go to the same bundle. The first two find the asset and add a list each; the
    // third finds no asset of its name and adds none, so two lists and one opened bundle remain.
    viewer->Populate("Customer_2", 0);
    viewer->Populate("Customer_2", 1);
    viewer->Populate("Customer_3", 0);
    ASSERT_EQ(viewer->HorizontalLists().size(), 2u) << "the bundle has no Customer_3";
    EXPECT_EQ(ShownData(List(1)), "customer_e");
    ASSERT_EQ(viewer->ViewerOnlyAssetBundles().size(), 1u) << "opened once";
    // This shared copy keeps the bundle object alive after Clear has emptied the viewer's
    // collection, so isLoaded can still be asked and shows that it was really unloaded.
    const std::shared_ptr<engine::AssetBundle> opened = viewer->ViewerOnlyAssetBundles()[0];
    EXPECT_EQ(opened->name(), "ab_customer");
    viewer->Clear();
    EXPECT_TRUE(viewer->ViewerOnlyAssetBundles().empty());
    EXPECT_FALSE(opened->isLoaded());
}

TEST_F(AnimationViewerTest, TheActorChoiceOffersEveryActorTemplateAfterItsOwnOptions) {
    // Added before the first frame, so the viewer must append its actors and not replace what is
    // there. The options become "-" at 0, chef at 1, customer at 2, kid at 3 and waiter at 4.
    actors->addOptions(std::vector<std::string>{"-"});
    ShowAndStart();
    std::vector<std::string> offered;
    for (const auto& option : actors->options()) offered.push_back(option.text);
    EXPECT_EQ(offered, (std::vector<std::string>{"-", "chef", "customer", "kid", "waiter"})) << "the cat is no actor";

    // Value 2 picks customer only because "-" is counted as well; in the other dropdown 2 is N, so
    // the button press builds customer_n.
    actors->setValue(2);
    skeletons->setValue(2);
    populate->press();
    ASSERT_EQ(viewer->HorizontalLists().size(), 1u);
    EXPECT_EQ(List(0).actorName, "customer");
    EXPECT_EQ(ShownData(List(0)), "customer_n");
}

struct FilterCase {
    const char* filter;
    std::vector<std::string> shown;
};

TEST_F(AnimationViewerTest, TheFilterShowsTheSlotsWhoseNamesContainItInAnyCase) {
    // Replaces the customer's south skeleton and so must come before Populate, which reads the
    // data.
    AddSkeleton("customer_s", kViewerSkeleton);
    ShowAndStart();
    viewer->Populate("customer", 0);
    // Index 5 falls back to the south skeleton, so both lists hold the same six animations and one
    // filter text must act on both alike.
    viewer->Populate("customer", 5);
    // The cases run in order on the same lists. "zzz" hides every slot, and the empty text after
    // it must bring all six back in their original order.
    const std::vector<FilterCase> cases{{"WALK", {"walk_fast"}},
                                        {"k_F", {"walk_fast"}},
                                        {"talk", {"Talk"}},
                                        {"zzz", {}},
                                        {"", {"ambient", "idle", "walk_fast", "Talk", "peek", "lean"}}};
    for (const FilterCase& c : cases) {
        filter->setText(c.filter);
        for (size_t i = 0; i < 2; ++i) EXPECT_EQ(SlotNames(List(i), true), c.shown) << c.filter << " list " << i;
    }
}

// The viewer sizes a slot from the bounds its animation reaches. peek starts at x 0 and lean at
// -0.05, and both get 500 by 0, so a tiny overhang to the left still counts as right of the
// origin. idle names no bounds and keeps 100 by 100.
TEST_F(AnimationViewerTest, OnlyASkeletonWhollyRightOfItsOriginWidensItsSlot) {
    AddSkeleton("customer_s", kViewerSkeleton);
    ShowAndStart();
    viewer->Populate("customer", 0);
    const std::vector<std::pair<std::string, engine::Vector2>> sizes{
        {"idle", {100, 100}}, {"peek", {500, 0}}, {"lean", {500, 0}}};
    for (const auto& slot : List(0).slots) {
        for (const auto& [name, size] : sizes) {
            if (slot->AnimationName->text() != name) continue;
            EXPECT_EQ(slot->SlotRectangle->sizeDelta(), size) << name;
        }
    }
    // No tick separates Populate from this check, so the time of 1 was added inside the call while
    // measuring. Slot 0 is ambient, whose duration is 1, hence one full cycle.
    const engine::TrackEntry* playing = List(0).slots[0]->SkeletalGraphic->state().current(0);
    ASSERT_NE(playing, nullptr);
    EXPECT_NEAR(playing->trackTime(), 1, 1e-4) << "one full cycle measured, looping on";
}

TEST_F(AnimationViewerTest, ClearEmptiesTheListsAndBothStoredTexts) {
    Store("customer@waiter@", "0@1@");
    ShowAndStart();
    ASSERT_EQ(viewer->HorizontalLists().size(), 2u);
    clear->press();
    // The children are counted after a frame has run, so the rows only have to be gone by then.
    loop.tick(0.25);
    EXPECT_TRUE(viewer->HorizontalLists().empty());
    EXPECT_EQ(listParent->childCount(), 0);
    // The key must survive with an empty text; hasKey tells that apart from a deleted key.
    EXPECT_TRUE(engine::Prefs::instance().hasKey(AnimationViewer::ACTORS_KEY));
    EXPECT_EQ(Stored(AnimationViewer::ACTORS_KEY), "");
    EXPECT_EQ(Stored(AnimationViewer::SKELETONS_KEY), "");
}

TEST_F(AnimationViewerTest, AListsCloseButtonRemovesItThroughTheDebugToolsViewer) {
    // The close button asks the debug tools for the viewer instead of holding a reference to it,
    // so the stub has to exist and name the viewer before the press.
    engine::GameObject::create("Debug").addComponent<StubDebugTools>()->viewer = viewerObject;
    Store("customer@waiter@chef@", "0@1@2@");
    ShowAndStart();
    loop.tick(0.25);  // the rows' first frame
    // Removes the middle of three lists, so its name and its index must both leave the stored
    // texts at the same position: "0@1@2@" becomes "0@2@", and chef moves up to index 1.
    List(1).closeButton->press();
    loop.tick(0.25);
    ASSERT_EQ(viewer->HorizontalLists().size(), 2u);
    EXPECT_EQ(List(0).actorName, "customer");
    EXPECT_EQ(List(1).actorName, "chef");
    EXPECT_EQ(Stored(AnimationViewer::ACTORS_KEY), "customer@chef@");
    EXPECT_EQ(Stored(AnimationViewer::SKELETONS_KEY), "0@2@");
    EXPECT_EQ(listParent->childCount(), 2);
}

TEST_F(AnimationViewerTest, ShowAndHideTakeTheControllerFocusAndPauseThePlayingMode) {
    auto* input = engine::GameObject::create("Input").addComponent<ROOT_InputManager>();
    auto* previous = engine::GameObject::create("Map").addComponent<InputView>();
    // A view must already have the focus before the viewer opens, as hiding is expected to hand it
    // back to that one.
    input->SetView(previous);
    Mechanics::MechanicsConnector::Init();
    auto* level = engine::GameObject::create("Level").addComponent<Mechanics::testing_support::LevelManagerStandIn>();
    // The pause goes through the current mechanic's level manager, so the model needs its manager
    // and the mechanic must be selected before Show.
    Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE)->SetLevelManager(level);
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);

    ShowAndStart();
    EXPECT_EQ(input->CurrentView(), viewer);
    EXPECT_EQ(level->pauses, std::vector<std::string>{"pause"});
    close->press();
    EXPECT_FALSE(viewerObject->activeSelf());
    EXPECT_EQ(input->CurrentView(), previous);
    EXPECT_EQ(level->pauses, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(AnimationViewerTest, TheScreenMovesToASecondDisplayOnlyWhenThereIsOne) {
    auto* cameras = engine::GameObject::create("Cameras").addComponent<ROOT_CameraManager>();
    auto* tools = engine::GameObject::create("ToolsCamera").addComponent<engine::Camera>();
    cameras->toolsCamera = tools;
    ShowAndStart();
    changeScreen->press();
    // Displays are numbered from 0, so with a single display the camera stays on 0 and the button
    // remains for a later try.
    EXPECT_EQ(tools->targetDisplay, 0);
    EXPECT_TRUE(changeScreen->gameObject().activeSelf()) << "one display: nothing happens";

    engine::Display::setCount(2);
    changeScreen->press();
    // With two displays, index 1 is the second. It has to be activated as well as targeted, and
    // the button then hides itself because there is nothing left to switch.
    EXPECT_TRUE(engine::Display::isActive(1));
    EXPECT_EQ(tools->targetDisplay, 1);
    EXPECT_EQ(tools->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_FALSE(changeScreen->gameObject().activeSelf());
}

// --- List rows ---

class AnimationViewerListTest : public AnimationViewerTest {
protected:
    // Runs after the base constructor, so each row test starts with one customer list, added when
    // the viewer's own first frame is already over.
    void SetUp() override {
        ShowAndStart();
        viewer->Populate("customer", 0);
        list = &List(0);
        loop.tick(0.05);  // the row's first frame
        content = list->contentTransform.get();
        scroll = list->getComponent<engine::ScrollRect>();
    }
    static void Hold(Button& button, bool down) {
        engine::PointerEventData pointer;
        // The handlers are called directly with a default event, so no pointer position or hit
        // test is involved.
        down ? button.onPointerDown(pointer) : button.onPointerUp(pointer);
    }
    void HoldFor(Button& button, double seconds) {
        Hold(button, true);
        // Summing 0.05 leaves rounding errors, and the small margin stops them from adding a tick:
        // 0.1 seconds gives exactly two ticks, at held 0 and 0.05.
        for (double held = 0; held < seconds - 1e-9; held += 0.05) loop.tick(0.05);
        Hold(button, false);
    }

    AnimationViewerList* list = nullptr;
    engine::Transform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

// The press lasts 0.1 seconds, below the quarter second that separates a tap from scrolling. The
// page is turned in the frame after the release, so each check needs a tick first. For the 1000
// wide row the content's position moves by 10.
TEST_F(AnimationViewerListTest, ATapTurnsOnePageOfTheRowsWidthOnceReleased) {
    const float start = content->position().x;
    Hold(*list->forwardButton, true);
    loop.tick(0.1);
    EXPECT_FLOAT_EQ(content->position().x, start) << "turns when released";
    Hold(*list->forwardButton, false);
    loop.tick(0.05);
    EXPECT_FLOAT_EQ(content->position().x, start - 10);
    loop.tick(0.05);
    EXPECT_FLOAT_EQ(content->position().x, start - 10) << "one page per tap";

    // Rewinding takes back exactly one page, which returns the content to where it began.
    HoldFor(*list->rewindButton, 0.1);
    loop.tick(0.05);
    EXPECT_FLOAT_EQ(content->position().x, start);
}

TEST_F(AnimationViewerListTest, HoldingPastAQuarterSecondScrollsInsteadOfTurning) {
    scroll->decelerationRate = 0;  // no glide after the release
    const float start = scroll->content->anchoredPosition().x;
    Hold(*list->forwardButton, true);
    // 0.2 seconds is still under the limit, so nothing moves. The next tick brings the hold to 0.3
    // and scrolls for its whole 0.1 seconds, not just the 0.05 beyond the limit: 0.1 times 100 is
    // 10.
    loop.tick(0.2);
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().x, start) << "still a tap";
    loop.tick(0.1);
    EXPECT_NEAR(scroll->content->anchoredPosition().x, start - 10, 1e-3) << "100 units a second";
    loop.tick(0.1);
    EXPECT_NEAR(scroll->content->anchoredPosition().x, start - 20, 1e-3);
    Hold(*list->forwardButton, false);
    loop.tick(0.05);
    EXPECT_NEAR(scroll->content->anchoredPosition().x, start - 20, 1e-3) << "a long press turns no page";

    Hold(*list->rewindButton, true);
    // One long frame crosses the limit and scrolls for all 0.3 seconds, which is 30 units back and
    // ends 10 past the start.
    loop.tick(0.3);
    EXPECT_NEAR(scroll->content->anchoredPosition().x, start - 20 + 30, 1e-3);
}

// --- Slots ---

class AnimationViewerSlotTest : public testing::Test {
protected:
    // The slot's rectangle and copy button are left unset, so SetAnimation and InitAnimation have
    // to work without them. The graphic and the label are separate root objects, since the slot
    // reaches them through its fields and not through the hierarchy.
    AnimationViewerSlotTest() {
        AddSkeleton("anna");
        slot = engine::GameObject::create("Slot").addComponent<AnimationViewerSlot>();
        graphic = rectObject("Skeleton", nullptr).addComponent<engine::SkeletonGraphic>();
        label = rectObject("Name", nullptr).addComponent<engine::Text>();
        slot->SkeletalGraphic = graphic;
        slot->AnimationName = label;
    }
    ~AnimationViewerSlotTest() override {
        engine::SkeletonDataAssets::clear();
        engine::app::reset();
    }
    // Asks the asset store each time. The comparison with the graphic's data further down compares
    // pointers, so it relies on one name giving the same object on every load.
    std::shared_ptr<const engine::SkeletonData> Data() const { return engine::SkeletonDataAssets::load("anna"); }

    engine::Loop loop;
    AnimationViewerSlot* slot = nullptr;
    engine::SkeletonGraphic* graphic = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(AnimationViewerSlotTest, SetAnimationStartsAfreshOnTheNewAnimation) {
    slot->SetAnimation(Data(), *Data()->findAnimation("walk"));
    // Moves the first animation off zero, so the track time of 0 below proves a restart and not
    // just an untouched track.
    graphic->update(1.5f);
    slot->SetAnimation(Data(), *Data()->findAnimation("talk"));
    const engine::TrackEntry* playing = graphic->state().current(0);
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->animationName(), "talk");
    EXPECT_FLOAT_EQ(playing->trackTime(), 0);
    EXPECT_TRUE(playing->loop());
    EXPECT_EQ(label->text(), "talk");
}

TEST_F(AnimationViewerSlotTest, InitAnimationShowsTheSkeletonWithoutPlayingOrRenaming) {
    label->setText("Anna");
    slot->SetAnimation(Data(), *Data()->findAnimation("walk"));
    // SetAnimation wrote "walk" into the label, so the text is put back before the call under
    // test; otherwise the final check could not show that InitAnimation leaves it alone.
    label->setText("Anna");
    slot->InitAnimation(Data());
    // An empty track 0 means the walk started above was dropped, not merely paused.
    EXPECT_EQ(graphic->state().current(0), nullptr);
    EXPECT_EQ(graphic->data(), Data());
    EXPECT_EQ(label->text(), "Anna");
}

TEST_F(AnimationViewerSlotTest, ToggleShowsAnAttachmentAndItsOutlineWhereTheSkeletonHasThem) {
    slot->InitAnimation(Data());
    engine::LogCapture log;
    // One call changes two slots, the named one and the one with _outline added to its name. The
    // skeleton has no scarf, and that call must pass without an error.
    slot->ToggleAtachment("hat");
    slot->ToggleAtachment("scarf");
    EXPECT_EQ(graphic->skeleton().findSlot("hat")->attachment, "hat");
    EXPECT_EQ(graphic->skeleton().findSlot("hat_outline")->attachment, "hat_outline");
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u) << "a missing attachment is no error";
}

TEST_F(AnimationViewerSlotTest, TheCopyButtonPutsTheAnimationNameOnTheClipboard) {
    auto* copy = rectObject("Copy", nullptr).addComponent<engine::Button>();
    // The button is assigned before the slot's first frame and pressed after it. The name it
    // copies is the one set by the latest SetAnimation.
    slot->CopyButton = copy;
    slot->SetAnimation(Data(), *Data()->findAnimation("walk_bag"));
    loop.tick(0.25);
    copy->press();
    EXPECT_EQ(engine::app::clipboardText(), "walk_bag");
}

}  // namespace
}  // namespace Root
