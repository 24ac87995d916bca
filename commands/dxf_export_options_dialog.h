// "Export DXF File": the options of the foundation plan drawings (units, scale, grid bubbles,
// beam standoff and the layer names), shown before the plot plan export, with Save Defaults.
#pragma once

#include <cstdint>

#include "platform/windows.h"

constexpr int dxfout_units_id = 10853;
constexpr int dxfout_scale_id = 10854;
constexpr int dxfout_standoff_id = 10855;
constexpr int dxfout_standoff_unit_id = 10856;
constexpr int dxfout_group_id = 10858;
constexpr int dxfout_bubble_id = 10869;
constexpr int dxfout_save_defaults_id = 10871;
constexpr int dxfout_help_id = 3052;
constexpr int dxfout_help_topic = 9519;

// The edit of a layer (settings record order), 0 outside the table.
int dxfout_layer_edit_id(int32_t layer);

INT_PTR CALLBACK dxf_export_options_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Modal over `owner`; 1 after OK, 0 after Cancel.
int32_t run_dxf_export_options_dialog(HWND owner);
