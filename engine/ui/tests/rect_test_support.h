#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::test {

// An object with a rect transform of that size, centred on its parent's centre.
inline RectTransform& makeRect(std::string name, GameObject* parent = nullptr, Vector2 size = {100, 100}) {
    GameObject& object = GameObject::create(std::move(name), parent, std::make_unique<RectTransform>());
    auto& rect = static_cast<RectTransform&>(object.transform());
    rect.setSizeDelta(size);
    return rect;
}

inline void expectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void expectNear(Rect actual, Rect expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace engine::test
