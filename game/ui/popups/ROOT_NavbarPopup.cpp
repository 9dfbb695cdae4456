#include "game/ui/popups/ROOT_NavbarPopup.h"

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/levels/ROOT_Level.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/levels/ROOT_LevelsPack.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/ui/manager/ILevelBriefingOpener.h"
#include "game/ui/widgets/ROOT_LevelButton.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_NavbarPopup, Root::ROOT_Popup)

void ROOT_NavbarPopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("rightArrow", rightArrow)("buttonsParent", buttonsParent)("defaultButtonTemplate", defaultButtonTemplate)(
        "activeLvlButtonIncreaseScaleValue", activeLvlButtonIncreaseScaleValue)(
        "lockedLvlButtonDecreaseScaleValue", lockedLvlButtonDecreaseScaleValue)("firstButtonX", firstButtonX)(
        "buttonSpacing", buttonSpacing);
}

void ROOT_NavbarPopup::Refresh(bool /*onEpisodeChange*/) {
    ClearLevelButtons();
    if (ROOT_LevelsPack* page = CurrentPage()) {
        int index = 0;
        for (const ROOT_Level* level : page->Levels) CreateButton(*page, level->id, index++);
    }
    _buttonsInitialized = true;
    if (engine::GameObject* arrow = rightArrow.get()) arrow->setActive(true);
}

ROOT_LevelsPack* ROOT_NavbarPopup::CurrentPage() {
    const ROOT_LevelsHierarchy* hierarchy = ROOT_PlayerProfile::LevelsHierarchy();
    if (!hierarchy || hierarchy->Packs().empty()) return nullptr;
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const std::string current = profile ? profile->CurrentLevel() : "";
    for (const auto& pack : hierarchy->Packs()) {
        for (const ROOT_Level* level : pack->Levels) {
            if (level->id == current) return pack.get();
        }
    }
    return hierarchy->Packs().front().get();
}

void ROOT_NavbarPopup::CreateButton(ROOT_LevelsPack& pack, const std::string& levelId, int index) {
    ROOT_LevelButton* original = TemplateFor(levelId);
    engine::InstantiateOptions under;
    under.parent = buttonsParent ? buttonsParent.get() : &gameObject();
    ROOT_LevelButton* button = original ? engine::instantiate(*original, under) : nullptr;
    if (!button) return;
    button->gameObject().setName(levelId);
    button->gameObject().setActive(true);
    if (auto* rect = engine::rectTransformOf(*button)) {
        rect->setAnchoredPosition({firstButtonX + buttonSpacing * static_cast<float>(index), 0});
    }
    button->SetPack(&pack);
    RegisterLevelButton(levelId, button);

    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    LevelData* data = profile ? profile->GetAllLevelData(levelId) : nullptr;
    if (!data) {
        ROOT_DebugManager::Error("Missing level " + levelId + " w MainSheet/Levels");
        return;
    }
    engine::Ptr<ROOT_NavbarPopup> self(this);
    button->Init(
        levelId, data, index,
        [self, levelId] {
            if (self) self->OnLevelButtonClick(levelId);
        },
        [self, levelId] {
            if (self) self->OnScoreAnimationEnd(levelId);
        },
        nullptr, activeLvlButtonIncreaseScaleValue, lockedLvlButtonDecreaseScaleValue,
        profile->GetLevelVisibleNumber(levelId), false);
}

ROOT_LevelButton* ROOT_NavbarPopup::TemplateFor(const std::string& levelId) const {
    const std::string key = ROOT_PlayerProfile::GetLevelType(levelId, true);
    const Mechanics::MechanicsModel* model =
        Mechanics::MechanicsConnector::PeekMechanicsModel(Mechanics::MechanicsConnector::GetMechanicType(key));
    const Mechanics::IUIManager* modeUI = model ? model->UIManager() : nullptr;
    if (!modeUI) return defaultButtonTemplate.get();
    if (ROOT_LevelButton* own = modeUI->GetLevelButtonTemplate()) return own;
    ROOT_DebugManager::Error("Mechanic: " + key + " doesn't have LevelButton connected to UIManager!");
    return defaultButtonTemplate.get();
}

ROOT_LevelButton* ROOT_NavbarPopup::GetLevelButton(const std::string& levelId) const {
    const auto found = _levelButtons.find(levelId);
    return found == _levelButtons.end() ? nullptr : found->second.get();
}

void ROOT_NavbarPopup::RegisterLevelButton(const std::string& levelId, ROOT_LevelButton* levelButton) {
    _levelButtons[levelId] = levelButton;
}

void ROOT_NavbarPopup::ClearLevelButtons() {
    for (const auto& [levelId, button] : _levelButtons) {
        if (button) engine::destroy(button->gameObject());
    }
    _levelButtons.clear();
    _buttonsInitialized = false;
}

bool ROOT_NavbarPopup::OnLevelButtonClickCancel(const std::string& /*levelName*/) const {
    for (const auto& [levelId, button] : _levelButtons) {
        if (button && button->PlayingScoreAnimation()) return true;
    }
    return false;
}

void ROOT_NavbarPopup::OnLevelButtonClick(const std::string& levelName) {
    if (OnLevelButtonClickCancel(levelName)) return;
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile || !profile->IsLevelUnlocked(levelName)) return;
    ILevelBriefingOpener* briefing = Managers::Lookup<ILevelBriefingOpener>();
    if (!briefing) {
        ROOT_DebugManager::Error("ROOT_NavbarPopup: nothing opens the briefing of " + levelName + ".");
        return;
    }
    briefing->OpenLevelBriefing(levelName, profile->CurrentDifficulty(), false, false);
}

void ROOT_NavbarPopup::OnScoreAnimationEnd(const std::string& /*levelName*/) { _scoreAnimated = true; }

void ROOT_NavbarPopup::Open(const std::string& /*locationName*/, const std::optional<Sprite>& /*locationSprite*/,
                            const std::string& /*nextLocation*/, const std::string& /*levelName*/,
                            const std::string& /*nextLevelName*/, bool /*showButtonsPanel*/) {
    Open();
}

void ROOT_NavbarPopup::SetLocationInfoPanel(ROOT_LocationMarker* /*marker*/) {}

std::string ROOT_NavbarPopup::GetLocationNameFromPage(int /*page*/) const { return ""; }

int ROOT_NavbarPopup::GetPageFromLevelID(const std::string& /*levelID*/) const { return 0; }

void ROOT_NavbarPopup::DisableAllSelectableButtons() {}

void ROOT_NavbarPopup::RefreshLevelsSelectableButtons(int /*page*/) {}

void ROOT_NavbarPopup::UnlockLevel(const std::string& /*levelName*/) {}

void ROOT_NavbarPopup::SetIsAnyButtonUnlockedOnNextPage() {}

}  // namespace Root
