/*
 * Registers the camera graphic as a type and lists its camera reference after the fields of
 * Graphic.
 */
#include "engine/ui/camera_image.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/camera.h"

namespace engine {

ENGINE_REGISTER(engine, CameraImage, Graphic)

void CameraImage::fields(Fields& f) {
    Graphic::fields(f);
    f("camera", camera);
}

}  // namespace engine
