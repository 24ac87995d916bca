#include "view/view_colours.h"

#include <algorithm>
#include <iterator>

#include "platform/gdi.h"

COLORREF clr_member = RGB(0, 0, 0);
COLORREF clr_text = RGB(0, 0, 0);
COLORREF clr_text_unselected = RGB(128, 128, 128);
COLORREF clr_member_unselected = RGB(128, 128, 128);
COLORREF clr_member_label = RGB(0, 0, 0);
COLORREF clr_solid_outline = RGB(0, 0, 0);
COLORREF clr_unselected = RGB(192, 192, 192);
COLORREF clr_diagram = RGB(0, 0, 128);
COLORREF clr_result_value = RGB(0, 128, 0);
COLORREF clr_load = RGB(128, 0, 128);
COLORREF clr_point_load = RGB(128, 0, 0);
COLORREF clr_surface_load = RGB(0, 0, 255);
COLORREF clr_member_detail = RGB(0, 0, 128);
COLORREF clr_member_label_alt = RGB(204, 102, 0);
COLORREF clr_slab_value = RGB(0, 128, 0);
COLORREF clr_reaction = RGB(0, 128, 0);
COLORREF clr_quadrant_number = RGB(0, 128, 0);
COLORREF clr_deflected = RGB(255, 0, 255);
COLORREF clr_joint_deflected = RGB(255, 0, 255);
COLORREF clr_plate_deflected = RGB(255, 0, 255);
COLORREF clr_slab_outline = RGB(0, 0, 255);
COLORREF clr_plate_render_light = RGB(192, 192, 192);
COLORREF clr_solid_render_light = RGB(192, 192, 192);
COLORREF clr_gravity = RGB(0, 0, 128);
COLORREF clr_node_fill = RGB(0, 128, 0);
COLORREF clr_node_text = RGB(0, 128, 0);
COLORREF clr_drawing_grid = RGB(192, 192, 192);
COLORREF clr_support = RGB(0, 128, 0);
COLORREF clr_spring = RGB(128, 0, 128);
COLORREF clr_compression_spring = RGB(204, 102, 0);
COLORREF clr_tension_spring = RGB(0, 0, 128);
COLORREF clr_lateral = RGB(255, 0, 0);
COLORREF clr_solid_unselected = RGB(128, 128, 128);
COLORREF clr_solid_edge = RGB(192, 192, 192);
COLORREF clr_plate_render_dark = RGB(0, 0, 128);
COLORREF clr_plate_render_blue = RGB(0, 0, 255);
COLORREF clr_solid_render_brown = RGB(153, 102, 0);
COLORREF clr_solid_render_orange = RGB(204, 102, 0);
COLORREF clr_plate_outline = RGB(128, 0, 128);
COLORREF clr_plate_mark = RGB(255, 0, 255);
COLORREF clr_floor_render = RGB(128, 0, 128);
COLORREF clr_floor_render_green = RGB(0, 255, 0);
COLORREF clr_floor_render_blue = RGB(0, 0, 255);
COLORREF clr_text_point = RGB(0, 128, 0);
COLORREF clr_joint_order = RGB(192, 192, 192);
COLORREF clr_load_group_a = RGB(204, 102, 0);
COLORREF clr_load_group_b = RGB(0, 128, 128);
COLORREF clr_opening = RGB(0, 128, 128);
COLORREF clr_boundary_a = RGB(50, 220, 200);
COLORREF clr_boundary_b = RGB(250, 80, 150);
COLORREF clr_fnd_pile_render = RGB(144, 238, 144);
COLORREF clr_render_cyan = RGB(0, 255, 255);
COLORREF clr_render_teal = RGB(0, 128, 128);
COLORREF clr_render_pale = RGB(206, 234, 234);
COLORREF clr_render_pale_edge = RGB(168, 217, 217);
COLORREF clr_render_steel_blue = RGB(0, 140, 180);
COLORREF clr_render_blue_edge = RGB(0, 100, 220);
COLORREF clr_render_brown = RGB(153, 102, 0);
COLORREF clr_render_gold = RGB(204, 153, 0);
COLORREF clr_render_copper = RGB(198, 82, 36);
COLORREF clr_render_concrete = RGB(148, 161, 208);
COLORREF clr_wall_panel_a = RGB(200, 175, 0);
COLORREF clr_wall_panel_edge = RGB(192, 192, 192);
COLORREF clr_wall_panel_b = RGB(200, 175, 0);
COLORREF clr_label_grey = RGB(192, 192, 192);

COLORREF legend_palette[legend_palette_size] = {RGB(0, 0, 255), RGB(0, 255, 0), RGB(255, 0, 0), RGB(192, 192, 192), RGB(255, 0, 255), RGB(0, 255, 255), RGB(204, 102, 0), RGB(255, 255, 0), RGB(160, 32, 240), RGB(189, 183, 107), RGB(154, 205, 50), RGB(255, 192, 203), RGB(32, 178, 170), RGB(208, 32, 144), RGB(250, 128, 114)};
COLORREF ratio_band_colours[6] = {RGB(0, 0, 0), RGB(0, 0, 255), RGB(0, 255, 255), RGB(0, 255, 0), RGB(255, 0, 255), RGB(255, 0, 0)};
COLORREF vibration_accel_colours[7] = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(255, 0, 255), RGB(255, 255, 0), RGB(0, 255, 0), RGB(0, 255, 255), RGB(0, 0, 255)};
COLORREF vibration_freq_colours[7] = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(255, 0, 255), RGB(0, 255, 0), RGB(0, 255, 255), RGB(0, 0, 255), RGB(255, 255, 0)};
COLORREF pile_colours[7] = {RGB(255, 0, 255), RGB(0, 255, 255), RGB(0, 128, 0), RGB(128, 0, 0), RGB(0, 128, 128), RGB(128, 0, 128), RGB(204, 102, 0)};
COLORREF wall_colours[7] = {RGB(128, 128, 128), RGB(160, 32, 240), RGB(189, 183, 107), RGB(154, 205, 50), RGB(32, 178, 170), RGB(208, 32, 144), RGB(250, 128, 114)};
COLORREF plate_band_colours[11] = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(255, 0, 255), RGB(128, 0, 0), RGB(128, 0, 128), RGB(255, 255, 0), RGB(0, 255, 0), RGB(0, 128, 0), RGB(0, 128, 128), RGB(0, 0, 255), RGB(0, 0, 128)};
const COLORREF solid_band_colours[11] = {RGB(0, 0, 0), RGB(160, 32, 240), RGB(208, 32, 144), RGB(255, 192, 203), RGB(250, 128, 114), RGB(205, 133, 63), RGB(189, 183, 107), RGB(154, 205, 50), RGB(32, 178, 170), RGB(70, 130, 180), RGB(65, 105, 225)};

namespace {

constexpr COLORREF white_palette[legend_palette_size] = {RGB(0, 0, 255), RGB(0, 255, 0), RGB(255, 0, 0), RGB(192, 192, 192), RGB(255, 0, 255), RGB(0, 255, 255), RGB(204, 102, 0), RGB(255, 255, 0), RGB(160, 32, 240), RGB(189, 183, 107), RGB(154, 205, 50), RGB(255, 192, 203), RGB(32, 178, 170), RGB(208, 32, 144), RGB(250, 128, 114)};
constexpr COLORREF black_palette[legend_palette_size] = {RGB(0, 255, 255), RGB(0, 255, 0), RGB(255, 0, 0), RGB(128, 128, 128), RGB(255, 0, 255), RGB(0, 0, 255), RGB(0, 0, 128), RGB(0, 128, 0), RGB(128, 0, 0), RGB(0, 128, 128), RGB(128, 0, 128), RGB(255, 255, 255), RGB(204, 102, 0), RGB(255, 255, 0), RGB(192, 192, 192)};
constexpr COLORREF white_ratio_bands[6] = {RGB(0, 0, 0), RGB(0, 0, 255), RGB(0, 255, 255), RGB(0, 255, 0), RGB(255, 0, 255), RGB(255, 0, 0)};
constexpr COLORREF black_ratio_bands[6] = {RGB(255, 255, 255), RGB(0, 0, 255), RGB(0, 255, 255), RGB(0, 255, 0), RGB(255, 0, 255), RGB(255, 0, 0)};
constexpr COLORREF accel_bands[7] = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(255, 0, 255), RGB(255, 255, 0), RGB(0, 255, 0), RGB(0, 255, 255), RGB(0, 0, 255)};
constexpr COLORREF freq_bands[7] = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(255, 0, 255), RGB(0, 255, 0), RGB(0, 255, 255), RGB(0, 0, 255), RGB(255, 255, 0)};
constexpr COLORREF pile_set[7] = {RGB(255, 0, 255), RGB(0, 255, 255), RGB(0, 128, 0), RGB(128, 0, 0), RGB(0, 128, 128), RGB(128, 0, 128), RGB(204, 102, 0)};
constexpr COLORREF wall_set[7] = {RGB(128, 128, 128), RGB(160, 32, 240), RGB(189, 183, 107), RGB(154, 205, 50), RGB(32, 178, 170), RGB(208, 32, 144), RGB(250, 128, 114)};

struct slot_pair {
    COLORREF* slot;
    COLORREF white;
    COLORREF black;
};

const slot_pair differing_slots[] = {
    {&clr_member, RGB(0, 0, 0), RGB(255, 255, 255)},
    {&clr_text, RGB(0, 0, 0), RGB(255, 255, 255)},
    {&clr_text_unselected, RGB(128, 128, 128), RGB(192, 192, 192)},
    {&clr_member_unselected, RGB(128, 128, 128), RGB(192, 192, 192)},
    {&clr_member_label, RGB(0, 0, 0), RGB(255, 255, 255)},
    {&clr_solid_outline, RGB(0, 0, 0), RGB(255, 255, 255)},
    {&clr_unselected, RGB(192, 192, 192), RGB(128, 128, 128)},
    {&clr_diagram, RGB(0, 0, 128), RGB(0, 0, 255)},
    {&clr_result_value, RGB(0, 128, 0), RGB(0, 255, 0)},
    {&clr_load, RGB(128, 0, 128), RGB(255, 0, 255)},
    {&clr_point_load, RGB(128, 0, 0), RGB(255, 0, 0)},
    {&clr_surface_load, RGB(0, 0, 255), RGB(0, 255, 255)},
    {&clr_member_detail, RGB(0, 0, 128), RGB(0, 255, 255)},
    {&clr_member_label_alt, RGB(204, 102, 0), RGB(0, 255, 0)},
    {&clr_slab_value, RGB(0, 128, 0), RGB(255, 255, 0)},
    {&clr_reaction, RGB(0, 128, 0), RGB(255, 255, 0)},
    {&clr_quadrant_number, RGB(0, 128, 0), RGB(0, 255, 0)},
    {&clr_deflected, RGB(255, 0, 255), RGB(255, 255, 0)},
    {&clr_joint_deflected, RGB(255, 0, 255), RGB(255, 255, 0)},
    {&clr_plate_deflected, RGB(255, 0, 255), RGB(255, 255, 0)},
    {&clr_slab_outline, RGB(0, 0, 255), RGB(0, 255, 0)},
    {&clr_plate_render_light, RGB(192, 192, 192), RGB(255, 255, 255)},
    {&clr_solid_render_light, RGB(192, 192, 192), RGB(255, 255, 255)},
    {&clr_gravity, RGB(0, 0, 128), RGB(0, 0, 255)},
    {&clr_node_fill, RGB(0, 128, 0), RGB(0, 255, 0)},
    {&clr_node_text, RGB(0, 128, 0), RGB(255, 255, 0)},
    {&clr_drawing_grid, RGB(192, 192, 192), RGB(128, 128, 128)},
    {&clr_support, RGB(0, 128, 0), RGB(0, 255, 0)},
    {&clr_spring, RGB(128, 0, 128), RGB(255, 0, 255)},
    {&clr_compression_spring, RGB(204, 102, 0), RGB(255, 255, 0)},
    {&clr_tension_spring, RGB(0, 0, 128), RGB(0, 0, 255)},
};

struct fixed_slot {
    COLORREF* slot;
    COLORREF colour;
};

const fixed_slot fixed_slots[] = {
    {&clr_lateral, RGB(255, 0, 0)},
    {&clr_solid_unselected, RGB(128, 128, 128)},
    {&clr_solid_edge, RGB(192, 192, 192)},
    {&clr_plate_render_dark, RGB(0, 0, 128)},
    {&clr_plate_render_blue, RGB(0, 0, 255)},
    {&clr_solid_render_brown, RGB(153, 102, 0)},
    {&clr_solid_render_orange, RGB(204, 102, 0)},
    {&clr_plate_outline, RGB(128, 0, 128)},
    {&clr_plate_mark, RGB(255, 0, 255)},
    {&clr_floor_render, RGB(128, 0, 128)},
    {&clr_floor_render_green, RGB(0, 255, 0)},
    {&clr_floor_render_blue, RGB(0, 0, 255)},
    {&clr_text_point, RGB(0, 128, 0)},
    {&clr_joint_order, RGB(192, 192, 192)},
    {&clr_load_group_a, RGB(204, 102, 0)},
    {&clr_load_group_b, RGB(0, 128, 128)},
    {&clr_opening, RGB(0, 128, 128)},
    {&clr_boundary_a, RGB(50, 220, 200)},
    {&clr_boundary_b, RGB(250, 80, 150)},
    {&clr_fnd_pile_render, RGB(144, 238, 144)},
    {&clr_render_cyan, RGB(0, 255, 255)},
    {&clr_render_teal, RGB(0, 128, 128)},
    {&clr_render_pale, RGB(206, 234, 234)},
    {&clr_render_pale_edge, RGB(168, 217, 217)},
    {&clr_render_steel_blue, RGB(0, 140, 180)},
    {&clr_render_blue_edge, RGB(0, 100, 220)},
    {&clr_render_brown, RGB(153, 102, 0)},
    {&clr_render_gold, RGB(204, 153, 0)},
    {&clr_render_copper, RGB(198, 82, 36)},
    {&clr_render_concrete, RGB(148, 161, 208)},
    {&clr_wall_panel_a, RGB(200, 175, 0)},
    {&clr_wall_panel_edge, RGB(192, 192, 192)},
    {&clr_wall_panel_b, RGB(200, 175, 0)},
    {&clr_label_grey, RGB(192, 192, 192)},
};

} // namespace

void set_view_colours(int32_t set)
{
    if (set != 0 && set != 1)
        return;
    const bool white = set == 0;
    for (const slot_pair& s : differing_slots)
        *s.slot = white ? s.white : s.black;
    if (white)
        for (const fixed_slot& s : fixed_slots)
            *s.slot = s.colour;
    std::copy(std::begin(white ? white_palette : black_palette), std::end(white ? white_palette : black_palette), legend_palette);
    std::copy(std::begin(white ? white_ratio_bands : black_ratio_bands), std::end(white ? white_ratio_bands : black_ratio_bands),
              ratio_band_colours);
    if (white) {
        std::copy(std::begin(accel_bands), std::end(accel_bands), vibration_accel_colours);
        std::copy(std::begin(freq_bands), std::end(freq_bands), vibration_freq_colours);
    }
    std::copy(std::begin(pile_set), std::end(pile_set), pile_colours);
    std::copy(std::begin(wall_set), std::end(wall_set), wall_colours);
}
