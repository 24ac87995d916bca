// Commands that create, place and refresh the model views and their toolbars. The window
// arrangements do nothing yet; opening views and their scroll bars are in view_helpers.cpp.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

void tile_view_windows();
void open_model_view();
void open_view_edit_tools();
void cascade_views();
void single_view();
void arrange_three_input_views();
void arrange_joints_input();
void arrange_members_input();
void arrange_wood_sections_input();
void arrange_steel_sections_input();
void arrange_plates_input();
void arrange_joint_loads_input();
void arrange_member_loads_input();
void arrange_plate_loads_input();
void arrange_three_results_views();
void arrange_displaced_views();
void arrange_joint_results();
void arrange_member_results();
void arrange_member_steel_results();
void arrange_member_wood_results();
void arrange_plate_results();
void arrange_solid_results();
void arrange_dynamics_results();
void arrange_cold_formed_results();

// Enables the Results menu items and the results toolbar button by the solutions present.
void update_results_menus();
// Swaps the vertical axis between Y and Z in every model view.
void reorient_vertical_axis();
// Builds the context toolbar for the given kind of child window.
void rebuild_results_toolbar(int32_t id);
// Repaints every model view.
void refresh_all_views();
// A drop-down button face of the view toolbar was clicked.
void cycle_dropdown_button(int32_t command);
// Sets the scroll bars of a model view's client window from its zoom and pan.
void update_view_scrollbars(HWND client);
