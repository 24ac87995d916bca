#include "app/refresh_setting.h"

int32_t immediate_refresh = 0;
