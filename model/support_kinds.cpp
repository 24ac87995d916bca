#include "model/support_kinds.h"

#include "core/product_variant.h"
#include "model/frame_tables.h"

void count_support_kinds(int32_t codes[6], double springs[6])
{
    for (int k = 0; k < 6; ++k) {
        if (codes)
            codes[k] = 0;
        if (springs)
            springs[k] = 0.0;
    }
    const bool foundation = product_variant == 3;
    const boundary_record* table = foundation ? fnd_boundary_codes : boundary_codes;
    const int32_t count = foundation ? fnd_boundary_record_count : boundary_record_count;
    for (int32_t row = 0; table && row < count; ++row) {
        if (table[row].joint != boundary_all_points)
            continue;
        for (int k = 0; k < 6; ++k) {
            if (codes)
                codes[k] = table[row].codes[k];
            if (springs)
                springs[k] = table[row].springs[k];
        }
        return;
    }
}
