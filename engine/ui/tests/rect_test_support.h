#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/tests/expect_near.h"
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


}  // namespace engine::test
