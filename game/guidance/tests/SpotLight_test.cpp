/*
 * Checks how a spotlight keeps its pool of search lights and returns to its starting state. The
 * fixture builds a canvas, a spotlight, an overlay and one search light. Each test calls Init
 * first, since that puts the light into the pool and sets the baseline that Hide and Reset go back
 * to.
 */
#include "game/guidance/ROOT_SpotLight.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/tests/ScopedGameState.h"

namespace Root {
namespace {

// A spotlight under a canvas with its overlay and one search light.
class SpotLightTest : public testing::Test {
protected:
    SpotLightTest() {
        spot = UiObject("TutorialSpotlight", &canvas).addComponent<ROOT_SpotLight>();
        spot->spotLight = static_cast<engine::RectTransform*>(&UiObject("Overlay", &spot->gameObject()).transform());
        light = static_cast<engine::RectTransform*>(&UiObject("SearchLight", &spot->gameObject()).transform());
        // Set before Init and away from zero, so the Hide test can tell a return to this place
        // from a reset to the origin.
        light->setAnchoredPosition({10, 20});
        spot->searchLight = light;
    }
    // Passes in a RectTransform as the object's transform, which is what makes the static casts in
    // the constructor valid.
    static engine::GameObject& UiObject(const std::string& name, engine::GameObject* parent) {
        return engine::GameObject::create(name, parent, std::make_unique<engine::RectTransform>());
    }
    // Lights n targets the way a tutorial does: reuses lights by index and adds only what is missing.
    void Light(size_t targets) {
        while (spot->AvailableSearchLights.size() < targets) spot->CreateSearchLight();
    }

    testing_support::ScopedGameState state{"spotlight"};
    engine::GameObject& canvas = UiObject("Spotlights", nullptr);
    ROOT_SpotLight* spot = nullptr;
    engine::RectTransform* light = nullptr;
};

TEST_F(SpotLightTest, InitKeepsOneSearchLightOfTheRadius) {
    spot->Init(200, true);
    ASSERT_EQ(spot->AvailableSearchLights.size(), 1u);
    EXPECT_EQ(spot->AvailableSearchLights[0].get(), &light->gameObject());
    EXPECT_FLOAT_EQ(light->sizeDelta().x, 200);
    EXPECT_FLOAT_EQ(light->sizeDelta().y, 200);
}

TEST_F(SpotLightTest, SearchLightsGrowOnlyWhenATutorialNeedsMore) {
    spot->Init(200, true);
    // Init already supplied one light, so this adds none; the call for 3 adds two, and the later
    // call for 2 leaves all three in place.
    Light(1);
    Light(3);
    EXPECT_EQ(spot->AvailableSearchLights.size(), 3u);
    Light(2);
    EXPECT_EQ(spot->AvailableSearchLights.size(), 3u);
    EXPECT_EQ(spot->AvailableSearchLights[2]->parent(), &spot->gameObject());

    spot->ResetSearchLights();
    for (const auto& each : spot->AvailableSearchLights) EXPECT_FALSE(each->activeSelf());
}

TEST_F(SpotLightTest, HideReturnsTheFirstLightToItsPlace) {
    spot->Init(200, false);
    spot->Show({300, 400});
    EXPECT_TRUE(spot->Active());
    spot->Hide();
    EXPECT_FALSE(spot->Active());
    EXPECT_FLOAT_EQ(light->anchoredPosition().x, 10);
    EXPECT_FLOAT_EQ(light->anchoredPosition().y, 20);
}

TEST_F(SpotLightTest, ResetWithoutOnTopCanvasKeepsTheInitParent) {
    spot->Init(200, true);
    // The spotlight was given no on-top canvas, so after Reset it must be under the parent it had
    // at Init.
    spot->SetOnTop(true);
    spot->Reset();
    EXPECT_EQ(spot->gameObject().parent(), &canvas);
}

}  // namespace
}  // namespace Root
