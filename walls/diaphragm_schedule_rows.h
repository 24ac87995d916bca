// Rows of the wood diaphragm schedules as the detail sketches use them.
#pragma once

#include "walls/wood_schedules.h"

// Fills a zeroed wood diaphragm schedule row with its defaults.
void init_diaphragm_schedule_row(wood_diaphragm_schedule_row* row);
