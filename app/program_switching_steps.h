// The steps of a switch between programs, one function per target program.
#pragma once

#include <cstdint>

// Each returns false when the switch failed, with product_variant back at the program it was.
bool switch_to_3d(int32_t from);
bool switch_to_foundation();
bool switch_to_floor();

bool frame_solution_is_done();
void set_status_text(const char* text);
void fail_switch(int32_t previous);
// The modeless "SWITCH3D_TO_FND" progress dialog over the MDI client; set_status_text also shows
// the stage there while it is open.
void open_switch_progress();
void close_switch_progress();
// Icon, view classes, menu (reported and left without one when it cannot be loaded) and the MDI
// Window menu of the frame's new program.
void set_frame_program(const char* icon, const char* menu_name, const char* failure_name, int32_t window_menu_pos);
