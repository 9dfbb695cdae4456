/*
 * Lets tests compare vectors and rectangles within an absolute tolerance, 0.001 by default; a
 * failed component does not stop the test.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/base/math.h"

namespace engine::test {

// Component-wise closeness of vectors and rectangles, each component reported on its own.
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
    // Position and size each get the full tolerance, so the far edge, x + width, may be off by
    // twice as much.
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace engine::test
