// Where the game is composed the backend may be named.
#include "level/clock.h"
#include "platform/physics/bullet/backend.h"
