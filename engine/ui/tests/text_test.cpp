#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/loop.h"
#include "engine/ui/effects.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_metrics.h"

namespace engine {
namespace {

// At font size 16 every advance is a whole number: H 11, e 9, l 4, o 9, a 9, b 9, space 4, m 14.
constexpr float kSize = 16;

// One row of the width table. gtest appends the name to the test's name, so it must be unique
// within the table and hold just letters, digits and underscores.
struct WidthCase {
    const char* name;
    const char* text;
    bool richText;
    float width;
};

// Widths are sums of advances: "Hello" is 11 + 9 + 4 + 4 + 9 = 37. Blanks count between letters (9
// + 4 + 9 = 22) but not at the end of a line, so "Hi  " gives 15 and not 23. A recognised tag adds
// nothing, while text that fails to parse as a tag is measured like other text. Bytes that form no
// complete UTF-8 sequence count singly, so the cut-off two-byte string gives 9 + 9 = 18.
const WidthCase kWidthCases[] = {
    {"Word", "Hello", true, 37},
    {"InnerBlankCounts", "a b", true, 22},
    {"TrailingBlanksDoNotCount", "Hi  ", true, 15},
    {"WidestLine", "Hi\nHello", true, 37},
    {"BoldTagTakesNoRoom", "<b>Hi</b>", true, 15},
    {"ColourTagTakesNoRoom", "<color=#ff0000>Hi</color>", true, 15},
    {"TagsAnyCase", "<COLOR=red>Hi</Color>", true, 15},
    {"UnknownTagIsText", "<x>", true, 26},
    {"UnfinishedTagIsText", "<b", true, 18},
    {"ClosingTagWithValueIsText", "</b=1>", true, 51},
    {"TagsAreTextWithoutRichText", "<b>Hi</b>", false, 75},
    {"TwoByteCharacter", "\xC3\xA9", true, 9},
    {"WideCharacter", "\xE6\x97\xA5", true, 16},
    {"MalformedByteIsOneCharacter", "\xFF", true, 9},
    {"TruncatedSequenceIsOneCharacterEach", "\xE6\x97", true, 18},
    {"Empty", "", true, 0},
};

class TextWidthTest : public testing::TestWithParam<WidthCase> {};

// The wrap width keeps its default here, so lines end at line breaks alone and width() is the
// widest of them: 37 for "Hi" above "Hello", not 15 + 37.
TEST_P(TextWidthTest, MeasuresUnwrappedWidth) {
    const WidthCase& c = GetParam();
    TextLayoutSettings settings;
    settings.fontSize = kSize;
    settings.richText = c.richText;
    EXPECT_FLOAT_EQ(layoutText(c.text, settings).width(), c.width);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextWidthTest, testing::ValuesIn(kWidthCases),
                         [](const testing::TestParamInfo<WidthCase>& info) { return std::string(info.param.name); });

struct WrapCase {
    const char* name;
    const char* text;
    float wrapWidth;
    // One entry per expected line, so the number of entries also fixes the line count.
    std::vector<float> lineWidths;
};

// A line takes what fits and the blanks at its break add no width. At 30, "a a" is 22 and a third
// letter would make 35, so "a a a a" splits into 22 and 22. At 40, two m's are 28 and a third
// would make 42, so a word too long for a line is cut between letters. A width smaller than any
// letter still puts one on each line, so wrapping makes progress.
const WrapCase kWrapCases[] = {
    {"BreaksAtBlank", "Hello world", 40, {37, 40}},  // "world" is exactly 40 wide
    {"LongWordBreaksInside", "mmmm", 40, {28, 28}},
    {"BlanksHangAtLineEnd", "ab    ab", 20, {18, 18}},
    {"LineBreakAlwaysBreaks", "ab\nab", 1000, {18, 18}},
    {"FinalLineBreakStartsAnEmptyLine", "ab\n", 1000, {18, 0}},
    {"WordsPackedGreedily", "a a a a", 30, {22, 22}},
    {"NothingFitsStillOneCharacterPerLine", "ab", 1, {9, 9}},
};

class TextWrapTest : public testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapTest, BreaksLines) {
    const WrapCase& c = GetParam();
    TextLayoutSettings settings;
    settings.fontSize = kSize;
    settings.wrapWidth = c.wrapWidth;
    const TextLayout layout = layoutText(c.text, settings);
    // Must stop the test on a mismatch, because the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(layout.lines.size(), c.lineWidths.size());
    for (size_t i = 0; i < c.lineWidths.size(); ++i) EXPECT_FLOAT_EQ(layout.lines[i].width, c.lineWidths[i]) << i;
    // Every character belongs to exactly one line, in order.
    int next = 0;
    for (const LaidOutLine& line : layout.lines) {
        EXPECT_EQ(line.firstCharacter, next);
        next += line.characterCount;
    }
    // Catches characters left over after the last line, which the loop alone would not notice.
    EXPECT_EQ(next, static_cast<int>(layout.characters.size()));
}

INSTANTIATE_TEST_SUITE_P(Cases, TextWrapTest, testing::ValuesIn(kWrapCases),
                         [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

class TextTest : public testing::Test {
protected:
    // Creates a parentless object of the given size with a Text at size 16. The tests read the
    // size as the layout rectangle, centred on the pivot: 100x50 runs from -50 to 50 and from -25
    // to 25.
    Text& makeText(Vector2 size, const char* content) {
        GameObject& object = GameObject::create("Label", nullptr, std::make_unique<RectTransform>());
        // The cast holds because the object was created with a RectTransform as its transform.
        static_cast<RectTransform&>(object.transform()).setSizeDelta(size);
        Text& text = *object.addComponent<Text>();
        text.setFontSize(static_cast<int>(kSize));
        text.setText(content);
        return text;
    }

    // As a fixture member it is constructed before a test body runs and destroyed after it, so a
    // loop exists for as long as the body uses the references from makeText.
    Loop loop;
};

// Unwrapped, the text is 37 + 4 + 40 = 81 wide; at 40 it wraps into two lines of 20. Line spacing
// scales the step between lines but not the last line's own height, so 1.5 gives 30 + 20 = 50 and
// leaves a single line at 20. With horizontal overflow the rectangle's width no longer wraps the
// text.
TEST_F(TextTest, PreferredHeightCountsWrappedLinesAndSpacing) {
    Text& text = makeText({40, 10}, "Hello world");
    EXPECT_FLOAT_EQ(text.preferredWidth(), 81);
    EXPECT_FLOAT_EQ(text.preferredHeight(), 40);
    text.setLineSpacing(1.5f);
    EXPECT_FLOAT_EQ(text.preferredHeight(), 50);
    EXPECT_FLOAT_EQ(text.preferredHeightAt(1000), 20);
    text.setHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    EXPECT_FLOAT_EQ(text.preferredHeight(), 20);
    text.setText("");
    EXPECT_FLOAT_EQ(text.preferredHeight(), 0);
}

// Indices count characters after tags are stripped, and the line break takes one: a 0, b 1, break
// 2, c 3. With rich text off the same string is 9 + 1 + 22 = 32 characters, tags included.
TEST_F(TextTest, RichTagsStayInTheTextButAreNoCharacters) {
    Text& text = makeText({100, 100}, "<b>ab</b>\n<color=#fff>cd</color>");
    EXPECT_EQ(text.text(), "<b>ab</b>\n<color=#fff>cd</color>");
    EXPECT_EQ(text.characterCount(), 5);  // a b \n c d
    EXPECT_EQ(text.lineCount(), 2);
    EXPECT_EQ(text.characterInfo(3).character, U'c');
    EXPECT_EQ(text.characterInfo(3).line, 1);
    text.setSupportRichText(false);
    EXPECT_EQ(text.characterCount(), 32);
}

struct PlacementCase {
    const char* name;
    TextAnchor alignment;
    // 'a' and 'b' of "ab" in a 100x50 rectangle around its pivot.
    Vector2 a;
    Vector2 b;
    float top;
};

// UpperLeft: the line's top is 25, its baseline 25 - 15 = 10, and the middle of 'a' is -50 + 4.5.
// MiddleCenter: the 18 x 20 line spans -9 to 9 and 10 to -10. LowerRight: the line rests on -25,
// so its top is -5 and its baseline -20.
const PlacementCase kPlacementCases[] = {
    {"UpperLeft", TextAnchor::UpperLeft, {-45.5f, 10}, {-36.5f, 10}, 25},
    {"MiddleCenter", TextAnchor::MiddleCenter, {-4.5f, -5}, {4.5f, -5}, 10},
    {"LowerRight", TextAnchor::LowerRight, {36.5f, -20}, {45.5f, -20}, -5},
};

// Joins the fixture with a parameter, so that TEST_P bodies can call makeText.
class TextPlacementTest : public TextTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(TextPlacementTest, PlacesCharactersOnTheBaseline) {
    const PlacementCase& c = GetParam();
    Text& text = makeText({100, 50}, "ab");
    text.setAlignment(c.alignment);
    const Text::CharacterInfo a = text.characterInfo(0);
    const Text::CharacterInfo b = text.characterInfo(1);
    EXPECT_FLOAT_EQ(a.midBaseline.x, c.a.x);
    EXPECT_FLOAT_EQ(a.midBaseline.y, c.a.y);
    EXPECT_FLOAT_EQ(b.midBaseline.x, c.b.x);
    EXPECT_FLOAT_EQ(b.midBaseline.y, c.b.y);
    // Position is the middle of the letter as a fraction of the line's width: 4.5 / 18 and 13.5 /
    // 18.
    EXPECT_FLOAT_EQ(a.positionInLine, 0.25f);
    EXPECT_FLOAT_EQ(b.positionInLine, 0.75f);
    EXPECT_FLOAT_EQ(text.lineLength(0), 18);
    EXPECT_FLOAT_EQ(text.firstLineTopExtent(), c.top);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextPlacementTest, testing::ValuesIn(kPlacementCases),
                         [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// Index 2 is 'b', since the line break is character 1. The step is the line height times the
// spacing: 20 x 2 = 40.
TEST_F(TextTest, SecondLineSitsOneLineAdvanceLower) {
    Text& text = makeText({100, 100}, "a\nb");
    text.setLineSpacing(2);
    EXPECT_FLOAT_EQ(text.characterInfo(0).midBaseline.y - text.characterInfo(2).midBaseline.y, 40);
}

TEST_F(TextTest, OutOfRangeQueriesAreLoggedAndHarmless) {
    LogCapture log;
    Text& text = makeText({100, 50}, "ab");
    EXPECT_EQ(text.characterInfo(2).character, 0U);
    EXPECT_EQ(text.characterInfo(-1).line, 0);
    EXPECT_FLOAT_EQ(text.lineLength(1), 0);
    EXPECT_TRUE(log.contains("out of range"));
}

// Two lines need 40 and the rectangle has 30, so one is kept. The counts describe the shown part,
// not the whole string.
TEST_F(TextTest, TruncateShowsOnlyWholeLinesThatFit) {
    Text& text = makeText({100, 30}, "a\nb\nc");
    EXPECT_EQ(text.lineCount(), 1);
    EXPECT_EQ(text.characterCount(), 2);  // a and its line break
    text.setVerticalOverflow(Text::VerticalWrapMode::Overflow);
    EXPECT_EQ(text.lineCount(), 3);
    EXPECT_FLOAT_EQ(text.preferredHeight(), 60) << "preferred sizes ignore truncation";
}

// At height 20 the largest size is 20 / 1.25 = 16. In the 37x25 rectangle the height alone would
// allow 20, but at 17 "Hello" is too wide for one line and two lines need 42.5. Turning best fit
// off brings back the size set by makeText.
TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    Text& text = makeText({100, 20}, "Hello");
    text.setResizeTextForBestFit(true);
    text.setResizeTextMinSize(10);
    text.setResizeTextMaxSize(40);
    EXPECT_EQ(text.fontSizeUsed(), 16);  // one line is 1.25 x size high
    static_cast<RectTransform&>(text.transform()).setSizeDelta({37, 25});
    EXPECT_EQ(text.fontSizeUsed(), 16) << "now the width decides: larger sizes wrap onto a second line";
    static_cast<RectTransform&>(text.transform()).setSizeDelta({1, 1});
    EXPECT_EQ(text.fontSizeUsed(), 10) << "nothing fits: the minimum";
    text.setResizeTextForBestFit(false);
    EXPECT_EQ(text.fontSizeUsed(), 16);
}

// Out-of-range sizes are clamped, not rejected: -5 becomes 0, at which text has no width, and a
// huge maximum becomes maxFontSize.
TEST_F(TextTest, FontSizesFromDataAreKeptInRange) {
    Text& text = makeText({100, 20}, "Hello");
    text.setFontSize(-5);
    EXPECT_EQ(text.fontSize(), 0);
    EXPECT_FLOAT_EQ(text.preferredWidth(), 0);
    text.setResizeTextMaxSize(2000000000);
    EXPECT_EQ(text.resizeTextMaxSize(), Text::maxFontSize);
}

// Sets the values on the source, then reads them from the copy; the font size of 16 comes from
// makeText. A setting added to Text is covered here once it is both set and checked.
TEST_F(TextTest, CopiesKeepEverySetting) {
    Text& text = makeText({120, 40}, "<b>Copy</b> me");
    text.setFont("Rounded");
    text.setFontStyle(Text::FontStyle::BoldAndItalic);
    text.setAlignment(TextAnchor::LowerCenter);
    text.setLineSpacing(1.5f);
    text.setHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    text.setVerticalOverflow(Text::VerticalWrapMode::Overflow);
    text.setResizeTextForBestFit(true);
    text.setResizeTextMinSize(8);
    text.setResizeTextMaxSize(30);
    text.setSupportRichText(false);
    text.color = {0.5f, 0.25f, 1, 0.75f};

    GameObject* copy = instantiate(text.gameObject());
    ASSERT_NE(copy, nullptr);
    const Text& made = *copy->getComponent<Text>();
    EXPECT_EQ(made.text(), text.text());
    EXPECT_EQ(made.font(), "Rounded");
    EXPECT_EQ(made.fontSize(), 16);
    EXPECT_EQ(made.fontStyle(), Text::FontStyle::BoldAndItalic);
    EXPECT_EQ(made.alignment(), TextAnchor::LowerCenter);
    EXPECT_FLOAT_EQ(made.lineSpacing(), 1.5f);
    EXPECT_EQ(made.horizontalOverflow(), Text::HorizontalWrapMode::Overflow);
    EXPECT_EQ(made.verticalOverflow(), Text::VerticalWrapMode::Overflow);
    EXPECT_TRUE(made.resizeTextForBestFit());
    EXPECT_EQ(made.resizeTextMinSize(), 8);
    EXPECT_EQ(made.resizeTextMaxSize(), 30);
    EXPECT_FALSE(made.supportRichText());
    EXPECT_EQ(made.color, text.color);
}

// Two letters make 2 x 4 vertices and 2 x 2 triangles. Vertex 0 is a quad's bottom left and vertex
// 2 its top right.
TEST_F(TextTest, MeshHasAQuadPerShownLetter) {
    Text& text = makeText({100, 50}, "a b");
    text.color = {1, 1, 1, 0.5f};
    const VertexHelper mesh = text.buildMesh();
    ASSERT_EQ(mesh.vertexCount(), 8);  // the blank draws nothing
    EXPECT_EQ(mesh.triangleCount(), 4);
    // 'a' spans its advance and the line's height: descent 5 below the baseline 10, ascent 15 above.
    EXPECT_FLOAT_EQ(mesh.vertex(0).position.x, -50);
    EXPECT_FLOAT_EQ(mesh.vertex(0).position.y, 5);
    EXPECT_FLOAT_EQ(mesh.vertex(2).position.x, -41);
    EXPECT_FLOAT_EQ(mesh.vertex(2).position.y, 25);
}

// Vertices 0 to 3 are the shadow and 4 to 7 the letter, because what is drawn later covers what
// came before. Six indices draw the shadow's quad, so the seventh, at index 6, starts the
// letter's. The shadow's alpha is 0.5 x 0.5 = 0.25, or 0.5 when the graphic's alpha is ignored.
TEST_F(TextTest, ShadowAndOutlineDrawCopiesBehind) {
    Text& text = makeText({100, 50}, "a");
    text.color = {1, 1, 1, 0.5f};
    auto* shadow = text.gameObject().addComponent<Shadow>();
    shadow->effectDistance = {2, -3};

    VertexHelper mesh = text.buildMesh();
    ASSERT_EQ(mesh.vertexCount(), 8);
    EXPECT_FLOAT_EQ(mesh.vertex(0).position.x - mesh.vertex(4).position.x, 2);
    EXPECT_FLOAT_EQ(mesh.vertex(0).position.y - mesh.vertex(4).position.y, -3);
    EXPECT_EQ(mesh.vertex(0).color, (Color{0, 0, 0, 0.25f})) << "shadow alpha times the graphic's";
    EXPECT_EQ(mesh.vertex(4).color, text.color) << "the original is last, on top";
    EXPECT_EQ(mesh.indices()[6], 4);

    shadow->useGraphicAlpha = false;
    EXPECT_EQ(text.buildMesh().vertex(0).color, (Color{0, 0, 0, 0.5f}));

    text.gameObject().addComponent<Outline>();
    // Effects build on each other's output: four copies plus the shadowed mesh of 8 make 40
    // vertices, and 20 once the shadow is off.
    EXPECT_EQ(text.buildMesh().vertexCount(), 8 * 5) << "the outline copies the shadowed mesh four times";
    shadow->setEnabled(false);
    EXPECT_EQ(text.buildMesh().vertexCount(), 4 * 5);
}

// The quad of 'a' runs from (-50, 5) at the bottom left to (-41, 25) at the top right.
TEST_F(TextTest, GradientBlendsFromTheStartEdgeToTheEndEdge) {
    Text& text = makeText({100, 50}, "a");
    text.color = {1, 1, 1, 0.5f};
    auto* gradient = text.gameObject().addComponent<Gradient>();
    gradient->startColor = {1, 0, 0, 1};
    gradient->endColor = {0, 0, 1, 1};
    const Color red{1, 0, 0, 0.5f};
    const Color blue{0, 0, 1, 0.5f};
    const Color halfway{0.5f, 0, 0.5f, 0.5f};

    struct Case {
        Gradient::Type type;
        float offset;
        Color bottomLeft, topLeft, topRight;
    };
    // Vertical starts at the top and horizontal at the left. The offset is added to the position
    // along the gradient and the sum is held between 0 and 1: at 0.5 the left edge is halfway and
    // the right edge, at 1.5, stays blue; at -1 both edges are red. The text's alpha of 0.5
    // multiplies into the result.
    const Case cases[] = {
        {Gradient::Type::Vertical, 0, blue, red, red},
        {Gradient::Type::Horizontal, 0, red, red, blue},
        {Gradient::Type::Horizontal, 0.5f, halfway, halfway, blue},
        {Gradient::Type::Horizontal, -1, red, red, red},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, since all cases share one test body.
        SCOPED_TRACE(testing::Message() << engine::enumToName(c.type) << " " << c.offset);
        gradient->gradientType = c.type;
        gradient->offset = c.offset;
        const VertexHelper mesh = text.buildMesh();
        ASSERT_EQ(mesh.vertexCount(), 4);
        EXPECT_EQ(mesh.vertex(0).color, c.bottomLeft);
        EXPECT_EQ(mesh.vertex(1).color, c.topLeft);
        EXPECT_EQ(mesh.vertex(2).color, c.topRight);
    }
}

}  // namespace
}  // namespace engine
