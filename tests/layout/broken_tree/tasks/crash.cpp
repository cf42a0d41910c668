// Bullet read by a game folder, directly and through the backend.
#include <btBulletDynamicsCommon.h>

#include "platform/physics/bullet/backend.h"
