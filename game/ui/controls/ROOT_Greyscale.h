#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/media/material.h"

namespace Root {

// Beside an image that draws with a greyscale material: switches the material's greyscale on and off.
// It drives the material only; the image must already draw with it.
class ROOT_Greyscale : public engine::Component {
public:
    std::shared_ptr<engine::Material> greyscaleMaterial;  // set in the scene

    void fields(engine::Fields& f) override;

    // "_Power" 1 and 0 on the driven material.
    void SetGreyscaleEffect() { SetPower(1); }
    void ClearGreyscaleEffect() { SetPower(0); }

private:
    void SetPower(float power);

    std::shared_ptr<engine::Material> material;  // the greyscale material, taken on first use
};

}  // namespace Root
