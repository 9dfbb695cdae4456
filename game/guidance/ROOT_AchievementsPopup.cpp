#include "game/guidance/ROOT_AchievementsPopup.h"

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/guidance/ROOT_Achievement.h"
#include "game/guidance/ROOT_AchievementsConfig.h"
#include "game/guidance/ROOT_AchievementsPopupRow.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AchievementsPopup, Root::ROOT_ScrollableListPopup)

ROOT_AchievementsPopup* ROOT_UIManager::AchievementsPopup() const {
    return dynamic_cast<ROOT_AchievementsPopup*>(achievementsPopup.get());
}

namespace {
ROOT_AchievementsConfig* Config() {
    const ROOT_ConfigManager* configs = Managers::ConfigManager();
    return configs ? configs->AchievementsConfig() : nullptr;
}
}  // namespace

void ROOT_AchievementsPopup::fields(engine::Fields& f) {
    ROOT_ScrollableListPopup::fields(f);
    f("achievementRowParent", achievementRowParent);
}

std::vector<ROOT_Achievement*> ROOT_AchievementsPopup::AllAchievements() const {
    std::vector<ROOT_Achievement*> all;
    if (const ROOT_AchievementsConfig* config = Config()) {
        for (const engine::Ptr<ROOT_Achievement>& achievement : config->achievements) {
            if (achievement) all.push_back(achievement.get());
        }
    }
    return all;
}

void ROOT_AchievementsPopup::Open() {
    ROOT_ScrollableListPopup::Open();
    if (ROOT_AchievementsConfig* config = Config()) config->FixAchievements();
    RebuildRows();
    MarkUnseenRowsSeen();
}

void ROOT_AchievementsPopup::RebuildRows() {
    for (const engine::Ptr<ROOT_AchievementsPopupRow>& row : _rows) {
        if (row) engine::destroy(row->gameObject());
    }
    _rows.clear();
    engine::GameObject* templateObject = rowTemplate.get();
    engine::GameObject* parent = achievementRowParent.get();
    if (!templateObject || !parent) return;
    std::vector<ROOT_Achievement*> achievements = AllAchievements();
    SortAchievements(achievements);
    templateObject->setActive(true);
    for (ROOT_Achievement* achievement : achievements) {
        // A stage passed but not yet registered unlocks (and is announced) now.
        achievement->UpdateState(true);
        engine::InstantiateOptions under;
        under.parent = parent;
        engine::GameObject* made = engine::instantiate(*templateObject, under);
        auto* row = made ? made->getComponent<ROOT_AchievementsPopupRow>() : nullptr;
        if (!row) continue;
        row->Init(achievement, false);
        row->UpdateState(false);
        _rows.emplace_back(row);
    }
    templateObject->setActive(false);
}

std::vector<ROOT_AchievementsPopupRow*> ROOT_AchievementsPopup::UnseenAchievementRows() const {
    std::vector<ROOT_AchievementsPopupRow*> unseen;
    for (const engine::Ptr<ROOT_AchievementsPopupRow>& row : _rows) {
        const ROOT_Achievement* achievement = row ? row->Achievement() : nullptr;
        if (achievement && row->Unlocked() && !achievement->Seen()) unseen.push_back(row.get());
    }
    return unseen;
}

int ROOT_AchievementsPopup::GetRowIndex(const ROOT_AchievementsPopupRow* row) const {
    for (size_t i = 0; i < _rows.size(); ++i) {
        if (_rows[i].get() == row) return static_cast<int>(i);
    }
    return -1;
}

void ROOT_AchievementsPopup::MarkUnseenRowsSeen() {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    for (ROOT_AchievementsPopupRow* row : UnseenAchievementRows()) {
        ROOT_Achievement* achievement = row->Achievement();
        achievement->SetSeen(true);
        if (profile) profile->OnAchievementSeen(achievement->Type());
    }
}

void ROOT_AchievementsPopup::OnClose() {
    ROOT_ScrollableListPopup::OnClose();
    MarkUnseenRowsSeen();
}

}  // namespace Root
