/*
 * Fills the popup with the running minigame's tutorial picture and text whenever it opens, then
 * sizes both from the content area. Open loads before it measures, because the picture's size
 * follows from the texture of the sprite just set. Both getters look the minigame up again through
 * MechanicsConnector, so the popup keeps no tutorial data of its own.
 */
#include "game/minigames/MinigameTutorialPopup.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/skins/SkinableText.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, MinigameTutorialPopup, Root::ROOT_Popup)

namespace {

// Null without a level manager or a running minigame. The pointer leads into the minigame itself,
// so callers use it at once and don't keep it.
const Root::MinigameTutorialData* RunningTutorial() {
    ::Mechanics::ILevelManager* levelManager = ::Mechanics::MechanicsConnector::CurrentLevelManager();
    const Root::ROOT_Minigame* running = levelManager ? levelManager->CurrGameplay() : nullptr;
    return running ? &running->MinigameTutorialData() : nullptr;
}

void SetSize(engine::RectTransform& rect, float width, float height) {
    rect.setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    rect.setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

}  // namespace

void MinigameTutorialPopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("tutorialImage", tutorialImage)("tutorialText", tutorialText)("contentRect", contentRect);
}

void MinigameTutorialPopup::start() {
    ROOT_Popup::start();
    if (engine::RectTransform* content = contentRect.get()) {
        horizontalLayoutGroup = content->getComponent<engine::HorizontalLayoutGroup>();
    }
}

void MinigameTutorialPopup::Open() {
    ROOT_Popup::Open();
    LoadTutorialData();
    SetTutorialContentSize();
}

// With no tutorial the picture is cleared, while the label gets its own current text back and so
// looks unchanged.
void MinigameTutorialPopup::LoadTutorialData() {
    if (Root::SkinableImage* image = tutorialImage.get()) image->setSprite(GetTutorialSprite());
    if (Root::SkinableText* label = tutorialText.get()) label->setText(GetTutorialText());
}

std::shared_ptr<engine::Sprite> MinigameTutorialPopup::GetTutorialSprite() const {
    const Root::MinigameTutorialData* tutorial = RunningTutorial();
    if (!tutorial || !tutorial->HasSprite()) return nullptr;
    return engine::Sprites::find(tutorial->Sprite->path);
}

std::string MinigameTutorialPopup::GetTutorialText() const {
    const std::string shown = tutorialText ? tutorialText->text() : std::string();
    const Root::MinigameTutorialData* tutorial = RunningTutorial();
    if (!tutorial || !tutorial->HasText()) return shown;
    Root::ROOT_LangManager* lang = Root::Managers::LangManager();
    // Without a language manager the raw text key is shown.
    return lang ? lang->Item(tutorial->TutorialTextId) : tutorial->TutorialTextId;
}

void MinigameTutorialPopup::SetTutorialContentSize() {
    engine::RectTransform* content = contentRect.get();
    Root::SkinableText* label = tutorialText.get();
    if (!content || !label) return;
    const engine::HorizontalLayoutGroup* group = horizontalLayoutGroup.get();
    const float spacing = group ? group->spacing() : 0;
    const engine::RectOffset padding = group ? group->padding() : engine::RectOffset{};
    // Content 800 wide with spacing 20 and paddings of 10 gives 400 - 40 = 360; without a layout
    // group it would be the full half, 400.
    const float width = content->width() * 0.5f - (spacing + static_cast<float>(padding.right + padding.left));
    const float height = content->height() - static_cast<float>(padding.top + padding.bottom);
    SetSize(label->rectTransform(), width, height);
    Root::SkinableImage* image = tutorialImage.get();
    if (!image) return;
    float imageWidth = width;
    float imageHeight = height;
    const engine::Sprite* sprite = image->sprite().get();
    const engine::Texture2D* texture = sprite ? sprite->texture().get() : nullptr;
    // A missing or zero-sized texture has no proportions to divide by, so the picture then takes
    // the label's size.
    if (texture && texture->width() > 0 && texture->height() > 0) {
        const float textureWidth = static_cast<float>(texture->width());
        const float textureHeight = static_cast<float>(texture->height());
        // In a 360 x 480 box a 1024 x 512 texture becomes 360 x 180 and a 512 x 1024 one 240 x
        // 480. Square textures take the second branch and start from the height.
        if (textureWidth > textureHeight) imageHeight = width * textureHeight / textureWidth;
        else imageWidth = height * textureWidth / textureHeight;
    }
    SetSize(image->rectTransform(), imageWidth, imageHeight);
}

}  // namespace Minigames
