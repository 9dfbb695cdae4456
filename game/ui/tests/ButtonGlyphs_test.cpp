/*
 * Checks that button glyphs follow the platform's image source, and that a radial handle follows
 * its slider. The source is set on the config manager; a glyph reads it when it is initialised and
 * again when the controls change. A glyph with no picture hides its whole object, so the tests
 * look at both the active state and the sprite.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/media/sprite.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/ui/controls/Button.h"
#include "game/ui/controls/Image.h"
#include "game/ui/controls/RadialSliderHandle.h"
#include "game/ui/input/NintendoSwitchImageGetter.h"
#include "game/ui/input/PlatfromButtonImage.h"

namespace Root {
namespace {

// A glyph source that answers the same sprite, or none, for every button.
class FixedImageGetter : public PlatformImageGetter {
public:
    std::optional<Sprite> GetSprite(PlatformControllerButton) const override { return answer; }
    // Empty until a test fills it, and read on each request, so changing it changes what the next
    // request gets.
    std::optional<Sprite> answer;
};

// The managers are components of the base object, so it is declared before them. The game state
// comes first and is therefore destroyed last among the members.
class ButtonGlyphsTest : public testing::Test {
protected:
    ButtonGlyphsTest() {
        // The sprite registry is shared by the whole program, so the destructor clears it to keep
        // this entry out of other tests. The texture is a blank 4 by 4, as only its presence
        // matters.
        engine::Sprites::add("Glyphs/a", engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(4, 4)));
    }
    ~ButtonGlyphsTest() override { engine::Sprites::clear(); }

    PlatfromButtonImage* AddGlyph() {
        engine::GameObject& object =
            engine::GameObject::create("Glyph", nullptr, std::make_unique<engine::RectTransform>());
        // The glyph's picture is shown by an Image on the same object, which is also where
        // HasSprite looks.
        object.addComponent<Image>();
        auto* glyph = object.addComponent<PlatfromButtonImage>();
        glyph->button = PlatformControllerButton::ActionDown;
        // Called by hand because no button owns this glyph and no frame is run to start it.
        glyph->Init();
        return glyph;
    }
    static bool Shown(const PlatfromButtonImage& glyph) { return glyph.gameObject().activeSelf(); }
    static bool HasSprite(const PlatfromButtonImage& glyph) { return glyph.getComponent<Image>()->sprite() != nullptr; }

    testing_support::ScopedGameState state{"button-glyphs"};
    engine::Loop loop;
    engine::GameObject& base = engine::GameObject::create("Base");
    ROOT_EventManager* events = base.addComponent<ROOT_EventManager>();
    ROOT_ConfigManager* configs = base.addComponent<ROOT_ConfigManager>();
};

TEST_F(ButtonGlyphsTest, AGlyphShowsOnlyWhileTheSourceHasAPicture) {
    struct Case {
        const char* name;
        PlatformImageGetter* source;
        bool shown;
    };
    auto* picturing = base.addComponent<FixedImageGetter>();
    picturing->answer = Sprite{"Glyphs/a"};
    const Case cases[] = {
        {"no glyph source", nullptr, false},
        {"the console's source answers none", base.addComponent<NintendoSwitchImageGetter>(), false},
        {"a source with a picture", picturing, true},
    };
    for (const Case& c : cases) {
        // Set before the glyph is made, because the glyph's Init is what picks up the source here.
        configs->SetPlatformImageGetter(c.source);
        PlatfromButtonImage* glyph = AddGlyph();
        EXPECT_EQ(Shown(*glyph), c.shown) << c.name;
        EXPECT_EQ(HasSprite(*glyph), c.shown) << c.name;
    }
}

TEST_F(ButtonGlyphsTest, AGlyphFollowsTheSourceWhenTheControlsChange) {
    auto* source = base.addComponent<FixedImageGetter>();
    source->answer = Sprite{"Glyphs/a"};
    configs->SetPlatformImageGetter(source);
    PlatfromButtonImage* glyph = AddGlyph();
    ASSERT_TRUE(Shown(*glyph));

    // The glyph is not told of this change by itself; the controls event below makes it ask again.
    source->answer.reset();
    events->OnControlsUpdated();
    EXPECT_FALSE(Shown(*glyph));
    EXPECT_FALSE(HasSprite(*glyph));

    source->answer = Sprite{"Glyphs/a"};
    // The glyph's object is inactive by now, so its listening must not depend on being active, or
    // it could never come back.
    events->OnControlsUpdated();
    EXPECT_TRUE(Shown(*glyph)) << "a hidden glyph still listens";
}

TEST_F(ButtonGlyphsTest, AButtonStartsItsGlyphOnItsFirstFrame) {
    auto* source = base.addComponent<FixedImageGetter>();
    source->answer = Sprite{"Glyphs/a"};
    configs->SetPlatformImageGetter(source);
    engine::GameObject& object = engine::GameObject::create("Button", nullptr, std::make_unique<engine::RectTransform>());
    auto* button = object.addComponent<Button>();
    engine::GameObject& glyphObject =
        engine::GameObject::create("Glyph", &object, std::make_unique<engine::RectTransform>());
    glyphObject.addComponent<Image>();
    auto* glyph = glyphObject.addComponent<PlatfromButtonImage>();
    // The button only gets a pointer to the glyph; nobody calls Init here, so the glyph stays
    // without a sprite until the button's first frame.
    button->platformButtonImage = glyph;
    EXPECT_FALSE(HasSprite(*glyph));

    loop.runHeadless(1, 1.0 / 60);
    EXPECT_TRUE(HasSprite(*glyph));
}

TEST_F(ButtonGlyphsTest, ARadialHandleTurnsClockwiseWithTheSliderValue) {
    engine::GameObject& sliderObject =
        engine::GameObject::create("Slider", nullptr, std::make_unique<engine::RectTransform>());
    auto* slider = sliderObject.addComponent<engine::Slider>();
    engine::GameObject& handleObject = engine::GameObject::create("Handle");
    // Inactive while the slider is assigned, so the handle already has it when it is enabled.
    handleObject.setActive(false);
    handleObject.addComponent<RadialSliderHandle>()->slider = slider;
    handleObject.setActive(true);

    struct Case {
        float value;
        engine::Vector3 pointsTo;  // where the handle's rest direction (up) turns to
    };
    // The turn is the value times 360 degrees clockwise: 0.25 turns up by 90 degrees to point
    // right, 0.5 points down, 0.75 left, and 1 is a full turn that ends where 0 does.
    const Case cases[] = {{0.25f, {1, 0, 0}}, {0.5f, {0, -1, 0}}, {0.75f, {-1, 0, 0}}, {1, {0, 1, 0}}, {0, {0, 1, 0}}};
    for (const Case& c : cases) {
        slider->setValue(c.value);
        const engine::Vector3 pointsTo = handleObject.transform().rotation() * engine::Vector3{0, 1, 0};
        // The tolerance allows for rounding in the rotation, which rarely gives an exact 0 or 1.
        EXPECT_NEAR(pointsTo.x, c.pointsTo.x, 1e-4f) << c.value;
        EXPECT_NEAR(pointsTo.y, c.pointsTo.y, 1e-4f) << c.value;
    }
}

}  // namespace
}  // namespace Root
