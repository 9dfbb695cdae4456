/*
 * Checks how the tutorial popup sizes its picture and text, how the hint pad opens it, and what a
 * blank text key does. The fixture builds both popups in one scene, links them through the UI
 * manager and makes one minigame the current one. Each test then gives that minigame its tutorial
 * data, opens the popup either directly or through the hint pad, and reads sizes, sprite and text
 * back from the popup's own graphics. The data has to be set before opening, since Open() takes
 * none.
 */
#include "game/minigames/MinigameTutorialPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/media/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/content/ROOT_LangManager.h"
#include "game/levels/tests/MinigameTestSupport.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/skins/SkinableText.h"

namespace Minigames {
namespace {

using Root::testing_support::MinigameGears;
using Root::testing_support::MinigameScene;
using Root::testing_support::UITestScene;

// The shared minigame popup beside the tutorial popup: a content area 1000 by 300 laid out in a row
// with spacing 20 and paddings of 10, holding the picture and the text.
class MinigameTutorialPopupTest : public testing::Test, public MinigameScene {
protected:
    MinigameTutorialPopupTest() {
        lang->commonTranslations = {{"tut_gears", "Turn every gear"}};
        tutorial = scene.AddPopup<MinigameTutorialPopup>("TutorialPopup", [](MinigameTutorialPopup& p) {
            engine::GameObject& content = UITestScene::AddRect("Content", &p.gameObject());
            p.contentRect = content.getComponent<engine::RectTransform>();
            p.contentRect->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 1000);
            p.contentRect->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 300);
            auto& row = *content.addComponent<engine::HorizontalLayoutGroup>();
            row.setSpacing(20);
            row.setPadding(engine::RectOffset(10, 10, 10, 10));
            p.tutorialImage = UITestScene::AddRect("Picture", &content).addComponent<Root::SkinableImage>();
            p.tutorialText = UITestScene::AddRect("Text", &content).addComponent<Root::SkinableText>();
        });
        ui->minigameTutorialPopup = tutorial;
        loop.tick(0.25);  // the first frames find the row and wire the hint pad
        // The tests that call tutorial->Open() name no minigame, so the current one has to be in
        // place before they run.
        manager().current = &gears;
    }
    Example::MinigameLevelManager& manager() { return *levelManager; }
    static void AddPicture(const std::string& path, int width, int height) {
        engine::Sprites::add(path, engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(width, height)));
    }
    void Tutorial(const std::string& picture, const std::string& textId) {
        Root::MinigameTutorialData data;
        // An empty picture leaves the Sprite field as it was constructed, which is the no-picture
        // case of the tests.
        if (!picture.empty()) data.Sprite = Root::Sprite{picture};
        data.TutorialTextId = textId;
        gears.SetTutorial(data);
    }
    static engine::Vector2 Size(const engine::Graphic& graphic) {
        const engine::RectTransform& rect = graphic.rectTransform();
        return {rect.width(), rect.height()};
    }

    // Member initializers run after the scene base is built and before the constructor body, so
    // the body can already use lang and gears, while tutorial stays null until the body assigns
    // it.
    Root::ROOT_LangManager* lang = engine::GameObject::create("Lang").addComponent<Root::ROOT_LangManager>();
    MinigameTutorialPopup* tutorial = nullptr;
    MinigameGears& gears = AddMinigame("Gears");
};

TEST_F(MinigameTutorialPopupTest, TheTextTakesHalfTheRowAndThePictureKeepsItsProportions) {
    AddPicture("tutorial/wide", 200, 100);
    AddPicture("tutorial/tall", 100, 200);
    const struct {
        const char* picture;
        // The text's 460 equals half the row, 500, less the two side paddings and the spacing (10
        // + 10 + 20); 280 is 300 less the top and bottom paddings. A 200 by 100 picture is limited
        // by width: scale 2.3 gives 460 by 230. A 100 by 200 picture is limited by height: scale
        // 1.4 gives 140 by 280. With no picture the image fills the whole 460 by 280 slot.
        engine::Vector2 pictureSize;
    } cases[] = {{"tutorial/wide", {460, 230}}, {"tutorial/tall", {140, 280}}, {"", {460, 280}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        Tutorial(c.picture, "tut_gears");
        tutorial->Open();
        EXPECT_EQ(Size(*tutorial->tutorialText), (engine::Vector2{460, 280}));
        EXPECT_EQ(Size(*tutorial->tutorialImage), c.pictureSize);
        // Closing here makes the next case go through a fresh Open() with its own picture, so a
        // size left from the previous case would show up as a mismatch.
        tutorial->Close(true);
    }
}

TEST_F(MinigameTutorialPopupTest, TheHintPadOpensTheRunningMinigamesPictureAndTranslatedText) {
    AddPicture("tutorial/wide", 200, 100);
    Tutorial("tutorial/wide", "tut_gears");
    popup->Open({}, &gears.MinigameTutorialData());
    // An assertion that ends the test, because a click on a hidden pad would make the checks below
    // meaningless.
    ASSERT_TRUE(popup->HintButton->gameObject().activeSelf());
    popup->HintButton->onClick.invoke();
    EXPECT_TRUE(tutorial->IsOpen());
    EXPECT_EQ(tutorial->tutorialImage->sprite(), engine::Sprites::find("tutorial/wide"));
    EXPECT_EQ(tutorial->tutorialText->text(), "Turn every gear");
    // No frame is ticked between the click and this check, so it sees the popup open but not yet
    // taking input.
    EXPECT_FALSE(tutorial->Interactive());
}

TEST_F(MinigameTutorialPopupTest, ABlankTextKeyKeepsWhatTheLabelShows) {
    tutorial->tutorialText->setText("Tap to play");
    // The key is three spaces rather than empty, so the test covers a key that has characters but
    // nothing to look up.
    Tutorial("", "   ");
    tutorial->Open();
    EXPECT_EQ(tutorial->tutorialText->text(), "Tap to play");
    EXPECT_EQ(tutorial->tutorialImage->sprite(), nullptr);
}

}  // namespace
}  // namespace Minigames
