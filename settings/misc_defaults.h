// The miscellaneous options kept between runs: written at exit, read back at start-up.
#pragma once

#include <cstdint>
#include <string>

constexpr int32_t report_printing_option_count = 5;
constexpr int32_t apply_option_count = 13;

// The last apply-to choice of each modify dialog (1: all selected items), in file order.
enum apply_option_slot : int32_t {
    apply_member_properties,  // also the floor and foundation beam modify dialogs
    apply_member_design,
    apply_split_members,
    apply_plate_properties,
    apply_split_quad_plates,
    apply_split_triangle_plates,
    apply_supports,           // boundary conditions and supports at points
    apply_joint_loads,
    apply_distributed_loads,
    apply_point_loads,
    apply_surface_loads,
    apply_delete_items,
    apply_wall_panels,
};
extern int32_t apply_options[apply_option_count];

// Kept as read at start-up and written back unchanged.
extern int32_t report_printing_options[report_printing_option_count];

// Graphic printing: "Draw the title bar?" and the scale factors of symbols and diagrams, and of text.
extern int32_t print_title_bar;      // 1 at start
extern double print_symbol_scale;    // 0.1 to 10, 0.5 at start
extern double print_text_scale;

// Start-up only: fills the options above and the start dialog's "Open the Global Parameters
// window also" from the program's misc file; a missing file, block or section changes nothing.
void read_misc_defaults();
// The file's text as exit writes it.
std::string misc_defaults_text();
// Writes the program's misc file; false when it could not be written.
bool write_misc_defaults();
