#include "view/display_option_commands.h"

#include <climits>

#include "app/main_frame.h"
#include "core/product_variant.h"
#include "floor/floor_plans.h"
#include "model/program_links.h"
#include "platform/commctrl.h"
#include "platform/windows.h"
#include "view/model_view_window.h"
#include "view/results_choice.h"
#include "view/view_helpers.h"
#include "view/view_record.h"
#include "view/view_state.h"
#include "view/view_windows.h"

// Several slots of the display options mean different things in the floor and foundation
// programs than their field names say; the commands set them by slot:
//   50 plate_outline: the foundation slab label kind;   57 footing_axes: footing outline only;
//   58 point_display: floor point label flags;          59 member_display_bits: floor member ends;
//   61 area_load_display: floor area load types;        62 opening_edge_display: slab edge mode;
//   63 beam_labels: floor (and foundation beam) labels; 64 member_color_basis_fnd: floor colours;
//   65 slab_labels: column labels;                      66 floor_option_f: floor member options;
//   67 soil_region_labels: floor wall or soil region labels; 68 show_walls: floor walls shown;
//   78 strip_span_flags: design strip cut mode;         109 span_label_points: rebar span place.

namespace {

constexpr int32_t variant_floor = 0;
constexpr int32_t variant_2d = 1;
constexpr int32_t variant_3d = 2;
constexpr int32_t variant_fnd = 3;
constexpr int32_t rendered_flag = 2;
constexpr int32_t axes_flag = 4;
constexpr int32_t labels_flag = 8;
constexpr int32_t axes_child = 360;

using field = int32_t display_options_block::*;
using O = display_options_block;
// Marks an assignment that sets flag 1 instead of storing a value.
constexpr int32_t set_flag_1 = INT_MIN;

struct assignment {
    field slot;
    int32_t value;
};
struct menu_choice {
    int32_t id;
    assignment set[4];
};

#define STYLE_LABEL(style_slot, style, label_slot, id, value) {id, {{&O::style_slot, style}, {&O::label_slot, value}}}
#define CONTOUR(draw, on, basis, basis_value, value_slot, id, value)                                                 \
    {id, {{&O::draw, 2}, {&O::on, 1}, {&O::basis, basis_value}, {&O::value_slot, value}}}

const menu_choice menu_choices[] = {
    // Reactions.
    {50145, {{&O::reaction_mask, 0}}}, {50000, {{&O::reaction_mask, 65}}}, {50001, {{&O::reaction_mask, 66}}},
    {50002, {{&O::reaction_mask, 68}}}, {50003, {{&O::reaction_mask, 72}}}, {50004, {{&O::reaction_mask, 80}}},
    {50005, {{&O::reaction_mask, 96}}},
    // Member labels, input and design.
    STYLE_LABEL(member_draw, 1, member_labels, 50146, 0), STYLE_LABEL(member_draw, 1, member_labels, 50006, 6),
    STYLE_LABEL(member_draw, 1, member_labels, 50007, 2), STYLE_LABEL(member_draw, 1, member_labels, 50008, 3),
    STYLE_LABEL(member_draw, 1, member_labels, 50009, 4), STYLE_LABEL(member_draw, 1, member_labels, 50010, 5),
    STYLE_LABEL(member_draw, 1, member_labels, 50011, 14), STYLE_LABEL(member_draw, 1, member_labels, 50020, 15),
    STYLE_LABEL(member_draw, 1, member_labels, 50021, 16), STYLE_LABEL(member_draw, 1, member_labels, 50147, 0),
    STYLE_LABEL(member_draw, 1, member_labels, 50012, 7), STYLE_LABEL(member_draw, 1, member_labels, 50013, 8),
    STYLE_LABEL(member_draw, 1, member_labels, 50014, 9), STYLE_LABEL(member_draw, 1, member_labels, 50015, 10),
    STYLE_LABEL(member_draw, 1, member_labels, 50016, 11), STYLE_LABEL(member_draw, 1, member_labels, 50017, 17),
    STYLE_LABEL(member_draw, 1, member_labels, 50018, 12), STYLE_LABEL(member_draw, 1, member_labels, 50019, 13),
    // Member colour.
    {50148, {{&O::member_draw, 1}, {&O::member_color_basis, 0}, {&O::member_labels_rendered, 0}}},
#define COLOUR(id, basis, label) {id, {{&O::member_draw, 2}, {&O::member_color_basis, basis}, {&O::member_labels_rendered, label}}}
    COLOUR(50190, 1, 3), COLOUR(50191, 0, 4), COLOUR(50022, 2, 15), COLOUR(50023, 3, 16), COLOUR(50024, 4, 0),
    COLOUR(50025, 5, 0), COLOUR(50026, 6, 0), COLOUR(50027, 7, 0), COLOUR(50028, 8, 0), COLOUR(50029, 9, 0),
    COLOUR(50206, 10, 18), COLOUR(50207, 11, 19), COLOUR(50209, 88, 88), COLOUR(50210, 89, 89),
#undef COLOUR
    // Member ends.
    {50030, {{&O::member_draw, 1}, {&O::member_color_basis, 0}, {&O::show_rigid_offsets, 0}, {&O::show_pinned_ends, 0}}},
    {50031, {{&O::member_draw, 1}, {&O::show_rigid_offsets, 1}, {&O::show_pinned_ends, 1}}},
    {50175, {{&O::member_draw, 1}, {&O::show_pinned_ends, 1}, {&O::show_rigid_offsets, 0}}},
    {50032, {{&O::member_draw, 2}, {&O::member_color_basis, 87}, {&O::show_pinned_ends, 1}}},
    // Member results (the kind of 50033 to 50038 is set in code).
    {50150, {{&O::member_diagram, 0}, {&O::diagram_values, 0}}},
    // Plate properties.
    STYLE_LABEL(plate_draw, 1, plate_labels, 50151, 0), STYLE_LABEL(plate_draw, 1, plate_labels, 50177, 6),
    STYLE_LABEL(plate_draw, 1, plate_labels, 50178, 2), STYLE_LABEL(plate_draw, 1, plate_labels, 50039, 3),
    STYLE_LABEL(plate_draw, 1, plate_labels, 50040, 4), STYLE_LABEL(plate_draw, 1, plate_labels, 50041, 5),
    // Plate contours: forces, foundation forces and stresses.
    {50152, {{&O::plate_draw, 2}, {&O::plate_contours, 0}, {&O::plate_color_basis, 0}}},
    {50167, {{&O::plate_draw, 2}, {&O::plate_contours, 0}, {&O::plate_color_basis, 0}}},
    {50153, {{&O::plate_draw, 2}, {&O::plate_contours, 0}, {&O::plate_color_basis, 0}}},
#define PLATE(id, value) CONTOUR(plate_draw, plate_contours, plate_color_basis, 3, contour_value, id, value)
    PLATE(50042, 5), PLATE(50043, 6), PLATE(50044, 7), PLATE(50045, 0), PLATE(50046, 1), PLATE(50047, 2),
    PLATE(50048, 3), PLATE(50049, 4), PLATE(50115, 0), PLATE(50116, 1), PLATE(50117, 2), PLATE(50118, 3),
    PLATE(50119, 4), PLATE(50120, 16), PLATE(50121, 18), PLATE(50050, 8), PLATE(50051, 9), PLATE(50052, 10),
    PLATE(50054, 11), PLATE(50079, 12), PLATE(50080, 13), PLATE(50081, 14), PLATE(50083, 15),
#undef PLATE
    // Wall panels: labels, design and results.
    STYLE_LABEL(wall_draw, 1, wall_labels, 50055, 0), STYLE_LABEL(wall_draw, 1, wall_labels, 50056, 1),
    STYLE_LABEL(wall_draw, 1, wall_labels, 50057, 2), STYLE_LABEL(wall_draw, 1, wall_labels, 50058, 3),
    STYLE_LABEL(wall_draw, 1, wall_labels, 50059, 6), STYLE_LABEL(wall_draw, 1, wall_labels, 50060, 5),
    STYLE_LABEL(wall_draw, 1, wall_labels, 50214, 7), STYLE_LABEL(wall_draw, 1, wall_labels, 50155, 0),
    {50156, {{&O::wall_draw, 2}, {&O::wall_contours, 0}, {&O::wall_color_basis, 0}}},
#define WALL(id, value) CONTOUR(wall_draw, wall_contours, wall_color_basis, 2, contour_value, id, value)
    WALL(50071, 5), WALL(50072, 6), WALL(50073, 7), WALL(50074, 0), WALL(50075, 1), WALL(50076, 2), WALL(50077, 3),
    WALL(50078, 4),
#undef WALL
    // Solid stresses.
    {50157, {{&O::solid_draw, 2}, {&O::solid_contours, 0}, {&O::solid_color_basis, 0}}},
#define SOLID(id, value) CONTOUR(solid_draw, solid_contours, solid_color_basis, 2, solid_value, id, value)
    SOLID(50061, 0), SOLID(50062, 1), SOLID(50063, 2), SOLID(50064, 3), SOLID(50065, 4), SOLID(50066, 5),
    SOLID(50067, 6), SOLID(50068, 7), SOLID(50069, 8), SOLID(50070, 9),
#undef SOLID
    // Floor members: labels, vibration, ends and results.
    {50084, {{&O::member_display_bits, set_flag_1}, {&O::beam_labels, 0}}},
    {50085, {{&O::member_draw, 1}, {&O::member_display_bits, set_flag_1}, {&O::beam_labels, 1}}},
    {50086, {{&O::member_draw, 1}, {&O::member_display_bits, set_flag_1}, {&O::beam_labels, 3}}},
    {50188, {{&O::member_draw, 1}, {&O::member_display_bits, set_flag_1}, {&O::beam_labels, 15}}},
    STYLE_LABEL(member_draw, 1, member_color_basis_fnd, 50087, 1),
    STYLE_LABEL(member_draw, 1, member_color_basis_fnd, 50088, 10),
    STYLE_LABEL(member_draw, 1, member_color_basis_fnd, 50089, 11),
#define ENDS(id, ends, basis) {id, {{&O::member_draw, 1}, {&O::member_display_bits, ends}, {&O::member_color_basis_fnd, basis}}}
    {50090, {{&O::member_draw, 1}, {&O::member_display_bits, 1}, {&O::member_color_basis_fnd, 1}, {&O::beam_labels, 0}}},
    ENDS(50091, 3, 1), ENDS(50092, 1, 4), ENDS(50093, 5, 1), ENDS(50215, 11, 1),
#undef ENDS
    {50211, {{&O::member_draw, 1}, {&O::member_display_bits, 1}, {&O::member_color_basis_fnd, 12}, {&O::beam_labels, 19}}},
    {50212, {{&O::member_draw, 1}, {&O::member_display_bits, 1}, {&O::member_color_basis_fnd, 13}, {&O::beam_labels, 20}}},
#define FLOOR_RESULT(id, basis, label)                                                                               \
    {id, {{&O::member_draw, 1}, {&O::member_display_bits, set_flag_1}, {&O::member_color_basis_fnd, basis}, {&O::beam_labels, label}}}
    FLOOR_RESULT(50094, 1, 0), FLOOR_RESULT(50095, 7, 16), FLOOR_RESULT(50096, 8, 17), FLOOR_RESULT(50097, 9, 18),
#undef FLOOR_RESULT
    // Foundation member colour.
    {50171, {{&O::member_draw, 1}, {&O::member_color_basis_fnd, 1}, {&O::beam_labels, 0}}},
    {50122, {{&O::member_draw, 1}, {&O::member_color_basis_fnd, 2}, {&O::beam_labels, 4}}},
    {50123, {{&O::member_draw, 1}, {&O::member_color_basis_fnd, 3}, {&O::beam_labels, 3}}},
    // Slab edges, decks, deck loads and area load types of the floor program.
    {50098, {{&O::slab_edge_display, 1}, {&O::opening_edge_display, 1}}},
    {50099, {{&O::slab_edge_display, 0}, {&O::opening_edge_display, 0}}},
    {50100, {{&O::slab_edge_display, 3}, {&O::opening_edge_display, 3}}},
    {50163, {{&O::deck_display, 0}}},
    {59192, {{&O::deck_display, 0}}},
#define DECK(id, value) {id, {{&O::deck_display, value}, {&O::floor_diaphragm_display, 0}, {&O::area_load_display, 0}}}
    DECK(50101, 1), DECK(50102, 5), DECK(50103, 3), DECK(50112, 11), DECK(50113, 19), DECK(50114, 35),
#undef DECK
    {50166, {{&O::area_load_display, 0}}},
#define LOAD_TYPE(id, value) {id, {{&O::area_load_display, value}, {&O::floor_diaphragm_display, 0}, {&O::deck_display, 0}}}
    LOAD_TYPE(50109, 1), LOAD_TYPE(50110, 5), LOAD_TYPE(50111, 3),
#undef LOAD_TYPE
    // Columns and their results.
    {50164, {{&O::floor_option_f, 1}, {&O::slab_labels, 0}}},
#define COLUMN(id, value) {id, {{&O::member_draw, 1}, {&O::floor_option_f, 1}, {&O::slab_labels, value}}}
    COLUMN(50142, 1), COLUMN(50143, 4), COLUMN(50144, 3), COLUMN(50189, 5), COLUMN(59193, 8), COLUMN(50216, 9),
#undef COLUMN
    {50174, {{&O::member_draw, 1}, {&O::member_color_basis_fnd, 1}, {&O::floor_option_f, 1}, {&O::slab_labels, 0}}},
    {50104, {{&O::member_draw, 1}, {&O::member_color_basis_fnd, 7}, {&O::floor_option_f, 1}, {&O::slab_labels, 6}}},
    {50105, {{&O::member_draw, 1}, {&O::member_color_basis_fnd, 8}, {&O::floor_option_f, 1}, {&O::slab_labels, 7}}},
    // Floor walls.
    {50165, {{&O::show_walls, 1}, {&O::soil_region_labels, 0}}},
#define FLOOR_WALL(id, value) {id, {{&O::wall_draw, 1}, {&O::show_walls, 1}, {&O::soil_region_labels, value}}}
    FLOOR_WALL(50106, 1), FLOOR_WALL(50107, 3), FLOOR_WALL(50108, 4), FLOOR_WALL(50208, 5), FLOOR_WALL(50213, 6),
#undef FLOOR_WALL
    // Another floor.
    {50194, {{&O::show_other_floor, 0}}},
    {50195, {{&O::show_other_floor, 1}, {&O::other_floor_below, 0}}},
    {50196, {{&O::show_other_floor, 1}, {&O::other_floor_below, 1}}},
    // Piles and pile caps.
    {50197, {{&O::show_piles, 0}}}, {50198, {{&O::show_piles, 1}}}, {50199, {{&O::show_piles, 5}}},
    {50200, {{&O::show_piles, 3}}}, {50201, {{&O::show_pile_caps, 0}}}, {50202, {{&O::show_pile_caps, 1}}},
    {50203, {{&O::show_pile_caps, 5}}}, {50204, {{&O::show_pile_caps, 9}}}, {50205, {{&O::show_pile_caps, 3}}},
    // Design strips: rebar, labels, automatic cuts, design cuts, diagrams; soil regions.
    {50172, {{&O::show_design_strips, 0}, {&O::strip_span_flags, 0}, {&O::span_label_points, 0}}},
    {50124, {{&O::show_design_strips, 1}, {&O::strip_span_flags, 1}, {&O::span_label_points, 1}}},
    {50125, {{&O::show_design_strips, 1}, {&O::strip_span_flags, 1}, {&O::span_label_points, 2}}},
    {50126, {{&O::show_design_strips, 1}, {&O::strip_span_flags, 1}, {&O::span_label_points, 4}}},
    {50179, {{&O::show_design_strips, 0}, {&O::design_strip_labels, 0}}},
    {50127, {{&O::show_design_strips, 1}, {&O::design_strip_labels, 0}}},
    {50128, {{&O::show_design_strips, 1}, {&O::design_strip_labels, 1}}},
    {50129, {{&O::show_design_strips, 1}, {&O::design_strip_labels, 2}}},
    {50183, {{&O::show_design_strips, 1}, {&O::strip_span_flags, 0}, {&O::auto_cut_labels, 0}}},
    {50184, {{&O::show_design_strips, 1}, {&O::strip_span_flags, 2}, {&O::auto_cut_labels, 0}}},
    {50185, {{&O::show_design_strips, 1}, {&O::strip_span_flags, 2}, {&O::auto_cut_labels, 1}}},
    {50186, {{&O::show_design_strips, 1}, {&O::strip_span_flags, 2}, {&O::auto_cut_labels, 2}}},
    {50168, {{&O::show_design_cuts, 0}, {&O::design_cut_labels, 0}}},
    {50182, {{&O::show_design_cuts, 1}, {&O::design_cut_labels, 0}}},
    {50132, {{&O::show_design_cuts, 1}, {&O::design_cut_labels, 1}}},
    {50133, {{&O::show_design_cuts, 1}, {&O::design_cut_labels, 2}}},
    {50134, {{&O::show_design_cuts, 1}, {&O::design_cut_labels, 3}}},
    {50135, {{&O::show_soil_regions, 0}, {&O::soil_region_labels, 0}}},
    {50187, {{&O::show_soil_regions, 1}, {&O::soil_region_labels, 0}}},
    {50136, {{&O::show_soil_regions, 1}, {&O::soil_region_labels, 1}}},
    {50137, {{&O::show_soil_regions, 1}, {&O::soil_region_labels, 3}}},
    {50170, {{&O::show_design_strips, 0}, {&O::strip_diagram, 0}, {&O::diagram_values, 0}}},
    {50138, {{&O::show_design_strips, 1}, {&O::strip_diagram, 1}, {&O::diagram_values, 1}}},
    {50139, {{&O::show_design_strips, 1}, {&O::strip_diagram, 2}, {&O::diagram_values, 1}}},
};
#undef STYLE_LABEL
#undef CONTOUR

bool real_floor_shown(const view_record& v)
{
    return v.floor_index >= 0 && v.floor_index < floor_count;
}

void cycle_joint_labels(display_options_block& o)
{
    if (product_variant == variant_floor) {
        int32_t& flags = o.point_display;
        if (flags == 0)
            flags = 1;
        else if ((flags & 1) && !(flags & 2))
            flags += 2;
        else if ((flags & 1) && (flags & 2))
            flags = 0;
        else
            flags = 3;
        return;
    }
    if (o.show_joints < 0) {
        o.show_joints = 1;
        o.joint_labels = 0;
    } else if (o.show_joints == 0) {
        o.show_joints = 1;
        o.joint_labels = 2;
    } else if (o.joint_labels == 0) {
        o.show_joints = 0;
    } else {
        o.joint_labels = 0;
    }
}

void toggle_member_labels(display_options_block& o)
{
    if (product_variant != variant_2d && product_variant != variant_3d) {
        o.beam_labels = o.beam_labels != 1 ? 1 : 0;
        return;
    }
    if (o.member_draw == 1) {
        o.member_labels = o.member_labels == 6 ? 0 : 6;
    } else if (o.member_draw == 2) {
        o.member_labels_rendered = o.member_labels_rendered == 6 ? 0 : 6;
    } else if (o.member_draw > 2) {
        o.member_labels = 6;
        o.member_draw = 1;
    }
}

void toggle_plate_labels(display_options_block& o)
{
    if (product_variant == variant_fnd) {
        int32_t& plate = o.plate_labels;
        int32_t& slab = o.plate_outline;
        if (plate == 0 && slab == 0)
            slab = 2;
        else if (plate == 0 && slab == 2)
            plate = 2;
        else if (plate == 2 && slab == 2)
            plate = slab = 0;
        return;
    }
    o.plate_draw = 1;
    o.plate_labels = o.plate_labels == 0 ? 2 : o.plate_labels == 2 ? 6 : 0;
}

// Wireframe -> colour fill (floor: rendered) -> rendered -> wireframe.
void render_cycle(display_options_block& o)
{
    const bool floor = product_variant == variant_floor, fnd = product_variant == variant_fnd;
    auto styles = [&](int32_t style) { o.member_draw = o.plate_draw = o.solid_draw = o.wall_draw = style; };
    auto render = [](int32_t& flags) { flags |= rendered_flag; };
    auto wireframe = [](int32_t flags) {
        const bool axes = flags & axes_flag, labels = flags & labels_flag;
        return axes && labels ? 13 : axes ? 5 : labels ? 9 : 1;
    };
    if (o.member_draw == 1) {
        styles(floor ? 3 : 2);
        // Footings (and the frame programs' pedestals) keep their flags on this step.
        if (floor) {
            render(o.show_footings);
            render(o.show_pedestals);
        } else if (fnd) {
            render(o.show_pedestals);
        }
        render(o.show_piles);
        render(o.show_pile_caps);
        render(o.show_retaining_walls);
    } else if (o.member_draw == 2) {
        styles(3);
        for (int32_t* flags : {&o.show_footings, &o.show_pedestals, &o.show_piles, &o.show_pile_caps,
                               &o.show_retaining_walls})
            render(*flags);
    } else {
        styles(1);
        o.show_footings &= ~rendered_flag;
        if (fnd)
            o.show_pedestals = o.show_pedestals & axes_flag ? 5 : 1;
        else
            o.show_pedestals &= ~rendered_flag;
        o.show_piles = o.show_piles & axes_flag ? 5 : 1;
        o.show_pile_caps = wireframe(o.show_pile_caps);
        o.show_retaining_walls = wireframe(o.show_retaining_walls);
    }
}

int32_t next_load_kind(int32_t kind)
{
    return kind >= 1 && kind < 3 ? kind + 1 : 1;
}

int32_t& loads_display(display_options_block& o)
{
    if (product_variant == variant_fnd)
        return o.fnd_load_kind;
    if (product_variant == variant_floor)
        return o.floor_load_kind;
    return o.load_kind;
}

HWND toolbar_load_list()
{
    return view_toolbar ? GetDlgItem(view_toolbar, results_toolbar_list) : nullptr;
}

int32_t toolbar_load_position()
{
    HWND list = toolbar_load_list();
    return list ? static_cast<int32_t>(SendMessage(list, CB_GETCURSEL, 0, 0)) : -1;
}

// The corner square of the global axes in the view client, by the view's corner.
RECT axes_square(HWND client, const view_record& v)
{
    RECT r = {};
    GetClientRect(client, &r);
    const int32_t s = axes_window_size;
    switch (v.axes_corner) {
    case 2: return {0, r.bottom - s, s, r.bottom};
    case 3: return {r.right - s, r.bottom - s, r.right, r.bottom};
    case 4: return {r.right - s, 0, r.right, s};
    default: return {0, 0, s, s};
    }
}

void toggle_axes(HWND view_window, view_record& v)
{
    HWND client = GetDlgItem(view_window, view_client_control);
    const RECT square = axes_square(client, v);
    HWND axes = client ? GetDlgItem(client, axes_child) : nullptr;
    if (v.display_options.show_axes == 1) {
        v.display_options.show_axes = 0;
        if (axes)
            ShowWindow(axes, SW_HIDE);
    } else {
        v.display_options.show_axes = 1;
        if (axes) {
            MoveWindow(axes, 1, 1, axes_window_size, axes_window_size, TRUE);
            ShowWindow(axes, SW_SHOW);
        }
    }
    if (client)
        InvalidateRect(client, &square, TRUE);
}

// The buttons whose face opens their drop-down menu.
bool drop_down_button(const view_record& v, int32_t id)
{
    switch (id) {
    case 5629: return product_variant != variant_floor;
    case 5631: return product_variant == variant_floor || attached_to_floor || attached_to_3d;
    case 5639: return product_variant != variant_floor || real_floor_shown(v);
    case 38001: case 38006: case 38025: case 38032: case 38034: return false;
    default: return id >= 38002 && id <= 38037;
    }
}

}  // namespace

bool toggle_display_option(view_record& v, int32_t id)
{
    display_options_block& o = v.display_options;
    switch (id) {
    case 5620:
    case 5648: cycle_joint_labels(o); return true;
    case 5621: o.show_supports ^= 1; return true;
    case 5622:
        if (product_variant != variant_floor || real_floor_shown(v))
            render_cycle(o);
        return true;
    case 5626:
    case 5646: toggle_member_labels(o); return true;
    case 5629:
        if (product_variant != variant_floor)
            return false;
        if (real_floor_shown(v)) {
            if (o.member_color_basis_fnd == 4) {
                o.member_color_basis_fnd = 0;
            } else {
                o.member_color_basis_fnd = 4;
                o.member_draw = 1;
                o.member_display_bits |= 1;
            }
        }
        return true;
    case 5630: toggle_plate_labels(o); return true;
    case 5631:
        if (product_variant == variant_floor || attached_to_floor || attached_to_3d)
            return false;
        o.show_diaphragms = o.show_diaphragms == 0 ? 5 : 0;
        return true;
    case 5632:
        o.black_background ^= 1;
        if (o.black_background == 1 && v.grid_line_color == 0)
            v.grid_line_color = 0xFFFFFF;
        else if (o.black_background == 0 && v.grid_line_color == 0xFFFFFF)
            v.grid_line_color = 0;
        return true;
    case 5638: o.project_grid ^= 1; return true;
    case 5647:
        o.solid_draw = 1;
        o.solid_labels = o.solid_labels >= 0 ? (o.solid_labels + 1) % 3 : 0;
        return true;
    case 38001:
        o.show_footings = o.show_footings == 0 ? 1 : o.show_footings == 1 ? 3 : 0;
        if (product_variant == variant_fnd)
            o.footing_axes = o.show_footings == 1 ? 1 : 0;
        return true;
    case 38006:
        if (o.detailing_info) {
            o.detailing_info = 0;
            o.member_draw = 1;
        } else {
            o.detailing_info = 1;
            o.member_draw = 3;
        }
        return true;
    case 38025: {
        int32_t flags = o.show_pedestals == 5 ? 1 : o.show_pedestals;
        flags = flags == 0 ? 1 : flags == 1 ? 3 : 0;
        o.show_pedestals = flags == 1 ? 5 : flags;
        return true;
    }
    default: return false;
    }
}

bool apply_display_choice(view_record& v, int32_t id, bool* loads_wanted)
{
    display_options_block& o = v.display_options;
    if (loads_wanted)
        *loads_wanted = false;
    if (id >= 50033 && id <= 50038) {
        o.diagram_values = 1;
        if (product_variant == variant_floor || product_variant == variant_fnd)
            return true;
        o.member_diagram = id == 50035 ? (product_variant == variant_2d ? 6 : 3) : id - 50032;
        return true;
    }
    if (id == 50158 || id == 50140 || id == 50141) {
        // A deflected shape needs one combination for loads and results.
        if (o.same_lc_for_loads && v.results_list_mode != 2)
            return true;
        o.deflected_kind = id == 50158 ? 0 : 1;
        o.undeflected_shadow = id == 50140 ? 1 : 0;
        return true;
    }
    if (id == 50159 || id == 50160 || id == 50161 || id == 50162) {
        int32_t& shown = product_variant == variant_floor ? o.floor_diaphragm_display : o.show_diaphragms;
        shown = id == 50159 ? 0 : id == 50161 ? 5 : id == 50160 ? 9 : 7;
        if (id != 50159)
            o.deck_display = o.area_load_display = 0;
        return true;
    }
    for (const menu_choice& choice : menu_choices) {
        if (choice.id != id)
            continue;
        for (const assignment& a : choice.set) {
            if (!a.slot)
                break;
            if (a.value == set_flag_1)
                o.*a.slot |= 1;
            else
                o.*a.slot = a.value;
        }
        if (loads_wanted && id >= 50109 && id <= 50111 && !o.loads_shown)
            *loads_wanted = true;
        return true;
    }
    return false;
}

void toggle_loads(view_record& v)
{
    display_options_block& o = v.display_options;
    if (product_variant == variant_floor && !real_floor_shown(v))
        return;
    int32_t& shown = loads_display(o);
    if (o.loads_shown) {
        // A load kind outside the list modes would leave the toolbar's list empty.
        if (shown >= 1 && shown <= 3)
            v.results_list_mode = shown;
        shown = 0;
        o.loads_shown = 0;
    } else {
        shown = v.results_list_mode;
        o.loads_shown = 1;
    }
}

void switch_combinations_and_categories(view_record& v)
{
    display_options_block& o = v.display_options;
    int32_t& shown = loads_display(o);
    if (product_variant == variant_2d || product_variant == variant_3d) {
        if (shown != 0) {
            shown = next_load_kind(shown);
            v.results_list_mode = shown;
        } else {
            v.results_list_mode = next_load_kind(v.results_list_mode);
            shown = v.results_list_mode;
            o.loads_shown = 1;
        }
        return;
    }
    const auto flip = [](int32_t kind) { return kind == 2 ? 3 : 2; };
    if (shown != 0) {
        shown = flip(shown);
        v.results_list_mode = shown;
    } else {
        v.results_list_mode = flip(v.results_list_mode);
        if (product_variant == variant_fnd) {
            // The loads become shown, and the Loads button with them.
            shown = v.results_list_mode;
            o.loads_shown = 1;
        }
    }
}

bool display_option_command(HWND view_window, int32_t id)
{
    view_record* view = current_view;
    if (!view)
        return false;
    view_record& v = *view;
    switch (id) {
    case 5619:
        toggle_axes(view_window, v);
        return true;
    case 5638:
        toggle_display_option(v, id);
        redraw_view(GetDlgItem(view_window, view_client_control));
        return true;
    case 5623: {
        toggle_loads(v);
        view_apply_results_choice(toolbar_load_position());
        if (view_toolbar)
            SendMessage(view_toolbar, TB_PRESSBUTTON, 5623, v.display_options.loads_shown ? TRUE : FALSE);
        finish_view_command(view_window);
        return true;
    }
    case 5628: {
        switch_combinations_and_categories(v);
        rebuild_results_toolbar(841);
        const int32_t position = toolbar_load_position();
        view_apply_results_choice(position);
        view_set_results_combination(position);
        finish_view_command(view_window);
        return true;
    }
    default: break;
    }
    if (drop_down_button(v, id)) {
        cycle_dropdown_button(id);
        return true;
    }
    bool loads_wanted = false;
    if (!toggle_display_option(v, id) && !apply_display_choice(v, id, &loads_wanted))
        return false;
    if (loads_wanted && view_toolbar)
        SendMessage(view_toolbar, WM_COMMAND, 5623, 0);
    finish_view_command(view_window);
    return true;
}
