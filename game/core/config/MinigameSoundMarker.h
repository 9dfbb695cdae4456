/*
 * Defines the markers that tell minigame sounds apart and gives the engine a text name for each.
 * The enum and the name table are two separate lists that have to be kept in step by hand.
 */
#pragma once

#include "engine/data/enums.h"

namespace Root {

// Minigame sounds of the sound configurations.
enum class MinigameSoundMarker {
    // The values are written out, so moving a line does not renumber the others; a new marker
    // takes the next free number, 14.
    GearPlacePickup = 0,
    GearRotation = 1,
    PipeRotation = 2,
    PipeWaterFlow = 3,
    ColorPick = 4,
    MastermindComplete = 5,
    SliderSlide = 6,
    SliderTargetHit = 7,
    SliderObstacleHit = 8,
    SliderCrushableObjectHit = 9,
    DifferenceClick = 10,
    AimGunShot = 11,
    ObjectComplete = 12,
    ButtonSequenceClick = 13,
};

// Each name is spelled like its enumerator; a marker added above needs its own entry here.
ENGINE_ENUM(MinigameSoundMarker,
            {"GearPlacePickup", MinigameSoundMarker::GearPlacePickup},
            {"GearRotation", MinigameSoundMarker::GearRotation},
            {"PipeRotation", MinigameSoundMarker::PipeRotation},
            {"PipeWaterFlow", MinigameSoundMarker::PipeWaterFlow},
            {"ColorPick", MinigameSoundMarker::ColorPick},
            {"MastermindComplete", MinigameSoundMarker::MastermindComplete},
            {"SliderSlide", MinigameSoundMarker::SliderSlide},
            {"SliderTargetHit", MinigameSoundMarker::SliderTargetHit},
            {"SliderObstacleHit", MinigameSoundMarker::SliderObstacleHit},
            {"SliderCrushableObjectHit", MinigameSoundMarker::SliderCrushableObjectHit},
            {"DifferenceClick", MinigameSoundMarker::DifferenceClick},
            {"AimGunShot", MinigameSoundMarker::AimGunShot},
            {"ObjectComplete", MinigameSoundMarker::ObjectComplete},
            {"ButtonSequenceClick", MinigameSoundMarker::ButtonSequenceClick})

}  // namespace Root
