// The frame window "VexaMainWin" and the frame-level globals that start-up and the rest of the
// program share. For now the frame only hosts the MDI client and the status area windows, takes
// over files handed to it (message 32775) and ends the program when it is destroyed.
#pragma once

#include "platform/windows.h"

#include <cstdint>

extern HWND main_window;
extern HWND mdi_client_window;
extern HWND status_area;
extern HWND status_light_cell;
extern HACCEL frame_accelerators;

extern int32_t toolbar_height;
extern int32_t status_bar_height;
extern int32_t status_cell_width;
extern int32_t show_toolbars;
extern int32_t show_status_bar;
extern int32_t show_view_select;
extern int32_t program_exiting;

// The current model's path, the name of a new model, the folder of the last opened model and the
// product's name shown first in the title.
constexpr int32_t model_path_size = 1000;
extern char model_path[model_path_size];
extern char untitled_name[13];
extern char model_folder[model_path_size];
extern char product_title[32];

// Private messages of the frame.
constexpr UINT open_file_message = 32775;      // lParam 121: take the path from "Click File"
constexpr LPARAM click_file_lparam = 121;

LRESULT CALLBACK main_frame_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK status_area_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
