#include "floor/current_floor.h"

int32_t current_floor = -1;
