// Frame services whose full behaviour comes with the save check and the toolbars; until then
// each does the least the frame needs of it.
#pragma once

#include "app/autosave.h"   // autosave_tick, called by the frame's timer
#include "app/save_check.h"
#include "platform/windows.h"

#include <cstdint>

extern int32_t fnd_results_available;   // foundation results exist

void create_frame_toolbar(HWND frame);           // sets main_toolbar
void record_control_procs();
LRESULT toolbar_notify(HWND window, WPARAM wparam, LPARAM notification);
