#include <gtest/gtest.h>

#include "game/story/events/TimelineEventTUTORIAL.h"
#include "game/story/events/TimelineEventTUTORIALHINT.h"
