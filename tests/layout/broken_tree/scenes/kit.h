// A scene builder.
#include "level/clock.h"
