#include "view/view_state.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>

#include "core/alloc_failure.h"
#include "core/product_variant.h"
#include "floor/current_floor.h"
#include "floor/floor_plans.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/floor_tables.h"
#include "model/frame_tables.h"
#include "platform/gdi.h"
#include "settings/plot_options_file.h"
#include "view/view_extent.h"
#include "view/view_orientation.h"
#include "view/view_projection.h"
#include "view/view_record.h"

int32_t new_view_floor = 0;

namespace {


struct selection_array {
    uint8_t* view_record::*field;
    int32_t size;
    const char* name;
    uint8_t initial = item_selected;
};

const selection_array selection_arrays[] = {
    {&view_record::joint_selection, joint_capacity > fnd_point_capacity ? joint_capacity : fnd_point_capacity,
     "joint_select"},
    {&view_record::member_selection, member_capacity > fnd_beam_capacity ? member_capacity : fnd_beam_capacity,
     "beam_select"},
    {&view_record::plate_selection, plate_capacity, "plate_select"},
    {&view_record::wall_panel_selection, 10000, "wall_panel_select"},
    {&view_record::fndretainwallselect, fnd_retaining_wall_capacity, "fndretainwallselect"},
    {&view_record::solid_selection, solid_capacity, "solid_select"},
    {&view_record::soilregion_select, fnd_soil_region_capacity, "soilregion_select"},
    {&view_record::designstrip_select, fnd_strip_capacity, "designstrip_select"},
    {&view_record::designcut_select, design_cut_flag_capacity, "designcut_select"},
    {&view_record::slab_select, fnd_slab_capacity, "fnd_slab_select"},
    {&view_record::column_select, floor_column_capacity, "column_select"},
    {&view_record::slab_edge_select, floor_slab_capacity * floor_slab_edge_points, "slab_edge_select"},
    {&view_record::opening_edge_select, floor_opening_capacity * floor_opening_edge_points, "opening_edge_select"},
    {&view_record::diaphragm_region_select, diaphragm_region_select_size, "DiaphragmRegionSelection", 0},
    {&view_record::diaphragm_select_3d, diaphragm_select_3d_size, "DiaphragmSelection_3D", 0},
};

void allocate_selections(view_record& view)
{
    // A record set up again (the client re-initialises it for its own size) keeps its arrays.
    for (const selection_array& a : selection_arrays) {
        uint8_t* flags = view.*a.field ? view.*a.field : new (std::nothrow) uint8_t[a.size];
        if (!flags)
            alloc_failure_exit(a.name);
        std::memset(flags, a.initial, a.size);
        view.*a.field = flags;
    }
    if (!view.designstripcut_select_list)
        view.designstripcut_select_list = new (std::nothrow) strip_cut_select_row[fnd_strip_capacity];
    if (!view.designstripcut_select_list)
        alloc_failure_exit("designstripcut_select_list");
    for (int32_t s = 0; s < fnd_strip_capacity; ++s)
        for (strip_cut_select_entry& cut : view.designstripcut_select_list[s].cuts)
            cut = strip_cut_select_entry{{}, 1, 1};
}

}  // namespace

void view_state_init(view_record* view, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    view->draw_left = left;
    view->draw_top = top;
    view->draw_right = right;
    view->draw_bottom = bottom;
    view->blit_x = (picture_side + left - right) / 2;
    view->blit_y = (picture_side + top - bottom) / 2;
    view->axes_corner = 1;
    view->member_legend_width = view->plate_legend_width = view->wall_panel_legend_width = 100;
    view->solid_legend_width = view->footing_legend_width = view->wall_legend_width = 100;
    view->pile_legend_width = view->clip_legend_width = view->area_deck_legend_width = 100;
    view->plot_info_legend_width = 300;
    // Loads by category in the floor and foundation programs, by load case in the frame programs.
    view->results_list_mode = product_variant == 0 || product_variant == 3 ? 3 : 1;
    if ((product_variant == 1 || product_variant == 2) && default_plot_settings[12] > 1)
        view->results_list_mode = default_plot_settings[12];
    if (product_variant == 0 && default_plot_settings[72] == 2)
        view->results_list_mode = 2;
    view->floor_index = 0;
    if (product_variant == 0) {
        // The program's current floor when it is one; a model without floors shows none.
        if (floor_count <= 0) {
            view->floor_index = -1;
        } else if (current_floor >= 0 && current_floor < floor_count) {
            view->floor_index = current_floor;
        } else {
            current_floor = 0;
        }
    }
    std::fill(std::begin(view->tool_armed), std::end(view->tool_armed), 0);
    std::fill(std::begin(view->fnd_tool_armed), std::end(view->fnd_tool_armed), 0);
    std::fill(std::begin(view->tool_armed_late), std::end(view->tool_armed_late), 0);
    view->pick_count = view->pick_aux = 0;
    view->saved_view_flag_a = view->saved_view_flag_b = view->saved_view_flag_c = 1;
    view->client_flag = 1;
    view->anchor_x = view->anchor_y = view->anchor_z = 0.0;
    view->tool_drawn_count = 0;
    view->submesh_state = -1;
    view->joint_tool_values = joint_tool_settings{{}, {}, {1.0, 0.0, 0.0}, {}};
    view->submesh_tool_values = submesh_tool_settings{0, 1, {0.0, 0.0, 1.0}, {}};
    view->area_load_legend_count = 0;
    std::fill(std::begin(view->legend_marks), std::end(view->legend_marks), 0);
    view->legend_count = 0;
    view->legend_aux = -1;
    std::fill(std::begin(view->legend_ints), std::end(view->legend_ints), 0);
    std::fill(std::begin(view->legend_values), std::end(view->legend_values), 0.0);
    view->pending_a = view->capture_state = 0;
    std::snprintf(view->label_prefix_member, sizeof view->label_prefix_member, "M");
    std::snprintf(view->label_prefix_node, sizeof view->label_prefix_node, "N");
    std::snprintf(view->label_prefix_solid, sizeof view->label_prefix_solid, "S");
    view->mode_number = 1;
    view->mode_kind = 0;
    view->results_combination = 0;
    view->diagram_scale = default_diagram_scale;
    view->reaction_scale = default_reaction_scale;
    view->reaction_decimals = default_reaction_decimals;
    view->plate_color = default_plate_color;
    view->wall_color = default_wall_color;
    view->solid_color = default_solid_color;
    view->grid_line_color = default_grid_line_color;
    view->anim_frames = default_anim_frames;
    init_view_grid_and_tools(view);
    allocate_selections(*view);

    view->eye_distance = 10000000.0;
    view->orthographic = 1;
    view_record* const saved = current_view;
    current_view = view;
    if (product_variant == 0 || product_variant == 3)
        reset_view_plan(view);
    else if (product_variant == 1)
        reset_view_elevation(view);
    else
        reset_view_isometric(view);
    view->rotation_increment = default_rotation_increment;
    view->zoom_ratio = default_zoom_ratio;
    int32_t options[display_option_count];
    display_options_to_ints(view->display_options, options);
    std::copy(default_plot_settings + 1, default_plot_settings + display_option_count, options + 1);
    display_options_from_ints(options, view->display_options);
    view_model_extent(1, 1.0);
    view->eye_distance = view->eye_distance_max;
    // A model of no depth has no room for perspective; the eye stays far away.
    if (view->eye_distance <= 0.0)
        view->eye_distance = 10000000.0;
    view->deflection_scale = default_deflection_scale;
    view->contour_max = default_contour_max;
    view->contour_min = default_contour_min;
    view->solid_contour_max = default_solid_contour_max;
    view->solid_contour_min = default_solid_contour_min;
    view->pullback_distance = default_pullback_distance;
    // The project grid must show against the background.
    const int32_t black = view->display_options.black_background;
    if (black == 1 && view->grid_line_color == 0)
        view->grid_line_color = 0xFFFFFF;
    else if (black == 0 && view->grid_line_color == 0xFFFFFF)
        view->grid_line_color = 0;
    if (product_variant == 0 && view->display_options.project_grid == 0)
        view->display_options.project_grid = 1;
    current_view = saved;
}

void view_state_copy(const view_record* source, view_record* target)
{
    // The copy keeps its own arrays, picture and window size.
    view_record kept = *target;
    *target = *source;
    for (const selection_array& a : selection_arrays) {
        target->*a.field = kept.*a.field;
        if (source->*a.field && target->*a.field)
            std::memcpy(target->*a.field, source->*a.field, a.size);
    }
    target->designstripcut_select_list = kept.designstripcut_select_list;
    if (source->designstripcut_select_list && target->designstripcut_select_list)
        std::memcpy(target->designstripcut_select_list, source->designstripcut_select_list,
                    sizeof(strip_cut_select_row) * fnd_strip_capacity);
    target->mem_dc = kept.mem_dc;
    target->picture = kept.picture;
    target->gdiplus_graphics = kept.gdiplus_graphics;
    target->edit_toolbar = kept.edit_toolbar;
    target->contour_cut = nullptr;
    target->capture_state = kept.capture_state;
    target->draw_left = kept.draw_left;
    target->draw_top = kept.draw_top;
    target->draw_right = kept.draw_right;
    target->draw_bottom = kept.draw_bottom;
    target->blit_x = kept.blit_x;
    target->blit_y = kept.blit_y;
}

void view_state_free(view_record* view)
{
    if (!view)
        return;
    for (const selection_array& a : selection_arrays)
        delete[] (view->*a.field);
    delete[] view->designstripcut_select_list;
    delete view;
}
