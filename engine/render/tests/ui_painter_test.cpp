/*
 * Builds small canvas scenes of masks, images and labels, draws them into a screenshot and checks
 * pixels or counts of lit pixels. The fixture's make puts a graphic under the canvas or under a
 * given parent, texture writes a PNG for a sprite, and shoot ticks the loop and reads the saved
 * picture back. Tests that run several cases open a Loop of their own per case, so that one case's
 * objects are gone before the next is drawn. Text is checked by counting pixels in boxes, because
 * the exact shapes of the glyphs depend on the font.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/media/screen.h"
#include "engine/render/frame_painter.h"
#include "engine/render/screenshot.h"
#include "engine/render/tests/picture.h"
#include "engine/render/text_colors.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::test {
namespace {

// A 200 x 100 screen with an overlay canvas (made again when a case's loop took it): an element at anchored
// position p is centred on (100, 50) + p.
class UiPainterTest : public testing::Test {
protected:
    static constexpr Vector2 centre{100, 50};

    UiPainterTest() {
        Screen::reset();
        Screen::setResolution(200, 100, false);
    }
    ~UiPainterTest() override { Screen::reset(); }

    // The object is created with a RectTransform as its transform, which is what makes the
    // static_cast below valid. The offset counts from the parent's centre, so a child's place on
    // the screen is the sum of the offsets above it: 40 inside a parent at -20 is centred at 20.
    template <class G>
    G& make(std::string name, Rgb color, Vector2 offset, Vector2 size, GameObject* parent = nullptr) {
        GameObject& object = GameObject::create(std::move(name), parent ? parent : &canvas(), std::make_unique<RectTransform>());
        auto& rect = static_cast<RectTransform&>(object.transform());
        rect.setAnchoredPosition(offset);
        rect.setSizeDelta(size);
        G& graphic = *object.template addComponent<G>();
        graphic.color = colorOf(color);
        return graphic;
    }

    // A texture file of width x height pixels, each the colour pick gives it (x from the left, y from the top).
    template <class Pick>
    std::shared_ptr<Texture2D> texture(int width, int height, Pick pick) {
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
        for (int y = 0; y < height; ++y) {
            // Rows are reached through pitch, in bytes, because SDL may pad a row beyond width *
            // 4.
            auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < width; ++x) {
                const Rgb c = pick(x, y);
                const Uint8 pixel[] = {static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b), 255};
                std::copy(std::begin(pixel), std::end(pixel), row + x * 4);
            }
        }
        // The running number keeps the file names of several textures in one test apart. The files
        // stay in m_textures until the fixture ends, as the texture has only the path as its
        // source.
        m_textures.push_back(std::make_unique<TempFile>("_" + std::to_string(m_textures.size()) + ".png"));
        EXPECT_EQ(IMG_SavePNG(surface.get(), m_textures.back()->path().string().c_str()), 0);
        auto made = std::make_shared<Texture2D>(width, height);
        made->setSourcePath(m_textures.back()->path().string());
        return made;
    }

    // This ticks the fixture's loop even inside a case that has its own. The case's loop is not
    // ticked; it is there for the clearing up at the end of its scope.
    Picture shoot() {
        loop.tick(0.25);
        EXPECT_TRUE(saveScreenshot(m_shot.path()));
        return Picture(m_shot.path());
    }

    Loop loop;

private:
    // The canvas is made on first use and looked up anew on each call, since a case's loop may
    // have destroyed it. A reference to it must not be kept from one case to the next.
    GameObject& canvas() {
        if (!m_canvas.get()) {
            m_canvas = &GameObject::create("Canvas", nullptr, std::make_unique<RectTransform>());
            m_canvas->addComponent<Canvas>();
        }
        return *m_canvas;
    }

    Ptr<GameObject> m_canvas;
    TempFile m_shot{".png"};
    std::vector<std::unique_ptr<TempFile>> m_textures;
};

// Pixels in a box (left, bottom, width, height) for which test holds.
template <class Test>
int countPixels(const Picture& picture, int left, int bottom, int width, int height, Test test) {
    // The box is half open: left 10 and width 60 cover the columns 10 to 69.
    int count = 0;
    for (int y = bottom; y < bottom + height; ++y) {
        for (int x = left; x < left + width; ++x) count += test(picture.at(x, y)) ? 1 : 0;
    }
    return count;
}

// One bright channel is enough, so pure red or blue ink counts too, while the faint edges of
// smoothed glyphs do not.
bool isLight(Rgb c) { return c.r > 128 || c.g > 128 || c.b > 128; }

TEST_F(UiPainterTest, AMaskClipsItsChildrenToItsRectangle) {
    struct Case {
        const char* name;
        bool rectMask;
        bool showMaskGraphic;
        Rgb maskCorner;  // inside the mask, beside the child
    };
    const Case cases[] = {
        {"a mask drawing its graphic", false, true, green},
        {"a mask hiding its graphic", false, false, black},
        {"a rectangle mask", true, true, green},
    };
    for (const Case& c : cases) {
        Loop caseLoop;
        Graphic& holder = make<Graphic>("Mask", green, {}, {60, 40});
        if (c.rectMask) holder.gameObject().addComponent<RectMask2D>();
        else holder.gameObject().addComponent<Mask>()->showMaskGraphic = c.showMaskGraphic;
        // Wider than the mask, and its own child taller than both.
        Graphic& child = make<Graphic>("Child", red, {}, {160, 20}, &holder.gameObject());
        make<Graphic>("Grandchild", blue, {-20, 0}, {10, 90}, &child.gameObject());
        make<Graphic>("Sibling", white, {80, 0}, {10, 10});

        // Offsets from the centre: the mask spans x -30 to 30 and y -20 to 20, the child x -80 to
        // 80 and y -10 to 10, the grandchild x -25 to -15 and y -45 to 45. So (-28, 15) is in the
        // mask but beside both descendants and shows the mask's own graphic. The sibling at x 80
        // lies outside the mask and would vanish if the clip were still on after it.
        const Picture picture = shoot();
        EXPECT_EQ(picture.at(centre), red) << c.name;
        EXPECT_EQ(picture.at(centre + Vector2{-28, 15}), c.maskCorner) << c.name;
        EXPECT_EQ(picture.at(centre + Vector2{-50, 0}), black) << c.name << ": the child is cut at the mask's edge";
        EXPECT_EQ(picture.at(centre + Vector2{-20, 15}), blue) << c.name << ": a grandchild inside the mask";
        EXPECT_EQ(picture.at(centre + Vector2{-20, 30}), black) << c.name << ": a grandchild cut too";
        EXPECT_EQ(picture.at(centre + Vector2{80, 0}), white) << c.name << ": what follows the mask is not clipped";
    }
}

TEST_F(UiPainterTest, NestedMasksClipToWhatBothLetThrough) {
    // The outer mask spans x -50 to 10. The inner one is centred at -20 + 40 = 20 and spans -10 to
    // 50, so the two share -10 to 10. The fill is centred at 0 and covers both, which leaves the
    // clip as the only thing that can remove red. Both masks are black to match the background.
    Graphic& outer = make<Graphic>("Outer", black, {-20, 0}, {60, 60});
    outer.gameObject().addComponent<RectMask2D>();
    Graphic& inner = make<Graphic>("Inner", black, {40, 0}, {60, 60}, &outer.gameObject());
    inner.gameObject().addComponent<RectMask2D>();
    make<Graphic>("Fill", red, {-20, 0}, {200, 200}, &inner.gameObject());

    const Picture picture = shoot();
    EXPECT_EQ(picture.at(centre + Vector2{0, 0}), red) << "inside both";
    EXPECT_EQ(picture.at(centre + Vector2{-40, 0}), black) << "inside the outer mask only";
    EXPECT_EQ(picture.at(centre + Vector2{40, 0}), black) << "inside the inner mask only";
}

// A 6 x 6 picture: a red frame two pixels wide around a blue middle.
Rgb framed(int x, int y) { return x < 2 || y < 2 || x >= 4 || y >= 4 ? red : blue; }

TEST_F(UiPainterTest, ASlicedImageKeepsItsBordersAndStretchesOnlyItsMiddle) {
    auto sprite = Sprite::fromTexture(texture(6, 6, framed));
    sprite->setBorder({2, 2, 2, 2});
    struct Case {
        const char* name;
        Image::Type type;
        Rgb nearLeftEdge;  // 10 units in from the left, in the middle row
        Rgb nearBottom;    // 5 units up from the bottom, in the middle column
    };
    const Case cases[] = {
        {"sliced", Image::Type::Sliced, blue, blue},
        {"simple: the frame stretches with the rest", Image::Type::Simple, red, red},
    };
    // Drawn simple, the frame takes 2 of 6 pixels on each side: 40 of the 120 units across and 20
    // of the 60 up. The probes 10 units in and 5 units up are then red. Drawn sliced, the border
    // keeps its own thickness and both probes are already in the blue middle.
    for (const Case& c : cases) {
        Loop caseLoop;
        Image& image = make<Image>("Image", white, {}, {120, 60});
        image.setSprite(sprite);
        image.type = c.type;
        const Picture picture = shoot();
        EXPECT_EQ(picture.at(centre + Vector2{-59, 0}), red) << c.name << ": the left border";
        EXPECT_EQ(picture.at(centre + Vector2{59, 0}), red) << c.name << ": the right border";
        EXPECT_EQ(picture.at(centre + Vector2{0, 29}), red) << c.name << ": the top border";
        EXPECT_EQ(picture.at(centre), blue) << c.name;
        EXPECT_EQ(picture.at(centre + Vector2{-50, 0}), c.nearLeftEdge) << c.name;
        EXPECT_EQ(picture.at(centre + Vector2{0, -25}), c.nearBottom) << c.name;
    }
}

TEST_F(UiPainterTest, BordersLargerThanTheImageShrinkTogether) {
    auto sprite = Sprite::fromTexture(texture(6, 6, framed), {0.5f, 0.5f}, 10);  // borders of 20 units
    sprite->setBorder({2, 2, 2, 2});
    // Two borders of 20 units need 40 but the side has 20, so both are halved to 10 and meet in
    // the centre. No blue middle is left.
    Image& image = make<Image>("Image", white, {}, {20, 20});
    image.setSprite(sprite);
    image.type = Image::Type::Sliced;

    const Picture picture = shoot();
    EXPECT_EQ(picture.at(centre + Vector2{-5, -5}), red);
    EXPECT_EQ(picture.at(centre + Vector2{5, 5}), red);
    EXPECT_EQ(picture.at(centre + Vector2{12, 0}), black) << "nothing outside the rectangle";
}

TEST_F(UiPainterTest, ATiledImageRepeatsItsSpriteAtItsNativeSizeFromTheBottomLeft) {
    // Two pixels, red then blue, at 10 pixels per unit: a 20 x 10 tile.
    auto sprite = Sprite::fromTexture(texture(2, 1, [](int x, int) { return x == 0 ? red : blue; }), {0.5f, 0.5f}, 10);
    // 90 x 20 holds four and a half tiles across and two rows up. Each probe is in the middle of a
    // 10-unit column, so the ninth falls on the red half of the fifth tile. Its blue half would
    // start at 90, where the probe at 92 expects nothing.
    Image& image = make<Image>("Image", white, {}, {90, 20});
    image.setSprite(sprite);
    image.type = Image::Type::Tiled;

    const Picture picture = shoot();
    const Vector2 bottomLeft = centre - Vector2{45, 10};
    const Rgb expected[] = {red, blue, red, blue, red, blue, red, blue, red};  // every 10 units, the last tile cut
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(picture.at(bottomLeft + Vector2{10.f * i + 5, 5}), expected[i]) << "tile column " << i;
        EXPECT_EQ(picture.at(bottomLeft + Vector2{10.f * i + 5, 15}), expected[i]) << "second row, column " << i;
    }
    EXPECT_EQ(picture.at(bottomLeft + Vector2{92, 5}), black) << "the cut tile ends at the rectangle";
}

TEST_F(UiPainterTest, ARadialFillDrawsThePartItsAmountSweepsAndAgreesWithItsHitTest) {
    using M = Image::FillMethod;
    struct Case {
        const char* name;
        M method;
        int origin;
        bool clockwise;
        float amount;
        std::vector<Vector2> filled;  // in 0..1 of the image
        std::vector<Vector2> empty;
    };
    // Origins 0, 1 and 2 of the full circle are bottom, right and top. A third clockwise from the
    // right is 120 degrees: it passes the bottom at 90 and goes on for 30, so (0.6, 0.1) is filled
    // but (0.2, 0.2), at 135 degrees, is not. The quarter-circle fill turns about the bottom left
    // corner, starting at the left edge; the half-circle one turns about the middle of the bottom
    // edge.
    const Case cases[] = {
        {"a clockwise quarter from the bottom", M::Radial360, 0, true, 0.25f, {{0.2f, 0.1f}, {0.1f, 0.4f}},
         {{0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}}},
        {"three quarters from the top, counter-clockwise", M::Radial360, 2, false, 0.75f,
         {{0.2f, 0.8f}, {0.2f, 0.2f}, {0.8f, 0.2f}}, {{0.8f, 0.8f}}},
        {"a third from the right, clockwise", M::Radial360, 1, true, 1.f / 3, {{0.9f, 0.3f}, {0.6f, 0.1f}},
         {{0.9f, 0.7f}, {0.2f, 0.2f}, {0.2f, 0.8f}}},
        {"half of a corner fill", M::Radial90, 0, true, 0.5f, {{0.2f, 0.8f}, {0.1f, 0.3f}}, {{0.8f, 0.2f}, {0.3f, 0.1f}}},
        {"half of an edge fill from the bottom", M::Radial180, 0, true, 0.5f, {{0.2f, 0.5f}, {0.4f, 0.9f}},
         {{0.8f, 0.5f}, {0.6f, 0.9f}}},
        {"nothing at amount 0", M::Radial360, 0, true, 0, {}, {{0.5f, 0.2f}, {0.2f, 0.5f}, {0.8f, 0.8f}}},
    };
    for (const Case& c : cases) {
        Loop caseLoop;
        Image& image = make<Image>("Image", green, {}, {80, 80});
        image.type = Image::Type::Filled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.setFillAmount(c.amount);
        const Picture picture = shoot();
        const Vector2 corner = centre - Vector2{40, 40};
        for (const Vector2 at : c.filled) {
            // One point serves the picture and the hit test alike, as units on this canvas are
            // screen pixels. The image is square, so the angles are not distorted.
            const Vector2 point = corner + at * 80;
            EXPECT_EQ(picture.at(point), green) << c.name << " at " << at.x << ", " << at.y;
            EXPECT_TRUE(image.raycast(point, nullptr)) << c.name << " hit at " << at.x << ", " << at.y;
        }
        for (const Vector2 at : c.empty) {
            const Vector2 point = corner + at * 80;
            EXPECT_EQ(picture.at(point), black) << c.name << " at " << at.x << ", " << at.y;
            EXPECT_FALSE(image.raycast(point, nullptr)) << c.name << " hit at " << at.x << ", " << at.y;
        }
    }
}

// The sprite stays laid over the whole rectangle and the fill cuts part of it away. Half a turn
// from the top leaves the right half, the blue pixel, and the red one is gone. The direction is
// not set here, so the test also relies on clockwise being the default.
TEST_F(UiPainterTest, ARadialFillOfASpriteShowsThePictureWhereItIsFilled) {
    Image& image = make<Image>("Image", white, {}, {80, 40});
    image.setSprite(Sprite::fromTexture(texture(2, 1, [](int x, int) { return x == 0 ? red : blue; })));
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Radial360;
    image.fillOrigin = 2;  // from the top, clockwise: the right half at one half
    image.setFillAmount(0.5f);

    const Picture picture = shoot();
    EXPECT_EQ(picture.at(centre + Vector2{20, 5}), blue);
    EXPECT_EQ(picture.at(centre + Vector2{-20, 5}), black);
}

TEST(TextColorsTest, ColourTagsGiveTheirShownCharactersTheirColourAndNest) {
    const Color r{1, 0, 0, 1};
    const Color b{0, 0, 1, 1};
    // An entry stands for a shown character, with nullopt where no tag colours it. Closing the
    // inner tag brings back the outer colour, so d is red again. An unknown colour name is still
    // taken as a tag: it is not shown, f gets no colour, and its closing tag belongs to it. The
    // sizes below count characters, so é is one although it takes two bytes in UTF-8.
    const auto colors = detail::shownColors("a<color=red>b<color=#0000FF>c</color>d</color>e<color=nope>f</color><b>g</b>", true);
    const std::vector<std::optional<Color>> expected{std::nullopt, r, b, r, std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(colors, expected);
    EXPECT_EQ(detail::shownColors("<color=red>x</color>", false).size(), 20u) << "without rich text the tags are characters";
    EXPECT_EQ(detail::shownColors("é</color>", true).size(), 1u) << "a stray closing tag changes nothing";
}

class UiTextTest : public UiPainterTest {
protected:
    // A white label of 30-pixel text in a rectangle at the centre.
    Text& label(std::string text, Vector2 size = {180, 40}, TextAnchor alignment = TextAnchor::MiddleLeft) {
        Text& made = make<Text>("Label", white, {}, size);
        made.setText(std::move(text));
        made.setFontSize(30);
        made.setAlignment(alignment);
        return made;
    }
};

TEST_F(UiTextTest, ColourTagsColourTheirCharacters) {
    label("<color=red>HHH</color>H<color=#0000ff>HHH</color>");
    // At about 22 pixels a letter, red runs to x 76, white to 98 and blue to 164. The boxes stop
    // short of these borders, so small differences in width do not mix the colours.
    const Picture picture = shoot();
    const auto reddish = [](Rgb c) { return c.r > 128 && c.b < 64 && c.g < 64; };
    const auto bluish = [](Rgb c) { return c.b > 128 && c.r < 64 && c.g < 64; };
    const auto whitish = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    // The label runs from x 10; seven capitals of about 22 pixels each.
    EXPECT_GT(countPixels(picture, 10, 35, 60, 30, reddish), 50);
    EXPECT_EQ(countPixels(picture, 10, 35, 60, 30, bluish), 0);
    EXPECT_GT(countPixels(picture, 105, 35, 60, 30, bluish), 50);
    EXPECT_EQ(countPixels(picture, 105, 35, 60, 30, reddish), 0);
    EXPECT_GT(countPixels(picture, 80, 35, 18, 30, whitish), 10) << "the untagged letter keeps the label's colour";
}

TEST_F(UiTextTest, ALabelIsDrawnInTheFontItNames) {
    // Returns which pixels of the label's area are light, so two fonts can be compared as a whole.
    // The loop in here removes the label before the next shot.
    const auto shotOf = [this](const std::string& font) {
        Loop caseLoop;
        label("Hamburgers").setFont(font);
        const Picture picture = shoot();
        std::vector<bool> light;
        for (int y = 30; y < 70; ++y) {
            for (int x = 10; x < 190; ++x) light.push_back(isLight(picture.at(x, y)));
        }
        return light;
    };
    const std::vector<bool> byDefault = shotOf("Default");
    EXPECT_NE(shotOf("DejaVuSerif"), byDefault) << "a font found by its file name";
    EXPECT_EQ(shotOf("DejaVuSans"), byDefault) << "the default font by its own name";
    LogCapture log;
    EXPECT_EQ(shotOf("NoSuchFont"), byDefault) << "a missing font falls back to the default";
    EXPECT_TRUE(log.contains("NoSuchFont"));
}

TEST_F(UiTextTest, AMissingFontIsWarnedAboutOncePerName) {
    label("One").setFont("NoSuchFont");
    make<Text>("Other", white, {0, 30}, {180, 30}).setFont("NoSuchFont");
    // The capture starts after both names are set, so the one warning it expects comes from
    // drawing the frame, in which two labels ask for the same font.
    LogCapture log;
    shoot();
    EXPECT_EQ(log.count(LogLevel::Warning), 1u);
}

TEST_F(UiTextTest, AWrappingLabelKeepsItsLinesInsideItsRectangle) {
    // The font draws these letters wider than the layout measures them: five of them fill the rectangle
    // by the layout and overfill it by the font.
    for (const TextAnchor alignment : {TextAnchor::UpperLeft, TextAnchor::UpperCenter, TextAnchor::UpperRight}) {
        Loop caseLoop;
        Text& wide = label("mmmmm mmmmm mmmmm", {136, 40}, alignment);
        const Picture picture = shoot();
        ASSERT_EQ(wide.lineCount(), 1) << "wrapped, and the lines that do not fit are left out";
        // The rectangle covers x 32 to 168 and starts at y 30. The boxes outside it leave a pixel
        // free at its edges, where smoothing may spill over.
        EXPECT_GT(countPixels(picture, 32, 30, 136, 40, isLight), 100);
        EXPECT_EQ(countPixels(picture, 169, 0, 31, 100, isLight), 0) << "nothing right of the rectangle";
        EXPECT_EQ(countPixels(picture, 0, 0, 31, 100, isLight), 0) << "nothing left of it";
        EXPECT_EQ(countPixels(picture, 0, 0, 200, 29, isLight), 0) << "nothing below it";
    }
}

TEST_F(UiTextTest, AnOverflowingLabelDrawsPastItsRectangle) {
    // The rectangle spans x 70 to 130, far less than eight capitals need, so ink from x 140 on can
    // only come from running over.
    Text& wide = label("HHHHHHHH", {60, 40}, TextAnchor::MiddleLeft);
    wide.setHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    const Picture picture = shoot();
    EXPECT_GT(countPixels(picture, 140, 35, 40, 30, isLight), 20) << "the line runs on to the right";
}

TEST_F(UiTextTest, ALineTheFontDrawsNarrowerSitsInItsRoomByTheLabelsAlignment) {
    // The layout gives middle dots more room than the font needs: about 51 pixels for 29 drawn.
    struct Case {
        TextAnchor alignment;
        int inkFrom;  // the ink lies in the 32 pixels from here
    };
    // Centred, the 51 pixels of room surround x 100 and the 29 drawn ones take about 86 to 114,
    // inside 84 to 115. At the right the ink must end at x 190, not at the start of the room near
    // 139.
    const Case cases[] = {{TextAnchor::MiddleLeft, 10}, {TextAnchor::MiddleCenter, 84}, {TextAnchor::MiddleRight, 158}};
    for (const Case& c : cases) {
        Loop caseLoop;
        label("\u00b7\u00b7\u00b7", {180, 40}, c.alignment);
        const Picture picture = shoot();
        // Equal counts in the window and in the full width mean that no ink lies outside the
        // window.
        const int inside = countPixels(picture, c.inkFrom, 30, 32, 40, isLight);
        EXPECT_GT(inside, 0) << static_cast<int>(c.alignment);
        EXPECT_EQ(inside, countPixels(picture, 0, 30, 200, 40, isLight)) << static_cast<int>(c.alignment);
    }
}

}  // namespace
}  // namespace engine::test
