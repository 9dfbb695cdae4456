/*
 * Runs the profile popups against a real player profile and the preference store, and checks that
 * names, slots and selection agree in both. UseSlots saves a profile and hands it to Managers; the
 * popups then work on that same object, so a test can read the result from its own profile member.
 * StoredNames and StoredSelection read the store directly, which shows whether a change was saved
 * as well as made. The popups open one another through the pointers set on the UI manager, so the
 * fixture connects them before a test begins. Preferences and input are shared by the process and
 * are reset around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/data/json.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_MainMenu.h"
#include "game/ui/popups/ROOT_AreYouSurePopup.h"
#include "game/ui/popups/ROOT_ChangeProfilePopup.h"
#include "game/ui/popups/ROOT_NewProfilePopup.h"
#include "game/ui/popups/ROOT_SettingsPopup.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using testing_support::UITestScene;
using Names = std::vector<std::string>;
using Type = ROOT_NewProfilePopup::ProfilePopupType;

constexpr double Frame = 1.0 / 60;

// The label is a child of the button because the tests read a row's text by searching its
// children.
SkinableButton* AddSkinableButton(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = UITestScene::AddRect(name, &parent);
    object.addComponent<engine::Image>();
    auto* button = object.addComponent<SkinableButton>();
    UITestScene::AddRect("Label", &object).addComponent<engine::Text>();
    return button;
}

// The UI with the main menu, the new-profile, change-profile, are-you-sure, confirmation and settings
// popups as the base scene holds them, and a profile whose slots a test names.
class ProfilePopupsTest : public testing::Test {
protected:
    void SetUp() override {
        // Preferences outlive a single test. Slots left by an earlier one would be counted by
        // StoredNames.
        engine::Prefs::instance().deleteAll();
        engine::GameObject& base = engine::GameObject::create("Base");
        events = base.addComponent<ROOT_EventManager>();
        base.addComponent<::testing_support::MainManagerStandIn>();
        base.addComponent<ROOT_InputManager>();
        auto* lang = base.addComponent<ROOT_LangManager>();
        // These texts are set before the popups are built and return in the checks: the default
        // name Player, the two name messages and the start of the delete question.
        lang->translations["default_player_name"] = "Player";
        lang->translations["ui_default_profile_name"] = "Player";
        lang->translations["player_name_too_short"] = "too short";
        lang->translations["player_name_already_taken"] = "taken";
        lang->translations["ui_delete_profile_content"] = "Delete ";
        ui->Init();
        CONSTANTS::SetPRIVACY_POLICY_ACCEPTED(true);
        menu = UITestScene::AddRect("MainMenu", scene.mainCanvas).addComponent<ROOT_MainMenu>();
        ui->mainMenu = menu;
        newProfile = scene.AddPopup<ROOT_NewProfilePopup>("NewProfile", [](ROOT_NewProfilePopup& popup) {
            engine::GameObject& root = popup.gameObject();
            engine::GameObject& field = UITestScene::AddRect("Name", &root);
            popup.nameInput = field.addComponent<engine::InputField>();
            popup.nameInput->textComponent = UITestScene::AddRect("Text", &field).addComponent<engine::Text>();
            popup.tipText = &UITestScene::AddRect("Tip", &root);
            popup.acceptButton = AddSkinableButton(root, "Accept");
            popup.backButton = AddSkinableButton(root, "Back");
            popup.systemMessageText = UITestScene::AddRect("Message", &root).addComponent<engine::Text>();
        });
        change = scene.AddPopup<ROOT_ChangeProfilePopup>("ChangeProfile", [](ROOT_ChangeProfilePopup& popup) {
            engine::GameObject& root = popup.gameObject();
            // Four rows are the room for profiles. With three slots, the row at index 3 shows as
            // empty, and with four the button for a new profile is disabled.
            for (int i = 0; i < 4; ++i) {
                engine::GameObject& row = UITestScene::AddRect("Row" + std::to_string(i), &root);
                AddSkinableButton(row, "Profile");
                // The checkmark is looked up by this name, so the constant has to be used here as
                // well.
                UITestScene::AddRect(ROOT_ChangeProfilePopup::CHECKMARK_NAME, &row).addComponent<engine::Image>();
                popup.profilesLayout.emplace_back(&row);
            }
            popup.newProfileButton = AddSkinableButton(root, "New");
            popup.deleteProfileButton = AddSkinableButton(root, "Delete");
            popup.okButton = AddSkinableButton(root, "Ok");
        });
        sure = scene.AddPopup<ROOT_AreYouSurePopup>("AreYouSure", [](ROOT_AreYouSurePopup& popup) {
            engine::GameObject& root = popup.gameObject();
            popup.titleLabel = UITestScene::AddRect("Title", &root).addComponent<engine::Text>();
            popup.profileLabel = UITestScene::AddRect("Profile", &root).addComponent<engine::Text>();
            popup.yesButton = AddSkinableButton(root, "Yes");
            popup.noButton = AddSkinableButton(root, "No");
        });
        settings = scene.AddPopup<ROOT_SettingsPopup>("Settings");
        // Popups reach each other through these pointers; deleting from the change-profile popup,
        // for example, opens the confirmation popup set here.
        ui->newProfilePopup = newProfile;
        ui->changeProfilePopup = change;
        ui->confirmationPopup = scene.AddConfirmationPopup();
        ui->settingsPopup = settings;
        // Counts announcements of a changed profile. Creating or switching raises it by one, while
        // a rename leaves it alone.
        changed = events->PlayerProfileChanged.subscribe([this] { ++profileChanges; });
        // Lets the new objects have their first frames before the test body starts.
        Tick();
    }
    void TearDown() override {
        // The sampling system and the input backend are members of this fixture. Both are detached
        // here, before they are destroyed, so that neither the loop nor the input keeps pointing
        // at them. The removal also runs for tests that did not add the system.
        loop.loop.removeSystem(sampling);
        engine::Input::reset();
        engine::Prefs::instance().deleteAll();
    }

    // A saved profile with these slots, the given one selected.
    void UseSlots(const Names& names, int selected = 0) {
        profile = std::make_shared<ROOT_PlayerProfile>();
        // Clears the slots the new profile may bring along, so that the indices used by a test
        // match its list of names.
        profile->slots.clear();
        for (const std::string& name : names) profile->AddNewSlotWithoutChecks(name);
        // The index is not checked against the names, so the caller has to pass one that exists.
        profile->selectedSlot = selected;
        // Saving first makes the store and the profile agree from the start. If it fails, the
        // helper returns here and the profile is not handed to Managers.
        ASSERT_TRUE(profile->Save(true));
        Managers::SetPlayerProfile(profile);
    }

    void Tick(int frames = 3) {
        for (int i = 0; i < frames; ++i) loop.tick(Frame);
    }

    // Sets the whole text in one go, so the popup checks the finished name and not each letter on
    // the way.
    void TypeName(const std::string& name) { newProfile->nameInput->setText(name); }

    // The names of the slots the store holds, in slot order.
    static Names StoredNames() {
        Names names;
        const engine::Prefs& store = engine::Prefs::instance();
        // Slots are stored under consecutive numbers, and reading stops at the first number that
        // is missing. When three slots become two, PlayerProfile2 has to be removed, or its old
        // name would still turn up as a third entry.
        for (int i = 0; store.hasKey("PlayerProfile" + std::to_string(i)); ++i) {
            const engine::Json slot = engine::Json::parse(store.getString("PlayerProfile" + std::to_string(i)));
            // A slot without a name gives an empty entry, which keeps the positions of the others
            // right.
            names.push_back(slot.value("playerName", ""));
        }
        return names;
    }
    // The default of -1 tells a selection that was never stored from slot 0.
    static int StoredSelection() { return engine::Prefs::instance().getInt(ROOT_PlayerProfile::SELECTED_SLOT_KEY, -1); }

    // Listed by the UI manager as open (a popup without animator stays IsOpen after closing).
    bool Listed(const ROOT_Popup* popup) const {
        const std::vector<ROOT_Popup*> open = ui->OpenedPopups();
        return std::find(open.begin(), open.end(), popup) != open.end();
    }

    bool AcceptEnabled() const { return newProfile->acceptButton->interactable(); }

    // Declaration order matters: ui is read from scene and so must come after it. The game state
    // comes first and is therefore destroyed last.
    testing_support::ScopedGameState state{"main-menu"};
    testing_support::UILoop loop;
    engine::ScriptedInput keys;
    engine::InputSystem sampling;
    UITestScene scene;
    ROOT_UIManager* ui = scene.ui;
    ROOT_EventManager* events = nullptr;
    ROOT_MainMenu* menu = nullptr;
    ROOT_NewProfilePopup* newProfile = nullptr;
    ROOT_ChangeProfilePopup* change = nullptr;
    ROOT_AreYouSurePopup* sure = nullptr;
    ROOT_SettingsPopup* settings = nullptr;
    std::shared_ptr<ROOT_PlayerProfile> profile;
    engine::Subscription changed;
    int profileChanges = 0;
};

TEST_F(ProfilePopupsTest, NamesAreCheckedAsTheyAreTyped) {
    UseSlots({"Anna", "Bert"});
    newProfile->Open(Type::Create, nullptr);
    // The typed text is filtered first and the result is judged. Ann<a becomes Anna and is then
    // refused as taken. Spaces do not count towards the length, so "A l" has two letters and is
    // too short, while Ala with three passes. Taken names are compared exactly, which lets both
    // anna and "Anna " through.
    const struct {
        const char* typed;
        const char* kept;
        bool valid;
        const char* message;
    } cases[] = {
        {"Al", "Al", false, "too short"},
        {"A l", "A l", false, "too short"},
        {"  Al  ", "  Al  ", false, "too short"},
        {"Ala", "Ala", true, ""},
        {"Anna", "Anna", false, "taken"},
        {"anna", "anna", true, ""},
        {"Anna ", "Anna ", true, ""},
        {"Carl<", "Carl", true, ""},
        {"Ca<r>l", "Carl", true, ""},
        {"[Ca]rl_!", "Carl", true, ""},
        {"Ann<a", "Anna", false, "taken"},
        {"Zoë", "Zoë", true, ""},
    };
    // The popup stays open for the whole table, so a valid name that follows a refused one also
    // shows that the old message is cleared.
    for (const auto& c : cases) {
        TypeName(c.typed);
        EXPECT_EQ(newProfile->nameInput->text(), c.kept) << c.typed;
        EXPECT_EQ(AcceptEnabled(), c.valid) << c.typed;
        EXPECT_EQ(UITestScene::TextOf(newProfile->systemMessageText), c.message) << c.typed;
        const auto* skin = newProfile->acceptButton->gameObject().getComponent<SkinableButton>();
        // The look of the button has to change together with its state, or a disabled button would
        // look usable.
        EXPECT_EQ(skin->Skin(), c.valid ? ButtonSkinType::confirmation : ButtonSkinType::UnavailableLong) << c.typed;
    }
    TypeName("");
    EXPECT_TRUE(newProfile->tipText->activeSelf()) << "the hint shows while the name is empty";
    TypeName("B");
    EXPECT_FALSE(newProfile->tipText->activeSelf());
}

TEST_F(ProfilePopupsTest, CreatingAddsASavedSlotSelectsItAndAnnouncesTheChange) {
    UseSlots({"Anna"});
    int callbacks = 0;
    // The callback belongs to this one opening and has to run once, when the name is accepted.
    newProfile->Open(Type::Create, [&callbacks] { ++callbacks; });
    Tick();
    EXPECT_TRUE(newProfile->backButton->gameObject().activeSelf()) << "a named profile can be gone back to";
    EXPECT_EQ(newProfile->nameInput->text(), "Player") << "the default name to start from";
    TypeName("Bert");
    newProfile->acceptButton->onClick.invoke();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(profile->SlotsNames(), (Names{"Anna", "Bert"}));
    EXPECT_EQ(profile->CurrentName(), "Bert");
    EXPECT_EQ(StoredNames(), (Names{"Anna", "Bert"}));
    // The new slot is added at the end, after Anna at 0, and becomes the selected one.
    EXPECT_EQ(StoredSelection(), 1);
    EXPECT_EQ(profileChanges, 1);
    // The slot may have no levels in this setup. If it has some, the first must be unlocked, or a
    // new player could not start.
    EXPECT_TRUE(profile->SelectedSlot()->levelsDatas.empty() ||
                profile->SelectedSlot()->levelsDatas.front().second->RootData().unlocked);
}

TEST_F(ProfilePopupsTest, TheFirstLaunchRenamesTheOnlySlotAndSavesIt) {
    UseSlots({"Player"});
    profile->SetFirstLaunch(true);
    // Takes the route through the main menu, which opens the popup for renaming the existing slot
    // and not for adding a second one.
    menu->OpenProfileCreationPopup(true);
    Tick();
    ASSERT_TRUE(newProfile->IsOpen());
    EXPECT_TRUE(newProfile->EditingFirstProfile());
    EXPECT_FALSE(newProfile->backButton->gameObject().activeSelf());
    EXPECT_FALSE(newProfile->TryHandlingEscape()) << "escape does nothing on the first launch";
    EXPECT_TRUE(newProfile->IsOpen());
    // The taken check makes an exception here. Player is already the name of the only slot, but
    // that slot is the one being renamed.
    EXPECT_TRUE(AcceptEnabled()) << "the proposed name may be kept: the slot named so is the one renamed";
    TypeName("Anna");
    newProfile->Accept();
    EXPECT_FALSE(newProfile->EditingFirstProfile());
    EXPECT_EQ(profile->SlotsNames(), (Names{"Anna"}));
    EXPECT_EQ(StoredNames(), (Names{"Anna"})) << "the rename is kept at once";
    EXPECT_FALSE(profile->FirstLaunch()) << "a taken name ends the first launch";
    // The same slot stays selected under another name, so no change of profile is announced.
    EXPECT_EQ(profileChanges, 0);
}

TEST_F(ProfilePopupsTest, EditingRenamesTheCurrentSlotAndRefusesItsOwnName) {
    UseSlots({"Anna", "Bert"}, 1);
    newProfile->Open(Type::Edit, nullptr);
    EXPECT_EQ(newProfile->nameInput->text(), "Bert");
    // Unlike the first launch, an ordinary edit makes no exception for the slot's own name, so the
    // popup opens with the accept button disabled.
    EXPECT_FALSE(AcceptEnabled()) << "the current name is taken by the current slot";
    TypeName("Berta");
    newProfile->Accept();
    EXPECT_EQ(profile->SlotsNames(), (Names{"Anna", "Berta"}));
    EXPECT_EQ(StoredNames(), (Names{"Anna", "Berta"}));
    EXPECT_EQ(profileChanges, 0);
}

TEST_F(ProfilePopupsTest, EnterAcceptsUnlessTheSettingsPopupIsShown) {
    // Scripted keys need both lines: the backend supplies the presses, and the sampling system
    // reads them each frame. Other tests call the popups directly and do without them.
    engine::Input::setBackend(&keys);
    loop.loop.addSystem(sampling);
    UseSlots({"Anna"});
    newProfile->Open(Type::Create, nullptr);
    Tick();
    TypeName("Carl");
    // A tap is seen only once frames have run, so each press is followed by a few ticks.
    const auto pressEnter = [this](engine::KeyCode key) {
        keys.tapKey(key);
        Tick();
    };
    // The first Open leaves the settings popup half open and the second opens it fully. Both
    // states have to keep Enter from reaching the new-profile popup underneath.
    settings->Open();
    ASSERT_TRUE(settings->IsHalfOpen());
    pressEnter(engine::KeyCode::Return);
    EXPECT_EQ(profile->SlotsCount(), 1) << "Enter while the settings popup is half open";
    settings->Open();
    ASSERT_TRUE(settings->IsOpen() && !settings->IsHalfOpen());
    pressEnter(engine::KeyCode::Return);
    EXPECT_EQ(profile->SlotsCount(), 1) << "Enter while the settings popup is open";

    settings->Close(true);
    ASSERT_FALSE(settings->IsOpen() || settings->IsHalfOpen());
    // Carl has stayed in the field all along. That Enter now creates the slot shows that the
    // settings popup, and not a dead key, held back the two earlier presses.
    pressEnter(engine::KeyCode::Return);
    EXPECT_EQ(profile->SlotsNames(), (Names{"Anna", "Carl"}));
}

TEST_F(ProfilePopupsTest, TheChangeProfilePopupListsTheSlotsAndSwitches) {
    UseSlots({"Anna", "Bert", "Carl"});
    change->Open();
    // Looks into the row's children on each call, so the checks after a click read the current
    // state.
    const auto row = [this](int i) { return change->profilesLayout[static_cast<size_t>(i)].get(); };
    const auto skin = [&row](int i) { return row(i)->getComponentInChildren<SkinableButton>()->Skin(); };
    const auto checked = [&row](int i) { return row(i)->findChild(ROOT_ChangeProfilePopup::CHECKMARK_NAME)->activeSelf(); };
    const auto label = [&row](int i) { return row(i)->getComponentInChildren<engine::Text>()->text(); };
    EXPECT_EQ(change->SelectedProfileIndex(), 0);
    EXPECT_EQ(skin(0), ButtonSkinType::activeProfile);
    EXPECT_TRUE(checked(0));
    EXPECT_EQ(skin(1), ButtonSkinType::profile);
    EXPECT_EQ(label(2), "Carl");
    EXPECT_EQ(label(3), "Empty");
    EXPECT_EQ(skin(3), ButtonSkinType::emptyProfile);
    EXPECT_FALSE(row(3)->getComponentInChildren<SkinableButton>()->interactable());
    EXPECT_TRUE(change->newProfileButton->interactable());

    // Row 0 is both chosen and current, so there is nothing to switch to and the popup stays open.
    change->okButton->onClick.invoke();
    EXPECT_TRUE(Listed(change)) << "OK on the current profile does nothing";

    // A click on a row moves just the checkmark. The profile is switched, stored and announced
    // when OK is pressed, which also closes the popup.
    row(2)->getComponentInChildren<SkinableButton>()->onClick.invoke();
    EXPECT_FALSE(checked(0));
    EXPECT_TRUE(checked(2));
    change->okButton->onClick.invoke();
    EXPECT_EQ(profile->CurrentName(), "Carl");
    EXPECT_EQ(StoredSelection(), 2);
    EXPECT_EQ(profileChanges, 1);
    EXPECT_FALSE(Listed(change));
}

TEST_F(ProfilePopupsTest, FourSlotsDisableTheNewProfileButton) {
    // Four slots fill the four rows, so there is no row left in which a fifth could be shown.
    UseSlots({"Anna", "Bert", "Carl", "Dora"});
    change->Open();
    EXPECT_FALSE(change->newProfileButton->interactable());
}

TEST_F(ProfilePopupsTest, DeletingAsksFirstAndSavesTheSlotsLeft) {
    UseSlots({"Anna", "Bert", "Carl"});
    change->Open();
    change->OnClickProfile(1);
    change->OnClickDeleteProfile();
    ROOT_ConfirmationPopup* confirmation = ui->ConfirmationPopup();
    ASSERT_TRUE(confirmation->IsOpen());
    // Made of the translated start "Delete ", the name in the chosen row and a question mark.
    EXPECT_EQ(UITestScene::TextOf(confirmation->descriptionText), "Delete Bert?");
    confirmation->OnDecline();
    EXPECT_EQ(profile->SlotsCount(), 3) << "declining keeps the slot";
    EXPECT_TRUE(Listed(change));

    // Chooses the row again, so that the second attempt does not depend on what declining did to
    // the choice.
    change->OnClickProfile(1);
    change->OnClickDeleteProfile();
    confirmation->OnConfirm();
    EXPECT_EQ(profile->SlotsNames(), (Names{"Anna", "Carl"}));
    EXPECT_EQ(StoredNames(), (Names{"Anna", "Carl"}));
    // Anna at index 0 was selected before, and Bert at 1 was deleted. The selection does not stay
    // on Anna but goes to the last slot left.
    EXPECT_EQ(profile->CurrentName(), "Carl") << "the last slot is selected";
    EXPECT_TRUE(Listed(change));
}

TEST_F(ProfilePopupsTest, DeletingTheOnlySlotAsksForAFirstProfileInstead) {
    UseSlots({"Anna"});
    change->Open();
    change->OnClickDeleteProfile();
    ui->ConfirmationPopup()->OnConfirm();
    Tick();
    // A profile is never left without slots: deleting Anna puts one with the default name in her
    // place, and the new-profile popup opens to rename it.
    EXPECT_EQ(profile->SlotsNames(), (Names{"Player"}));
    EXPECT_EQ(StoredNames(), (Names{"Player"}));
    EXPECT_TRUE(Listed(newProfile));
    EXPECT_TRUE(newProfile->EditingFirstProfile());
    EXPECT_FALSE(Listed(change)) << "not reopened over the new-profile popup";
}

TEST_F(ProfilePopupsTest, AreYouSureDeletesOneOrResetsAll) {
    UseSlots({"Anna", "Bert", "Carl"}, 2);
    // The index names the slot to delete and is independent of the selection. Slot 0 goes although
    // slot 2 is selected.
    sure->Open(ROOT_AreYouSurePopup::InfoType::Single, 0);
    EXPECT_EQ(UITestScene::TextOf(sure->titleLabel), ROOT_AreYouSurePopup::SingleTitle);
    EXPECT_EQ(UITestScene::TextOf(sure->profileLabel), "Anna");
    EXPECT_TRUE(sure->profileLabel->gameObject().activeSelf());
    sure->yesButton->onClick.invoke();
    EXPECT_EQ(StoredNames(), (Names{"Bert", "Carl"}));
    // A single deletion leads on to the change-profile popup, where the remaining slots are
    // listed.
    EXPECT_TRUE(Listed(change));

    // Resetting concerns no single slot, so the index is -1 and the profile label is hidden.
    sure->Open(ROOT_AreYouSurePopup::InfoType::All, -1);
    EXPECT_EQ(UITestScene::TextOf(sure->titleLabel), ROOT_AreYouSurePopup::AllTitle);
    EXPECT_FALSE(sure->profileLabel->gameObject().activeSelf());
    sure->noButton->onClick.invoke();
    EXPECT_EQ(profile->SlotsCount(), 2) << "no keeps every slot";
    sure->Open(ROOT_AreYouSurePopup::InfoType::All, -1);
    sure->yesButton->onClick.invoke();
    // A full reset leaves one slot under a name of its own, New Player, which differs from the
    // Player used after deleting the last slot.
    EXPECT_EQ(StoredNames(), (Names{"New Player"}));
}

}  // namespace
}  // namespace Root
