#include "tools/fnd_tool_state.h"

#include "model/table_basics.h"

fnd_tool_memory beam_tool_memory = {0, -1, -1, 0, 0, {}};
fnd_tool_memory slab_tool_memory = {0, -1, -1, 0, 0, {}};
fnd_tool_memory soil_region_tool_memory = {0, -1, -1, 0, 0, {}};

fnd_beam beam_template = {};
fnd_beam beam_template_backup = {};
int32_t beam_flexural_choice = 0;
int32_t beam_shear_choice = 0;
fnd_slab_tool_values slab_template_backup = {};
fnd_soil_region_tool_values soil_region_template_backup = {};
int32_t soil_gross_choice = 0;
char current_shape_name[label_size] = {};
int32_t current_shape_family = 0;
int32_t solution_state = 0;

namespace {

void reset_choices(fnd_tool_memory& memory)
{
    memory.apply_to_selected = 0;
    for (int32_t& flag : memory.use)
        flag = 0;
}

}  // namespace

void reset_fnd_tool_state()
{
    init_fnd_member(&beam_template);
    beam_template_backup = beam_template;
    fnd_slab slab;
    init_fnd_slab_item(&slab);
    slab_template.material = slab.material;
    slab_template.thickness = slab.thickness;
    fnd_soil_region region;
    init_soil_region(&region);
    soil_region_template.is_gross = region.is_gross;
    soil_region_template.subgrade_modulus = region.subgrade_modulus;
    soil_region_template.allowable_bearing = region.allowable_bearing;
    soil_gross_choice = 0;
    reset_choices(beam_tool_memory);
    reset_choices(slab_tool_memory);
    reset_choices(soil_region_tool_memory);
    beam_tool_memory.keep_open = 0;
    beam_flexural_choice = beam_shear_choice = 0;
    set_padded_text(current_shape_name, "None", label_size - 1);
    current_shape_family = 0;
}
