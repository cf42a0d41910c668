#include "race/timer.h"
