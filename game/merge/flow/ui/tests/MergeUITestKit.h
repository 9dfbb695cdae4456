/*
 * Supplies the fixture for the merge UI tests and replaces a loaded scene by setting each
 * reference in code. The constructor makes the managers, the menu object and the HUD below it,
 * adds the menu component, and then lets the UI manager initialise before the HUD is connected.
 * Tests reach the result through the pointers at the end and through the short accessors, which go
 * through the HUD's own getters. The order inside the constructor matters, since components may
 * wake as soon as they are added.
 */
#pragma once

// The merge HUD built in code over the board kit's 5 x 5 board: the UI manager, the in-game menu with
// its horizontal layout (main and three side entries, the objective description, the piece description
// with its remove button, the coin counter) and a level manager whose level settings a test sets.

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/data/levels/ROOT_LevelSettings.h"
#include "game/merge/board/grid/tests/MergeBoardTestKit.h"
#include "game/merge/flow/level/MRG_LevelManager.h"
#include "game/merge/flow/ui/MRG_CoinCounter.h"
#include "game/merge/flow/ui/MRG_HUD.h"
#include "game/merge/flow/ui/MRG_HudObjective.h"
#include "game/merge/flow/ui/MRG_IngameMenu.h"
#include "game/merge/flow/ui/MRG_ItemDescription.h"
#include "game/merge/flow/ui/MRG_ObjectiveDescription.h"
#include "game/merge/flow/ui/MRG_UIManager.h"
#include "game/ui/controls/Image.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/skins/SkinablePanel.h"
#include "game/ui/skins/SkinableSlider.h"
#include "game/ui/skins/SkinableText.h"

namespace Merge::testing_support {

// The wiring is done in the constructor, so a derived fixture can use SetUp for its own board and
// still find the HUD complete there.
class MergeUITest : public MergeBoardTest {
protected:
    // menuAwake false: the menu lies in a hidden part of the scene when the managers load.
    explicit MergeUITest(bool menuAwake = true) {
        level = engine::GameObject::create("Level").addComponent<MRG_LevelManager>();
        ui = engine::GameObject::create("UI").addComponent<MRG_UIManager>();
        engine::GameObject& menuObject = Rect("Menu", {1920, 1080}).gameObject();
        // The active state is set before the menu component is added, because a component added to
        // an inactive object does not wake.
        menuObject.setActive(menuAwake);
        // The HUD has to exist before the menu component does: on an active object the menu wakes
        // when added and would find no layout.
        hud = &BuildHud(menuObject);
        menu = menuObject.addComponent<MRG_IngameMenu>();  // finds its layouts when it wakes
        // A hidden menu is left unattached on purpose, so that Init has to find it by itself.
        if (menuAwake) ui->AttachInGameMenu(menu);
        ui->Init();
        menu->ConnectCurrentHud(hud);
    }

    // Level settings of the current level, as a sheet's "#object" and level columns give them.
    void SetLevelSettings(const std::string& rows) {
        // The rows are pasted in after the header row, so each one must start with a comma. For
        // example, the text , ["canRemoveItems", "yes"] gives a table of two rows, and an empty
        // string leaves the header alone. The column "#2_1" has to agree with the level "2_1"
        // passed below.
        const std::string text = R"({"values": [["#object", "#2_1"])" + rows + "]}";
        // Replaces the earlier sheet, so a test may call this again for each of its cases.
        level->LevelSettingsSheet = std::make_unique<Root::ROOT_LevelSettings>(text, "2_1", "LevelSettings2_1");
    }

    static Root::SkinableButton& AddButton(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& object = Rect(name, {100, 100}, &parent).gameObject();
        auto* button = object.addComponent<Root::SkinableButton>();
        button->icon = Rect("Icon", {80, 80}, &object).gameObject().addComponent<Root::Image>();
        // The child is called "Done" because the HUD tests treat a button's background as the done
        // mark of an objective.
        button->background = Rect("Done", {40, 40}, &object).gameObject().addComponent<Root::Image>();
        return *button;
    }
    static MRG_HudObjective& AddEntry(const std::string& name, engine::GameObject& parent, float x) {
        engine::RectTransform& rect = Rect(name, {100, 100}, &parent);
        rect.setAnchoredPosition({x, 0});
        auto* entry = rect.gameObject().addComponent<MRG_HudObjective>();
        // The button has the same 100 x 100 size as the entry around it. The tap tests press this
        // button, not the entry.
        entry->skinableButton = &AddButton("Button", rect.gameObject());
        return *entry;
    }
    template <class T>
    static T* AddChild(const std::string& name, engine::GameObject& parent, engine::Vector2 size = {100, 40}) {
        return Rect(name, size, &parent).gameObject().addComponent<T>();
    }

    MRG_HUD& BuildHud(engine::GameObject& menuObject) {
        // Uses the layout name constant of the base menu and sits directly below the menu object,
        // so that the waking menu can find it.
        engine::GameObject& object = Rect(::Mechanics::BaseIngameMenu::HUD_HORIZONTAL_NAME, {1920, 1080}, &menuObject).gameObject();
        auto* made = object.addComponent<MRG_HUD>();
        // The four entries stand 200 apart and are 100 wide, so they do not overlap.
        made->mainHudObjective = &AddEntry("Main", object, -800);
        made->sideHudObjective1 = &AddEntry("Side1", object, -600);
        made->sideHudObjective2 = &AddEntry("Side2", object, -400);
        made->sideHudObjective3 = &AddEntry("Side3", object, -200);
        made->mainObjectiveCrown = AddChild<Root::SkinableImage>("Crown", object);

        engine::GameObject& panelObject = Rect("ObjectiveDescription", {400, 160}, &object).gameObject();
        // The canvas group and the skinable panel go on the object ahead of
        // MRG_ObjectiveDescription, so they are already present if it looks for them on waking.
        panelObject.addComponent<engine::CanvasGroup>();
        auto* panel = panelObject.addComponent<Root::SkinablePanel>();
        panel->background = AddChild<Root::Image>("Background", panelObject, {400, 160});
        auto* description = panelObject.addComponent<MRG_ObjectiveDescription>();
        description->Description = AddChild<Root::SkinableText>("Description", panelObject);
        description->ProgressText = AddChild<Root::SkinableText>("Progress", panelObject);
        description->Icon = AddChild<Root::SkinableImage>("Icon", panelObject);
        description->Slider = AddChild<Root::SkinableSlider>("Slider", panelObject);
        // Part of the panel's expected place beside an entry, along with the 400 wide background:
        // 10 + 200 + 50 = 260. Changing either size here breaks the test that checks that
        // position.
        description->Offset = 10;
        made->objectiveDescription = description;

        engine::GameObject& itemObject = Rect("ItemDescription", {500, 120}, &object).gameObject();
        auto* item = itemObject.addComponent<MRG_ItemDescription>();
        item->DescriptionText = AddChild<Root::SkinableText>("Text", itemObject);
        item->ArrowButton = &AddButton("Arrow", itemObject);
        item->RemoveButton = &AddButton("Remove", itemObject);
        // The remove button is hidden by alpha, so it needs a canvas group of its own. RemoveAlpha
        // reads this one.
        item->RemoveButton->gameObject().addComponent<engine::CanvasGroup>();
        made->itemDescription = item;

        engine::GameObject& coinsObject = Rect("Coins", {200, 80}, &object).gameObject();
        auto* coins = coinsObject.addComponent<MRG_CoinCounter>();
        coins->coinsCounterText = AddChild<Root::SkinableText>("Text", coinsObject);
        made->coinCounter = coins;
        made->hintButton = &AddButton("Hint", object);
        made->shopButton = &AddButton("Shop", object);
        made->settingsButton = &AddButton("Settings", object);
        return *made;
    }

    // These accessors dereference without a check, so they are meant for use after BuildHud has
    // filled the HUD's fields.
    MRG_ItemDescription& Item() const { return *hud->ItemDescription(); }
    MRG_ObjectiveDescription& Panel() const { return *hud->ObjectiveDescription(); }
    // A missing label gives a visible marker, so a comparison fails with a readable message where
    // a null access would end the test run.
    static std::string TextOf(const engine::Ptr<Root::SkinableText>& label) { return label ? label->text() : "<none>"; }
    float RemoveAlpha() const { return Item().RemoveButtonCanvasGroup()->alpha; }

    // Plain pointers to components that live on their game objects. The fixture never deletes
    // them.
    MRG_LevelManager* level = nullptr;
    MRG_UIManager* ui = nullptr;
    MRG_IngameMenu* menu = nullptr;
    MRG_HUD* hud = nullptr;
};

}  // namespace Merge::testing_support
