/*
 * Fills a menu row with a level's star, critter and diamond pictures, chosen by the difficulties
 * stored in the player's profile. awake gathers the star images, Init looks up the level and sets
 * the sprites, and start wires the play button. Images that end up without a sprite are switched
 * off.
 */
#include "game/timemanagement/flow/ui/TM_LevelMenuRow.h"

#include <algorithm>

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/Difficulty.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/timemanagement/base/TM_LevelData.h"
#include "game/timemanagement/flow/level/TM_UIManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/skins/SkinParts.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_LevelMenuRow, Root::ROOT_COMMON_LevelMenuRow)

namespace {

void ShowSprite(engine::Image* image, const std::optional<Root::Sprite>& sprite) {
    if (image) image->setSprite(Root::SkinParts::EngineSprite(sprite));
}

void SetInteractable(engine::Button* button) {
    if (button) button->setInteractable(true);
}

}  // namespace

void TM_LevelMenuRow::fields(engine::Fields& f) {
    ROOT_COMMON_LevelMenuRow::fields(f);
    f("star1", star1)("star2", star2)("star3", star3)("racoon", racoon)("diamond", diamond);
}

// A menu fills a row in the frame it makes it, before the row's first frame: the star images must be
// known by then.
void TM_LevelMenuRow::awake() {
    ROOT_COMMON_LevelMenuRow::awake();
    // The order matters: the image at position i receives the sprite for the level's star i.
    _starsImages = {star1, star2, star3};
}

void TM_LevelMenuRow::start() {
    ROOT_COMMON_LevelMenuRow::start();
    // The listener captures this and is not removed here, so it relies on the button not outliving
    // the row.
    if (engine::Button* play = playButton.get()) play->onClick.addListener([this] { PlayGameplay(); });
}

void TM_LevelMenuRow::Init(const std::string& locationName, const std::string& levelID, const std::string& name) {
    ROOT_COMMON_LevelMenuRow::Init(locationName, levelID, name);
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    const Root::LevelData* data = profile ? profile->GetAllLevelData(levelID) : nullptr;
    // Without a profile or a record for the level the row keeps what the base gave it: no pictures
    // are set and no button is made interactable here.
    if (!data) return;
    InitStarSprites(data->RootData());
    const auto* modeData = dynamic_cast<const TM_LevelData*>(data->MechanicData());
    const int critter = modeData ? modeData->critter : 0;
    ShowSprite(racoon.get(), TM_UIManager::CritterSprite(static_cast<Root::Difficulty>(critter), false));
    ShowSprite(diamond.get(), TM_UIManager::DiamondSprite(static_cast<Root::Difficulty>(data->RootData().diamond), false));
    // Checked after all the sprites are set, and by what each image holds: a star image that got
    // no new sprite but already had one stays enabled.
    for (const engine::Ptr<engine::Image>& image : {star1, star2, star3, racoon, diamond}) {
        if (image) image->setEnabled(image->sprite() != nullptr);
    }
    SetInteractable(playButton.get());
    SetInteractable(introButton.get());
    SetInteractable(outroButton.get());
}

void TM_LevelMenuRow::InitStarSprites(const Root::ROOT_LevelData& levelData) {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    if (!ui) return;
    std::vector<Root::Difficulty> difficulties;
    // Unearned stars are passed on with their negative value and not dropped; leaving one out
    // would shift the later sprites onto the wrong images.
    for (const int star : levelData.stars) difficulties.push_back(static_cast<Root::Difficulty>(star));
    const auto sprites = ui->GetDifficultyStarSprites(difficulties, false);
    if (!sprites) return;
    // The lists may differ in length: two sprites for three images fill star1 and star2 and leave
    // star3 as it was.
    const size_t count = std::min(sprites->size(), _starsImages.size());
    for (size_t i = 0; i < count; ++i) ShowSprite(_starsImages[i].get(), (*sprites)[i]);
}

}  // namespace TimeManagement
