/*
 * Tests the global switches and stored settings behind CONSTANTS. The switches mirrored in
 * ROOT_MainConfig are driven from one table of accessor and field pointers, first with no
 * configuration registered and then with one. The remaining tests cover language codes and the
 * values that the language and privacy settings leave in Prefs. The fixture gives each test its
 * own scoped game state and unregisters the configuration before and after it.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/storage/prefs.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"

namespace Root {
namespace {

using Language = CONSTANTS::SupportedLanguages;

// Joins a switch's static getter and setter with a pointer to the configuration field it mirrors,
// so that one loop can go in through either side.
struct MirroredSwitch {
    const char* name;
    bool (*get)();
    void (*set)(bool);
    bool ROOT_MainConfig::*field;
};

const std::vector<MirroredSwitch>& mirroredSwitches() {
    static const std::vector<MirroredSwitch> switches{
        {"IF_DEBUG_MODE", &CONSTANTS::IF_DEBUG_MODE, &CONSTANTS::SetIF_DEBUG_MODE, &ROOT_MainConfig::debugMode},
        {"IF_ONLINE_MODE", &CONSTANTS::IF_ONLINE_MODE, &CONSTANTS::SetIF_ONLINE_MODE, &ROOT_MainConfig::onlineMode},
        {"IF_USE_SHEET_IMPORTER", &CONSTANTS::IF_USE_SHEET_IMPORTER, &CONSTANTS::SetIF_USE_SHEET_IMPORTER,
         &ROOT_MainConfig::useSheetImporter},
    };
    return switches;
}

class ConstantsTest : public testing::Test {
protected:
    // The registration lies outside the fixture, so it is reset at both ends; otherwise one test's
    // configuration would be seen by the next.
    void SetUp() override { IMainManagerServices::SetConfig(nullptr); }
    void TearDown() override { IMainManagerServices::SetConfig(nullptr); }

    ROOT_MainConfig& registerConfig() {
        auto* config = engine::GameObject::create("MainConfig").addComponent<ROOT_MainConfig>();
        IMainManagerServices::SetConfig(config);
        return *config;
    }

    // Declared before the loop, so it is destroyed after it: the loop still ends within the scoped
    // state.
    testing_support::ScopedGameState state{"constants"};
    engine::Loop loop;
};

TEST_F(ConstantsTest, MirroredSwitchesAnswerTheStoredValueBeforeAConfigurationIsRegistered) {
    for (const MirroredSwitch& mirrored : mirroredSwitches()) {
        SCOPED_TRACE(mirrored.name);
        EXPECT_FALSE(mirrored.get());
        mirrored.set(true);
        EXPECT_TRUE(mirrored.get());
    }
}

TEST_F(ConstantsTest, MirroredSwitchesFollowTheRegisteredConfiguration) {
    ROOT_MainConfig& config = registerConfig();
    for (const MirroredSwitch& mirrored : mirroredSwitches()) {
        SCOPED_TRACE(mirrored.name);
        mirrored.set(true);
        EXPECT_TRUE(config.*mirrored.field) << "a write reaches the configuration";
        // Written straight to the field, past the setter, so the getter has to look at the
        // configuration again.
        config.*mirrored.field = false;
        EXPECT_FALSE(mirrored.get()) << "a read shows a run-time change of the field";
        config.*mirrored.field = true;
        EXPECT_TRUE(mirrored.get());
    }
}

TEST_F(ConstantsTest, MirroredSwitchKeepsTheLastReadValueOnceTheConfigurationIsGone) {
    ROOT_MainConfig& config = registerConfig();
    // No setter runs in this test. The true expected after the configuration is unregistered must
    // therefore have been taken over from the field, not stored by a write.
    config.debugMode = true;
    EXPECT_TRUE(CONSTANTS::IF_DEBUG_MODE());
    IMainManagerServices::SetConfig(nullptr);
    EXPECT_TRUE(CONSTANTS::IF_DEBUG_MODE());
}

TEST_F(ConstantsTest, LanguageCodeNamesAreTheEnumerationNamesExceptForChinese) {
    const std::vector<std::string> expected{"en", "pl", "de", "es", "fr", "it", "nl", "pt", "ru",
                                            "sv", "id", "ja", "ko", "th", "vi", "zh-Hant", "zh-Hans", "tr"};
    const std::vector<Language>& languages = CONSTANTS::AllLanguages();
    // Stops the test on a length mismatch, so expected[i] below stays in range.
    ASSERT_EQ(languages.size(), expected.size());
    for (size_t i = 0; i < languages.size(); ++i) {
        // The list must follow the enumeration's numbering without gaps: zh-Hant is 15, zh-Hans 16
        // and tr 17. A language inserted in the middle shifts the later numbers and fails here.
        EXPECT_EQ(static_cast<int>(languages[i]), static_cast<int>(i));
        EXPECT_EQ(CONSTANTS::LanguageCodeName(languages[i]), expected[i]);
    }
}

TEST_F(ConstantsTest, SettingTheLanguageStoresItsCodeName) {
    EXPECT_EQ(CONSTANTS::LANGUAGE(), Language::en);
    CONSTANTS::SetLANGUAGE(Language::zhHant);
    EXPECT_EQ(CONSTANTS::LANGUAGE(), Language::zhHant);
    // The stored text is the hyphenated code, not the enumerator's name zhHant.
    EXPECT_EQ(engine::Prefs::instance().getString(CONSTANTS::LANGUAGE_KEY), "zh-Hant");
}

TEST_F(ConstantsTest, WithoutPublishingManagerOnlyTheStoredAcceptanceCounts) {
    EXPECT_FALSE(CONSTANTS::PRIVACY_POLICY_ACCEPTED());
    CONSTANTS::SetPRIVACY_POLICY_ACCEPTED(true);
    EXPECT_EQ(engine::Prefs::instance().getInt(CONSTANTS::PRIVACY_POLICY_KEY), 1);
    EXPECT_TRUE(CONSTANTS::PRIVACY_POLICY_ACCEPTED());
    CONSTANTS::SetPRIVACY_POLICY_ACCEPTED(false);
    // Withdrawing the acceptance is expected to store 0.
    EXPECT_EQ(engine::Prefs::instance().getInt(CONSTANTS::PRIVACY_POLICY_KEY), 0);
    EXPECT_FALSE(CONSTANTS::PRIVACY_POLICY_ACCEPTED());
}

}  // namespace
}  // namespace Root
