// The frame window "VexaMainWin" and the frame-level globals that start-up and the rest of the
// program share.
#pragma once

#include "core/frame_windows.h"
#include "files/model_paths.h"   // model_path, untitled_name, model_folder, product_title
#include "model/program_links.h"
#include "platform/windows.h"

#include <cstdint>

extern HWND main_toolbar;
extern HWND view_toolbar;
extern HWND view_select_bar;
extern HWND status_area;
extern HWND status_bar;
extern HWND status_light_cell;

extern int32_t toolbar_height;
extern int32_t status_bar_height;
extern int32_t status_cell_width;
extern int32_t show_toolbars;
extern int32_t show_status_bar;
extern int32_t show_view_select;
extern int32_t program_exiting;
// Timer 876 (autosave clock, connection progress) runs while this is set. It stays 0 until the
// headless message loop can idle with a timer running: a frame that always has a timer pending
// never lets a scripted start-up reach its idle step.
extern int32_t timer_ticks;       // 50 ms ticks since the frame was created
extern int32_t elapsed_seconds;   // timer_ticks / 20

extern char connection_reply_buffer[472];   // last reply block of the connection program
extern char connection_reply_flag[280];     // its ready block; byte 0 set once it announced itself
extern int32_t connection_results_available;
extern int32_t instabilities_locked;

// Private messages of the frame.
constexpr UINT open_file_message = 32775;      // lParam 121: take the path from "Click File"
constexpr LPARAM click_file_lparam = 121;
constexpr UINT open_sheet_message = 32777;     // wParam: window to destroy, lParam: sheet id
constexpr UINT open_result_message = 32778;    // wParam: window to destroy, lParam: result id
constexpr UINT frame_timer_id = 876;
constexpr UINT exit_command = 108;

// The three status bar parts for a frame client width.
void status_bar_parts(int32_t client_width, int32_t parts[3]);

LRESULT CALLBACK main_frame_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK ctrl_alt_subclass_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK status_area_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
