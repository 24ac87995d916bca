#include "app/error_state.h"

int32_t error_id = 0;
