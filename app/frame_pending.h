// Frame services whose full behaviour comes with the save check, the toolbars and the timed
// autosave; until then each does the least the frame needs of it.
#pragma once

#include "platform/windows.h"

#include <cstdint>

extern int32_t fnd_results_available;   // foundation results exist

int32_t check_for_save(HWND owner);              // 1 = go on
int32_t confirm_clear_results(int32_t mode);     // 1 = go on
void create_frame_toolbar(HWND frame);           // sets main_toolbar
void record_control_procs();
LRESULT toolbar_notify(HWND window, WPARAM wparam, LPARAM notification);
void autosave_tick();
