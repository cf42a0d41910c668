// A game folder reaching into a scene builder.
#include "scenes/kit.h"
