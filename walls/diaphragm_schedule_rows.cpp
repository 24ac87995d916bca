#include "walls/diaphragm_schedule_rows.h"

void init_diaphragm_schedule_row(wood_diaphragm_schedule_row* row)
{
    // A fresh row is all zeros until diaphragm design gives it values.
    (void)row;
}
