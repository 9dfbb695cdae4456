/*
 * Looks up text ids in a ROOT_LangManager filled by hand and compares the resulting strings, then
 * checks how it handles a language change during a reload. An id is trimmed, searched in the
 * project table and then in the common one; the text found may be a flag expression that leads to
 * another id, or hold a placeholder to fill. The signs and switches are static settings, so SetUp
 * gives them known values before each test. The reload test needs the loop, since the sheets take
 * several frames to arrive.
 */
#include "game/content/ROOT_LangManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/text_metrics.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/profile/ROOT_PlayerProfile.h"

namespace Root {
namespace {

using Language = CONSTANTS::SupportedLanguages;

// A main manager whose language sheets arrive a few frames after they are asked for.
class SheetsHost : public engine::Component, public IMainManagerServices {
public:
    std::string ConfigSceneName() const override { return DefaultConfigSceneName(); }
    void AddManagerToInit(IManager*) override {}
    const ROOT_LevelsHierarchy* LevelsHierarchy() const override { return nullptr; }
    void OnTransition() override {}
    void LoadMap() override {}
    void EscapeContent() override {}
    engine::Component& RoutineHost() override { return *this; }
    // The two counters stand on either side of the wait, so a reload that is stopped while waiting
    // raises reloads but not arrived.
    engine::Routine ReloadLanguageSheets() override {
        ++reloads;
        co_await engine::WaitFrames{3};
        ++arrived;
    }
    int reloads = 0;
    int arrived = 0;
};

struct Case {
    std::string id;
    std::string expected;
};

class LangManagerTest : public testing::Test {
protected:
    void SetUp() override {
        CONSTANTS::IF_SHOW_MISSING_TRANSLATION = true;
        CONSTANTS::MISSING_TRANSLATION_SIGN = "#";
        CONSTANTS::IF_SHOW_TRANSLATION = false;
        CONSTANTS::TRANSLATION_SIGN = "%";
        // The id "both" is in the two tables with different texts, so the result shows which table
        // was searched first.
        lang.translations = {{"ui_retry", "Retry"}, {"both", "project"}, {"a", "A"}, {"b", "B"}};
        lang.commonTranslations = {{"both", "common"}, {"ui_ok", "OK"}};
    }
    // The source is set on the class, not on one manager, so it would stay in force for later
    // tests unless it is removed.
    void TearDown() override { ROOT_LangManager::SetReplacementSource(ROOT_LangManager::MARKER_LEVEL_ORDER, nullptr); }

    void expectAll(const std::vector<Case>& cases) const {
        for (const Case& c : cases) EXPECT_EQ(lang.Item(c.id), c.expected) << "id \"" << c.id << "\"";
    }
    void setTranslation(const std::string& id, const std::string& text) { lang.translations[id] = text; }

    testing_support::ScopedGameState state{"lang-manager"};
    engine::Loop loop;
    ROOT_LangManager& lang = *engine::GameObject::create("LangManager").addComponent<ROOT_LangManager>();
};

// A missing id is shown trimmed between two signs, while an empty or blank id gives an empty text
// without signs.
TEST_F(LangManagerTest, LooksUpTrimmedIdsInTheProjectSheetBeforeTheCommonOne) {
    expectAll({
        {"  ui_retry \t", "Retry"},
        {"both", "project"},
        {"ui_ok", "OK"},
        {"nothing", "#nothing#"},
        {" nothing ", "#nothing#"},
        {"", ""},
        {"   ", ""},
    });
}

// With the switches reversed, a missing id comes back bare and a found text is wrapped in the
// translation sign instead.
TEST_F(LangManagerTest, SignsFollowTheDisplaySwitches) {
    CONSTANTS::IF_SHOW_MISSING_TRANSLATION = false;
    CONSTANTS::IF_SHOW_TRANSLATION = true;
    expectAll({{"ui_retry", "%Retry%"}, {"nothing", "nothing"}, {" ", ""}});
}

// An expression is split at single blanks: word 0 is the flag, word 2 the id when it is on, word 4
// the id when it is off. In "FLAG_PC ?  a : b" the second blank adds an empty word, so word 4 is
// ":", which has no translation and gives "#:#". Words after the fifth are ignored. The table
// expects the tap, mobile and premium mobile flags to be on, and the PC and free-to-play ones off.
TEST_F(LangManagerTest, FlagExpressionsChooseTheIdToLookUp) {
    struct FlagCase {
        std::string expression;
        bool debug;
        std::string expected;
    };
    const std::vector<FlagCase> cases{
        {"FLAG_PC ? a : b", false, "B"},
        {"FLAG_PREMIUM_MOBILE ? a : b", false, "A"},
        {"FLAG_F2P_MOBILE ? a : b", false, "B"},
        {"FLAG_TAP ? a : b", false, "A"},
        {"FLAG_MOBILE ? a : b", false, "A"},
        {"FLAG_OTHER ? a : b", true, "#ERROR: UNKNOWN FLAG#"},
        {"FLAG_OTHER ? a : b", false, ""},
        // The format check only picks the error text: a known flag still yields its word.
        {"FLAG_TAP x a y b", true, "A"},
        {"FLAG_PC x a y", true, "#ERROR: INVALID FLAG PARSING FORMAT#"},
        {"FLAG_PC ? a : b extra", false, "B"},
        {"FLAG_PC ? a :", true, "#ERROR: INVALID LENGTH WHILE PARSING FLAG#"},
        // Two blanks give an empty word: the selected word is empty, and so is the text.
        {"FLAG_TAP ?  a : b", true, ""},
        {"FLAG_PC ?  a : b", true, "#:#"},
        {"FLAG_TAP ? ui_retry : b", false, "Retry"},
    };
    for (const FlagCase& c : cases) {
        // Errors are spelled out only in debug mode; otherwise they give an empty text.
        CONSTANTS::SetIF_DEBUG_MODE(c.debug);
        setTranslation("flag", c.expression);
        EXPECT_EQ(lang.Item("flag"), c.expected) << c.expression << (c.debug ? " (debug)" : "");
    }
}

// "first" leads to "second" because the tap flag is on, and "second" to "ui_retry" because the PC
// flag is off. "ping" and "pong" lead to each other, so without a limit on the chain the lookup
// would not end.
TEST_F(LangManagerTest, FlagChainsAreFollowedAndACycleEnds) {
    setTranslation("first", "FLAG_TAP ? second : a");
    setTranslation("second", "FLAG_PC ? a : ui_retry");
    EXPECT_EQ(lang.Item("first"), "Retry");

    setTranslation("ping", "FLAG_TAP ? pong : a");
    setTranslation("pong", "FLAG_TAP ? ping : a");
    CONSTANTS::SetIF_DEBUG_MODE(true);
    EXPECT_EQ(lang.Item("ping"), "#ERROR: FLAG CHAIN TOO LONG#");
    CONSTANTS::SetIF_DEBUG_MODE(false);
    EXPECT_EQ(lang.Item("ping"), "");
}

// The first placeholder decides which id is filled, and its repeats are filled too; a different
// one later in the text stays as written. An unknown first placeholder only loses its brackets, as
// "[Other]" does. The character's name comes from the default profile name, even though the player
// is called Ann.
TEST_F(LangManagerTest, FillsOnlyTheFirstPlaceholderIdEverywhereItIsWritten) {
    auto profile = std::make_shared<ROOT_PlayerProfile>();
    profile->SetCurrentName("Ann");
    Managers::SetPlayerProfile(profile);
    ROOT_LangManager::SetReplacementSource(ROOT_LangManager::MARKER_LEVEL_ORDER, [] { return "7"; });
    setTranslation("ui_default_profile_name", "Hero");
    setTranslation("greeting", "Hi [name], bye [name]!");
    setTranslation("levels", "Level [level_order] after [unlock_by]");
    setTranslation("character", "I am [character_display_name]");
    setTranslation("other", "[Other] and [name]");
    expectAll({
        {"greeting", "Hi Ann, bye Ann!"},
        {"levels", "Level 7 after [unlock_by]"},
        {"character", "I am Hero"},
        {"other", "Other and [name]"},
    });
}

TEST_F(LangManagerTest, ReplacesEveryMarkerInATextOrTranslation) {
    // Inserted text is not searched again; otherwise replacing "a" with "aa" would never end. An
    // empty marker leaves the text unchanged.
    EXPECT_EQ(ROOT_LangManager::ReplaceInText("a-b-a", "a", "aa"), "aa-b-aa");
    EXPECT_EQ(ROOT_LangManager::ReplaceInText("a-b", "", "x"), "a-b");
    EXPECT_EQ(lang.ReplaceInTranslation("ui_retry", "R", "r"), "retry");
}

TEST_F(LangManagerTest, APlayerNameOpensNoRichTextTag) {
    for (const std::string name : {"<b>Ann</b>", "<color=red>x", "a<b"}) {
        const std::string escaped = FUNCTIONS::EscapeRichText(name);
        const std::vector<char32_t> shown = engine::shownCharacters(escaped, true);
        // Widening the name one char at a time is right only for ASCII names like these; others
        // would have to be decoded first.
        EXPECT_EQ(std::u32string(shown.begin(), shown.end()), std::u32string(name.begin(), name.end())) << name;
    }
    auto profile = std::make_shared<ROOT_PlayerProfile>();
    profile->SetCurrentName("<b>Ann");
    Managers::SetPlayerProfile(profile);
    setTranslation("greeting", "Hi [name]");
    // The name is stored as typed and escaped when it is filled in, so the expected text is built
    // with the same function.
    EXPECT_EQ(lang.Item("greeting"), "Hi " + FUNCTIONS::EscapeRichText("<b>Ann"));
}

TEST_F(LangManagerTest, TwoQuickLanguageChangesRaiseLanguageChangedOnceForTheSecond) {
    auto& host = *engine::GameObject::create("MainManager").addComponent<SheetsHost>();
    auto& events = *engine::GameObject::create("EventManager").addComponent<ROOT_EventManager>();
    std::vector<std::pair<Language, Language>> changes;
    // The handler writes to changes, which is declared first and so outlives the subscription.
    const engine::Subscription languageChanged = events.LanguageChanged.subscribe([&](Language from, Language to) { changes.emplace_back(from, to); });

    CONSTANTS::SetLANGUAGE(Language::pl);
    EXPECT_TRUE(lang.isReloadingLanguage);
    loop.tick(0.1);
    // This comes one frame into the first reload's three-frame wait, so the second change stops it
    // before its sheets arrive. The single event still names pl as the old language, although the
    // reload for pl never finished.
    CONSTANTS::SetLANGUAGE(Language::de);
    for (int frame = 0; frame < 6; ++frame) loop.tick(0.1);

    EXPECT_EQ(host.reloads, 2);
    EXPECT_EQ(host.arrived, 1) << "the stopped reload never finishes";
    EXPECT_EQ(changes, (std::vector<std::pair<Language, Language>>{{Language::pl, Language::de}}));
    EXPECT_FALSE(lang.isReloadingLanguage);
}

}  // namespace
}  // namespace Root
