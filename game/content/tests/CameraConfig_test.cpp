/*
 * Checks how camera aspect settings are defaulted, sorted, shared between a game-wide and a
 * location configuration, printed and loaded from JSON. Tests build components on engine game
 * objects through the fixture's helpers, trigger the behaviour with SortSettings(), Init() or by
 * enabling a location object, then compare pointers and camera sizes. A location picks up global
 * ranges at the moment it is enabled, so the global configuration must be registered and the
 * override flags set before that. Distinct camera sizes act as labels that show where each setting
 * ended up after sorting.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/data/save_json.h"
#include "game/content/ROOT_CameraConfig.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/content/ROOT_LocationCameraConfig.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/tests/ScopedGameState.h"

namespace Root {
namespace {

using Settings = ROOT_CameraConfig::Settings;

// Builds a setting for the ratio x:y at camera position zero. The size has no effect on the
// expected order, so tests use it to recognise the entry.
Settings aspect(float x, float y, float size) {
    return std::make_shared<AspectRatioSettings>(x, y, size, engine::Vector2{});
}

// The camera sizes in array order; -1 marks a missing entry.
std::vector<float> sizes(const std::vector<Settings>& settings) {
    std::vector<float> result;
    // Null entries are legal in these lists, so they are mapped to -1 instead of being
    // dereferenced.
    for (const auto& s : settings) result.push_back(s ? s->cameraSize : -1);
    return result;
}

// GoogleTest builds a new fixture for each test, so components added by one test belong to that
// test's own state and loop.
class CameraConfigTest : public testing::Test {
protected:
    template <class T>
    T& add(const std::string& name) {
        return *engine::GameObject::create(name).addComponent<T>();
    }
    // A location configuration on an inactive object, so that its flags are set before it is enabled.
    ROOT_LocationCameraConfig& addLocation(const std::string& name) {
        // The object is returned still inactive; the caller has to call setActive(true) to make
        // the location take over the global ranges.
        engine::GameObject& object = engine::GameObject::create(name);
        object.setActive(false);
        return *object.addComponent<ROOT_LocationCameraConfig>();
    }
    // The game-wide configuration, initialised and known to the configuration manager.
    ROOT_CameraConfig& addGlobal() {
        auto& global = add<ROOT_CameraConfig>("GlobalCamera");
        global.Init();
        add<ROOT_ConfigManager>("Configs").SetCameraConfig(&global);
        return global;
    }

    // Members are constructed in declaration order and destroyed in reverse, so the game state is
    // set up before the loop and outlives it.
    testing_support::ScopedGameState state{"camera-config"};
    engine::Loop loop;
};

TEST_F(CameraConfigTest, DefaultsFrameTheThreeRanges) {
    auto& config = add<ROOT_CameraConfig>("Camera");

    EXPECT_FALSE(config.useUpperLimit);
    EXPECT_FLOAT_EQ(config.upperLimit, 8.5f);
    EXPECT_FALSE(config.UseShiftingHorizontallyCameraAndHUD());
    EXPECT_FALSE(config.AdditionalFieldsVisible());
    EXPECT_FLOAT_EQ(config.HudAdditionalWidthBorderAspect(), 1.61f);
    // The expected number is given to three decimals, hence a tolerance of 0.001 instead of the
    // near-exact float comparison.
    EXPECT_NEAR(config.HudOrientationBorderAspect(), 1.584f, 0.001f);

    struct Case {
        const char* name;
        Settings settings;
        float value;
        float size;
        engine::Vector2 position;
    };
    // Expected ratios are written as width over height: 2960 / 1440 is about 2.06 and 5 / 4 is
    // 1.25. In each range the max entry is the wider screen.
    const Case cases[] = {
        {"max gameplay", config.maxGameplayAspect, 2960.0f / 1440, 5.1f, {-0.77f, 0.41f}},
        {"min gameplay", config.minGameplayAspect, 4.0f / 3, 7.1f, {0, 0.5f}},
        {"max cutscene", config.maxCutsceneAspect, 2960.0f / 1440, 3.8f, {0, 0}},
        {"min cutscene", config.minCutsceneAspect, 4.0f / 3, 5.655f, {0, 1.559f}},
        {"max menu", config.maxMenuAspect, 2960.0f / 1440, 4.95f, {0, 0}},
        {"min menu", config.minMenuAspect, 5.0f / 4, 7.68f, {0, 2.56f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null setting ends the test here, before the lines below dereference it.
        ASSERT_NE(c.settings, nullptr);
        EXPECT_FLOAT_EQ(c.settings->Value(), c.value);
        EXPECT_FLOAT_EQ(c.settings->cameraSize, c.size);
        EXPECT_FLOAT_EQ(c.settings->cameraPosition.x, c.position.x);
        EXPECT_FLOAT_EQ(c.settings->cameraPosition.y, c.position.y);
        EXPECT_FLOAT_EQ(c.settings->AdditionalHudWidth(), 0);
    }
    // SortSettings() and Init() are not called in this test, so these are the key lists as a new
    // component holds them.
    EXPECT_EQ(sizes(config.keyGameplayAspects), (std::vector<float>{6.6f, 6.1f}));
    EXPECT_EQ(sizes(config.keyCutsceneAspects), (std::vector<float>{4.608f, 4.71024f}));
}

TEST_F(CameraConfigTest, KeyRatiosAreSortedWidestFirst) {
    struct Case {
        const char* name;
        std::vector<Settings> keys;
        std::vector<float> sortedSizes;
        bool anyOrder = false;  // equal ratios keep no particular order
    };
    // In the first case 16:9 (1.78), 16:10 (1.6) and 4:3 (1.33) give sizes 2, 3, 1. A zero height
    // would divide to infinity and come first if compared raw, yet it is expected last.
    const Case cases[] = {
        {"distinct", {aspect(4, 3, 1), aspect(16, 9, 2), aspect(16, 10, 3)}, {2, 3, 1}},
        {"equal ratios are both kept", {aspect(16, 10.1f, 6.6f), aspect(16, 10.1f, 6.1f)}, {6.1f, 6.6f}, true},
        {"missing entries go last", {nullptr, aspect(4, 3, 1), aspect(16, 9, 2)}, {2, 1, -1}},
        {"a ratio without height goes last", {aspect(16, 0, 5), aspect(4, 3, 1)}, {1, 5}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own component because sorting takes effect once per object.
        auto& config = add<ROOT_CameraConfig>(c.name);
        config.keyGameplayAspects = c.keys;
        config.keyCutsceneAspects = c.keys;
        config.SortSettings();
        std::vector<float> gameplay = sizes(config.keyGameplayAspects);
        // Sizes are put in ascending order just for the tied case; doing it for the others would
        // hide a wrong sort result.
        if (c.anyOrder) std::sort(gameplay.begin(), gameplay.end());
        EXPECT_EQ(gameplay, c.sortedSizes);
        // For the cutscene list this checks that no entry is lost or added; its order is covered
        // by the Init test.
        EXPECT_EQ(sizes(config.keyCutsceneAspects).size(), c.sortedSizes.size());
    }
}

TEST_F(CameraConfigTest, SortingHappensOncePerObject) {
    auto& config = add<ROOT_CameraConfig>("Camera");
    // This call uses up the single sort on the default lists. The list assigned next therefore
    // stays at {1, 2}, although widest first would be {2, 1}.
    config.SortSettings();
    config.keyCutsceneAspects = {aspect(4, 3, 1), aspect(16, 9, 2)};
    config.SortSettings();
    EXPECT_EQ(sizes(config.keyCutsceneAspects), (std::vector<float>{1, 2}));
}

TEST_F(CameraConfigTest, InitSortsAndBecomesTheCameraManagersGlobalConfiguration) {
    // The manager is created before Init() so that the configuration has something to register
    // with. Other tests call Init() without adding one.
    auto& cameras = add<ROOT_CameraManager>("Cameras");
    auto& config = add<ROOT_CameraConfig>("Camera");
    config.keyCutsceneAspects = {aspect(4, 3, 1), aspect(16, 9, 2)};

    config.Init();

    EXPECT_EQ(cameras.globalCameraConfig.get(), &config);
    EXPECT_EQ(sizes(config.keyCutsceneAspects), (std::vector<float>{2, 1}));
}

TEST_F(CameraConfigTest, LocationTakesTheGlobalRangesItDoesNotOverride) {
    auto& global = addGlobal();
    struct Case {
        const char* name;
        bool gameplay, cutscene, menu;  // the override flags
    };
    const Case cases[] = {
        {"no overrides", false, false, false},
        {"own gameplay", true, false, false},
        {"own cutscene ends", false, true, false},
        {"own menu", false, false, true},
        {"all own", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& location = addLocation(c.name);
        // Enabling may replace the location's pointers, so its own settings are copied first. The
        // shared pointers also keep those objects alive for the comparison.
        const Settings ownMaxGameplay = location.maxGameplayAspect;
        const Settings ownMinCutscene = location.minCutsceneAspect;
        const Settings ownMaxMenu = location.maxMenuAspect;
        // 21:9 (2.33) is wider than 16:9 (1.78), so this unsorted list has to come out as sizes 3,
        // 4.
        location.keyCutsceneAspects = {aspect(16, 9, 4), aspect(21, 9, 3)};
        location.overrideGlobalGameplayAspect = c.gameplay;
        location.overrideGlobalCutsceneAspect = c.cutscene;
        location.overrideGlobalMenuAspect = c.menu;

        location.gameObject().setActive(true);

        // Shared ranges are the very objects of the global configuration.
        EXPECT_EQ(location.maxGameplayAspect, c.gameplay ? ownMaxGameplay : global.maxGameplayAspect);
        // The pointers must be equal exactly when the flag is off: with gameplay true, the
        // comparison has to yield false.
        EXPECT_EQ(location.minGameplayAspect == global.minGameplayAspect, !c.gameplay);
        // Vector equality compares the shared pointers element by element, so equal numbers in
        // separate objects would not match.
        EXPECT_EQ(location.keyGameplayAspects == global.keyGameplayAspects, !c.gameplay);
        EXPECT_EQ(location.minCutsceneAspect, c.cutscene ? ownMinCutscene : global.minCutsceneAspect);
        EXPECT_EQ(location.maxCutsceneAspect == global.maxCutsceneAspect, !c.cutscene);
        EXPECT_EQ(location.maxMenuAspect, c.menu ? ownMaxMenu : global.maxMenuAspect);
        EXPECT_EQ(location.minMenuAspect == global.minMenuAspect, !c.menu);
        // The key cutscene ratios stay the location's in every case, sorted.
        EXPECT_EQ(sizes(location.keyCutsceneAspects), (std::vector<float>{3, 4}));
        // The recorded position must come from the range in effect after the takeover, be it
        // global or the location's own.
        EXPECT_EQ(location.LastMinCutsceneAspectCamPos(), location.minCutsceneAspect->cameraPosition);
        EXPECT_EQ(location.LastMaxCutsceneAspectCamPos(), location.maxCutsceneAspect->cameraPosition);
        EXPECT_TRUE(location.AdditionalFieldsVisible());
    }
}

TEST_F(CameraConfigTest, LocationWithoutAGlobalConfigurationKeepsItsOwnRanges) {
    auto& location = addLocation("Location");
    const Settings own = location.maxGameplayAspect;
    // Set before activation, because the position is recorded when the location is enabled.
    location.minCutsceneAspect->cameraPosition = {1, 2};
    location.gameObject().setActive(true);
    EXPECT_EQ(location.maxGameplayAspect, own);
    EXPECT_EQ(location.LastMinCutsceneAspectCamPos(), (engine::Vector2{1, 2}));
}

TEST_F(CameraConfigTest, LocationEnabledTwiceRegistersOnce) {
    auto& cameras = add<ROOT_CameraManager>("Cameras");
    auto& global = addGlobal();
    auto& location = addLocation("Location");
    location.gameObject().setActive(true);
    location.setEnabled(false);
    // The location shares this setting object with the global configuration, but its recorded
    // position is a separate value that is refreshed on enabling.
    global.minCutsceneAspect->cameraPosition = {3, 4};  // moved while the location was off
    location.setEnabled(true);

    // The global configuration is also a ROOT_CameraConfig, yet it must not appear in the location
    // list.
    const std::vector<ROOT_CameraConfig*> expected{&location};
    EXPECT_EQ(cameras.LocationCameraConfigs(), expected);
    EXPECT_EQ(cameras.globalCameraConfig.get(), &global);
    EXPECT_EQ(location.LastMinCutsceneAspectCamPos(), (engine::Vector2{3, 4})) << "each enable records again";
}

TEST_F(CameraConfigTest, AspectTextListsThePublicFieldsOnly) {
    AspectRatioSettings settings(16, 9, 4.5f, {1, 2});
    settings.SetAdditionalHudWidth(7);
    const std::string text = settings.ToString();
    // rfind with start position 0 can match only at the beginning, so this is a prefix check that
    // fixes the field order.
    EXPECT_EQ(text.rfind("aspectX: 16, aspectY: 9, cameraSize: 4.5, cameraPosition: ", 0), 0u) << text;
    EXPECT_NE(text.find("minBonusLabelCanvasOffset: 0, "), std::string::npos) << text;
    EXPECT_EQ(text.find("additionalHudWidth"), std::string::npos) << text;
}

TEST_F(CameraConfigTest, DataSetsTheHiddenHudWidthAndLeavesUnsetFieldsAtZero) {
    AspectRatioSettings settings(16, 9, 4.5f, {1, 2});
    std::string error;
    // Loading overwrites the existing object: aspectX goes from 16 to 21. The HUD width is
    // accepted from data although ToString() leaves it out.
    ASSERT_TRUE(engine::fromSaveJson(R"({"aspectX": 21, "additionalHudWidth": 2.5})", settings, &error)) << error;
    EXPECT_FLOAT_EQ(settings.aspectX, 21);
    EXPECT_FLOAT_EQ(settings.AdditionalHudWidth(), 2.5f);

    auto& config = add<ROOT_CameraConfig>("Camera");
    // The nested setting starts from zeros, not from the default menu entry, so cameraSize is 0
    // instead of 7.68. The one-element array replaces both default cutscene keys with a single
    // null.
    ASSERT_TRUE(engine::fromSaveJson(R"({"minMenuAspect": {"aspectX": 5}, "keyCutsceneAspects": [null]})", config,
                                     &error))
        << error;
    EXPECT_FLOAT_EQ(config.minMenuAspect->aspectX, 5);
    EXPECT_FLOAT_EQ(config.minMenuAspect->cameraSize, 0);
    // With aspectX 5 and aspectY left at 0, the ratio is reported as 0 rather than infinity.
    EXPECT_FLOAT_EQ(config.minMenuAspect->Value(), 0);
    config.Init();  // a missing key entry must not break sorting
    EXPECT_EQ(sizes(config.keyCutsceneAspects), (std::vector<float>{-1}));
}

}  // namespace
}  // namespace Root
