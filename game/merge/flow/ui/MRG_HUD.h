#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/levels/hud/ROOT_ScoreBased_HUD.h"

namespace Root {
class SkinableButton;
class SkinableImage;
}  // namespace Root

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Merge {

class MRG_CoinCounter;
class MRG_PiecesSheet;
class MRG_DiaryButton;
class MRG_HudObjective;
class MRG_ItemDescription;
class MRG_ObjectiveDescription;

// One layout of the merge level's HUD: the level id, the main objective with its crown, three side
// objectives and the panel describing one of them, the tapped piece's panel, the coin counter and the
// settings, diary, hint and shop buttons.
class MRG_HUD : public Root::ROOT_ScoreBased_HUD {
public:
    engine::Ptr<engine::Text> levelId;
    engine::Ptr<Root::SkinableButton> hintButton;
    engine::Ptr<Root::SkinableButton> shopButton;
    engine::Ptr<MRG_ItemDescription> itemDescription;
    engine::Ptr<Root::SkinableButton> settingsButton;
    engine::Ptr<MRG_HudObjective> mainHudObjective;
    engine::Ptr<Root::SkinableImage> mainObjectiveCrown;
    engine::Ptr<MRG_HudObjective> sideHudObjective1;
    engine::Ptr<MRG_HudObjective> sideHudObjective2;
    engine::Ptr<MRG_HudObjective> sideHudObjective3;
    engine::Ptr<MRG_ObjectiveDescription> objectiveDescription;
    engine::Ptr<MRG_DiaryButton> diaryButton;
    engine::Ptr<MRG_CoinCounter> coinCounter;

    // The merge menu's current layout; none outside a merge level's UI.
    static MRG_HUD* Current();
    // The image shows the piece picture of that id, and shows nothing (rather than a blank) without one.
    static void ShowPieceTexture(const std::string& itemName, engine::Image& image);
    // The piece whose picture stands for an objective's item: the id itself, else the lowest piece of the
    // chain so named, else of the ids with that stem; the item as written when none matches.
    static std::string IconPieceId(const std::string& itemName, const MRG_PiecesSheet* pieces);

    void fields(engine::Fields& f) override;

    // Once per run: the widgets set up and the buttons wired.
    void InitStartUI();
    void InitHudElements();
    // At every gameplay start: coins at 0, the level id, no piece described, the shop button.
    void UpdateHudOnGameplayStart();
    // The main crown off, the main entry's picture, the side entries' done marks off.
    void ResetInitialObjectives();
    // Hides every objective entry and the objective description.
    void HideObjectives();
    void RefreshLevelId();
    void HandleDiaryButtonNotification(bool on);
    // Shown only when the level has a shop, which no merge level has.
    void InitShopButton();

    // Button actions.
    void OpenSideMenu();
    void OpenDiary();
    void ShowHint();
    void OnShopButtonClick();

    MRG_ItemDescription* ItemDescription() const { return itemDescription.get(); }
    MRG_HudObjective* MainHudObjective() const { return mainHudObjective.get(); }
    Root::SkinableImage* MainObjectiveCrown() const { return mainObjectiveCrown.get(); }
    MRG_ObjectiveDescription* ObjectiveDescription() const { return objectiveDescription.get(); }
    // Side 1, 2 and 3 once InitStartUI has run.
    const std::vector<engine::Ptr<MRG_HudObjective>>& SideObjectives() const { return _sideObjectives; }
    MRG_CoinCounter* CoinCounter() const { return coinCounter.get(); }
    bool IsShopEmpty() const { return _isShopEmpty; }

protected:
    // The HUD keeps no size of its own.
    void awake() override;

private:
    std::vector<engine::Ptr<MRG_HudObjective>> _sideObjectives;
    bool _isShopEmpty = true;
};

}  // namespace Merge
