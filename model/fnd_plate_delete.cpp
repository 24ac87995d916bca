#include "model/fnd_plate_delete.h"

#include <cstring>

#include "core/product_variant.h"
#include "model/frame_row_deletes.h"
#include "model/frame_tables.h"
#include "model/view_notices.h"

int32_t delete_fnd_plate(int32_t n)
{
    const int32_t row = n - 1;
    if (!fnd_plate_data || row < 0 || row >= fnd_plate_count)
        return 0;
    const int32_t count_before = fnd_plate_count;
    std::memmove(&fnd_plate_data[row], &fnd_plate_data[row + 1],
                 sizeof(plate_record) * static_cast<size_t>(fnd_plate_count - row - 1));
    --fnd_plate_count;
    model_saved = 0;
    view_flags_row_deleted(view_flags_plates, row, count_before);
    return 1;
}

int32_t delete_plate(int32_t n)
{
    if (product_variant == 3)
        return delete_fnd_plate(n);
    return delete_frame_plate(n);
}
