/*
 * A skin manager is asked for images, colours and animation frames, and the answers show which
 * source won: the location skin, the game skin or a default built from fields set in the scene.
 * Records in the skins carry separate flags for sprite and colour, so the two can come from
 * different sources. Images are handed out as copies, whereas animation frames are the stored list
 * itself. The defaults depend on fields that must be filled in before the manager starts, which is
 * why the fixture creates it through managerWith.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/skins/ROOT_SkinableManager.h"
#include "game/ui/skins/UILocationConfig.h"
#include "game/ui/tests/SkinTestSupport.h"

namespace Root {
namespace {

constexpr auto kStar = ImageSkinType::PopupStarEasy;  // has a built-in default
constexpr auto kPlain = ImageSkinType::MiscCoin;      // has none
const engine::Color kSilver{0.75f, 0.75f, 0.8f, 1};
const engine::Color kWhite{1, 1, 1, 1};

// The image type is fixed to Simple, as these tests look at nothing but the sprite, the colour and
// their flags.
ImageSkin Record(bool changeSprite, bool changeColor, const std::string& sprite, engine::Color color) {
    return ImageSkin{changeSprite, Sprite{sprite}, engine::Image::Type::Simple, changeColor, color};
}

class SkinableManagerTest : public testing_support::SkinTest {
protected:
    // A skin manager whose scene-set fields are in place when it is created, as scene data has them.
    ROOT_SkinableManager& managerWith(const std::function<void(ROOT_SkinableManager&)>& setUp) {
        engine::GameObject& object = engine::GameObject::create("Skins");
        // A component added to an inactive object does not start until the object is activated.
        // That leaves room for setUp to fill in the fields; with an active object the defaults
        // would be built from empty ones.
        object.setActive(false);
        auto& manager = *object.addComponent<ROOT_SkinableManager>();
        setUp(manager);
        object.setActive(true);
        return manager;
    }
    // Gives kStar a default sprite and colour that differ from those of the records, so a fallback
    // can be recognised. kPlain still has no default.
    ROOT_SkinableManager& managerWithStars() {
        return managerWith([](ROOT_SkinableManager& m) {
            m.starSilverSprite = Sprite{"ui/star_silver"};
            m.starSilverColor = kSilver;
        });
    }

    ROOT_UIConfig& game = add<ROOT_UIConfig>("GameSkin");
    UILocationConfig& location = add<UILocationConfig>("LocationSkin");
};

// One question to the manager: which skins exist, what they hold for the type, and what must come
// back.
struct ResolutionCase {
    const char* name;
    bool withLocation;
    bool withGame;
    std::optional<ImageSkin> locationRecord;
    std::optional<ImageSkin> gameRecord;
    ImageSkinType type;
    // No value means that no source had a sprite at all. That differs from a Sprite with an empty
    // path, which a flagged record can return.
    std::optional<Sprite> sprite;
    // True only if a flagged record supplied the sprite; a default leaves it false.
    bool changeSprite;
    engine::Color color;
    // Not simply the twin of changeSprite: with no record in the last skin asked it is true, even
    // for a default or white. It turns false when that skin has a record without the colour flag.
    bool changeColor;
};

// The location skin's record, then the game skin's, each only with the flag asked for; then the default
// whatever its flags; then none or white.
TEST_F(SkinableManagerTest, ImagesAndColoursFollowTheResolutionOrderAndFlags) {
    // The three records differ in both path and colour, so a result names its source: red is the
    // location skin, blue the game skin, and green must never come back because its flags are off.
    const ImageSkin both = Record(true, true, "ui/location", {1, 0, 0, 1});
    const ImageSkin neither = Record(false, false, "ui/unflagged", {0, 1, 0, 1});
    const ImageSkin gameBoth = Record(true, true, "ui/game", {0, 0, 1, 1});
    const std::vector<ResolutionCase> cases{
        {"location record first", true, true, both, gameBoth, kStar, Sprite{"ui/location"}, true, {1, 0, 0, 1}, true},
        {"unflagged location record", true, true, neither, gameBoth, kStar, Sprite{"ui/game"}, true, {0, 0, 1, 1},
         true},
        {"unflagged game record", true, true, std::nullopt, neither, kStar, Sprite{"ui/star_silver"}, false, kSilver,
         false},
        {"no records", true, true, std::nullopt, std::nullopt, kStar, Sprite{"ui/star_silver"}, false, kSilver, true},
        {"no records, no default", true, true, std::nullopt, std::nullopt, kPlain, std::nullopt, false, kWhite, true},
        {"unflagged game record, no default", true, true, std::nullopt, neither, kPlain, std::nullopt, false, kWhite,
         false},
        {"no skins", false, false, std::nullopt, std::nullopt, kStar, Sprite{"ui/star_silver"}, false, kSilver, true},
        // Without a game skin the location skin is the last one asked.
        {"only an unflagged location record", true, false, neither, std::nullopt, kStar, Sprite{"ui/star_silver"},
         false, kSilver, false},
        {"unflagged location record, game skin without one", true, true, neither, std::nullopt, kStar,
         Sprite{"ui/star_silver"}, false, kSilver, true},
        {"flagged record without a sprite", false, true, std::nullopt, Record(true, false, "", kWhite), kStar,
         Sprite{""}, true, kSilver, false},
    };
    ROOT_SkinableManager& manager = managerWithStars();
    for (const ResolutionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh skins for each case, since records written into a shared skin would still be there
        // for the cases after it.
        auto& gameSkin = add<ROOT_UIConfig>(std::string("Game ") + c.name);
        auto& locationSkin = add<UILocationConfig>(std::string("Location ") + c.name);
        // Passing true makes the skin create the record when it has none, so the result can be
        // written through at once. A skin without this call has no record for the type.
        if (c.gameRecord) *gameSkin.GetImageSkin(c.type, true) = *c.gameRecord;
        if (c.locationRecord) *locationSkin.GetImageSkin(c.type, true) = *c.locationRecord;
        manager.gameSkin = c.withGame ? &gameSkin : nullptr;
        manager.locationSkin = c.withLocation ? &locationSkin : nullptr;

        // Starts as the opposite of the expected value, so a call that leaves the flag untouched
        // fails the check. The colour flag below is handled the same way.
        bool changeSprite = !c.changeSprite;
        EXPECT_EQ(manager.GetImage(c.type, changeSprite), c.sprite);
        EXPECT_EQ(changeSprite, c.changeSprite);
        bool changeColor = !c.changeColor;
        EXPECT_EQ(manager.GetColor(c.type, changeColor), c.color);
        EXPECT_EQ(changeColor, c.changeColor);
        // The forms without a flag argument must pick the same source as those with one.
        EXPECT_EQ(manager.GetImage(c.type), c.sprite);
        EXPECT_EQ(manager.GetColor(c.type), c.color);
    }
}

TEST_F(SkinableManagerTest, EveryGetImageHandsOutItsOwnCopy) {
    ROOT_SkinableManager& manager = managerWithStars();
    manager.gameSkin = &game;
    *game.GetImageSkin(kPlain, true) = Record(true, false, "ui/coin", kWhite);

    // The two types cover both origins: kPlain comes from the record in the game skin, kStar from
    // the manager's default.
    for (ImageSkinType type : {kPlain, kStar}) {
        std::optional<Sprite> first = manager.GetImage(type);
        const std::optional<Sprite> second = manager.GetImage(type);
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(first, second);
        // Changes the caller's copy alone. If the manager had handed out its stored sprite, the
        // next call would return "changed" too and the two would be equal.
        first->path = "changed";
        EXPECT_NE(manager.GetImage(type), first) << "the stored sprite is not handed out";
    }
}

// Sprite and colour of a default are chosen separately. The HUD star and the popup star have
// different sprites but share starGoldColor, the crown and the exclamation mark have a sprite and
// stay white, and a type without either yields no sprite and white.
TEST_F(SkinableManagerTest, DefaultsAreBuiltFromTheSceneSetSpritesAndColours) {
    const engine::Color gold{1, 0.8f, 0, 1};
    ROOT_SkinableManager& manager = managerWith([&](ROOT_SkinableManager& m) {
        m.hudStarGoldSprite = Sprite{"ui/hud_gold"};
        m.starGoldSprite = Sprite{"ui/gold"};
        m.starGoldColor = gold;
        m.diamondHudHardSprite = Sprite{"ui/crown_hard"};
        m.exclamationMark = Sprite{"ui/exclamation"};
    });
    struct Case {
        ImageSkinType type;
        std::optional<Sprite> sprite;
        engine::Color color;
    };
    const Case cases[] = {
        {ImageSkinType::HudStarNormal, Sprite{"ui/hud_gold"}, gold},
        {ImageSkinType::PopupStarNormal, Sprite{"ui/gold"}, gold},
        {ImageSkinType::HudCrownHard, Sprite{"ui/crown_hard"}, kWhite},
        {ImageSkinType::IconExclamationMark, Sprite{"ui/exclamation"}, kWhite},
        {ImageSkinType::HudCritterEasy, std::nullopt, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::enumToName(c.type));
        EXPECT_EQ(manager.GetImage(c.type), c.sprite);
        EXPECT_EQ(manager.GetColor(c.type), c.color);
    }
}

// The location skin's list, then the game skin's, then the default: the stored list itself.
TEST_F(SkinableManagerTest, AnimationFramesComeFromTheFirstSkinWithAList) {
    ROOT_SkinableManager& manager = managerWith([](ROOT_SkinableManager& m) {
        m.dotSprites = {Sprite{"ui/dot_1"}, Sprite{"ui/dot_2"}};
        m.paymentSprites = {Sprite{"ui/cash"}};
    });
    manager.gameSkin = &game;
    manager.locationSkin = &location;
    using A = AnimationSkinType;
    // Passing true creates the list in the skin. The returned handles are kept so that the checks
    // can compare identity and not just content.
    const auto locationCash = location.GetAnimationSkin(A::cash, true);
    const auto gameCash = game.GetAnimationSkin(A::cash, true);
    const auto gameDot = game.GetAnimationSkin(A::dot, true);

    EXPECT_EQ(manager.GetAnimationFrames(A::cash), locationCash);
    // The location skin was given a list for cash but none for dot, so this request moves on to
    // the game skin.
    EXPECT_EQ(manager.GetAnimationFrames(A::dot), gameDot);
    // Without the game skin there is no list for dot in any skin, and the default from dotSprites
    // takes over.
    manager.gameSkin = nullptr;
    const auto dots = manager.GetAnimationFrames(A::dot);
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(*dots, (std::vector<Sprite>{Sprite{"ui/dot_1"}, Sprite{"ui/dot_2"}}));
    EXPECT_EQ(manager.GetAnimationFrames(A::dot), dots) << "the same stored list each time";
    EXPECT_EQ(manager.GetAnimationFrames(A::summaryCoins), nullptr) << "no default for summary coins";
    // Confirms that the two cash lists are separate objects; otherwise the first check could not
    // tell which skin had answered.
    EXPECT_NE(gameCash, locationCash);
}

}  // namespace
}  // namespace Root
