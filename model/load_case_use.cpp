#include "model/load_case_use.h"

#include "core/text_fields.h"
#include "model/frame_tables.h"

int32_t blc_row_empty(int32_t number)
{
    if (number < 1 || number > basic_load_case_capacity)
        return 1;
    const int32_t row = number - 1;
    for (int32_t kind = 0; kind < blc_load_kind_slots; ++kind)
        if (blc_load_counts[kind][number] > 0)
            return 0;
    return (is_blank_text(blc_description[row]) && blc_category[row] <= 0 &&
            blc_gravity_x[row] == 0.0 && blc_gravity_y[row] == 0.0 && blc_gravity_z[row] == 0.0)
               ? 1
               : 0;
}

int32_t last_used_blc_row()
{
    for (int32_t number = basic_load_case_capacity; number >= 1; --number)
        if (!blc_row_empty(number))
            return number + 10 > 999 ? 999 : number + 10;
    return 10;
}
