// The engine layer reaching into the game.
#include "level/clock.h"
