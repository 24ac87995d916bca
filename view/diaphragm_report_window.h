// The MDI child window class "Diaphragm Report" that shows one diaphragm's report.
#pragma once

#include "platform/windows.h"

#include <cstdint>

LRESULT CALLBACK diaphragm_report_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Registers the class once; later calls do nothing.
void register_diaphragm_report_class();
// A new report window for the diaphragm row at the default position and size; null on failure.
HWND create_diaphragm_report_window(int32_t diaphragm);
