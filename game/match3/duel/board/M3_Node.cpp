#include "game/match3/duel/board/M3_Node.h"
