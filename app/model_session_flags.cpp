#include "app/model_session_flags.h"

int32_t floor_model_in_3d = 0;
