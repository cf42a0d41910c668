// The backend itself may read Bullet.
#include <btBulletDynamicsCommon.h>
