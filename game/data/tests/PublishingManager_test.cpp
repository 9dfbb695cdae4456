/*
 * Checks the default publishing manager: the settings it reads from scene data, the privacy policy
 * mark, the counting behind the rating popup, and the opening of the social page. Counting is
 * driven by events: Init makes the manager listen for map loads, and each load compares the
 * profile's current level and stars with the configured entries before raising a number in the
 * store. The fixture builds the manager but does not call Init, so each test decides when
 * listening starts. Results are read from the store, the log and the engine's record of opened
 * addresses.
 */
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/app.h"
#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/data/field_context.h"
#include "engine/storage/prefs.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/DefaultMobilePublishingManager.h"
#include "game/data/services/ROOT_DefaultPublishingManager.h"

namespace Root {
namespace {

using RateUsLevel = ROOT_DefaultPublishingManager::RateUsLevel;
using Link = LinkButtonParams;

// A profile whose level records are set by the test; a level without one has no record.
class LevelsProfile : public ROOT_PlayerProfile {
public:
    ROOT_LevelData* GetLevelData(const std::string& level) const override {
        // Looks the level up without creating it, so asking about a level does not give it a
        // record; the null result is what the "no record" cases rely on.
        auto found = levels.find(level);
        return found == levels.end() ? nullptr : &found->second;
    }
    // Creates the record if needed and replaces its whole star list.
    void setStars(const std::string& level, std::vector<int> stars) { levels[level].stars = std::move(stars); }

    // Mutable because the overridden lookup is const yet returns a pointer through which the
    // record can be changed. Such a pointer is good until the map is cleared, which the rating
    // cases do between rows.
    mutable std::map<std::string, ROOT_LevelData> levels;
};

// The star number counts from 1, and 0 asks for no star at all.
RateUsLevel rate(const std::string& levelId, int requiredStars) {
    RateUsLevel entry;
    entry.levelId = levelId;
    entry.requiredStars = requiredStars;
    return entry;
}

Link linkButton(const std::string& text, const std::string& address) {
    Link made;
    made.text = text;
    made.link = address;
    return made;
}

engine::Prefs& store() { return engine::Prefs::instance(); }
// The default of -100 is no count a test expects, so a missing key cannot pass for a real value.
int rateCount() { return store().getInt("RatePopupShownCount", -100); }

// A base object with the event bus and a publishing manager over a profile on the test's own store.
class PublishingManagerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::setInstancePath({});
        // The application state is shared between tests, so it is reset both here and after the
        // test.
        engine::app::reset();
        profile = std::make_shared<LevelsProfile>();
        Managers::SetPlayerProfile(profile);
        auto& base = engine::GameObject::create("Base");
        events = base.addComponent<ROOT_EventManager>();
        manager = base.addComponent<ROOT_DefaultPublishingManager>();
    }
    void TearDown() override {
        engine::app::reset();
        engine::Prefs::setInstancePath({});
    }

    // Loads the map the given number of times with `level` as the current level.
    void loadMap(const std::string& level, int times = 1) {
        // The level is set ahead of the event, because the manager reads it from the profile while
        // handling the load.
        profile->currentLevel = level;
        for (int i = 0; i < times; ++i) events->OnMainMapLoaded();
    }

    testing_support::ScopedGameState scoped{"publishing"};
    engine::Loop loop;
    std::shared_ptr<LevelsProfile> profile;
    ROOT_EventManager* events = nullptr;
    ROOT_DefaultPublishingManager* manager = nullptr;
};

TEST_F(PublishingManagerTest, SceneDataSetsTheContentEndButtonsAndPolicyLinks) {
    // Goes through the interface, as the game's other code would, so the overrides are tested and
    // not only the fields behind them.
    IPublishingManager& publishing = *manager;
    EXPECT_FALSE(publishing.IsLimitedLevels()) << "an empty last level plays the whole level list";
    EXPECT_EQ(publishing.LastLevel(), "");
    EXPECT_FALSE(publishing.AllowLanguageButton());
    EXPECT_FALSE(publishing.ShowFacebookButton());
    EXPECT_TRUE(publishing.GetPrivacyPolicyPopupParams().empty());

    engine::FieldContext read;
    const engine::Json data = engine::parseJson(R"({
        "_lastLevel": "3_2", "_showFabookButton": true, "_showLanguageButton": true,
        "rateUsAfterLevels": [{"levelId": "1_3", "requiredStars": 2}],
        "privacyPolicyParams": [{"text": "Privacy", "link": "https://example.com/privacy"},
                                {"text": "Terms", "link": "https://example.com/terms"}],
        "_facebookPageUrl": "https://example.com/page"})")
                                  .value();
    // The keys in the data have to be spelt as the manager's fields are, "_showFabookButton" among
    // them. Reading must succeed and leave no warning; the assertion stops the test here, as the
    // checks below mean nothing without the data.
    ASSERT_TRUE(engine::readFields(*manager, data, read, true)) << read.errorText();
    EXPECT_TRUE(read.warnings.empty());

    EXPECT_TRUE(publishing.IsLimitedLevels());
    EXPECT_EQ(publishing.LastLevel(), "3_2");
    EXPECT_TRUE(publishing.AllowLanguageButton());
    EXPECT_TRUE(publishing.ShowFacebookButton());
    EXPECT_EQ(publishing.GetPrivacyPolicyPopupParams(),
              (std::vector<Link>{linkButton("Privacy", "https://example.com/privacy"), linkButton("Terms", "https://example.com/terms")}));
    // The size is asserted first, so the two lines after it do not index an empty list.
    ASSERT_EQ(manager->rateUsAfterLevels.size(), 1u);
    EXPECT_EQ(manager->rateUsAfterLevels[0].levelId, "1_3");
    EXPECT_EQ(manager->rateUsAfterLevels[0].requiredStars, 2);
}

// The three actions are called before the state is checked, so the test also shows that they open
// no address and leave no popup or web view marked as open.
TEST_F(PublishingManagerTest, ServicesSupportAndWebViewAreNeverOffered) {
    IPublishingManager& publishing = *manager;
    publishing.HandleServicesButtonClick();
    publishing.OpenSupport();
    publishing.CloseWebView();
    EXPECT_FALSE(publishing.IsShowingExternalPopup());
    EXPECT_FALSE(publishing.ShowServicesButton());
    EXPECT_FALSE(publishing.ShowSupportButton());
    EXPECT_FALSE(publishing.IsOpenedWebView());
    EXPECT_TRUE(engine::app::openedUrls().empty());
}

// Not requiring a policy is not enough by itself: Init also writes the acceptance as 1, so code
// that reads the stored key finds it accepted.
TEST_F(PublishingManagerTest, NoPolicyIsRequiredAndInitStoresItAccepted) {
    EXPECT_FALSE(manager->IfRequirePrivacyPolicy());
    EXPECT_FALSE(store().hasKey("PRIVACY_POLICY")) << "nothing happens before Init";
    manager->Init();
    EXPECT_EQ(store().getInt("PRIVACY_POLICY", 0), 1);
}

// The entry asks for no star and its level is the current one, so this load would count if Init
// had been called.
TEST_F(PublishingManagerTest, NothingIsCountedBeforeInit) {
    manager->rateUsAfterLevels = {rate("1_1", 0)};
    loadMap("1_1");
    EXPECT_FALSE(store().hasKey("RatePopupShownCount"));
}

// One row of the rating table; as a row loads the map once, the expected count is 0 or 1.
struct RatingCase {
    const char* name;
    std::vector<RateUsLevel> entries;
    std::map<std::string, std::vector<int>> stars;  // level records; a level left out has none
    std::string currentLevel;
    int expectedCount;  // after one map load
};

// An entry holds when its level id equals the current one and its star is 0 or earned. Star n is
// read at index n - 1, where -1 means not earned and 0 or more means earned: star 2 with {-1, 0,
// -1} reads the 0 and counts, with {0, -1, 0} it reads -1 and does not. A list that is too short,
// an absent record or a negative star number means no. Where several entries name the level, one
// that holds is enough.
TEST_F(PublishingManagerTest, AMapLoadCountsTheCurrentLevelOnlyWhenAnEntryHolds) {
    const std::vector<RatingCase> cases = {
        {"no star required, no record", {rate("1_1", 0)}, {}, "1_1", 1},
        {"another level", {rate("1_1", 0)}, {}, "1_2", 0},
        {"level ids compare exactly", {rate("1_1", 0)}, {}, "1_1 ", 0},
        {"second star earned", {rate("1_1", 2)}, {{"1_1", {-1, 0, -1}}}, "1_1", 1},
        {"second star earned at a higher difficulty", {rate("1_1", 2)}, {{"1_1", {-1, 2, -1}}}, "1_1", 1},
        {"second star missing", {rate("1_1", 2)}, {{"1_1", {0, -1, 0}}}, "1_1", 0},
        {"star list too short", {rate("1_1", 2)}, {{"1_1", {0}}}, "1_1", 0},
        {"star required, no record", {rate("1_1", 2)}, {}, "1_1", 0},
        {"negative star number never counts", {rate("1_1", -1)}, {{"1_1", {0, 0, 0}}}, "1_1", 0},
        {"failing first entry lets the second decide", {rate("1_1", 3), rate("1_1", 1)}, {{"1_1", {0, 0, -1}}}, "1_1", 1},
        {"holding first entry decides", {rate("1_1", 0), rate("1_1", 3)}, {}, "1_1", 1},
        {"both entries fail", {rate("1_1", 3), rate("1_1", 2)}, {{"1_1", {0, -1, -1}}}, "1_1", 0},
    };
    // Called once for all rows. The entries are replaced afterwards, so the manager has to look at
    // its current list on each load and not at a copy taken here.
    manager->Init();
    for (const RatingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts without a stored count; otherwise the result of one row would add to
        // the next.
        store().deleteKey("RatePopupShownCount");
        manager->rateUsAfterLevels = c.entries;
        profile->levels.clear();
        for (const auto& [level, stars] : c.stars) profile->setStars(level, stars);
        loadMap(c.currentLevel);
        // Here the default is 0, since a row that does not count may leave the key unwritten.
        EXPECT_EQ(store().getInt("RatePopupShownCount", 0), c.expectedCount);
    }
}

// Five loads of one level reach 3, the number of entries, and stop there. The limit applies to the
// total and not to each level, so loading "1_3" afterwards adds nothing.
TEST_F(PublishingManagerTest, TheCountStopsAtTheNumberOfEntries) {
    manager->rateUsAfterLevels = {rate("1_1", 0), rate("1_2", 0), rate("1_3", 0)};
    manager->Init();
    loadMap("1_1", 5);
    EXPECT_EQ(rateCount(), 3);
    loadMap("1_3", 2);
    EXPECT_EQ(rateCount(), 3);
}

TEST_F(PublishingManagerTest, TheCountGoesOnFromTheStoredValue) {
    manager->rateUsAfterLevels = {rate("1_1", 0), rate("1_2", 0), rate("1_3", 0)};
    manager->Init();
    // Written after Init, so the load has to read the stored number at that moment: 1 becomes 2.
    // Later, -7 is first taken as 0 and becomes 1.
    store().setInt("RatePopupShownCount", 1);
    loadMap("1_1");
    EXPECT_EQ(rateCount(), 2);
    store().setInt("RatePopupShownCount", -7);
    loadMap("1_1");
    EXPECT_EQ(rateCount(), 1) << "a damaged negative count restarts from 0";
}

// Init runs at the splash and again when the policy is accepted; each map load still counts once.
TEST_F(PublishingManagerTest, InitTwiceCountsEachMapLoadOnce) {
    // Three entries are needed although one level is loaded: with a single entry the limit of 1
    // would hide a load that was counted twice.
    manager->rateUsAfterLevels = {rate("1_1", 0), rate("1_2", 0), rate("1_3", 0)};
    manager->Init();
    manager->Init();
    loadMap("1_1");
    EXPECT_EQ(rateCount(), 1);
}

TEST_F(PublishingManagerTest, TheMobileVariantInitsLikeTheDefault) {
    // The fixture's own manager also exists but is not given Init, so the count comes from the
    // mobile one alone. Two loads against one entry again show the limit.
    auto* mobile = engine::GameObject::create("Mobile").addComponent<DefaultMobilePublishingManager>();
    mobile->rateUsAfterLevels = {rate("1_1", 0)};
    mobile->Init();
    EXPECT_EQ(store().getInt("PRIVACY_POLICY", 0), 1);
    loadMap("1_1", 2);
    EXPECT_EQ(rateCount(), 1);
}

TEST_F(PublishingManagerTest, WithoutProfileOrEventBusNothingIsCountedAndNothingFails) {
    manager->rateUsAfterLevels = {rate("1_1", 0)};
    manager->Init();
    // The manager is still listening at this point, so the next event reaches it without a profile
    // to ask for the level.
    Managers::ResetForTests();  // the profile is gone
    events->OnMainMapLoaded();
    EXPECT_FALSE(store().hasKey("RatePopupShownCount"));

    // From here on the events pointer must not be used. A frame is run and the managers are reset
    // before Init is called again, which has to report the missing bus and return.
    engine::destroy(*events);
    loop.tick(0.25);
    Managers::ResetForTests();
    engine::LogCapture log;
    manager->Init();
    EXPECT_TRUE(log.contains("no event bus"));
}

// An address is expected either to open or to be reported in the log, so one flag describes both
// results.
struct LinkCase {
    const char* address;
    bool opened;
};

TEST_F(PublishingManagerTest, TheSocialPageOpensOnlyForHttpAddresses) {
    const std::vector<LinkCase> cases = {
        {"https://example.com/publisher", true},
        {"http://example.com/publisher", true},
        {"", false},
        {"example.com/publisher", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com/publisher", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n; rm -rf ~", false},
        {"https://", false},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.address);
        // The record of opened addresses grows from call to call, so it is emptied to let each row
        // be compared with exactly its own result.
        engine::app::clearOpenedUrls();
        engine::LogCapture log;
        manager->_facebookPageUrl = c.address;
        manager->OpenFacebook();
        const std::vector<std::string> expected = c.opened ? std::vector<std::string>{c.address} : std::vector<std::string>{};
        // Compares the whole list, so an accepted address must be opened once and unchanged, and a
        // refused one must not be opened in any altered form.
        EXPECT_EQ(engine::app::openedUrls(), expected);
        EXPECT_EQ(log.contains("not an http(s) address"), !c.opened);
    }
}

}  // namespace
}  // namespace Root
