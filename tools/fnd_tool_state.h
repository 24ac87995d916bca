// What the foundation drawing tools remember for the whole run: the item templates that new
// beams, slabs and soil regions copy, the choices of each tool's tabs and where its dialog sat.
#pragma once

#include <cstdint>

#include "model/fnd_item_tools.h"
#include "model/fnd_tables.h"
#include "model/table_basics.h"

// One two-tab tool's memory. The tab and the screen place live until the program ends (the
// place changes only on a tab switch); the rest goes back to 0 with a new model where the tool
// says so.
struct fnd_tool_memory {
    int32_t tab;                // 0 the draw tab, 1 the modify tab
    int32_t left, top;          // screen place at the last tab switch; -1 before the first
    int32_t keep_open;          // "Keep this dialog open"
    int32_t apply_to_selected;  // 1: the last Modify applied to all selected items
    int32_t use[5];             // the "Use?" boxes of the Modify tab, in the tool's order
};

extern fnd_tool_memory beam_tool_memory;
extern fnd_tool_memory slab_tool_memory;
extern fnd_tool_memory soil_region_tool_memory;

// Use flags of the beam tool, in beam_tool_memory.use.
enum beam_use_flag : int32_t {
    beam_use_material = 0,
    beam_use_design_rule = 1,
    beam_use_dimensions = 2,
    beam_use_flexural_layout = 3,
    beam_use_shear_layout = 4,
};
enum slab_use_flag : int32_t { slab_use_material = 0, slab_use_thickness = 1 };
enum soil_region_use_flag : int32_t {
    soil_use_subgrade = 0,
    soil_use_bearing = 1,
    soil_use_gross = 2,
};

// The beam every drawn beam copies, and its copy from when Draw Beams opened (Cancel restores it).
extern fnd_beam beam_template;
extern fnd_beam beam_template_backup;
// Layout list positions chosen last on Modify Beams: 0 "Optimize", n the n-th layout.
extern int32_t beam_flexural_choice;
extern int32_t beam_shear_choice;

// The slab and soil region templates are the values the model's adders read (model/fnd_item_tools.h).
inline fnd_slab_tool_values& slab_template = fnd_slab_tool;
inline fnd_soil_region_tool_values& soil_region_template = fnd_soil_region_tool;
extern fnd_slab_tool_values slab_template_backup;
extern fnd_soil_region_tool_values soil_region_template_backup;
// The GROSS (1) or NET (0) radio of Draw Soil Regions.
extern int32_t soil_gross_choice;

// The concrete shape last chosen by the beam tool, blank padded to 32, and its family (5 once a
// concrete shape is set). "None" in a new model.
extern char current_shape_name[label_size];
extern int32_t current_shape_family;

// Cleared by every Apply of the tools; the solution drivers read it.
extern int32_t solution_state;

// The new-model values: the templates from the row initialisers (a 12 in square beam section is
// set when Draw Beams first opens), the apply-to-selected choices, the Use flags, the beam tool's
// keep-open flag and the GROSS/NET choice.
void reset_fnd_tool_state();
