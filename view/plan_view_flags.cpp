#include "view/plan_view_flags.h"

#include "view/view_record.h"

bool read_plan_view_flags(plan_view_flags* flags)
{
    if (!current_view)
        return false;
    flags->slab = current_view->slab_select;
    flags->soil_region = current_view->soilregion_select;
    flags->strip = current_view->designstrip_select;
    flags->retaining_wall = current_view->fndretainwallselect;
    flags->joint_selection = current_view->joint_selection;
    flags->shown_category = current_view->shown_category;
    return true;
}
