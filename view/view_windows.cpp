#include "view/view_windows.h"
#include "view/grid_refresh.h"
#include "view/results_choice.h"
#include "view/results_toolbar.h"
#include "view/view_record.h"

#include "app/frame_toolbars.h"

// The window arrangements and the results menus come later; until then they do nothing.
void tile_view_windows() {}
void cascade_views() {}
void single_view()
{
    open_model_view();
}
void arrange_three_input_views() {}
void arrange_joints_input() {}
void arrange_members_input() {}
void arrange_wood_sections_input() {}
void arrange_steel_sections_input() {}
void arrange_plates_input() {}
void arrange_joint_loads_input() {}
void arrange_member_loads_input() {}
void arrange_plate_loads_input() {}
void arrange_three_results_views() {}
void arrange_displaced_views() {}
void arrange_joint_results() {}
void arrange_member_results() {}
void arrange_member_steel_results() {}
void arrange_member_wood_results() {}
void arrange_plate_results() {}
void arrange_solid_results() {}
void arrange_dynamics_results() {}
void arrange_cold_formed_results() {}

void update_results_menus() {}
void reorient_vertical_axis() {}
void rebuild_results_toolbar(int32_t id)
{
    // Windows answering a full refresh never rebuild the toolbar.
    if (refresh_in_progress)
        return;
    build_results_toolbar(id);
}
void refresh_all_views() {}
void cycle_dropdown_button(int32_t command)
{
    cycle_toolbar_dropdown(command);
}
