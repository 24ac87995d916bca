#include "app/model_session_flags.h"

#include "app/product_variant.h"

int32_t floor_model_in_3d = 0;

int32_t is_frame_product()
{
    return product_variant == 1 || product_variant == 2 ? 1 : 0;
}

int32_t footings_need_companion()
{
    return 0;
}
