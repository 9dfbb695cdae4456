#pragma once

namespace Match3 {

// The mode's objective factory: match-3 objectives come with the level content, so it makes none.
class M3_ObjectiveFactory {};

}  // namespace Match3
