#include "design/pedestal_envelope.h"

#include "design/footing_work_record.h"
#include "design/pedestal_bars.h"
#include "design/pedestal_ties.h"

int32_t pedestal_first_combination = 0;

void footing_rebar_check(footing_solution* r, int32_t combination)
{
    if (combination < 0 || combination >= footing_combination_capacity) return;
    const pedestal_governing* governing = footing_work_lists.governing[combination];
    const pedestal_design* design = footing_work_lists.design[combination];
    if (!governing || !design) return;
    if (!pedestal_first_combination) {
        merge_grouped_pedestal(r, combination);
        return;
    }
    // The first combination's design is the envelope whatever the record held before.
    const int32_t saved_copy_mode = pedestal_copy_mode;
    pedestal_copy_mode = 1;
    merge_grouped_pedestal(r, combination);
    pedestal_copy_mode = saved_copy_mode;
}

void footing_context_reset(footing_solution* r)
{
    r->pedestal_shear_uc = -1.0;
    r->pedestal_vu_x = r->pedestal_vu_z = -1.0;
    r->pedestal_vn_x = r->pedestal_vc_x = r->pedestal_vs_x = -1.0;
    r->pedestal_vn_z = r->pedestal_vc_z = r->pedestal_vs_z = -1.0;
    if (pedestal_shear_input.height <= 1e-10) return;
    pedestal_shear_design(r);
}
