#pragma once

namespace Root {

// Keys of the frame lists of animated images; scene data names them by number. Only the "no skin"
// value is named so far.
enum class AnimationSkinType { None = 0 };

}  // namespace Root
