// race/ and tasks/ include each other.
#include "tasks/lot.h"
