/*
 * Checks two small level widgets, each against an engine loop of its own. A new item label has to
 * destroy itself when its show ends or when the gameplay is cleared, and a fitter has to scale its
 * object so that the skeleton fits the rectangle.
 */
#include <gtest/gtest.h>

#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/rect_transform.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/levels/hud/ROOT_NewItemText.h"
#include "game/levels/hud/SkeletonGraphicFitter.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using testing_support::UITestScene;

TEST(NewItemTextTest, TheLabelGoesWhenItsAnimationEndsOrWhenTheGameplayIsCleared) {
    engine::Loop loop;
    auto* events = engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
    // These pointers turn false once their object is destroyed, which is how the test sees a label
    // go.
    engine::Ptr<ROOT_NewItemText> animated = engine::GameObject::create("NewItem").addComponent<ROOT_NewItemText>();
    engine::Ptr<ROOT_NewItemText> cleared = engine::GameObject::create("NewItem").addComponent<ROOT_NewItemText>();

    animated->OnShowAnimationEnd();
    loop.tick(1.0 / 60);
    EXPECT_FALSE(animated) << "its show ended";
    ASSERT_TRUE(cleared);

    events->OnLevelGameplayClear();
    loop.tick(1.0 / 60);
    EXPECT_FALSE(cleared) << "the gameplay was cleared first";
    events->OnLevelGameplayClear();  // a destroyed label no longer listens
}

TEST(SkeletonGraphicFitterTest, TheSkeletonFitsItsRectangleWholeKeepingItsProportions) {
    struct Case {
        engine::Vector2 rect;
        float skeletonWidth, skeletonHeight;
        float scale;
    };
    // The smaller of the two ratios wins: 200/400 = 0.5 against 100/100 = 1 gives 0.5. The last
    // case shows that a small skeleton is enlarged too.
    const Case cases[] = {{{200, 100}, 400, 100, 0.5f}, {{200, 100}, 100, 400, 0.25f}, {{300, 300}, 100, 100, 3.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        engine::Loop loop;
        engine::GameObject& object = UITestScene::AddRect("Character", nullptr);
        static_cast<engine::RectTransform&>(object.transform()).setSizeDelta(c.rect);
        // A depth scale other than 1 would reveal a fitter that overwrites all three axes.
        object.transform().setLocalScale({1, 1, 0.7f});
        auto* graphic = object.addComponent<engine::SkeletonGraphic>();
        graphic->setData(engine::SkeletonData::parse(
            R"({"width": )" + std::to_string(c.skeletonWidth) + R"(, "height": )" + std::to_string(c.skeletonHeight) +
                R"(, "bones": ["root"]})",
            "fitted"));
        // Added once the graphic has its data, so the fitter's first frame already finds the
        // skeleton's size.
        object.addComponent<SkeletonGraphicFitter>();
        loop.tick(1.0 / 60);
        const engine::Vector3 scale = object.transform().localScale();
        EXPECT_FLOAT_EQ(scale.x, c.scale);
        EXPECT_FLOAT_EQ(scale.y, c.scale);
        EXPECT_FLOAT_EQ(scale.z, 0.7f) << "the depth scale stays";
    }
}

}  // namespace
}  // namespace Root
