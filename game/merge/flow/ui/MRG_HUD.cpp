/*
 * Ties the merge HUD's widgets to the running level and passes its button taps on to the popups,
 * the hint manager and the shop. InitStartUI has to run first: it fills the list of side
 * objectives that the other methods loop over, and it wires the buttons. UpdateHudOnGameplayStart
 * then renews what depends on the level, including the shop flag that OnShopButtonClick reads.
 * Widgets and managers may be missing, so they are tested before use and a missing one is skipped.
 */
#include "game/merge/flow/ui/MRG_HUD.h"

#include "engine/base/text.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/merge/base/MRG_ConfigSheets.h"
#include "game/merge/base/MRG_ConfigSpreadsheet.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/board/hints/MRG_HintManager.h"
#include "game/merge/board/hints/MRG_SoftFailManager.h"
#include "game/merge/flow/diary/MRG_DiaryButton.h"
#include "game/merge/flow/diary/MRG_DiaryPopup.h"
#include "game/merge/flow/level/MRG_IOManager.h"
#include "game/merge/flow/level/MRG_LevelManager.h"
#include "game/merge/flow/ui/MRG_CoinCounter.h"
#include "game/merge/flow/ui/MRG_HudObjective.h"
#include "game/merge/flow/ui/MRG_IngameMenu.h"
#include "game/merge/flow/ui/MRG_ItemDescription.h"
#include "game/merge/flow/ui/MRG_ObjectiveDescription.h"
#include "game/merge/flow/ui/MRG_UIManager.h"
#include "game/ui/controls/Image.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_SettingsPopup.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinableImage.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_HUD, Root::ROOT_ScoreBased_HUD)

namespace {

// Clears all of the button's runtime listeners, including those added by other code, so anything
// else that wants the tap must subscribe after this.
void Rewire(Root::SkinableButton* button, MRG_HUD* hud, void (MRG_HUD::*action)()) {
    if (!button) return;
    button->onClick.removeAllListeners();
    button->onClick.addListener(hud, action);
}

// Accepts null, which lets callers pass optional widgets without a test of their own.
void SetActive(engine::Component* component, bool active) {
    if (component) component->gameObject().setActive(active);
}

}  // namespace

void MRG_HUD::fields(engine::Fields& f) {
    ROOT_ScoreBased_HUD::fields(f);
    f("levelId", levelId)("hintButton", hintButton)("shopButton", shopButton)("itemDescription", itemDescription)(
        "settingsButton", settingsButton)("mainHudObjective", mainHudObjective)("mainObjectiveCrown", mainObjectiveCrown)(
        "sideHudObjective1", sideHudObjective1)("sideHudObjective2", sideHudObjective2)(
        "sideHudObjective3", sideHudObjective3)("objectiveDescription", objectiveDescription)("diaryButton", diaryButton)(
        "coinCounter", coinCounter);
}

// Null when the UI manager, the in-game menu or its current HUD is missing.
MRG_HUD* MRG_HUD::Current() {
    const MRG_UIManager* ui = MRG_Managers::UIManager();
    const MRG_IngameMenu* menu = ui ? ui->InGameMenu() : nullptr;
    return menu ? menu->MRG_CurrentHUD() : nullptr;
}

std::string MRG_HUD::IconPieceId(const std::string& itemName, const MRG_PiecesSheet* pieces) {
    // The name is returned untouched when it is already a piece's id, when it is empty or when
    // there is no sheet to search.
    if (!pieces || itemName.empty() || pieces->GetMergePiecesSheetDataById(itemName)) return itemName;
    // An objective may count a whole chain ("flower") or the ids of one stem: its first piece stands for it.
    const MRG_PiecesSheetData* first = nullptr;
    // The first pass compares whole chain names, and the second, reached only if no chain matched,
    // compares id stems. With flower1 at level 1 and flower2 at level 2 of the chain "flower", the
    // name "flower" gives flower1 in the first pass. A piece coin3 in a chain called "money" is
    // found by "coin" in the second.
    for (const bool byStem : {false, true}) {
        for (const MRG_PiecesSheetData& row : pieces->Rows()) {
            // An id without digits is its own stem, because substr takes the whole text when
            // nothing is found. The conditional makes a temporary string, which the const
            // reference keeps alive to the end of the loop body.
            const std::string& key = byStem ? row.id.substr(0, row.id.find_first_of("0123456789")) : row.hierarchy;
            if (!engine::equalsIgnoreCase(key, itemName)) continue;
            // The strict comparison picks the lowest level wherever it stands in the sheet, and on
            // a tie the earlier row stays.
            if (!first || row.hierarchyLvl < first->hierarchyLvl) first = &row;
        }
        if (first) return first->id;
    }
    // No piece matched: the texture lookup goes ahead with the name as given.
    return itemName;
}

void MRG_HUD::ShowPieceTexture(const std::string& itemName, engine::Image& image) {
    const MRG_ConfigSpreadsheet* config = MRG_ConfigSpreadsheet::Current();
    const std::string pieceId = IconPieceId(itemName, config ? config->PiecesSheet() : nullptr);
    if (const MRG_IOManager* textures = MRG_Managers::IOManager()) textures->GetBoardItemTextureByName(pieceId, &image);
    // An image left without a sprite is switched off, and one that has a sprite is switched on
    // again. With no IO manager the earlier sprite stays and decides.
    image.setEnabled(image.sprite() != nullptr);
}

void MRG_HUD::awake() {
    ROOT_ScoreBased_HUD::awake();
    // The merge layouts span the screen and grow only by what the framing adds. Forgotten as soon as it
    // is measured: the base scene sets the layouts up before any mode is connected.
    ForgetOriginalSize();
}

void MRG_HUD::InitStartUI() {
    // Filled before InitHudElements, which loops over this list; in the other order the side
    // entries would miss their Init.
    _sideObjectives = {sideHudObjective1, sideHudObjective2, sideHudObjective3};
    InitHudElements();
    // Each button gets the HUD's action alone, however often the managers load: a hint asked twice per
    // tap would skip a group.
    Rewire(settingsButton.get(), this, &MRG_HUD::OpenSideMenu);
    // The diary field is a component that wraps the button, so it is tested before its inner
    // button is read.
    Rewire(diaryButton ? diaryButton->DiaryButton.get() : nullptr, this, &MRG_HUD::OpenDiary);
    Rewire(hintButton.get(), this, &MRG_HUD::ShowHint);
    Rewire(shopButton.get(), this, &MRG_HUD::OnShopButtonClick);
    if (MRG_CoinCounter* counter = coinCounter.get()) counter->Init();
    RefreshLevelId();
}

void MRG_HUD::InitHudElements() {
    if (MRG_ItemDescription* panel = itemDescription.get()) panel->Init();
    if (MRG_HudObjective* entry = mainHudObjective.get()) entry->Init();
    for (const engine::Ptr<MRG_HudObjective>& entry : _sideObjectives) {
        if (entry) entry->Init();
    }
    if (MRG_ObjectiveDescription* panel = objectiveDescription.get()) panel->Init();
}

// The shop button is settled here and not in InitStartUI; until this runs, _isShopEmpty keeps its
// earlier value.
void MRG_HUD::UpdateHudOnGameplayStart() {
    if (MRG_CoinCounter* counter = coinCounter.get()) counter->Init();
    RefreshLevelId();
    if (MRG_ItemDescription* panel = itemDescription.get()) panel->ResetDescription(nullptr);
    InitShopButton();
}

// Switches off the objects of the entries themselves, whereas ResetInitialObjectives leaves the
// entries on and changes only parts of them.
void MRG_HUD::HideObjectives() {
    SetActive(mainHudObjective.get(), false);
    for (const engine::Ptr<MRG_HudObjective>& entry : _sideObjectives) SetActive(entry.get(), false);
    if (MRG_ObjectiveDescription* panel = objectiveDescription.get()) panel->HidePanel();
}

void MRG_HUD::ResetInitialObjectives() {
    SetActive(mainObjectiveCrown.get(), false);
    const MRG_HudObjective* main = mainHudObjective.get();
    Root::SkinableButton* mainButton = main ? main->SkinableButton() : nullptr;
    // The icon follows the item name held by the main entry, so that entry must have been given
    // its objective before this is called.
    if (Root::Image* icon = mainButton ? mainButton->icon.get() : nullptr) ShowPieceTexture(main->ItemName(), *icon);
    for (const engine::Ptr<MRG_HudObjective>& entry : _sideObjectives) {
        Root::SkinableButton* button = entry ? entry->SkinableButton() : nullptr;
        // Turns off only the object of the button's background image. A missing entry, button or
        // background ends up as null, which SetActive ignores.
        SetActive(button ? button->background.get() : nullptr, false);
    }
}

void MRG_HUD::RefreshLevelId() {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    // Without a launcher the label is emptied, so it does not go on showing an earlier level's id.
    if (engine::Text* label = levelId.get()) label->setText(launcher ? launcher->CurrentLevelID() : std::string());
}

void MRG_HUD::HandleDiaryButtonNotification(bool on) {
    if (MRG_DiaryButton* button = diaryButton.get()) button->HandleNotification(on);
}

void MRG_HUD::InitShopButton() {
    const MRG_LevelManager* level = MRG_Managers::LevelManager();
    // A missing level manager counts as an empty shop, which hides the button and makes a tap do
    // nothing.
    _isShopEmpty = !level || level->IsShopEmpty();
    SetActive(shopButton.get(), !_isShopEmpty);
}

void MRG_HUD::OpenSideMenu() {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    if (Root::ROOT_SettingsPopup* popup = ui ? ui->SettingsPopup() : nullptr) popup->Open();
}

void MRG_HUD::OpenDiary() {
    const MRG_UIManager* ui = MRG_Managers::UIManager();
    if (MRG_DiaryPopup* popup = ui ? ui->DiaryPopup() : nullptr) popup->Open();
}

void MRG_HUD::ShowHint() {
    if (MRG_HintManager* hints = MRG_Managers::HintManager()) hints->ShowHintOnDemand();
}

void MRG_HUD::OnShopButtonClick() {
    // Relies on the answer stored by InitShopButton; the level manager is not asked again at the
    // tap.
    if (_isShopEmpty) return;
    if (MRG_SoftFailManager* softFail = MRG_Managers::SoftFailManager()) softFail->ShowMergeItemsShop();
}

}  // namespace Merge
