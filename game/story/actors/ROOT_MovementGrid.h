#pragma once

#include <memory>
#include <string_view>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/media/material.h"
#include "game/data/sheets/MovementGridMetrics.h"

namespace Root {

// The square grid nodes are laid out and named on; the story events turn grid places into world
// positions through its transform.
class ROOT_MovementGrid : public engine::Component {
public:
    static constexpr engine::Vector2 FieldSize = MovementGridMetrics::FieldSize;
    static constexpr int GridSize = MovementGridMetrics::GridSize;
    // Column letters, one per cell.
    static constexpr std::string_view Chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    // What the grid is drawn with in debug views.
    std::shared_ptr<engine::Material> mat;

    void fields(engine::Fields& f) override;
};

}  // namespace Root
