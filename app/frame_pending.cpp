#include "app/frame_pending.h"

int32_t fnd_results_available = 0;
