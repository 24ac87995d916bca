#include "units/model_unit_conversion.h"

#include <cstdint>

#include "design/conc_member_geometry.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"

void convert_model_units(double change_factor)
{
    shape_units_change_factor = change_factor;
    for (int32_t b = 0; b < fnd_beam_count; ++b)
        convert_shape_name_units(fnd_beams[b].shape);
    for (int32_t m = 0; bm_data && m < member_count; ++m)
        convert_shape_name_units(bm_data[m].shape);
}
