// Where the game is composed the backend may be named.
#include "platform/physics/bullet/backend.h"
#include "level/clock.h"
