#include "settings/global_params.h"

global_params_record global_params = {0.12, 6, 5, 2, 5, 6, 1.5};

void set_builtin_global_params()
{
    global_params = global_params_record{};
    global_params.merge_tolerance = 0.12;
    global_params.internal_sections_index = 6;
    global_params.num_sections = 5;
    global_params.vertical_axis = 2;
    global_params.fnd_num_sections = 5;
    global_params.fnd_internal_sections_index = 6;
    global_params.fnd_footing_otm_factor = 1.5;
}
