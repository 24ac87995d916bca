// Window procedures of the companion windows whose own subsystems have not built them yet: the
// animation, detail, expand and footing detail windows, the column stack windows, the lateral
// load report clients, the wall panel windows and the diaphragm report client, the moving-load
// animation and the response-spectrum plot clients. Each frame behaves as a plain MDI child and
// each client as a plain child window, so that the classes can be registered and windows
// created under them; the subsystems that build these windows replace the procedures here.
#pragma once

#include "platform/win_types.h"

LRESULT CALLBACK animation_frame_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK animation_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK expand_frame_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK expand_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK column_stack_detail_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK column_stack_detail_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK column_stack_select_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK wind_detail_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK seismic_detail_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK notional_detail_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK wall_panel_view_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK wall_panel_view_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK wall_panel_detail_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK wall_panel_result_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK diaphragm_report_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK moving_load_animation_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK moving_load_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK tripartite_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK spectra_single_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// The grid embedded in a dialog (data-entry spreadsheets).
LRESULT CALLBACK dialog_grid_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
