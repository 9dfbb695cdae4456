#include "game/match3/meta/result/M3_ObjectiveFactory.h"
