// The state of one model view. Only the fields that the model store reads and writes so far are
// here; the view window fills in the rest.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

#include "model/area_load_tool_settings.h"
#include "model/table_basics.h"
#include "settings/drawing_grid_settings.h"
#include "view/display_options.h"

// Settings of the view's solid-extrusion tool.
struct extrusion_tool_settings {
    int32_t material_family;
    int32_t section_set;
    char solid_prefix[label_size];
    char joint_prefix[label_size];
    double vector[3];          // extrusion vector X, Y, Z
    int32_t solid_count;       // solids along the vector
    int32_t activity;          // activity option of the new solids
};

// Settings the plate tool gives the plates it adds (the arguments of add_plate).
struct plate_tool_settings {
    int32_t material_type;
    int32_t material;
    double thickness;
    double direction_1;
    double direction_2;
    int32_t activity;
    int32_t formulation;
    int32_t releases[4];
    int32_t plate_int_f;
};

// Settings the wall panel tool gives the panels it adds (the arguments of add_wall_panel).
struct wall_panel_tool_settings {
    int32_t material_type;
    int32_t material;
    int32_t activity;
    double thickness;
    int32_t design_rule;
};

// The drawing grid's increment lists: room for 510 values, of which 509 are filled at most.
constexpr int32_t grid_increment_capacity = 510;
constexpr int32_t grid_increment_limit = 509;

// One row of a view's strip-cut flags: per automatic cut of a design strip its label, its
// selected flag and the copy of that flag the unselect lists keep.
constexpr int32_t strip_cut_select_entries = 210;
struct strip_cut_select_entry {
    char label[label_size];
    int32_t selected;
    int32_t saved;
};
struct strip_cut_select_row {
    strip_cut_select_entry cuts[strip_cut_select_entries];
};

// Per-item selection flags of a view: bit 1 selected, bit 2 hidden.
constexpr uint8_t item_selected = 1;
constexpr uint8_t item_hidden = 2;

constexpr int32_t diaphragm_region_select_size = 1000000;
constexpr int32_t diaphragm_select_3d_size = 1000;

// Values of the joint-generation tool, read when joints are added from a list.
struct joint_tool_settings {
    int32_t ints_a[5];
    int32_t ints_b[3];
    double values[3];   // 1.0, 0, 0 at first
    int32_t ints_c[2];
};

// Values of the plate submesh tool.
struct submesh_tool_settings {
    int32_t kind;
    int32_t divisions;     // 1 at first
    double direction[3];   // (0, 0, 1) at first
    int32_t ints[2];
};

struct view_record {
    // Pixel placement (the projection of the current view, see view_projection.h).
    int32_t extent_pixel_x;    // picture pixel at which (extent_x_min, extent_y_min) lands
    int32_t extent_pixel_y;
    double scale;              // pixels per model length unit
    double fit_scale;          // the scale of the last fit
    double extent_x_min;       // projected model extent, in view coordinates
    double extent_y_min;
    double extent_x_max;
    double extent_y_max;
    double extent_depth_min;
    double extent_depth_max;
    int32_t origin_pixel_x;    // picture pixel of the global origin
    int32_t origin_pixel_y;
    int32_t floor_index;       // floor shown by the view (floor program)
    // Drawing extent in window client pixels: 0, 0, client width - 1, client height - 1.
    int32_t draw_left;
    int32_t draw_top;
    int32_t draw_right;
    int32_t draw_bottom;
    int32_t blit_x;            // the window's top-left corner inside the off-screen picture
    int32_t blit_y;

    // Orientation: the unit view direction points from the model toward the eye.
    double view_dir_x, view_dir_y, view_dir_z;
    double view_angle_x, view_angle_y, view_angle_z;  // radians, kept for the rotate commands
    double elev_sin, elev_cos;
    double azim_sin, azim_cos;
    double upright_cos, upright_sin, upright_angle;  // keeps the vertical axis up on the screen
    double roll_cos, roll_sin, roll_angle;           // the user's turn of the picture
    double eye_distance;
    double eye_distance_max;
    double eye_distance_min;
    int32_t orthographic;      // 1 parallel projection, 0 perspective
    double pan_x, pan_y;       // model length units
    double rotation_increment; // radians
    double zoom_ratio;

    // The window and its off-screen picture.
    HDC mem_dc;
    HBITMAP picture;
    void* gdiplus_graphics;
    HWND edit_toolbar;
    int32_t edit_tools_shown;
    int32_t axes_corner;
    int32_t universal_snap_on;
    int32_t grid_flags;        // bit 0: the drawing grid is drawn over the window
    int32_t results_list_mode;
    int32_t tool_command;
    double resize_rest_x, resize_rest_y;
    int32_t member_legend_width, plate_legend_width, wall_panel_legend_width, solid_legend_width;
    int32_t footing_legend_width, wall_legend_width, pile_legend_width, plot_info_legend_width;
    int32_t clip_legend_width, area_deck_legend_width;
    int32_t legend_count;      // colour groups of the member legend and their sorted keys
    int32_t legend_keys[200];

    // Modes of the view's mouse work: 0 off, 1 armed or dragging, 2 and up as each tool says.
    int32_t zoom_box_state;
    int32_t pan_state;
    int32_t rotate_state;
    int32_t detail_click_mode;
    int32_t parked_detail_click_mode;  // kept while the view shows no active floor
    int32_t design_click_mode;
    int32_t connection_click_mode;
    int32_t edit_tool;
    int32_t edit_box_state;
    int32_t pick_point_mode;
    int32_t marker_shown, marker_x, marker_y;
    int32_t box_select_state, line_select_state, polygon_select_state, gesture_command;
    int32_t unselection_lock;  // the unselected part is locked (flags 2)
    int32_t draw_member_state, draw_plate_state, draw_panel_state, draw_area_state, draw_wall_state;
    int32_t draw_retaining_wall_state, poly_draw_count, poly_draw_kind;
    int32_t cut3_state, contour_cut_state, distance_state, cut2_state;
    int32_t region_state, region_redraw;
    void* contour_cut;
    int32_t rubber_anchor_x, rubber_anchor_y, rubber_end_x, rubber_end_y;
    double last_pick_x, last_pick_y, last_pick_z;
    int32_t drag_start_x, drag_start_y, drag_now_x, drag_now_y;
    double rotate_rate_x, rotate_rate_y;
    int32_t rotate_axis;
    int32_t joint_box_x_min, joint_box_x_max, joint_box_y_min, joint_box_y_max;
    int32_t zoom_box[4];       // left, top, right, bottom of the dragged box

    // What the view shows and how (the plot options' block).
    display_options_block display_options;

    // Values each new view takes from the plot options.
    int32_t diagram_scale;       // pixels of the largest diagram ordinate
    int32_t reaction_scale;
    int32_t reaction_decimals;
    int32_t anim_frames;
    COLORREF plate_color, wall_color, solid_color;
    COLORREF grid_line_color;    // project grid lines
    double deflection_scale;
    double contour_max, contour_min;
    double solid_contour_max, solid_contour_min;
    double pullback_distance;
    int32_t mode_number;         // mode shape shown, 1-based
    int32_t mode_kind;
    int32_t results_combination;

    // Armed flags of the view's drawing tools in their storage order: eleven, the five foundation
    // tools (which the cursor read-out does not watch), then two more.
    int32_t tool_armed[11];
    int32_t fnd_tool_armed[5];
    int32_t tool_armed_late[2];
    int32_t pick_count, pick_aux;          // items picked by the current click mode
    int32_t saved_view_flag_a, saved_view_flag_b, saved_view_flag_c;  // kept by the saved-views dialog
    int32_t client_flag;
    double anchor_x, anchor_y, anchor_z;   // a model point set by the client's mouse tools
    int32_t tool_drawn_count;              // kept for the View Edit Tools bar
    int32_t submesh_state;                 // -1 until the plate submesh tool runs
    // Legend work areas: the floor program's area-load values and the member legend's marks.
    double area_load_legend_values[310];
    int32_t area_load_legend_count;
    int32_t legend_marks[500];
    int32_t legend_aux;
    int32_t legend_ints[17];
    double legend_values[3];
    int32_t pending_a;                     // set by the client and the roof-slope dialog
    int32_t capture_state;                 // 3 while the client captures the mouse
    // Label prefixes of the items the tools create (plates and wall panels have theirs below).
    char label_prefix_member[100];
    char label_prefix_node[100];
    char label_prefix_solid[100];

    area_load_tool_settings area_load_tool_values;
    joint_tool_settings joint_tool_values;
    submesh_tool_settings submesh_tool_values;
    int32_t quad_corners[4];  // points picked by the plate and area-load tools, 1-based
    int32_t area_drawing;     // the area-load tool is drawing

    // Selection flags, one per item, in buffers the view owns; null until the view has them.
    uint8_t* joint_selection;
    uint8_t* member_selection;
    uint8_t* plate_selection;
    uint8_t* wall_panel_selection;
    uint8_t* solid_selection;
    uint8_t* slab_select;            // foundation slabs
    uint8_t* soilregion_select;
    uint8_t* designstrip_select;
    uint8_t* fndretainwallselect;    // placed retaining walls
    uint8_t* designcut_select;       // free design cuts
    uint8_t* column_select;          // columns of the shown floor (floor program)
    uint8_t* slab_edge_select;       // slab x 500 + edge, shown floor
    uint8_t* opening_edge_select;    // opening x 100 + edge, shown floor
    // Diaphragms, one byte each: 0 normal, 1 greyed, 2 hidden.
    uint8_t* diaphragm_region_select;  // diaphragm x 1000 + region number (floor regions)
    uint8_t* diaphragm_select_3d;      // rigid diaphragms of the frame programs, from 0
    strip_cut_select_row* designstripcut_select_list;  // one row per design strip

    int32_t click_mode;       // the tool applied by a click
    int32_t click_flag;       // companion of the click mode

    // Modes the foundation drawing tools put the view in (view/fnd_drawing_tool.h).
    int32_t click_box;            // the click tool also takes a dragged box
    int32_t beam_draw_on;         // clicks draw beams point to point
    int32_t slab_draw_on;
    int32_t soil_region_draw_on;
    int32_t area_draw_on;
    int32_t polygon_draw_on;      // clicks collect a polygon, finished on its first vertex
    int32_t polygon_kind;         // what a finished polygon becomes: 4 slab, 5 soil region, 6 area load, 7 strip
    int32_t strip_draw_on, area_load_tool_on;  // the polygon is a design strip / an area load
    // Click tools armed from the edit tools bar (buttons 18015, 4304, 18008, 18007).
    int32_t support_tool_on, pedestal_draw_on, point_load_tool_on, delete_tool_on;
    char point_prefix[20];        // label prefix of the points the drawing makes (19 characters)
    int32_t draw_from_set;        // a beam drawing has its first end at (draw_from_x, draw_from_z)
    double draw_from_x, draw_from_z;

    int32_t load_display_mode;  // 1 one basic load case, 2 one combination, 3 one category
    int32_t shown_load_case;
    int32_t shown_combination;
    int32_t shown_category;
    int32_t show_joint_loads;
    int32_t show_point_loads;
    int32_t show_dist_loads;
    int32_t show_area_loads;
    int32_t show_surface_loads;
    int32_t show_wall_panel_loads;
    int32_t display_mode_mirror;  // the display mode as the results toolbar shows it

    extrusion_tool_settings extrusion;
    char plate_prefix[label_size];  // label prefix of the plates the split and grid tools make
    char label_prefix_wall[label_size];

    // Drawing grid: rectangular (grid_radial 0) or radial, in plane 1 X-Y, 2 X-Z or 3 Y-Z.
    int32_t grid_shown;
    int32_t grid_plane;
    int32_t grid_radial;
    int32_t grid_x_count;      // increments along the first axis
    int32_t grid_y_count;      // increments along the second axis
    int32_t grid_angle_count;  // angle stations of the radial grid, the start angle the first
    int32_t grid_radius_count; // radius increments
    double grid_a_increments[grid_increment_capacity];
    double grid_b_increments[grid_increment_capacity];
    double grid_angles[grid_increment_capacity];  // degrees: the start angle, then increments
    double grid_radii[grid_increment_capacity];
    double grid_origin[3];
    double grid_skew_angle;    // degrees, about the normal of the grid plane
    double grid_start_angle;   // degrees
    int32_t grid_show_as;      // 1 points, 2 lines
    int32_t grid_relocate_pending;
    char grid_a_text[3][grid_text_size];  // increment texts as typed, appended in turn
    char grid_b_text[3][grid_text_size];
    char grid_angle_text[grid_radial_text_size];
    char grid_radial_text[grid_radial_text_size];
    int32_t snap_quarter_points, snap_third_points, snap_universal, snap_plane;
    double snap_increment_1, snap_increment_2, snap_location;

    plate_tool_settings plate_tool;
    wall_panel_tool_settings wall_panel_tool;

    // Point-picking and two-point tools of the view client.
    int32_t roof_plane_state;         // 0 off, 1 first point, 2 second point
    int32_t line_load_state;          // 0 off, 1 armed, 2 first end placed
    int32_t slab_edge_drag_state;     // 2 while a slab edge point is dragged
    int32_t opening_edge_drag_state;  // 2 while an opening edge point is dragged
    int32_t edge_moving_point;
};

// Drawing grid, snap and item tool defaults of a new view: the grid and snap from the global
// drawing grid settings (the grid in the plan in the floor and foundation programs).
void init_view_grid_and_tools(view_record* view);
// The grid's increment lists from its texts: the three texts of an axis append to one list;
// each list holds at most grid_increment_limit values.
void parse_view_grid_texts(view_record* view);

// One step of the view's turning tool: azimuth (radians) += step, kept within (1e-7, 1.9999 pi].
// Looking along the vertical (b^2 > 0.99999) the active view's picture turns by the step instead
// and h1 = h2 = 0; otherwise (h1, h2) = sqrt(1 - b^2) (cos, sin) of the new azimuth.
void turn_view_azimuth(double* azimuth, double step, double b, double* h1, double* h2);

// The view being handled, drawn or printed; null when none.
extern view_record* current_view;
