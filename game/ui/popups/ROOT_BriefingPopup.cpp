/*
 * Fills and runs the level briefing: texts and preview, stars, reward rows, and either the play
 * button or a yes/no choice. Each spawned reward is remembered in the list of its row, so clearing
 * destroys those objects and leaves the rest of the row alone. Button callbacks are set by
 * replacing the earlier ones, so a popup that is used again does not pile up handlers. Close
 * empties the shown level's id only after the close action has run, so the action can still rely
 * on it.
 */
#include "game/ui/popups/ROOT_BriefingPopup.h"

#include <utility>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/popups/PopupParts.h"
#include "game/ui/skins/SkinParts.h"
#include "game/ui/widgets/BriefingStar.h"
#include "game/ui/widgets/RewardPlaceHolder.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_BriefingPopup, Root::ROOT_Popup)

using PopupParts::SetLabel;
using PopupParts::SetShown;

namespace {

// The button's code-added handlers replaced by the callback; a button without callback keeps its own.
void ReplaceHandlers(const engine::Ptr<engine::Button>& button, std::function<void()> callback) {
    engine::Button* target = button.get();
    if (!target || !callback) return;
    target->onClick.removeAllListeners();
    target->onClick.addListener(std::move(callback));
}

void RemoveHandlers(const engine::Ptr<engine::Button>& button) {
    if (engine::Button* target = button.get()) target->onClick.removeAllListeners();
}

void HideStar(BriefingStar* star) {
    if (star) star->gameObject().setActive(false);
}

void RebuildLayout(const engine::Ptr<engine::Transform>& area) {
    // An unset area, or one whose transform is not a rect transform, is skipped.
    engine::RectTransform* rect = area ? engine::rectTransformOf(*area) : nullptr;
    if (rect) engine::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
}

}  // namespace

void ROOT_BriefingPopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("mlHeader", mlHeader)("levelNumber", levelNumber)("contentHeaderText", contentHeaderText)(
        "starsLayout", starsLayout)("playButton", playButton)("mainLayout", mainLayout)(
        "levelRewardsMainParent", levelRewardsMainParent)("mainRewardsParent", mainRewardsParent)(
        "bonusRewardsParent", bonusRewardsParent)("additionalRewardsParent", additionalRewardsParent)(
        "levelPreview", levelPreview)("multiplayerPlaceForScore", multiplayerPlaceForScore)("stars", stars)(
        "choiceButtons", choiceButtons)("choiceButtonYes", choiceButtonYes)("choiceButtonNo", choiceButtonNo);
}

void ROOT_BriefingPopup::Open(const std::string& levelID, std::function<void()> onBackCallback,
                              std::function<void()> onCloseCallback) {
    _currentlyShownLevelID = levelID;
    if (engine::Button* back = returnButton.get()) {
        back->onClick.removeAllListeners();
        // Wired even without a back callback, so the button can still return. The caller's
        // callback is added after it and does not replace it.
        back->onClick.addListener<ROOT_Popup>(this, &ROOT_Popup::Return);
        if (onBackCallback) back->onClick.addListener(std::move(onBackCallback));
    }
    // An open without a close callback keeps the one stored by an earlier open.
    if (onCloseCallback) _onCloseAction = std::move(onCloseCallback);
    ROOT_Popup::Open();
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetView(this);
    RebuildRewardLayouts();
}

void ROOT_BriefingPopup::RebuildRewardLayouts() {
    // The three reward rows come first and levelRewardsMainParent last, so its layout is computed
    // when theirs are already up to date.
    for (const engine::Ptr<engine::Transform>* area :
         {&mainRewardsParent, &bonusRewardsParent, &additionalRewardsParent, &levelRewardsMainParent}) {
        RebuildLayout(*area);
    }
}

void ROOT_BriefingPopup::Close() {
    ROOT_Popup::Close();
    if (_onCloseAction) _onCloseAction();
    _currentlyShownLevelID.clear();
}

void ROOT_BriefingPopup::OnViewReturn() {
    ROOT_Popup::OnViewReturn();
    Refresh();
}

void ROOT_BriefingPopup::InitPlayButton(std::function<void()> onClickCallback) {
    engine::Button* play = playButton.get();
    if (!play) return;
    play->onClick.removeAllListeners();
    if (onClickCallback) play->onClick.addListener(std::move(onClickCallback));
    // Added after the caller's callback and also when there is none, so a click on play reaches
    // the popup's own start handling either way.
    play->onClick.addListener<ROOT_BriefingPopup>(this, &ROOT_BriefingPopup::OnStartClickCallback);
}

RewardPlaceHolder* ROOT_BriefingPopup::SpawnMainReward(const RewardPlaceHolder* rewardTemplate) {
    return SpawnListed(rewardTemplate, mainRewardsParent, _mainRewards);
}

RewardPlaceHolder* ROOT_BriefingPopup::SpawnBonusReward(const RewardPlaceHolder* rewardTemplate) {
    return SpawnListed(rewardTemplate, bonusRewardsParent, _bonusRewards);
}

RewardPlaceHolder* ROOT_BriefingPopup::SpawnAdditionalReward(const RewardPlaceHolder* rewardTemplate) {
    return SpawnListed(rewardTemplate, additionalRewardsParent, _additionalRewards);
}

RewardPlaceHolder* ROOT_BriefingPopup::SpawnListed(const RewardPlaceHolder* rewardTemplate,
                                                   const engine::Ptr<engine::Transform>& parent, RewardList& list) {
    RewardPlaceHolder* spawned = SpawnReward(rewardTemplate, parent.get());
    // A failed spawn is not listed but is still returned as null, so callers of the three spawn
    // methods have to test the result.
    if (spawned) list.emplace_back(spawned);
    return spawned;
}

RewardPlaceHolder* ROOT_BriefingPopup::SpawnReward(const RewardPlaceHolder* rewardTemplate, engine::Transform* parent) {
    if (!rewardTemplate) {
        ROOT_DebugManager::Error("Couldn't instantiate reward prefab as it is null. Check UI Config if reward ui data is added.");
        return nullptr;
    }
    engine::InstantiateOptions options;
    // Without a parent the copy is still made, just with no parent given in the options.
    if (parent) options.parent = &parent->gameObject();
    return engine::instantiate(*rewardTemplate, options);
}

void ROOT_BriefingPopup::ToggleBonusRewardParent(bool show) { SetShown(bonusRewardsParent, show); }

void ROOT_BriefingPopup::ToggleAdditionalRewardParent(bool show) { SetShown(additionalRewardsParent, show); }

void ROOT_BriefingPopup::SetLevelText(const std::string& val) {
    // Setting the text also shows the label, whereas SetMLHeaderText leaves the header's
    // visibility as it is.
    ToggleLevelText(true);
    SetLabel(levelNumber, val);
}

void ROOT_BriefingPopup::ToggleLevelText(bool show) { SetShown(levelNumber, show); }

void ROOT_BriefingPopup::SetMLHeaderText(const std::string& val) { SetLabel(mlHeader, val); }

void ROOT_BriefingPopup::ToggleMLHeader(bool show) { SetShown(mlHeader, show); }

void ROOT_BriefingPopup::SetLevelPreviewSprite(const std::optional<Sprite>& sprite) {
    // The image is shown even when no sprite is given; hiding it takes ToggleLevelPreview(false).
    ToggleLevelPreview(true);
    if (engine::Image* preview = levelPreview.get()) preview->setSprite(SkinParts::EngineSprite(sprite));
}

void ROOT_BriefingPopup::ToggleLevelPreview(bool show) { SetShown(levelPreview, show); }

BriefingStar* ROOT_BriefingPopup::Star(size_t index) const {
    // An index past the list and an unset entry both give null, so callers need one test for
    // either.
    return index < stars.size() ? stars[index].get() : nullptr;
}

void ROOT_BriefingPopup::SetAmountOfStarsOnNavbar(int starsAmount) {
    // Other amounts, 3 included, leave the row as it is. Stars hidden by an earlier call are not
    // shown again here.
    if (starsAmount != 1 && starsAmount != 2) return;
    BriefingStar* second = Star(1);
    if (starsAmount == 1) {
        // For an amount of 1, the first star takes over the second one's place and size, then the
        // second and third are hidden. For 2, only the third is hidden and the others stay where
        // they are. The copied values are local, so the two stars line up only if they share a
        // parent.
        if (BriefingStar* first = Star(0); first && second) {
            first->transform().setLocalPosition(second->transform().localPosition());
            first->transform().setLocalScale(second->transform().localScale());
        }
        HideStar(second);
    }
    HideStar(Star(2));
}

void ROOT_BriefingPopup::ShowChoiceButtons(bool setActive, std::function<void()> yesButtonCallback,
                                           std::function<void()> noButtonCallback) {
    SetShown(choiceButtons, setActive);
    // The play button and the choice exclude each other: showing one hides the other.
    SetShown(playButton, !setActive);
    if (!setActive) {
        // Drops the callbacks along with the buttons, so a later choice cannot run those of an
        // earlier one.
        ClearChoiceHandlers();
        return;
    }
    ReplaceHandlers(choiceButtonYes, std::move(yesButtonCallback));
    ReplaceHandlers(choiceButtonNo, std::move(noButtonCallback));
}

void ROOT_BriefingPopup::HideButtons() {
    SetShown(choiceButtons, false);
    SetShown(playButton, false);
    // Only the yes and no buttons lose their handlers; the play button keeps its own and works
    // again once shown.
    ClearChoiceHandlers();
}

void ROOT_BriefingPopup::ClearChoiceHandlers() {
    RemoveHandlers(choiceButtonYes);
    RemoveHandlers(choiceButtonNo);
}

void ROOT_BriefingPopup::ClearAllRewardsObjects() {
    // The lists are taken by address, so the members themselves are emptied and not copies of
    // them.
    for (RewardList* list : {&_mainRewards, &_bonusRewards, &_additionalRewards}) ClearRewardPlaceHolderList(*list);
}

void ROOT_BriefingPopup::ClearRewardPlaceHolderList(RewardList& list) {
    for (const engine::Ptr<RewardPlaceHolder>& reward : list) {
        // Destroys the reward's whole object, not just the component. An entry that no longer
        // gives a pointer is skipped and dropped with the rest below.
        if (RewardPlaceHolder* live = reward.get()) engine::destroy(live->gameObject());
    }
    list.clear();
}

void ROOT_BriefingPopup::ClearUI() {
    ClearAllRewardsObjects();
    if (engine::GameObject* extra = _externalPanelObject.get()) engine::destroy(*extra);
    // Forgotten at once, so a second ClearUI does not destroy the same panel again.
    _externalPanelObject = nullptr;
}

}  // namespace Root
