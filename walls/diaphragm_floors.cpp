#include "walls/diaphragm_floors.h"

#include "walls/diaphragms.h"

void renumber_diaphragm_floors(int32_t floor)
{
    for (int32_t row = 0; diaphragms && row < diaphragm_count; ++row)
        if (diaphragms[row].floor > floor)
            --diaphragms[row].floor;
}
